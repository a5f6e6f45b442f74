// Animated effects: frames and plays stepped by the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "base/Temps.h"
#include "effects/Effets.h"
#include "support/Support.h"

namespace {

// Each test drives the effects with a hand-moved clock, so frame changes depend on explicit steps
// and not on real time.
class EffetsTest : public testing::Test {
protected:
  // Steps effect 0 until it is removed (at most `limite` steps); returns the
  // frames it showed before each step.
  std::vector<int> jouer(int limite) {
    // Each step moves the clock by 71 ms, just over the 70 ms period the tests use, so one step is
    // one frame. The limit stops the loop for an effect that never ends.
    std::vector<int> images;
    for (int i = 0; i < limite && effets.getNombre() > 0; i++) {
      images.push_back(effets.get(0).imageEffet);
      horloge.avancer(71);
      effets.avancerEffet(0, tempsJeu());
    }
    return images;
  }

  support::HorlogeManuelle horloge{50000};
  Effets effets;
};

TEST_F(EffetsTest, LAjoutPartDeLImage0AuTempsDeJeu) {
  effets.ajouterEffet(10, 20, 32, 48, 2, 70, 1, 1, tempsJeu());
  ASSERT_EQ(effets.getNombre(), 1);
  const Effet& e = effets.get(0);
  EXPECT_EQ(e.imageEffet, 0);
  EXPECT_EQ(e.debutEffet, tempsJeu());
  EXPECT_EQ(e.dossier, 2);
  EXPECT_EQ(e.periode, 70.0f);
  const SDL_Rect r = effets.getRect(0);
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  EXPECT_EQ(r.w, 32);
  EXPECT_EQ(r.h, 48);
}

TEST_F(EffetsTest, ImagesMontreesAvantLeRetrait) {
  struct Cas {
    int nbImages, boucles;
    std::vector<int> attendu;
  } cas[] = {
      {1, 1, {0}},
      {3, 2, {0, 1, 2, 0, 1, 2}},
      {2, 1, {0, 1}},
  };
  // The call takes plays before frames, the reverse of the table's order. With 3 frames and 2
  // plays, the sixth step removes the effect, after 0, 1, 2, 0, 1, 2 were shown.
  for (const Cas& c : cas) {
    effets.viderEffets();
    effets.ajouterEffet(0, 0, 10, 10, 0, 70, c.boucles, c.nbImages, tempsJeu());
    EXPECT_EQ(jouer(100), c.attendu) << c.nbImages << " frames, " << c.boucles << " plays";
    EXPECT_EQ(effets.getNombre(), 0);
  }
}

TEST_F(EffetsTest, ChaqueImageRepartDuTempsDeJeu) {
  effets.ajouterEffet(0, 0, 10, 10, 0, 70, 2, 3, tempsJeu());
  horloge.avancer(80);
  EXPECT_TRUE(effets.avancerEffet(0, tempsJeu()));
  // The new frame starts at the current time, 80 ms after the last one, and not at the 70 ms when
  // it fell due.
  EXPECT_EQ(effets.get(0).debutEffet, tempsJeu());
  horloge.avancer(80);
  effets.avancerEffet(0, tempsJeu());
  horloge.avancer(80);
  EXPECT_TRUE(effets.avancerEffet(0, tempsJeu())); // end of the first play: starts again
  EXPECT_EQ(effets.get(0).imageEffet, 0);
  EXPECT_EQ(effets.get(0).boucles, 1);
  EXPECT_EQ(effets.get(0).debutEffet, tempsJeu());
}

TEST_F(EffetsTest, UnEffetSansFinTourneJusquAuVidage) {
  effets.ajouterEffet(0, 0, 10, 10, 0, 70, -1, 2, tempsJeu());
  // With -1 as the number of plays, 500 steps over 2 frames make 250 plays, and the count is still
  // -1 afterwards.
  EXPECT_EQ(jouer(500).size(), 500u);
  ASSERT_EQ(effets.getNombre(), 1);
  EXPECT_EQ(effets.get(0).boucles, -1);
  effets.viderEffets();
  EXPECT_EQ(effets.getNombre(), 0);
}

TEST_F(EffetsTest, LeRetraitDecaleLesSuivants) {
  effets.ajouterEffet(1, 0, 10, 10, 0, 70, 1, 1, tempsJeu());
  effets.ajouterEffet(2, 0, 10, 10, 5, 70, 1, 1, tempsJeu());
  EXPECT_FALSE(effets.avancerEffet(0, tempsJeu()));
  ASSERT_EQ(effets.getNombre(), 1);
  // Folder 5 marks the second effect, which has moved down to index 0.
  EXPECT_EQ(effets.get(0).dossier, 5);
  // Index 1 is now past the end: it gives false, as -1 does, and removes nothing.
  EXPECT_FALSE(effets.avancerEffet(1, tempsJeu()));
  EXPECT_FALSE(effets.avancerEffet(-1, tempsJeu()));
  EXPECT_EQ(effets.getNombre(), 1);
}

} // namespace
