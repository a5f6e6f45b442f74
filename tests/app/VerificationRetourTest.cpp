// The self-check of replays: the kept frames played again agree with a true
// world, and a world that moves by itself between frames is caught.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/VerificationRetour.h"
#include "audio/Son.h"
#include "audio/SonsEntendus.h"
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

// The frames the self-check plays again from its copies make no sound: the
// sound service is asked for the very same effects, in the same order, as
// when the frames are played once, and each frame played again is heard
// as a frame already heard.
TEST_F(Retour, LesTramesRejoueesParLaVerificationNeSonnentPas) {
  support::CaptureSortie sortie;
  const Monde depart = monde;
  auto jouer = [&](bool verifier) {
    monde = depart;
    auto son = std::make_unique<Son>();
    SonsEntendus entendus(son.get());
    VerificationRetour verification(8);
    for (int t = 0; t < 60; ++t) {
      if (verifier)
        verification.avant(monde, entrees(t), t);
      monde.jouerTrame(entrees(t));
      entendus.entendre(t, monde.sons);
      if (verifier) {
        EXPECT_TRUE(verification.apres(monde, t, &entendus)) << "frame " << t;
      }
    }
    struct Bilan {
      std::vector<int> sons;
      long long silencieuses;
      long long coupes;
    };
    return Bilan{son->sonsJoues(), entendus.tramesSilencieuses(), entendus.effetsCoupes()};
  };
  const auto seul = jouer(false);
  const auto verifie = jouer(true);
  ASSERT_FALSE(seul.sons.empty()); // player 1 strikes every twenty frames
  EXPECT_EQ(verifie.sons, seul.sons);
  EXPECT_EQ(seul.silencieuses, 0);
  EXPECT_GE(verifie.silencieuses, 60 * 7); // every frame of each replay but the first ones
  EXPECT_EQ(verifie.coupes, 0);
}

} // namespace
