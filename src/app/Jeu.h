#pragma once
#include <SDL.h>

#include <vector>

class Personnage;
class Affichage;
class Effets;
class Evenements;
class Images;
class Son;
class Particules;
class Niveau;

// Timer of the end-of-game sequence.
struct MinuteurFin {
  float debut = 0;
  float duree = 1000;
  int compte = 0;
};

// One game, from the choice of the players to its end.
class Jeu {
public:
  Jeu();

  // 0 window closed, 1 "QUITTER", otherwise the game-over screen's result.
  int jouer(std::vector<Personnage>* joueurs, Affichage* affichage, Effets* effets,
            Evenements* evenements, Images* images, Son* son);
  // One frame of the end-of-game sequence; true when it is finished.
  bool animerFin(Affichage* affichage, std::vector<Personnage>* joueurs, Particules* particules,
                 Niveau* niveau, Evenements* evenements, Images* images, Son* son,
                 MinuteurFin* minuteur);
  // The game itself, from the choice of the players to the end of play. Its
  // world, enemies, loot and projectiles die with it, before any game-over
  // screen (and the next game it may start) runs. *finie tells that every
  // player went down and the end sequence was played.
  int partie(std::vector<Personnage>* joueurs, Affichage* affichage, Effets* effets,
             Evenements* evenements, Images* images, Son* son, bool* finie);

  int nombreJoueurs = 0;
  int dernierJoueur = 0;
  Uint8 etatJoueurs[4] = {0, 0, 0, 0};
  bool finDePartie = false;
  int etapeFin = -1;
  bool sonFinJoue = false;
};
