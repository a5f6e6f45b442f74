/*
 * Checks the pickups of a screen: price on creation, random scattering, removal by index,
 * friction, canvas limits, walls and picture animation. The fixture restarts the global Temps,
 * seeds the shared generator and sets a 16 ms step, so its tests begin from the same state. Pieces
 * are added with ajouterButin or disperserButins, moved on by deriverButins and then read back by
 * index. Motion depends on the step given to Temps, while the animation depends on the manual
 * clock, so a test changes the one it needs.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Temps.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Niveau.h"

namespace {

class ButinsTest : public ::testing::Test {
protected:
  // Runs after the members are built, so the manual clock at 50000 is already there when Temps is
  // initialised. The fixed seed makes the scattered speeds repeatable.
  void SetUp() override {
    Temps::initialiser();
    hasardEssai.semer(99);
    Temps::reglerPasDeTemps(0.016f);
  }
  void TearDown() override { Temps::initialiser(); }

  support::HorlogeManuelle horloge{50000};
  Niveau niveau; // every cell floor, screen 0
  Butins butins;
};

TEST(Butins, ConstructionAnnonceLeChargement) {
  // Must exist before the Butins below, because the message is printed by its constructor.
  support::CaptureSortie sortie;
  Butins b;
  EXPECT_EQ(sortie.fin(), "Chargement des Butins... OK");
  EXPECT_EQ(b.getNombre(), 0);
  EXPECT_EQ(b.largeur, 32);
  EXPECT_EQ(b.hauteur, 32);
}

TEST_F(ButinsTest, PrixALaCreation) {
  const int prix[] = {20, 20, 20, 100, 900, 0};
  for (int t = 0; t < 6; ++t) {
    butins.ajouterButin(t, 3, 10, 20, 0, 0, 1, tempsJeu());
    butins.ajouterButin(t, 3, 10, 20, 0, 0, 0, tempsJeu());
  }
  // Pieces went in by pairs, for sale then free: type 3 is at index 6 with price 100 and at index
  // 7 with price 0.
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(butins.get(2 * t).prix, prix[t]) << t;
    EXPECT_EQ(butins.get(2 * t + 1).prix, 0) << t;
    EXPECT_EQ(prixVente(t), prix[t]);
  }
  const Butin& b = butins.get(0);
  EXPECT_EQ(b.aVendre, 1);
  EXPECT_EQ(b.indiceCarte, 3);
  EXPECT_EQ(b.imageButin, 0);
  EXPECT_FLOAT_EQ(b.debutImageButin, tempsJeu());
  SDL_Rect r = butins.getRect(0);
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  EXPECT_EQ(r.w, 10);
  EXPECT_EQ(r.h, 10);

  butins.setPrix(1, 0);
  EXPECT_EQ(butins.get(1).prix, 0);
  butins.setPrix(99, 5); // no such piece: nothing happens
}

TEST_F(ButinsTest, DisperserButins) {
  butins.disperserButins(BUTIN_PIECE, 4, 50, 60, 200, 200, 0, hasardEssai, tempsJeu());
  butins.disperserButins(BUTIN_PIECE, 4, 50, 60, 200, 200, -3, hasardEssai, tempsJeu());
  EXPECT_EQ(butins.getNombre(), 0);

  butins.disperserButins(BUTIN_PIECE, 4, 50, 60, 200, 200, 200, hasardEssai, tempsJeu());
  ASSERT_EQ(butins.getNombre(), 200);
  // Limits alone would also accept speeds of one sign; these flags demand both signs on both axes.
  bool negatifX = false, positifX = false, negatifY = false, positifY = false;
  for (int i = 0; i < 200; ++i) {
    const Butin& b = butins.get(i);
    ASSERT_GE(b.vitesseX, -199);
    ASSERT_LE(b.vitesseX, 199);
    ASSERT_GE(b.vitesseY, -199);
    ASSERT_LE(b.vitesseY, 199);
    negatifX |= b.vitesseX < 0;
    positifX |= b.vitesseX > 0;
    negatifY |= b.vitesseY < 0;
    positifY |= b.vitesseY > 0;
    ASSERT_EQ(b.x, 50);
    ASSERT_EQ(b.y, 60);
    ASSERT_EQ(b.indiceCarte, 4);
    ASSERT_EQ(b.aVendre, 0);
    ASSERT_EQ(b.prix, 0);
  }
  EXPECT_TRUE(negatifX && positifX && negatifY && positifY);

  // A bound of 0 gives still pieces instead of a division by zero.
  butins.vider();
  // Only the horizontal bound is 0, so the loop checks vitesseX and leaves vitesseY, bounded by
  // 150, free to vary.
  butins.disperserButins(BUTIN_COEUR, 0, 5, 5, 0, 150, 10, hasardEssai, tempsJeu());
  ASSERT_EQ(butins.getNombre(), 10);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(butins.get(i).vitesseX, 0);
}

TEST_F(ButinsTest, RetirerDecaleLesSuivants) {
  for (int t = 0; t < 4; ++t)
    butins.ajouterButin(t, 0, 0, 0, 0, 0, 0, tempsJeu());
  // Types 0, 1, 2, 3 become 0, 2, 3; the indices 7 and -1 fit no piece and leave the list alone.
  butins.retirerButin(1);
  butins.retirerButin(7);
  butins.retirerButin(-1);
  ASSERT_EQ(butins.getNombre(), 3);
  EXPECT_EQ(butins.get(0).typeButin, 0);
  EXPECT_EQ(butins.get(1).typeButin, 2);
  EXPECT_EQ(butins.get(2).typeButin, 3);
}

TEST_F(ButinsTest, FrottementArreteSansChangerDeSens) {
  struct Cas {
    int vx, vy;
  } cas[] = {{300, -300}, {-199, 50}, {0, 120}, {5, -5}};
  for (const Cas& k : cas)
    butins.ajouterButin(BUTIN_PIECE, 0, 300, 200, k.vx, k.vy, 0, tempsJeu());
  for (int trame = 0; trame < 60; ++trame) {
    butins.deriverButins(&niveau, hasardEssai, horlogeEssai());
    for (int i = 0; i < butins.getNombre(); ++i) {
      const Butin& b = butins.get(i);
      // The product with the starting speed turns negative as soon as friction overshoots zero.
      // For a starting speed of 0 it proves nothing, so the checks after the loop cover that case.
      ASSERT_GE(b.vitesseX * static_cast<float>(cas[i].vx), 0) << i;
      ASSERT_GE(b.vitesseY * static_cast<float>(cas[i].vy), 0) << i;
      ASSERT_EQ(b.x, static_cast<int>(b.xPrecis));
      ASSERT_EQ(b.y, static_cast<int>(b.yPrecis));
    }
  }
  for (int i = 0; i < butins.getNombre(); ++i) {
    EXPECT_EQ(butins.get(i).vitesseX, 0) << i;
    EXPECT_EQ(butins.get(i).vitesseY, 0) << i;
  }
  // The first piece slid right and up, by at most v²/(2·400) px.
  EXPECT_GT(butins.get(0).xPrecis, 300 + 50);
  // The integer division gives 90000 / 800 = 112, so the limit is 422 px.
  EXPECT_LT(butins.get(0).xPrecis, 300 + 300 * 300 / 800 + 10);
  EXPECT_LT(butins.get(0).yPrecis, 200 - 50);
}

TEST_F(ButinsTest, BornesDuCanevas) {
  struct Cas {
    int x, y, vx, vy, xAttendu, yAttendu;
  } cas[] = {{620, 460, 5000, 5000, 630, 470}, {5, 5, -5000, -5000, 0, 0},
             {600, 10, 4000, -4000, 630, 0}};
  Temps::reglerPasDeTemps(0.1f);
  for (const Cas& k : cas)
    butins.ajouterButin(BUTIN_PIECE, 0, k.x, k.y, k.vx, k.vy, 0, tempsJeu());
  // One step of 0.1 s at 5000 px/s would carry the first piece about 500 px, far past 630, the
  // last x that keeps its 10 px width on the canvas.
  butins.deriverButins(&niveau, hasardEssai, horlogeEssai());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Butin& b = butins.get(i);
    EXPECT_EQ(b.x, cas[i].xAttendu);
    EXPECT_EQ(b.y, cas[i].yAttendu);
    EXPECT_FLOAT_EQ(b.xPrecis, static_cast<float>(cas[i].xAttendu));
    EXPECT_FLOAT_EQ(b.yPrecis, static_cast<float>(cas[i].yAttendu));
  }
}

TEST_F(ButinsTest, ArretContreUnMur) {
  // With walls everywhere, the result does not depend on which cells the motion test looks at.
  // Friction could not take 150 to 0 in a single 16 ms step.
  for (int c = 0; c < COLONNES_CARTE; ++c)
    for (int l = 0; l < LIGNES_CARTE; ++l)
      niveau.setCase(c, l, 34, MUR);
  butins.ajouterButin(BUTIN_PIECE, 0, 300, 200, 150, -150, 0, tempsJeu());
  butins.deriverButins(&niveau, hasardEssai, horlogeEssai());
  EXPECT_EQ(butins.get(0).vitesseX, 0);
  EXPECT_EQ(butins.get(0).vitesseY, 0);
}

TEST_F(ButinsTest, AnimationEtAutresEcrans) {
  butins.ajouterButin(BUTIN_PIECE, 0, 100, 100, 0, 0, 0, tempsJeu());
  butins.ajouterButin(BUTIN_PIECE, 7, 100, 100, 200, 0, 0, tempsJeu()); // another screen
  horloge.avancer(100);
  butins.deriverButins(&niveau, hasardEssai, horlogeEssai());
  EXPECT_EQ(butins.get(0).imageButin, 0); // not more than 100 ms yet
  // A picture lasts more than 100 ms, so 101 ms moves on by one, and picture 5 is followed by 0.
  const int attendu[] = {1, 2, 3, 4, 5, 0, 1};
  for (int v : attendu) {
    horloge.avancer(101);
    butins.deriverButins(&niveau, hasardEssai, horlogeEssai());
    EXPECT_EQ(butins.get(0).imageButin, v);
  }
  // Paused time does not count.
  horloge.avancer(500);
  Temps::reglerTempsPause(Temps::tempsPause() + 500);
  butins.deriverButins(&niveau, hasardEssai, horlogeEssai());
  EXPECT_EQ(butins.get(0).imageButin, 1);

  // The piece of a screen not shown waits where it lies.
  EXPECT_EQ(butins.get(1).x, 100);
  EXPECT_EQ(butins.get(1).vitesseX, 200);
  EXPECT_EQ(butins.get(1).imageButin, 0);
}

} // namespace
