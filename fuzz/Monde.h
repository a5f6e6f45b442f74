#pragma once
// The world the level and companion targets load into, built once: the
// cell store alone is two megabytes, and the game keeps one per game too.
#include <set>
#include <vector>

#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Particules.h"
#include "Commun.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace fuzz {

struct Monde {
  Niveau niveau;
  Ennemis ennemis;
  Butins butins;
  Particules particules;
  Projectiles projectiles;
  std::vector<Personnage> joueurs;

  Monde() {
    for (int i = 0; i < 4; ++i)
      joueurs.emplace_back(i, 100 + 40 * i, 200);
    joueurs[0].enJeu = true;
    joueurs[1].enJeu = true;
  }

  // Everything a previous input left, and the clock back at its start.
  void vider() {
    ennemis.vider();
    butins.vider();
    particules.viderParticules();
    projectiles.viderProjectiles();
    Temps::reglerTicks(100000);
  }

  // A few frames of play on the screens the input filled: screen 0 and the
  // first screens holding an enemy or a piece of loot, so that what was read
  // drives the enemies, the loot and the shots as in a game.
  void jouer(int nombreEcrans, int trames) {
    std::set<int> ecrans{0};
    for (int i = 0; i < ennemis.getNombre() && static_cast<int>(ecrans.size()) < nombreEcrans; ++i)
      ecrans.insert(ennemis.get(i).indiceCarte);
    for (int i = 0; i < butins.getNombre() && static_cast<int>(ecrans.size()) < nombreEcrans; ++i)
      ecrans.insert(butins.get(i).indiceCarte);
    for (int s : ecrans) {
      niveau.setCarte(s % NB_COLONNES_MONDE, s / NB_COLONNES_MONDE);
      for (int c = 0; c < COLONNES_CARTE; ++c)
        for (int l = 0; l < LIGNES_CARTE; ++l) {
          const int image = niveau.getImageCase(c, l);
          verifier(image >= 0 && image < niveau.getCaseCarte(s, c, l).nbImages,
                   "image de case hors de son animation");
        }
      for (int t = 0; t < trames; ++t) {
        Temps::avancer(16);
        butins.deriverButins(&niveau);
        ennemis.mettreAJourEnnemis(&niveau, &joueurs, &projectiles, &particules, nullptr, nullptr);
        projectiles.mettreAJourProjectiles(&niveau, &particules, &joueurs, &ennemis, &butins,
                                           nullptr, nullptr, nullptr);
        particules.mettreAJourParticules();
      }
    }
    niveau.setCarte(0, 0);
  }
};

// Built at the first input and kept for the whole run.
inline Monde& monde() {
  static Monde* m = new Monde();
  return *m;
}

} // namespace fuzz
