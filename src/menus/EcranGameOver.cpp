// The end of a game: start again at once, or back to the title.
#include <SDL.h>

#include <vector>

#include "app/Jeu.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

int ecranGameOver(std::vector<Personnage>* joueurs, Affichage* affichage, Images* images,
                  Effets* effets, Son* son, Evenements* evenements) {
  std::vector<Bouton> boutons;
  boutons.emplace_back(0, 281, 190, 104, 28, "Recommencer", BOUTON_SIMPLE);
  boutons.emplace_back(0, 281, 210, 104, 28, "Retour", BOUTON_SIMPLE);
  boutons[0].centrer();

  son->jouerMusique(1);

  int choix = 4;
  bool quitter = false;
  while (!quitter) {
    Temps::debutTrame();
    affichage->presenter(evenements);
    if (boutons[0].estActive(affichage, evenements, true)) {
      affichage->lancerFondu(1, 10);
      son->demanderPauseMusique();
      choix = 1;
    }
    if (boutons[1].estActive(affichage, evenements, true)) {
      affichage->lancerFondu(1, 10);
      son->demanderPauseMusique();
      choix = 2;
    }
    if (!evenements->gererMenu(affichage, son, &boutons, true)) {
      choix = 0;
      quitter = true;
    }
    affichage->dessinerMenu(images, "Game Over", boutons, 6);
    if (affichage->dessinerFondu(images) && affichage->getSensFondu() == 1)
      quitter = true;
    son->mettreAJourSon();
    Temps::cadencer();
  }
  affichage->lancerFondu(0, 10);

  if (choix == 1) {
    Jeu jeu;
    return jeu.jouer(joueurs, affichage, effets, evenements, images, son);
  }
  return choix;
}
