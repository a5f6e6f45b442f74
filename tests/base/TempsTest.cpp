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
