#pragma once
#include <string>

#include "base/Hasard.h"

class Personnage;
class Particules;

// The secondary item a character carries; type -1 = none.
class ObjetSecondaire {
public:
  int type = -1;
  float debutAnimation = 0;
  float periodeAnimation = 3000;
  int compteAnimation = 0;
  float bonusDegats = 0;
  int effet = -1; // -1 none, 2 water crossing, 3 jump
  std::string nom;
  std::string description;

  // The per-frame item tick: pulse, cloud puffs, jump.
  void mettreAJourObjet(Personnage* p, Particules* particules, Hasard& hasard, float maintenant);

  // Every field, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a(s.type);
    a(s.compteAnimation);
    a(s.effet);
    a(s.debutAnimation);
    a(s.periodeAnimation);
    a(s.bonusDegats);
    a(s.nom);
    a(s.description);
  }
};

ObjetSecondaire creerObjetSecondaire(int type, float maintenant);
