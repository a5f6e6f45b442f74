/*
 * Keeps a list of running animations, stepped against a clock the caller passes in. A step shows
 * the next image, restarts the play or erases the effect, which shifts later indices down.
 */
#include "effects/Effets.h"


void Effets::ajouterEffet(int x, int y, int largeur, int hauteur, int dossier, float periode,
                          int boucles, int nbImagesEffet, float maintenant) {
  Effet e;
  e.x = x;
  e.y = y;
  e.largeur = largeur;
  e.hauteur = hauteur;
  e.dossier = dossier;
  e.periode = periode;
  e.boucles = boucles;
  e.nbImagesEffet = nbImagesEffet;
  e.imageEffet = 0;
  e.debutEffet = maintenant;
  liste.push_back(e);
}

bool Effets::avancerEffet(int i, float maintenant) {
  if (i < 0 || i >= getNombre())
    return false;
  Effet& e = liste[static_cast<size_t>(i)];
  e.imageEffet++;
  if (e.imageEffet < e.nbImagesEffet) {
    e.debutEffet = maintenant;
    return true;
  }
  // One play is over: start again while plays are left, forever when endless.
  e.boucles--;
  // With boucles at 2, the first play leaves 1 and restarts, the second leaves 0 and falls through
  // to the erase; an endless -1 has just become -2.
  if (e.boucles > 0 || e.boucles == -2) {
    e.debutEffet = maintenant;
    e.imageEffet = 0;
    if (e.boucles == -2)
      e.boucles = -1;
    return true;
  }
  liste.erase(liste.begin() + i);
  return false;
}

void Effets::animer(float maintenant) {
  // A removed effect hands its index to the next one, which steps too.
  for (int i = 0; i < getNombre();) {
    const Effet& e = get(i);
    // A late call still steps one image only, since the start time is reset to maintenant.
    if (maintenant - e.debutEffet > e.periode && !avancerEffet(i, maintenant))
      continue;
    ++i;
  }
}

SDL_Rect Effets::getRect(int i) const {
  if (i < 0 || i >= getNombre())
    return SDL_Rect{0, 0, 0, 0};
  const Effet& e = get(i);
  return SDL_Rect{e.x, e.y, e.largeur, e.hauteur};
}

