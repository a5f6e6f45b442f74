#include "app/VerificationRetour.h"

#include <cstdio>

void VerificationRetour::avant(const Monde& monde, const EntreesJeu& entrees) {
  if (echec)
    return;
  gardees.push_back(Gardee{monde, entrees});
  // A frame played again makes no sound.
  gardees.back().monde.son = nullptr;
}

bool VerificationRetour::apres(const Monde& monde, long long trame) {
  if (echec || gardees.empty())
    return !echec;
  Monde copie = gardees.front().monde;
  for (const Gardee& g : gardees)
    copie.jouerTrame(g.entrees);
  const EmpreinteComplete attendue = monde.empreinteComplete();
  const EmpreinteComplete obtenue = copie.empreinteComplete();
  ++verifiees;
  if (obtenue.valeur() != attendue.valeur()) {
    std::string champs;
    for (const std::string& nom : EmpreinteComplete::differences(attendue, obtenue))
      champs += (champs.empty() ? "" : ", ") + nom;
    std::printf("Retour different a la trame %lld, rejouee depuis %zu trames plus tot : %s\n",
                trame, gardees.size(), champs.c_str());
    std::fflush(stdout);
    echec = true;
    return false;
  }
  if (static_cast<int>(gardees.size()) >= longueur)
    gardees.pop_front();
  return true;
}
