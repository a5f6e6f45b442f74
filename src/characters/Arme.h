#pragma once
#include <vector>

// Weapon kinds (2 is not used).
namespace TypeArme {
constexpr int EPEE = 0;
constexpr int BATON_MAGE = 1;
constexpr int LAME = 3;
constexpr int BATON_CONJURATEUR = 4;
constexpr int SIMPLE = 5;
} // namespace TypeArme

// A weapon; the catalogue is an Arme whose list holds the five entries.
class Arme {
public:
  std::vector<Arme> armes;
  int numero = 0;
  int image = 0;
  float dureeAttaque = 0; // ms; each swing phase lasts a third of it
  int typeArme = TypeArme::EPEE;

  // A copy of entry n of this weapon's list (an empty weapon when out of range).
  Arme prendreArme(int n) const;

  // Every field, to an archive (base/Archive.h); the catalogue's entries
  // hold no list of their own beyond two levels.
  template <class Soi, class A> static void champs(Soi& s, A& a, int profondeur = 0) {
    a(s.numero);
    a(s.image);
    a(s.typeArme);
    a(s.dureeAttaque);
    a.liste(s.armes, profondeur < 2 ? 16 : 0,
            [&](auto& entree) { champs(entree, a, profondeur + 1); });
  }
};

// Builds the five-entry catalogue.
Arme catalogueArmes();
