// The quest's file data/level/0O: its "objectif(carte, genre, type, "texte");"
// lines read by the game's own reader, then which one is current asked of
// a world in play.
#include <string>
#include <vector>

#include "Monde.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  fuzz::monde();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  ::Monde& m = fuzz::monde();
  fuzz::vider(m);
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  std::vector<std::string> refus;
  m.niveau.objectifs.lire(texte, &refus);

  const Objectifs& o = m.niveau.objectifs;
  fuzz::verifier(o.nombre() <= Objectifs::MAX, "trop d'objectifs");
  for (const Objectif& un : o.getListe()) {
    fuzz::verifier(un.carte >= 0 && un.carte < NB_CARTES, "objectif hors du monde");
    fuzz::verifier(!un.texte.empty() && un.texte.size() <= Objectifs::LONGUEUR_MAX,
                   "texte d'objectif hors des bornes");
    fuzz::verifier(un.type >= -1 && un.type <= 255, "type d'objectif hors des bornes");
  }
  const int courant = o.courant(m);
  fuzz::verifier(courant >= -1 && courant < o.nombre(), "objectif courant hors de la liste");
  (void)o.texte(courant);
  fuzz::jouer(m, 2, 2);
  m.niveau.objectifs.vider();
  return 0;
}
