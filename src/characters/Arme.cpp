/*
 * Builds the weapon catalogue from a fixed table and hands out copies of its entries by index.
 */
#include "characters/Arme.h"

#include <cstddef>

Arme Arme::prendreArme(int n) const {
  if (n < 0 || n >= static_cast<int>(armes.size()))
    return Arme{};
  return armes[static_cast<std::size_t>(n)];
}

Arme catalogueArmes() {
  struct Entree {
    int image;
    float duree;
    int type;
  };
  static const Entree table[] = {{0, 130, TypeArme::EPEE},
                                 {1, 100, TypeArme::BATON_MAGE},
                                 {2, 50, TypeArme::LAME},
                                 {3, 150, TypeArme::BATON_CONJURATEUR},
                                 {4, 150, TypeArme::SIMPLE}};
  Arme catalogue;
  int n = 0;
  for (const Entree& e : table) {
    Arme a;
    // Follows the table's order, so it equals the index prendreArme() takes: entry 2 is the LAME,
    // whose typeArme is 3.
    a.numero = n++;
    a.image = e.image;
    a.dureeAttaque = e.duree;
    a.typeArme = e.type;
    catalogue.armes.push_back(a);
  }
  return catalogue;
}
