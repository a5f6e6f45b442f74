#pragma once
// The way from screen to screen: the title, the menus it opens, a game from
// the choice of the players to its end, and the game-over screen. Each
// screen runs in the one frame loop (app/Boucle.h); none calls another.
#include <vector>

#include "menus/Ecran.h"
#include "world/ResultatPartie.h"

class Personnage;
class Effets;
class Particules;

// The title and what it leads to, down to the next title: 0 ends the
// program (or, after EN LIGNE asked for a game to host or join, this run's
// menus: the program opens that game and shows them again), any positive
// value shows the title again.
int menuPrincipal(const Services& services);

// Games with these characters and effects, from the choice of the players
// (with `reprise`, the first one is the saved game, resumed): 0 window
// closed, 1 "QUITTER", 2 "Retour" on the game-over screen, or the title
// after a quest won (its figures, then the credits); "Recommencer" there
// starts the next game. The characters come back as the last game left
// them.
int jouerPartie(const Services& services, std::vector<Personnage>* joueurs, Effets* effets,
                bool reprise = false);

// The game-over screen after a game that ended with `resultat`, and the
// games its "Recommencer" starts: 0 window closed, 2 "Retour", or the
// result of the new game.
int ecranGameOver(const Services& services, std::vector<Personnage>* joueurs, Effets* effets,
                  const ResultatPartie& resultat = ResultatPartie{});

// 1 "Retour", 0 window closed.
int ecranCredits(const Services& services, Particules* particules);
int ecranOptions(const Services& services);
