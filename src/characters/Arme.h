#pragma once
#include <vector>

// A weapon; the catalogue is an Arme whose list holds the five entries.
class Arme {
public:
  std::vector<Arme> armes;
  int numero = 0;
  int image = 0;
  float dureeAttaque = 0; // ms; each swing phase lasts a third of it
  int typeArme = 0;       // 0 sword, 1 Mage staff, 3 blade, 4 Conjurateur staff, 5 plain

  // A copy of entry n of this weapon's list (an empty weapon when out of range).
  Arme prendreArme(int n) const;
};

// Builds the five-entry catalogue.
Arme catalogueArmes();
