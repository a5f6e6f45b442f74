// The companion file data/level/0M: its "pnj(type, carte, x, y);" entries
// read by the game's own reader, then the enemies they place played for a
// few frames on the shipped world (plain floor when it is not there).
#include <fstream>
#include <sstream>
#include <string>

#include "Monde.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  std::ifstream fichier("data/level/0", std::ios::binary);
  std::ostringstream monde;
  monde << fichier.rdbuf();
  const std::string texte = fichier ? monde.str() : std::string("2\n0\n");
  ::Monde& m = fuzz::monde();
  m.niveau.lireTexteNiveau(texte, nullptr, nullptr, m.partie.hasard, m.horloge.temps());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  ::Monde& m = fuzz::monde();
  fuzz::vider(m);
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  m.niveau.lireTexteCompagnon(texte, &m.ennemis, m.partie.hasard, m.horloge.temps());

  fuzz::verifier(m.ennemis.getNombre() <= static_cast<int>(taille / 10), "plus d'ennemis que d'entrees");
  for (int i = 0; i < m.ennemis.getNombre(); ++i) {
    const Ennemi& e = m.ennemis.get(i);
    fuzz::verifier(e.indiceCarte >= 0 && e.indiceCarte < NB_CARTES, "ennemi hors du monde");
  }
  fuzz::jouer(m, 3, 4);
  return 0;
}
