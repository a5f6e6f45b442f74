/*
 * Keeps the running figures of a game and copies them out on request; a screen or player number
 * out of range is skipped before it can index the bitset or the array.
 */
#include "world/BilanPartie.h"

#include <cmath>


void BilanPartie::compterPas(float maintenant, int indiceCarte) {
  // A negative debut means no step was counted yet, so the first one yields duree 0.
  if (debut < 0)
    debut = maintenant;
  duree = maintenant - debut;
  if (indiceCarte >= 0 && indiceCarte < NB_CARTES)
    ecrans.set(static_cast<std::size_t>(indiceCarte));
}

void BilanPartie::noterChute(int joueur, const Cause& cause) {
  if (joueur >= 0 && joueur < JOUEURS)
    chutes[joueur] = cause;
}

ResultatPartie BilanPartie::resultat(int dernierJoueur) const {
  ResultatPartie r;
  if (dernierJoueur >= 0 && dernierJoueur < JOUEURS)
    r.vaincuPar = chutes[dernierJoueur];
  r.dureeMs = duree > 0 ? static_cast<int>(std::lround(duree)) : 0;
  r.ecransVisites = static_cast<int>(ecrans.count());
  r.ennemisVaincus = ennemisVaincus;
  r.piecesRamassees = piecesRamassees;
  r.morts = morts;
  return r;
}

