#pragma once
// A tiny world for the character tests: a fresh data tree, the manual clock,
// an all-floor level whose cells the test sets, and the world lists.
#include <memory>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace essai {

constexpr unsigned TRAME = 16; // ms of one frame

struct Monde {
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  Particules particules;
  Effets effets;
  Projectiles projectiles;
  std::unique_ptr<Son> son;
  std::vector<Personnage> joueurs;

  Monde() {
    Temps::initialiser();
    Temps::reglerPasDeTemps(TRAME / 1000.0f);
    son = std::make_unique<Son>();
    niveau.charger(&ennemis, &butins); // no level file: the all-floor default world
    for (int i = 0; i < 4; ++i)
      joueurs.emplace_back(i, 320, 240);
    son->viderSonsJoues();
  }
  ~Monde() { Temps::reglerPasDeTemps(0); }

  // Player i in play with class c, at (x, y).
  Personnage& joueur(int i, int classe, float x, float y) {
    Personnage& p = joueurs[static_cast<size_t>(i)];
    p.choisirClasse(classe);
    p.setPosition(x, y);
    return p;
  }

  // One frame of ms milliseconds for p.
  void trame(Personnage& p, unsigned ms = TRAME) {
    horloge.avancer(ms);
    Temps::reglerPasDeTemps(ms / 1000.0f);
    p.mettreAJour(&niveau, &effets, &particules, &ennemis, son.get(), nullptr, &butins, &joueurs);
  }

  const std::vector<int>& sons() const { return son->sonsJoues(); }
};

} // namespace essai
