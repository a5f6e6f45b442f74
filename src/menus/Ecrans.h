#pragma once
#include <string>
#include <vector>

class Affichage;
class Images;
class Evenements;
class Son;
class Niveau;
class Effets;
class Particules;
class Ennemis;
class Butins;
class Projectiles;
class Personnage;
class Bouton;

// The entries of the title screen, placed ("JOUER", "OPTIONS", "CREDITS",
// "QUITTER").
std::vector<Bouton> boutonsMenuPrincipal();
// The title screen; 0 ends the program, any positive value shows it again.
int menuPrincipal(Affichage* affichage, Images* images, Evenements* evenements, Son* son);

// Who plays and with which class; 1 when chosen, 0 when the window closed.
int ecranNombreJoueurs(Affichage* affichage, Niveau* niveau, Images* images, Effets* effets,
                       Particules* particules, Ennemis* ennemis, Son* son, Evenements* evenements,
                       Butins* butins, Projectiles* projectiles, std::vector<Personnage>* joueurs);
int ecranChoixClasse(Affichage* affichage, Niveau* niveau, Images* images, Effets* effets,
                     Particules* particules, Ennemis* ennemis, Son* son, Evenements* evenements,
                     Butins* butins, Projectiles* projectiles, Personnage* joueur);

// 0 window closed, 2 "Retour", or the result of the new game.
int ecranGameOver(std::vector<Personnage>* joueurs, Affichage* affichage, Images* images,
                  Effets* effets, Son* son, Evenements* evenements);

// 1 "Retour", 0 window closed.
int ecranCredits(Affichage* affichage, Particules* particules, Images* images,
                 Evenements* evenements, Son* son);
int ecranOptions(Affichage* affichage, Images* images, Evenements* evenements, Son* son);

// Label of a binding cell of the options screen, from the current binding of a slot.
std::string libelleLiaison(Evenements* evenements, int slot);

// The three texts of the credits screen.
extern const char* const CREDITS_CREATEUR;
extern const char* const CREDITS_GRAPHISME;
extern const char* const CREDITS_REMERCIEMENTS;
