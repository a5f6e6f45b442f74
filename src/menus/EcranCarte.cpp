/*
 * Draws the world map page in layers, each call painting over the last: background, veil, title,
 * map, current objective, then the buttons inherited from PageRetour.
 */
#include "menus/EcranCarte.h"

#include <SDL.h>

#include <string>

#include "display/Affichage.h"
#include "display/Images.h"
#include "world/Monde.h"

EcranCarte::EcranCarte(const Services& services, const Monde* m)
    : PageRetour(services, &m->joueurs, 24), monde(m) {}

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
  // The text's height is taken off, so a longer objective starts higher and its bottom stays put:
  // a height of 40 gives y = 405.
  a->dessinerObjectif(texte, 440 - Affichage::hauteurObjectif(texte) + 5, 255);

  for (const Bouton& b : boutons)
    a->dessinerBouton(b, s.images);
}
