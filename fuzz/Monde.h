#pragma once
// The world the level and companion targets load into, built once: the
// cell store alone is two megabytes, and the game keeps one per game too.
#include <set>
#include <vector>

#include "Commun.h"
#include "world/Monde.h"

namespace fuzz {

// Everything a previous input left, and the clock back at its start.
inline void vider(::Monde& m) {
  m.ennemis.vider();
  m.butins.vider();
  m.particules.viderParticules();
  m.projectiles.viderProjectiles();
  Temps::reglerTicks(100000);
}

// A few frames of play on the screens the input filled: screen 0 and the
// first screens holding an enemy or a piece of loot, so that what was read
// drives the enemies, the loot and the shots as in a game.
inline void jouer(::Monde& m, int nombreEcrans, int trames) {
  std::set<int> ecrans{0};
  for (int i = 0; i < m.ennemis.getNombre() && static_cast<int>(ecrans.size()) < nombreEcrans; ++i)
    ecrans.insert(m.ennemis.get(i).indiceCarte);
  for (int i = 0; i < m.butins.getNombre() && static_cast<int>(ecrans.size()) < nombreEcrans; ++i)
    ecrans.insert(m.butins.get(i).indiceCarte);
  for (int s : ecrans) {
    m.niveau.setCarte(s % NB_COLONNES_MONDE, s / NB_COLONNES_MONDE);
    for (int t = 0; t < trames; ++t) {
      Temps::avancer(16);
      m.horloge.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
      m.animer(true, false);
      for (int c = 0; c < COLONNES_CARTE; ++c)
        for (int l = 0; l < LIGNES_CARTE; ++l) {
          const int image = m.niveau.getImageCase(c, l);
          verifier(image >= 0 && image < m.niveau.getCaseCarte(s, c, l).nbImages,
                   "image de case hors de son animation");
        }
      m.butins.deriverButins(&m.niveau, m.partie.hasard, m.horloge);
      m.ennemis.mettreAJourEnnemis(m);
      m.projectiles.mettreAJourProjectiles(m);
      m.particules.mettreAJourParticules(m.horloge.pas, m.partie.hasard);
    }
  }
  m.niveau.setCarte(0, 0);
}

// Built at the first input and kept for the whole run; the first two
// characters are in play.
inline ::Monde& monde() {
  static ::Monde* m = [] {
    auto* nouveau = new ::Monde();
    for (int i = 0; i < 4; ++i)
      nouveau->joueurs[static_cast<size_t>(i)].setPosition(static_cast<float>(100 + 40 * i), 200);
    nouveau->joueurs[0].enJeu = true;
    nouveau->joueurs[1].enJeu = true;
    return nouveau;
  }();
  return *m;
}

} // namespace fuzz
