#include "menus/EcranCarte.h"

#include <SDL.h>

#include <string>

#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "world/Monde.h"

EcranCarte::EcranCarte(const Services& services, const Monde* m) : s(services), monde(m) {
  boutons.emplace_back(0, 281, 448, 104, 24, "Retour", BOUTON_SIMPLE);
  boutons[0].centrer();
  boutons[0].setSelectionne(true);
  // Over a game, the keys of the players in play stay theirs.
  unsigned enJeu = 0;
  for (int j = 0; j < 4 && j < static_cast<int>(monde->joueurs.size()); ++j)
    if (monde->joueurs[static_cast<size_t>(j)].enJeu)
      enJeu |= 1u << j;
  s.evenements->ouvrirEcran(ClavierMenu::AVEC_TOUCHES_MENU, enJeu);
}

void EcranCarte::mettreAJour() {
  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, true)) {
    res = 0;
    fini = true;
    return;
  }
  if (boutons[0].estActive(s.affichage, s.evenements, true))
    fini = true;
  // PAUSE (Escape) or a pad's B: back to the pause.
  if (s.evenements->prendreMenu(PAUSE))
    fini = true;
}

void EcranCarte::dessiner() const {
  Affichage* a = s.affichage;
  SDL_Rect plein{0, 0, 640, 480};
  a->dessinerTexture(s.images->getImageFond(0), &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
  a->voiler(SDL_Rect{10, 6, 620, 468}, 210);

  const char* const titre = "Carte du monde";
  int w = 0;
  a->mesurerTexte(titre, a->getPoliceNormale(), &w, nullptr);
  a->ecrire(titre, SDL_Rect{320 - w / 2, 8, 0, 0}, 256, a->getCouleur(COULEUR_BLANCHE),
            a->getPoliceNormale(), 255);

  a->dessinerCarteMonde(*monde);
  const Objectifs& objectifs = monde->niveau.objectifs;
  // Between the legend and "Retour".
  const std::string& texte = objectifs.texte(objectifs.courant(*monde));
  a->dessinerObjectif(texte, 440 - Affichage::hauteurObjectif(texte) + 5, 255);

  for (const Bouton& b : boutons)
    a->dessinerBouton(b, s.images);
}
