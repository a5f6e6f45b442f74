/*
 * Spawns numbers slightly off their given point, then lifts and fades them until they are erased.
 */
#include "effects/NombresFlottants.h"


#include <cstddef>


void NombresFlottants::ajouter(int x, int y, int w, int h, int valeur, int type,
                              Hasard& hasard) {
  NombreFlottant nf;
  nf.x = x + hasard.entre(20) + 10;
  nf.y = y + hasard.entre(5) + 2;
  nf.w = w;
  nf.h = h;
  nf.vy = -3;
  nf.valeur = valeur;
  nf.alpha = 255;
  nf.type = type;
  liste.push_back(nf);
}

void NombresFlottants::vieillir() {
  for (std::size_t i = 0; i < liste.size();) {
    NombreFlottant& nf = liste[i];
    nf.y += nf.vy;
    nf.alpha -= 5;
    // -3 - 1 is under -1, so a new number rises 3 px once, then 1 px a frame.
    nf.vy = nf.vy - 1 < -1 ? -1 : nf.vy - 1;
    if (nf.alpha <= 2)
      liste.erase(liste.begin() + static_cast<long>(i));
    ++i;
  }
}

