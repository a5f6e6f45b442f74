#include <gtest/gtest.h>

#include "base/Temps.h"

TEST(Temps, HorlogeManuelleEtCadence) {
  Temps::utiliserHorlogeManuelle(true);
  Temps::reglerTicks(1000);
  Temps::initialiser();
  Temps::reglerTempsPause(200);
  EXPECT_FLOAT_EQ(tempsJeu(), 800);

  // A frame whose work took 6 ms waits the 10 ms left of its budget.
  Temps::debutTrame();
  Temps::avancer(6);
  Temps::cadencer();
  EXPECT_EQ(Temps::ticks(), 1016u);
  EXPECT_FLOAT_EQ(Temps::pasDeTemps(), 0.016f);

  // A frame over budget does not wait.
  Temps::debutTrame();
  Temps::avancer(25);
  Temps::cadencer();
  EXPECT_EQ(Temps::ticks(), 1041u);
  EXPECT_FLOAT_EQ(Temps::pasDeTemps(), 0.025f);
  Temps::utiliserHorlogeManuelle(false);
}

// With vertical sync the present has waited for the screen: the pacing
// waits only what keeps the frames at most one refresh under the budget. A
// present back too soon (a driver that says it syncs and does not) gets the
// whole budget.
TEST(Temps, CadenceAvecSynchroEcran) {
  struct Cas {
    int hertz;
    Uint32 travail; // the frame's work and present, ms
    Uint32 longueur; // the frame's whole length, ms
  };
  const Cas cas[] = {
      {60, 16, 16},  // held by a 60 Hz screen: no more wait
      {60, 10, 10},  // held, late in the refresh: no more wait either
      {60, 2, 16},   // not held: today's 16 ms
      {144, 7, 9},   // a 144 Hz screen: the next refresh ends it, at 13.9 ms
      {144, 2, 16},  // back before half a refresh of 6.9 ms: not held
      {0, 2, 16},    // no sync
  };
  Temps::utiliserHorlogeManuelle(true);
  Temps::reglerTicks(5000);
  Temps::initialiser();
  for (const Cas& c : cas) {
    Temps::reglerSynchroEcran(c.hertz);
    const Uint32 debut = Temps::ticks();
    Temps::debutTrame();
    Temps::avancer(c.travail);
    Temps::cadencer();
    EXPECT_EQ(Temps::ticks() - debut, c.longueur) << c.hertz << " Hz, " << c.travail << " ms";
  }
  Temps::reglerSynchroEcran(0);
  Temps::utiliserHorlogeManuelle(false);
}
