// The level file data/level/0: the world text read by the game's own
// reader, then checked and played for a few frames.
#include <cstdio>
#include <string>

#include "Monde.h"

namespace {

// Each shop cell places the merchant and two items for sale; nothing else
// in the world text places an enemy.
FUZZ_SANS_COUVERTURE void verifierMonde(const ::Monde& m) {
  int boutiques = 0;
  for (int s = 0; s < NB_CARTES; ++s)
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        const Case& k = m.niveau.getCaseCarte(s, c, l);
        fuzz::verifier(k.colision >= MUR && k.colision <= BOUTIQUE, "collision inconnue");
        fuzz::verifier(k.nbImages >= 1, "case sans image");
        fuzz::verifier(k.code != 25, "une cle reste dans la case");
        if (k.code == 45)
          ++boutiques;
      }
  fuzz::verifier(m.ennemis.getNombre() == boutiques, "un marchand par boutique");
  for (int i = 0; i < m.ennemis.getNombre(); ++i)
    fuzz::verifier(m.ennemis.get(i).typeEnnemi == 7, "seul le marchand vient du monde");
  int aVendre = 0;
  for (int i = 0; i < m.butins.getNombre(); ++i)
    aVendre += m.butins.get(i).aVendre;
  fuzz::verifier(aVendre == 2 * boutiques, "deux objets en vente par boutique");
  fuzz::verifier(m.niveau.getIndiceCarte() == 0, "la lecture finit sur l'ecran 0");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  fuzz::monde();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  ::Monde& m = fuzz::monde();
  fuzz::vider(m);
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  m.niveau.lireTexteNiveau(texte, &m.ennemis, &m.butins, m.partie.hasard, m.horloge.temps());

  verifierMonde(m);
  fuzz::jouer(m, 4, 3);
  return 0;
}
