// The game's own table of enemy types, printed in the words of their table
// (tools/ennemis/types_ennemis.csv): one type a line, in order, each column
// the game holds as "colonne=valeur", separated by spaces (the appellation,
// whose words hold spaces, comes last). The tests of
// tools/ennemis set it beside the tools' reading of the table.
//   zalor-releve-ennemis
#include <cstdio>

#include "world/TypeEnnemi.h"

namespace {

const char* ouiNon(bool v) { return v ? "oui" : "non"; }

const char* nomCamp(int camp) {
  switch (camp) {
  case Camp::ENNEMIS: return "ennemis";
  case Camp::MARCHAND: return "marchand";
  default: return "?";
  }
}

const char* nomOrientation(int orientation) {
  switch (orientation) {
  case Orientation::BAS: return "bas";
  case Orientation::GAUCHE: return "gauche";
  case Orientation::DROITE: return "droite";
  case Orientation::HAUT: return "haut";
  default: return "?";
  }
}

} // namespace

int main() {
  for (const TypeEnnemi& t : typesEnnemis()) {
    std::printf("numero=%d largeur=%d hauteur=%d points_de_vie=%d vitesse=%d comportements=",
                t.numero, t.largeur, t.hauteur, t.pointsDeVie, t.vitesseMax);
    for (int k = 0; k < 5; ++k)
      std::printf("%s%d", k > 0 ? "," : "", t.comportements[k]);
    std::printf(" agressif=%s tir=%d periode_action=%g periode_tir=%g camp=%s orientation=%s",
                ouiNon(t.agressif), t.typeTir, static_cast<double>(t.periodeAction),
                static_cast<double>(t.periodeTir), nomCamp(t.camp), nomOrientation(t.orientation));
    std::printf(" en_marche=%s marche_toujours=%s cache_au_repos=%s vitesse_saut=%g butin=%s",
                ouiNon(t.enMouvement), ouiNon(t.marcheToujours), ouiNon(t.cacheAuRepos),
                static_cast<double>(t.vitesseSaut), ouiNon(t.laisseButin));
    std::printf(" gardien=%s", ouiNon(t.gardien));
    // Last, as its words hold spaces.
    std::printf(" appellation=%s\n", t.appellation);
  }
  return 0;
}
