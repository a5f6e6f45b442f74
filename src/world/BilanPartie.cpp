#include "world/BilanPartie.h"

#include <cmath>

#include "base/EmpreinteComplete.h"

void BilanPartie::compterPas(float maintenant, int indiceCarte) {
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

void BilanPartie::empreindre(EmpreinteComplete& e) const {
  e.ajouter(debut);
  e.ajouter(duree);
  for (int i = 0; i < NB_CARTES; ++i)
    if (ecrans.test(static_cast<std::size_t>(i)))
      e.ajouter(i);
  e.ajouter(-1); // the end of the screens' list
  e.ajouter(ennemisVaincus);
  e.ajouter(piecesRamassees);
  e.ajouter(morts);
  for (const Cause& c : chutes) {
    e.ajouter(c.genre);
    e.ajouter(c.numero);
  }
}
