// The title screen.
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "app/Jeu.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

namespace {

constexpr float PERIODE_FEUILLE = 5000;

} // namespace

std::vector<Bouton> boutonsMenuPrincipal() {
  static const char* const textes[4] = {"JOUER", "OPTIONS", "CREDITS", "QUITTER"};
  return colonneDeBoutons(textes, 339);
}

int menuPrincipal(Affichage* affichage, Images* images, Evenements* evenements, Son* son) {
  Particules particules;
  Effets effets;
  Jeu jeu;

  std::vector<Personnage> joueurs;
  for (int n = 0; n < 4; ++n)
    joueurs.emplace_back(n, 320, 240);

  static const int codes[4] = {1, 2, 3, 0};
  std::vector<Bouton> boutons = boutonsMenuPrincipal();

  float derniereFeuille = tempsJeu();

  Systeme systeme;
  systeme.chargerSysteme(evenements, son);

  int choix = 4;
  bool quitter = false;
  SDL_Rect plein{0, 0, 640, 480};
  while (!quitter) {
    Temps::debutTrame();
    particules.mettreAJourParticules();

    bool feuille = false;
    if (tempsJeu() - derniereFeuille > PERIODE_FEUILLE) {
      derniereFeuille = tempsJeu();
      feuille = true;
    }

    for (int k = 0; k < 4; ++k) {
      if (!boutons[static_cast<size_t>(k)].estActive(affichage, evenements, true))
        continue;
      choix = codes[k];
      if (choix == 1)
        affichage->lancerFondu(1, 10); // the game starts once the screen is black
      else
        quitter = true;
    }

    if (!evenements->gererMenu(affichage, son, &boutons, false)) {
      choix = 0;
      quitter = true;
    }

    affichage->presenter(evenements);
    plein = SDL_Rect{0, 0, 640, 480};
    affichage->dessinerTexture(images->getImageFond(0), &plein, nullptr, 0, 255, false,
                               SDL_FLIP_NONE);
    if (feuille) {
      const int premier = std::rand();
      const int second = std::rand();
      particules.creerParticuleMode(7, 690, second % 200 - 200, -50, premier % 30 + 50, 0, 0, 1);
    }
    affichage->dessinerMenu(images, "", boutons, 0);
    affichage->dessinerParticules(&particules, images);
    if (affichage->dessinerFondu(images) && choix != 4)
      quitter = true;
    Temps::cadencer();
  }

  switch (choix) {
  case 1:
    return jeu.jouer(&joueurs, affichage, &effets, evenements, images, son);
  case 2:
    return ecranOptions(affichage, images, evenements, son);
  case 3:
    return ecranCredits(affichage, &particules, images, evenements, son);
  default:
    return choix;
  }
}
