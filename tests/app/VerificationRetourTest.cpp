// The self-check of replays: the kept frames played again agree with a true
// world, and a world that moves by itself between frames is caught.
#include <gtest/gtest.h>

#include <string>

#include "app/VerificationRetour.h"
#include "characters/Personnage.h"
#include "support/MondeEnJeu.h"
#include "support/Support.h"
#include "world/Monde.h"

namespace {

class Retour : public MondeEnJeu {};

// The self-check plays the kept frames again and agrees with a true world;
// a world that moves by itself between frames (as a step reading something
// outside it would) is caught, with the frame and the part.
TEST_F(Retour, LaVerificationDuRetourTrouveUnChampOublie) {
  support::CaptureSortie sortie;
  VerificationRetour juste(8);
  for (int t = 0; t < 40; ++t) {
    juste.avant(monde, entrees(t));
    monde.jouerTrame(entrees(t));
    ASSERT_TRUE(juste.apres(monde, t)) << "frame " << t;
  }
  EXPECT_EQ(juste.tramesVerifiees(), 40);

  VerificationRetour fautive(8);
  for (int t = 40; t < 60; ++t) {
    fautive.avant(monde, entrees(t));
    monde.jouerTrame(entrees(t));
    if (t == 50)
      monde.partie.hasard.tirer(); // a draw the copies never see
    if (!fautive.apres(monde, t))
      break;
  }
  EXPECT_TRUE(fautive.echouee());
  EXPECT_NE(sortie.fin().find("Retour different a la trame 50, rejouee depuis 8 trames plus tot : "
                              "partie.hasard"),
            std::string::npos);
}

} // namespace
