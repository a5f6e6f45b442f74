// The self-check of replays: the kept frames played again agree with a true
// world, and a world that moves by itself between frames is caught.
#include <gtest/gtest.h>

#include <string>

#include "app/VerificationRetour.h"
#include "characters/Personnage.h"
#include "support/Support.h"
#include "world/Monde.h"

namespace {

class Retour : public ::testing::Test {
protected:
  Retour() {
    support::CaptureSortie sortie;
    monde.charger(); // the all-floor default world, with no level file
    for (int i = 0; i < 2; ++i)
      monde.joueurs[static_cast<size_t>(i)].choisirClasse(i == 0 ? GUERRIER : MAGE);
    monde.suivi.nombreJoueurs = 2;
    for (int i = 0; i < 12; ++i)
      monde.ennemis.ajouterEnnemi(1 + i % 4, 0, 60 + 40 * i, 300, monde.partie.hasard, 0);
  }

  // A frame of 16 ms: player 1 walks right and strikes now and then, player
  // 2 walks down.
  EntreesJeu entrees(int trame) const {
    EntreesJeu e;
    e.ticks = 1000.0f + 16.0f * static_cast<float>(trame);
    e.pas = 0.016f;
    e.actions[0][ActionJeu::DROITE] = true;
    e.actions[0][ActionJeu::ATTAQUE] = trame % 20 < 3;
    e.actions[1][ActionJeu::BAS] = trame % 50 < 25;
    return e;
  }

  support::RepertoireTemporaire dossier;
  Monde monde{nullptr};
};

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
