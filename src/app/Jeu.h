#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "menus/Bouton.h"
#include "menus/Ecran.h"

class Monde;
class Personnage;

// Timer of the end-of-game sequence.
struct MinuteurFin {
  float debut = 0;
  float duree = 1000;
  int compte = 0;
};

// The play itself, once the players are chosen: input, the world's step,
// the pause and its menu, the end of the game. Result: 0 window closed,
// 1 "QUITTER" (once the screen is black), 2 every player went down and the
// end sequence was played.
class Jeu : public Ecran {
public:
  Jeu(const Services& services, Monde* monde);

  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  int resultat() const override { return codeRetour; }
  void quitter() override;

  // One step of the end-of-game sequence; true when it is finished.
  bool animerFin();

  int etapeFin = -1;
  bool sonFinJoue = false;
  MinuteurFin minuteur;

private:
  void compterPause();

  Services s;
  Monde* monde;
  // The "COMMANDES" page opened from the pause: it takes the frame while the
  // game stays paused.
  std::unique_ptr<Ecran> commandes;
  std::vector<Bouton> boutonsPause;
  std::vector<Bouton> aucunMenu;
  int codeRetour = 2;
  bool fini = false;
  bool premierePause = true;
  // What the frame's picture shows beyond the world.
  bool voileVisible = false; // the pause overlay
  int xTitrePause = 300;
  bool finVisible = false;   // the end sequence's stage
  int etapeFinVisible = -1;
};
