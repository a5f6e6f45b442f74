#include "app/VerificationRetour.h"

#include <cstdio>
#include <optional>
#include <string>

#include "audio/SonsEntendus.h"

void VerificationRetour::avant(const Monde& monde, const EntreesJeu& entrees, long long trame) {
  if (echec)
    return;
  gardees.push_back(Gardee{monde, entrees, trame});
}

bool VerificationRetour::apres(const Monde& monde, long long trame, SonsEntendus* entendus) {
  if (echec || gardees.empty())
    return !echec;
  // Once N frames are kept the oldest copy is not needed after this frame:
  // it plays again in place; before, a copy of it does.
  const bool plein = static_cast<int>(gardees.size()) >= longueur;
  std::optional<Monde> tampon;
  if (!plein)
    tampon.emplace(gardees.front().monde);
  Monde& copie = plein ? gardees.front().monde : *tampon;
  // Each frame played again hands its sounds to what was heard: the same
  // list as the first time, so nothing sounds again.
  for (const Gardee& g : gardees) {
    copie.jouerTrame(g.entrees);
    if (entendus != nullptr)
      entendus->entendre(g.trame, copie.sons);
  }
  // The cells of the 256 screens, most of the world's bytes, are compared
  // as they stand rather than digested twice a frame.
  const EmpreinteComplete attendue = monde.empreinteComplete(false);
  const EmpreinteComplete obtenue = copie.empreinteComplete(false);
  const bool memesCases = copie.niveau.memesCases(monde.niveau);
  ++verifiees;
  if (obtenue.valeur() != attendue.valeur() || !memesCases) {
    std::string champs;
    for (const std::string& nom : EmpreinteComplete::differences(attendue, obtenue))
      champs += (champs.empty() ? "" : ", ") + nom;
    if (!memesCases)
      champs += std::string(champs.empty() ? "" : ", ") + "niveau.cases";
    std::printf("Retour different a la trame %lld, rejouee depuis %zu trames plus tot : %s\n",
                trame, gardees.size(), champs.c_str());
    std::fflush(stdout);
    echec = true;
    return false;
  }
  if (plein)
    gardees.pop_front();
  return true;
}
