// Screen transitions: the edges, the scroll and its length, the gathering
// of the party, the arrival and a scroll interrupted by a hit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Particules.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// Member order matters here, since members are built in declaration order: the output capture and
// the time set-up come before the world, and the references come after the world whose members
// they name.
struct Defilement : testing::Test {
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  // The comma operator runs the initialisation for its side effect and leaves true in the flag,
  // which is just a way to get the call made before monde is built.
  bool horlogePrete = (Temps::initialiser(), true);
  Monde monde{horlogeEssai()}; // the characters are made on the manual clock
  Ennemis& ennemis = monde.ennemis;
  Butins& butins = monde.butins;
  Niveau& niveau = monde.niveau;
  Particules& particules = monde.particules;
  Projectiles& projectiles = monde.projectiles;
  std::vector<Personnage>& joueurs = monde.joueurs;

  Defilement() {
    suivreHorloge(monde);
    monde.charger();
    joueurs[0].choisirClasse(GUERRIER);
    silence.reset();
  }

  // One frame of the screen change alone. The clock is not advanced and no walking is run, so a
  // player's shift during these tests comes from the scroll's carry and not from its speed.
  void trame() { niveau.changerCarte(monde); }
  // Player 0 at (x, y) walking at (vx, vy).
  void placer(float x, float y, float vx, float vy) {
    joueurs[0].setPosition(x, y);
    joueurs[0].setVitesse(vx, vy);
  }
};

// The view moves 10 pixels a frame while the player is carried 9 the other way, the last frame
// included. Going right takes 64 frames: 606 - 64 * 9 = 30. Going left takes 65: 4 + 65 * 9 = 589.
// Up and down take 49: 3 + 441 = 444 and 446 - 441 = 5.
TEST_F(Defilement, EachEdgeScrollsToItsNeighbour) {
  struct Cas {
    int colonne, ligne;
    float x, y, vx, vy;
    int direction, trames, colonneApres, ligneApres, dx, dy;
    int xFin, yFin;
  } cas[] = {
      {0, 0, 606, 200, 110, 0, 2, 64, 1, 0, 10, 0, 30, 200},
      {1, 0, 4, 200, -110, 0, 1, 65, 0, 0, -10, 0, 589, 200},
      {0, 1, 300, 3, 0, -110, 3, 49, 0, 0, 0, 10, 300, 444},
      {0, 0, 300, 446, 0, 110, 0, 49, 0, 1, 0, -10, 300, 5},
  };
  for (const Cas& c : cas) {
    niveau.setCarte(c.colonne, c.ligne);
    placer(c.x, c.y, c.vx, c.vy);
    // Stops one frame short of the end, so that the checks below see the scroll at its widest,
    // such as 63 * 10 = 630 to the right.
    for (int t = 1; t < c.trames; ++t) {
      trame();
      ASSERT_TRUE(niveau.enTransition()) << "direction " << c.direction << " frame " << t;
    }
    EXPECT_EQ(niveau.getDirection(), c.direction);
    EXPECT_EQ(niveau.getDecalageX(), c.dx * (c.trames - 1));
    EXPECT_EQ(niveau.getDecalageY(), c.dy * (c.trames - 1));
    // The old screen stays the current one until the last frame of the scroll.
    EXPECT_EQ(niveau.getColonneCarte(), c.colonne);
    trame();
    EXPECT_FALSE(niveau.enTransition()) << "direction " << c.direction;
    EXPECT_EQ(niveau.getDecalageX(), 0);
    EXPECT_EQ(niveau.getDecalageY(), 0);
    EXPECT_EQ(niveau.getColonneCarte(), c.colonneApres) << "direction " << c.direction;
    EXPECT_EQ(niveau.getLigneCarte(), c.ligneApres) << "direction " << c.direction;
    EXPECT_EQ(joueurs[0].x, c.xFin) << "direction " << c.direction;
    EXPECT_EQ(joueurs[0].y, c.yFin) << "direction " << c.direction;
  }
}

// A scroll needs three things at once: the position at the edge, a speed toward it and a screen
// beyond it. The rows break one condition at a time: 605 is a pixel short of 606, a zero speed at
// 606 starts nothing, and column 0 has nothing to its left.
TEST_F(Defilement, OnlyAnEdgeTowardAnExistingScreenStartsIt) {
  struct Cas {
    int colonne, ligne;
    float x, y, vx, vy;
    bool part;
  } cas[] = {
      {15, 0, 606, 200, 110, 0, false}, // no screen to the right of column 15
      {14, 0, 606, 200, 110, 0, true},  {0, 0, 605, 200, 110, 0, false},
      {0, 0, 606, 200, 0, 0, false},    {0, 0, 4, 200, -110, 0, false},
      {0, 0, 300, 3, 0, -110, false},   {0, 15, 300, 446, 0, 110, false},
      {0, 14, 300, 446, 0, 110, true},  {3, 3, 5, 200, -110, 0, false},
  };
  for (const Cas& c : cas) {
    // A row that starts a scroll leaves it under way after its single frame, and it would
    // otherwise still be running when the next row is tried.
    niveau.setTransition(false);
    niveau.setCarte(c.colonne, c.ligne);
    placer(c.x, c.y, c.vx, c.vy);
    trame();
    EXPECT_EQ(niveau.enTransition(), c.part) << c.colonne << "," << c.ligne << " " << c.x << ","
                                             << c.y;
  }
}

TEST_F(Defilement, ArrivalClearsTheOldScreenAndPuffsTheNewEnemiesIn) {
  ennemis.ajouterEnnemi(1, 1, 100, 50, hasardEssai, tempsJeu());  // on the screen to the right
  ennemis.ajouterEnnemi(7, 1, 300, 200, hasardEssai, tempsJeu()); // the merchant, 64 x 75
  ennemis.ajouterEnnemi(1, 0, 200, 200, hasardEssai, tempsJeu()); // left behind
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 100, .y = 100, .vx = 300, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
  projectiles.ajouterProjectile(Tir{.type = 0,
                                    .x = 200,
                                    .y = 100,
                                    .vx = 300,
                                    .vy = 0,
                                    .degats = 1,
                                    .camp = 0,
                                    .perforant = true}, tempsJeu());
  placer(606, 200, 110, 0);
  // One frame less than the 64 of a scroll to the right, so both shots must still be there
  // afterwards and the next frame is the arrival.
  for (int t = 0; t < 63; ++t) {
    trame();
    particules.creerParticules(Gerbe{.type = 5,
                                     .x = 10,
                                     .y = 10,
                                     .largeur = 50,
                                     .hauteur = 50,
                                     .disparition = 10,
                                     .nombre = 2}, hasardEssai); // fresh trails
  }
  EXPECT_EQ(projectiles.getNombre(), 2);
  trame();
  EXPECT_EQ(niveau.getIndiceCarte(), 1);
  EXPECT_EQ(projectiles.getNombre(), 0);
  // 126 trail particles were added on the way. Exactly 40 remaining, all of type 2, shows that
  // they were cleared before the two enemies of screen 1 got their 20 each, and that the enemy of
  // screen 0 got none.
  ASSERT_EQ(particules.getNombre(), 40);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(particules.getType(i), 2);
    const Particule& p = particules.get(i);
    // Bursts follow the order in which the enemies were added and start at their centres: 100 + 16
    // and 50 + 16 for the first, then 300 + 64 / 2 = 332 and 200 + 75 / 2 = 237 for the merchant,
    // the half height being rounded down.
    if (i < 20) {
      EXPECT_EQ(p.xPrecis, 116.0f);
      EXPECT_EQ(p.yPrecis, 66.0f);
    } else {
      EXPECT_EQ(p.xPrecis, 332.0f);
      EXPECT_EQ(p.yPrecis, 237.0f);
    }
  }
}

TEST_F(Defilement, AHitOnTheFirstPlayerStopsTheScrollAndPutsTheViewBack) {
  placer(606, 200, 110, 0);
  for (int t = 0; t < 10; ++t)
    trame();
  EXPECT_EQ(niveau.getDecalageX(), 100);
  joueurs[0].setBlesse(true, tempsJeu());
  trame();
  EXPECT_FALSE(niveau.enTransition());
  EXPECT_EQ(niveau.getDecalageX(), 0);
  EXPECT_EQ(niveau.getDecalageY(), 0);
  EXPECT_EQ(niveau.getColonneCarte(), 0);
  // Ten frames carried the player 9 pixels each, and the frame that sees the wound adds nothing:
  // 606 - 90 = 516.
  EXPECT_EQ(joueurs[0].x, 606 - 90); // no more carrying

  // Back at the edge, the next scroll starts from a straight view.
  joueurs[0].blesse = false;
  placer(606, 200, 110, 0);
  for (int t = 0; t < 64; ++t)
    trame();
  EXPECT_FALSE(niveau.enTransition());
  EXPECT_EQ(niveau.getColonneCarte(), 1);
}

TEST_F(Defilement, TheDirectionHoldsForTheWholeScroll) {
  placer(606, 200, 110, 0);
  trame();
  // Now also pressing against the bottom edge.
  joueurs[0].setPosition(joueurs[0].xPrecis, 450);
  // At y 450 with a downward speed the player also meets the condition for a scroll down, so a
  // direction chosen afresh each frame could turn this one aside.
  joueurs[0].setVitesse(110, 110);
  // With the frame already run this makes 64, so the last pass checks the direction and the
  // vertical offset after the arrival too.
  for (int t = 1; t < 64; ++t) {
    trame();
    ASSERT_EQ(niveau.getDirection(), 2);
    ASSERT_EQ(niveau.getDecalageY(), 0);
  }
  EXPECT_FALSE(niveau.enTransition());
  EXPECT_EQ(niveau.getColonneCarte(), 1);
  EXPECT_EQ(niveau.getLigneCarte(), 0);
}

// The others are set one pixel inside the edge that starts the scroll, level with the first
// player, then carried in that same frame: 605 - 9 = 596 going right, 5 + 9 = 14 going left.
TEST_F(Defilement, ThePartyGathersAtTheEntryEdge) {
  struct Cas {
    int colonne, ligne;
    float x, y, vx, vy;
    int gx, gy; // where the others stand after the first frame's carry
  } cas[] = {
      {0, 0, 606, 200, 110, 0, 605 - 9, 200 - 0},
      {1, 0, 4, 150, -110, 0, 5 + 9, 150},
      {0, 1, 250, 3, 0, -110, 250, 4 + 9},
      {0, 0, 250, 446, 0, 110, 250, 445 - 9},
  };
  joueurs[1].choisirClasse(MAGE);
  joueurs[2].choisirClasse(VOLEUR);
  for (const Cas& c : cas) {
    // Each row runs a single frame and leaves its scroll open, so the transition, the offset and
    // the particles are all reset, or the count of 80 below would not hold from the second row on.
    niveau.setTransition(false);
    niveau.setDecalage(0, 0);
    niveau.setCarte(c.colonne, c.ligne);
    particules.viderParticules();
    joueurs[1].setPosition(100, 100);
    joueurs[2].setPosition(400, 300);
    joueurs[2].vivant = false; // in the game though dead: gathered as well
    joueurs[3].setPosition(50, 60); // not in the game: carried, not gathered
    joueurs[1].enAttaque = true;
    placer(c.x, c.y, c.vx, c.vy);
    trame();
    ASSERT_TRUE(niveau.enTransition());
    for (int k : {1, 2}) {
      EXPECT_EQ(joueurs[static_cast<size_t>(k)].x, c.gx) << "player " << k;
      EXPECT_EQ(joueurs[static_cast<size_t>(k)].y, c.gy) << "player " << k;
    }
    EXPECT_FALSE(joueurs[1].enAttaque); // every swing is dropped
    // The carry follows the axis of the scroll alone: going right, player 3 moves from 50 to 41
    // and keeps its height of 60.
    const int porte = c.vx > 0 ? 50 - 9 : c.vx < 0 ? 50 + 9 : 50;
    const int haut = c.vy > 0 ? 60 - 9 : c.vy < 0 ? 60 + 9 : 60;
    EXPECT_EQ(joueurs[3].x, porte);
    EXPECT_EQ(joueurs[3].y, haut);

    // Two bursts of 20 for each gathered player, in its own colour.
    ASSERT_EQ(particules.getNombre(), 80);
    // Counts particles by type, which must stay below 12 to index the array.
    int types[12] = {};
    for (int i = 0; i < particules.getNombre(); ++i)
      ++types[particules.getType(i)];
    EXPECT_EQ(types[9], 40);
    EXPECT_EQ(types[10], 40);
    // Player 1 stood at (100, 100) before the gathering, and 100 + 16 = 116 on both axes, so the
    // first burst marks the place it left and not the one it reaches.
    EXPECT_EQ(particules.get(0).xPrecis, 116.0f); // first at the old centre
    EXPECT_EQ(particules.get(0).yPrecis, 116.0f);
  }
}

} // namespace
