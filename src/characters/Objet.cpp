/*
 * Gives world objects their starting state and position, runs their five timer slots and orders
 * them by their feet. The caller passes the time in, and a slot started by lancerMinuteur moves on
 * only when minuteurActif is asked about it.
 */
#include "characters/Objet.h"

void Objet::initialiserObjet(int nx, int ny, int nl, int nh, float maintenant) {
  x = nx;
  y = ny;
  largeur = nl;
  hauteur = nh;
  xPrecis = static_cast<float>(nx);
  yPrecis = static_cast<float>(ny);
  hauteurSaut = 0;
  vitesseX = vitesseY = 0;
  reculX = reculY = 0;
  vitesseSaut = 0;
  orientation = Orientation::BAS;
  imageAnimation = 0;
  vivant = true;
  enMouvement = false;
  const float t = maintenant;
  debutMarche = t;
  debutClignotement = t;
  periodeClignotement = 50;
  phaseClignotement = 0;
  for (Minuteur& m : minuteurs) {
    m.actif = false;
    m.debut = t;
    m.duree = 0;
    m.compte = 0;
  }
}

void Objet::lancerMinuteur(int i, float duree, float maintenant) {
  if (i < 0 || i >= 5)
    return;
  Minuteur& m = minuteurs[i];
  m.actif = true;
  m.debut = maintenant;
  m.duree = duree;
  m.compte = 0;
}

bool Objet::minuteurActif(int i, float maintenant) {
  if (i < 0 || i >= 5)
    return false;
  Minuteur& m = minuteurs[i];
  const float t = maintenant;
  // Once more than duree has passed, compte goes from 0 to 1, which switches the slot off and
  // makes this call return false; asking therefore changes the slot.
  if (t - m.debut > m.duree) {
    m.compte += 1;
    m.debut = t;
    if (m.compte > 1)
      m.compte = 0;
  }
  if (m.compte == 1) {
    m.actif = false;
    return false;
  }
  return m.actif;
}

void Objet::setPosition(float xf, float yf) {
  xPrecis = xf;
  yPrecis = yf;
  x = static_cast<int>(xf);
  y = static_cast<int>(yf);
}

bool avantParPieds(const Objet& a, const Objet& b) {
  return a.y + a.hauteur < b.y + b.hauteur;
}

