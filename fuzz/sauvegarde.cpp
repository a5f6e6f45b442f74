// The saved game (FormatSauvegarde): the whole file read by the game's own
// reader, then its fields alone, past the head and the digest that would
// stop almost every altered file, so that the states they give reach the
// game: a world read is played for a few frames, and written back it reads
// back to the same digest.
#include <string>

#include "Commun.h"
#include "world/FormatSauvegarde.h"
#include "world/Monde.h"

namespace {

// The head: 8 bytes of name, the version (one byte for version 1), the
// data tree's digest and the world's.
constexpr std::size_t TETE = 8 + 1 + 8 + 8;

FUZZ_SANS_COUVERTURE std::uint64_t lire64(const uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i)
    v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

// A few frames of every player walking and striking, then the trip back
// through the bytes.
void jouerEtRelire(::Monde& m) {
  for (int t = 0; t < 3; ++t) {
    EntreesJeu e;
    e.ticks = m.horloge.ticks + 16;
    e.pas = 0.016f;
    for (int j = 0; j < 4; ++j) {
      e.actions[j][(t + j) % 4] = true;
      e.actions[j][ActionJeu::ATTAQUE] = t == 1;
    }
    m.jouerTrame(e);
  }
  const std::string octets = FormatSauvegarde::ecrire(m, 0);
  ::Monde relu;
  std::string erreur;
  fuzz::verifier(FormatSauvegarde::lire(octets, 0, &relu, &erreur),
                 "un monde ecrit ne se relit pas");
  fuzz::verifier(relu.empreinteComplete().valeur() == m.empreinteComplete().valeur(),
                 "un monde relu differe de celui qui a ete ecrit");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string fichier(reinterpret_cast<const char*>(donnees), taille);
  // The data tree the file names is taken as this one's.
  const std::uint64_t arbre = taille >= TETE ? lire64(donnees + 9) : 0;
  ::Monde m;
  const std::uint64_t avant = m.empreinteComplete().valeur();
  std::string erreur;
  if (FormatSauvegarde::lire(fichier, arbre, &m, &erreur)) {
    jouerEtRelire(m);
  } else {
    fuzz::verifier(!erreur.empty(), "un refus sans raison");
    fuzz::verifier(m.empreinteComplete().valeur() == avant, "un refus a change le monde");
  }
  if (taille > TETE) {
    ::Monde champs;
    erreur.clear();
    if (FormatSauvegarde::lireChamps(fichier.data() + TETE, taille - TETE, &champs, &erreur))
      jouerEtRelire(champs);
    else
      fuzz::verifier(!erreur.empty(), "un refus sans raison");
  }
  return 0;
}
