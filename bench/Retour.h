#pragma once
// The cost of going back: the crowded world in an engine of four players,
// the three others guessed wrong for 20 frames each time; what it takes to
// restore the copy of the first and play the 20 again (no drawing).
#include <vector>

#include "app/RetourArriere.h"
#include "Mesures.h"

namespace banc {

inline void mesurerRetour(const Monde& foule) {
  constexpr int LONGUEUR = 20, TOURS = 15;
  Monde depart = foule;
  ReglagesRetour r;
  r.joueurs = 4;
  r.fenetre = LONGUEUR;
  r.ticksDepart = depart.horloge.ticks + 16;
  RetourArriere moteur(depart, r);
  std::vector<double> durees;
  for (int tour = 0; tour < TOURS; ++tour) {
    const long long premiere = moteur.trame();
    for (int k = 0; k < LONGUEUR; ++k) {
      // Player 1 swings 12 frames out of 30, as in the crowded scene.
      moteur.entreeLocale((premiere + k) % 30 < 12 ? 1u << ActionJeu::ATTAQUE : 0u);
      moteur.avancer();
    }
    // The others walked another way than the last known: every frame of
    // the stretch is played again.
    const int marche = tour % 2 ? ActionJeu::GAUCHE : ActionJeu::BAS;
    for (int j = 1; j < 4; ++j)
      for (int k = 0; k < LONGUEUR; ++k)
        moteur.recevoir(j, premiere + k, static_cast<std::uint8_t>(1u << marche));
    const Horloge::time_point a = Horloge::now();
    moteur.corriger();
    durees.push_back(microsecondes(a, Horloge::now()));
  }
  const double us = mediane(durees);
  figure("rollback_20_frames_us", us, "us");
  figure("rollback_frames_per_s", us > 0 ? LONGUEUR * 1e6 / us : 0, "frames/s");
  figure("rollback_frames_replayed", static_cast<double>(moteur.compteurs().tramesRejouees),
         "frames");
}

} // namespace banc
