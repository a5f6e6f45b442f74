// The sounds of a play frame are noted in the world, never sounded by it:
// a swing notes its sound once, the list holds one frame only, and a copy
// of the world played again notes the very same list.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/SonsTrame.h"
#include "support/MondeEnJeu.h"
#include "world/Monde.h"

namespace {

class SonsDuMonde : public MondeEnJeu {
protected:
  // Sword swings in the frame's list.
  static int epees(const SonsTrame& t) {
    return static_cast<int>(std::count_if(t.effets.begin(), t.effets.end(), [](std::uint8_t n) {
      return n >= static_cast<int>(SonJeu::EPEE_1) && n <= static_cast<int>(SonJeu::EPEE_3);
    }));
  }
};

TEST_F(SonsDuMonde, UnCoupDEpeeNoteSonSonUneFoisDansSaTrame) {
  support::CaptureSortie silence;
  const Monde avant = monde;
  monde.jouerTrame(entrees(0)); // player 1 presses ATTAQUE
  EXPECT_EQ(epees(monde.sons), 1);
  const SonsTrame premiere = monde.sons;

  // Played again from the copy with the same input: the same list, noted
  // again in the copy (the play screen hears it once).
  Monde copie = avant;
  copie.jouerTrame(entrees(0));
  EXPECT_EQ(copie.sons, premiere);
  EXPECT_EQ(copie.empreinteComplete().valeur(), monde.empreinteComplete().valeur());

  // The key held: no new swing, and the list holds this frame only.
  monde.jouerTrame(entrees(1));
  EXPECT_EQ(epees(monde.sons), 0);
  // The next press, twenty frames on, swings again.
  for (int t = 2; t < 20; ++t)
    monde.jouerTrame(entrees(t));
  monde.jouerTrame(entrees(20));
  EXPECT_EQ(epees(monde.sons), 1);
}

TEST_F(SonsDuMonde, LaPauseEtSaFinSontDemandeesALaMusique) {
  support::CaptureSortie silence;
  EntreesJeu e = entrees(3);
  e.actions[0][ActionJeu::PAUSE] = true;
  monde.jouerTrame(e);
  ASSERT_TRUE(monde.enPause);
  EXPECT_EQ(monde.sons.ordres, (std::vector<std::uint8_t>{
                                   static_cast<std::uint8_t>(OrdreMusique::FONDRE)}));
  EntreesJeu rien = entrees(4);
  rien.actions[0][ActionJeu::ATTAQUE] = false;
  monde.jouerTrame(rien);
  EXPECT_TRUE(monde.sons.vide()); // paused, nothing asked again
  e.ticks = entrees(5).ticks;
  monde.jouerTrame(e);
  EXPECT_FALSE(monde.enPause);
  EXPECT_EQ(monde.sons.ordres, (std::vector<std::uint8_t>{
                                   static_cast<std::uint8_t>(OrdreMusique::REPRENDRE)}));
}

// Two worlds alike but for the sounds of their last frame differ in the full
// digest, under the part "sons".
TEST_F(SonsDuMonde, LesSonsDeLaTrameSontUnePartieDeLEmpreinte) {
  Monde autre = monde;
  autre.sons.noter(SonJeu::PORTE);
  const std::vector<std::string> noms =
      EmpreinteComplete::differences(monde.empreinteComplete(), autre.empreinteComplete());
  EXPECT_EQ(noms, std::vector<std::string>{"sons"});
}

} // namespace
