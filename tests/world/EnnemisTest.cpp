// Enemies: the type table, the behaviour codes and their pace, wandering,
// motion against the map, hits, death loot, frozen screens and retargeting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Particules.h"
#include "support/SonsNotes.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// Length of a frame in milliseconds. Durations such as 1504 (94 frames) and 3008 (188 frames) are
// chosen as the first whole frame past a 1500 or 3000 ms period.
constexpr unsigned TRAME = 16;

// An all-floor world on screen 0, the manual clock, real audio and four
// characters; player 0, a "Guerrier", is the target of every enemy.
struct Bestiaire : testing::Test {
  support::RepertoireTemporaire repertoire;
  // Member order matters: the manual clock must exist before nouveauSon() initialises Temps and
  // before the world is built on it, and the output capture must be in place before both.
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  std::unique_ptr<Son> son = nouveauSon();
  Monde monde{horlogeEssai()}; // the characters are made on the manual clock
  // These references are shortcuts into monde, so they must stay declared after it.
  Ennemis& ennemis = monde.ennemis;
  Butins& butins = monde.butins;
  Niveau& niveau = monde.niveau;
  Particules& particules = monde.particules;
  Projectiles& projectiles = monde.projectiles;
  std::vector<Personnage>& joueurs = monde.joueurs;

  Bestiaire() {
    suivreHorloge(monde);
    monde.charger();
    joueurs[0].choisirClasse(GUERRIER);
    silence.reset();
    // All members are initialised before this body runs, notes included, so whatever loading noted
    // can be dropped here and the tests count from nothing.
    viderSons();
  }
  ~Bestiaire() override {
    // The step belongs to the global Temps and would otherwise carry over into the next test.
    Temps::reglerPasDeTemps(0);
    monde.partie.regles.bonus = false;
  }

  static std::unique_ptr<Son> nouveauSon() {
    Temps::initialiser();
    Temps::reglerPasDeTemps(TRAME / 1000.0f);
    return std::make_unique<Son>();
  }

  // Plays one frame for the enemies alone. The clock moves first, then the step is set to the same
  // length and the world is aligned with the clock, so timers and motion agree on the elapsed
  // time. Projectiles and loot are not updated here, so shots stay where they were fired and can
  // be counted.
  void trame(unsigned ms = TRAME) {
    horloge.avancer(ms);
    Temps::reglerPasDeTemps(static_cast<float>(ms) / 1000.0f);
    suivreHorloge(monde);
    ennemis.mettreAJourEnnemis(monde);
    entendre();
  }
  // Rounds up to whole frames: 200 ms plays 13 frames, which is 208 ms, while 2000 ms is exactly
  // 125.
  void pendant(unsigned ms) {
    for (unsigned t = 0; t < ms; t += TRAME)
      trame();
  }
  // An enemy of type 0 running one behaviour code, already on the hunt.
  Ennemi& chasseur(int code, int x, int y) {
    ennemis.ajouterEnnemi(0, 0, x, y, monde.partie.hasard, tempsJeu());
    Ennemi& e = ennemis.get(ennemis.getNombre() - 1);
    // The five codes of type 0 are all 0 in the type table, so this slot alone decides the
    // behaviour unless a test fills another.
    e.comportements[0] = code;
    e.agressif = true;
    return e;
  }
  // The effects the world noted, step after step (it sounds nothing itself).
  support::SonsNotes notes{monde};
  void entendre() { notes.entendre(); }
  const std::vector<int>& sonsJoues() { return notes.tous(); }
  void viderSons() { notes.vider(); }
  // Counts since the last viderSons(), so a test clears the list before the part it measures.
  int compter(int s) {
    const std::vector<int>& h = sonsJoues();
    return static_cast<int>(std::count(h.begin(), h.end(), s));
  }
};

TEST_F(Bestiaire, TypeTable) {
  struct Cas {
    int type, largeur, hauteur, pv, vitesse, camp;
    int comportements[5];
    bool agressif;
    int orientation;
    float action, tir;
    int typeTir, hauteurSaut;
    bool enMouvement;
  } cas[] = {
      {0, 32, 32, 1, 100, 1, {0, 0, 0, 0, 0}, false, 2, 2000, 3000, 0, 0, false},
      {1, 32, 32, 20, 70, 1, {1, 0, 0, 0, 0}, false, 2, 1000, 3000, 0, 0, false},
      {3, 32, 32, 1, 100, 1, {6, 14, 0, 0, 0}, true, 2, 2000, 1500, 4, 0, false},
      {4, 32, 32, 10, 40, 1, {5, 10, 0, 0, 0}, false, 2, 2000, 3000, 0, 0, false},
      {7, 64, 75, 1000, 100, 6, {6, 0, 0, 0, 0}, false, 0, 500, 1000, 0, 0, true},
      {9, 22, 20, 1, 100, 1, {8, 0, 0, 0, 0}, true, 2, 2000, 3000, 0, 0, true},
      {10, 22, 20, 1, 0, 1, {9, 14, 0, 0, 0}, true, 0, 5000, 5000, 8, -1, false},
      {12, 32, 32, 1, 100, 1, {0, 0, 0, 0, 0}, false, 2, 2000, 3000, 0, 0, false},
  };
  int identifiant = 0;
  // The top speed has a random part of 0 to 19 on top of the base value, so type 1 may get 70 to
  // 89; twenty seeds try that range while the other values must not vary.
  for (unsigned graine = 1; graine <= 20; ++graine) {
    monde.partie.hasard.semer(graine);
    for (const Cas& c : cas) {
      ennemis.ajouterEnnemi(c.type, 17, 100, 200, monde.partie.hasard, tempsJeu());
      const Ennemi& e = ennemis.get(ennemis.getNombre() - 1);
      // The enemies are not cleared between seeds, so this checks that identifiers keep rising
      // over all of them.
      EXPECT_GT(e.identifiant, identifiant);
      identifiant = e.identifiant;
      EXPECT_EQ(e.typeEnnemi, c.type);
      EXPECT_EQ(e.jeuImages, c.type);
      EXPECT_EQ(e.indiceCarte, 17);
      EXPECT_EQ(ennemis.getRect(ennemis.getNombre() - 1).x, 100);
      EXPECT_EQ(e.y, 200);
      EXPECT_EQ(e.largeur, c.largeur) << c.type;
      EXPECT_EQ(e.hauteur, c.hauteur) << c.type;
      EXPECT_EQ(e.pointsDeVie, c.pv) << c.type;
      EXPECT_EQ(e.pointsDeVieMax, c.pv);
      EXPECT_GE(e.vitesseMax, c.vitesse) << c.type;
      EXPECT_LE(e.vitesseMax, c.vitesse + 19) << c.type;
      EXPECT_EQ(e.camp, c.camp) << c.type;
      for (int k = 0; k < 5; ++k)
        EXPECT_EQ(e.comportements[k], c.comportements[k]) << c.type;
      EXPECT_EQ(e.agressif, c.agressif) << c.type;
      EXPECT_EQ(e.orientation, c.orientation) << c.type;
      EXPECT_EQ(e.minuteurAction.periode, c.action) << c.type;
      EXPECT_EQ(e.minuteurTir.periode, c.tir) << c.type;
      EXPECT_EQ(e.typeTir, c.typeTir) << c.type;
      EXPECT_EQ(e.hauteurSaut, c.hauteurSaut) << c.type;
      EXPECT_EQ(e.enMouvement, c.enMouvement) << c.type;
      EXPECT_EQ(e.imageAnimation, 1);
      EXPECT_EQ(e.cible, 0);
      // On picture 1 the image number is the orientation plus 4: an enemy facing 2 shows image 6.
      EXPECT_EQ(ennemis.getImage(ennemis.getNombre() - 1), c.orientation + 4);
    }
  }
}

TEST_F(Bestiaire, PeriodicTimerAlternatesEveryPeriod) {
  MinuteurPeriodique m{tempsJeu(), 100, 0};
  // The count flips between 0 and 1 once more than the period has passed. At exactly 100 ms it is
  // still 0, one more millisecond makes it 1, and then 60 + 41 = 101 ms brings it back to 0.
  const struct {
    unsigned avance;
    int compte;
  } pas[] = {{100, 0}, {1, 1}, {60, 1}, {41, 0}, {101, 1}, {101, 0}};
  for (const auto& p : pas) {
    horloge.avancer(p.avance);
    m.avancer(tempsJeu());
    EXPECT_EQ(m.compte, p.compte);
  }
  m.relancer(tempsJeu());
  EXPECT_EQ(m.compte, 0);
  EXPECT_EQ(m.debut, tempsJeu());
}

TEST_F(Bestiaire, EachChaseCodeAcceleratesTowardTheTarget) {
  struct Cas {
    int code, mode, cibleX, cibleY;
    float vx0, vx, vy;
    int hauteurSaut, orientation;
  } cas[] = {
      {1, 0, 300, 300, 0, 3, 3, 0, 0},     // n(200 x 0.016) = n(3.2)
      {1, 0, 10, 10, 0, -3, -3, 0, 3},
      {5, 0, 300, 10, 0, 2, -2, 0, 3},     // n(1.92)
      {5, 1, 300, 300, 0, 0, 2, 0, 0},     // vertically only
      {5, 2, 300, 300, 30, 32, 0, 0, 2},   // horizontally only
      {5, 2, 300, 300, 0, 0, 0, 0, 2},     // too slow to count as walking: friction wins
      {8, 0, 10, 300, 0, -4, 4, 5, 0},     // n(4.08), flying
      {6, 0, 300, 300, 50, 0, 0, 0, 2},    // stands still
  };
  // The expected speeds are those after one frame. Orientation follows the thresholds of
  // FacingFollowsTheVelocity: 3 px/s sideways is below 20, so the vertical speed decides and gives
  // 0 or 3, while 32 px/s sideways gives 2.
  for (const Cas& c : cas) {
    ennemis.vider();
    joueurs[0].setPosition(static_cast<float>(c.cibleX), static_cast<float>(c.cibleY));
    Ennemi& e = chasseur(c.code, 100, 100);
    e.modeDeplacement = c.mode;
    e.vitesseX = c.vx0;
    // A vertical knock-back is set up so that code 6 can be seen cancelling it; for the other
    // codes it is not checked.
    e.reculY = 100;
    trame();
    const Ennemi& f = ennemis.get(0);
    EXPECT_EQ(f.vitesseX, c.vx) << "code " << c.code << " mode " << c.mode;
    EXPECT_EQ(f.vitesseY, c.vy) << "code " << c.code << " mode " << c.mode;
    EXPECT_EQ(f.hauteurSaut, c.hauteurSaut) << "code " << c.code;
    EXPECT_EQ(f.orientation, c.orientation) << "code " << c.code << " mode " << c.mode;
    if (c.code == 6) {
      EXPECT_EQ(f.reculY, 0);
    }
  }
}

TEST_F(Bestiaire, AChaseNeverOutrunsTheSpeedLimit) {
  joueurs[0].setPosition(600, 400);
  Ennemi& e = chasseur(8, 10, 10);
  // Read from the enemy because the limit is drawn between 100 and 119.
  const int limite = e.vitesseMax;
  for (int i = 0; i < 300; ++i) {
    trame();
    // The margin of 4 is one frame of acceleration, n(4.08), which may be added when the speed is
    // just under the limit. In 4.8 s the enemy covers less than the 590 px to its target, so it
    // has no reason to turn back.
    EXPECT_LE(ennemis.get(0).vitesseX, static_cast<float>(limite + 4));
  }
  EXPECT_GE(ennemis.get(0).vitesseX, static_cast<float>(limite));
}

TEST_F(Bestiaire, ShootersKeepTheirPace) {
  struct Cas {
    int type, code;  // code -1: the type's own behaviours
    int cibleX, cibleY;
    int tirs, typeProjectile, vx, vy, sonTir, sons;
  } cas[] = {
      {0, 10, 500, 110, 3, 3, 250, 0, 24, 3},    // same row, every 3 s
      {0, 10, 20, 110, 3, 3, -250, 0, 24, 3},
      {0, 10, 110, 400, 3, 3, 0, 250, 24, 3},    // same column
      {0, 10, 400, 400, 0, 0, 0, 0, 24, 0},      // not aligned: holds its fire
      {0, 11, 500, 110, 3, 8, 500, 0, 24, 0},    // the fast one is silent
      {3, -1, 400, 400, 6 * 8, 4, 300, 0, 23, 6}, // a volley every 1.5 s
      {10, -1, 400, 400, 8, 8, 300, 0, 23, 0},   // one silent volley in 10 s
  };
  for (const Cas& c : cas) {
    ennemis.vider();
    projectiles.viderProjectiles();
    viderSons();
    joueurs[0].setPosition(static_cast<float>(c.cibleX), static_cast<float>(c.cibleY));
    if (c.code >= 0) {
      chasseur(c.code, 100, 100);
    } else {
      ennemis.ajouterEnnemi(c.type, 0, 100, 100, monde.partie.hasard, tempsJeu());
    }
    // Timers need strictly more than their period. With 16 ms frames a 3000 ms timer fires at
    // 3008, 6016 and 9024, hence three shots; a 1500 ms one fires six times; a 5000 ms one fires
    // at 5008 and would fire next at 10016, just after the end.
    pendant(10000);
    EXPECT_EQ(projectiles.getNombre(), c.tirs) << "type " << c.type << " code " << c.code;
    EXPECT_EQ(compter(c.sonTir), c.sons) << "type " << c.type << " code " << c.code;
    // With no shot fired there is no projectile 0 to read. In the other cases index 0 is this
    // case's first shot, since the list was emptied above.
    if (c.tirs == 0)
      continue;
    const Projectile& p = projectiles.get(0);
    EXPECT_EQ(p.typeProjectile, c.typeProjectile);
    EXPECT_EQ(p.vitesseX, c.vx);
    EXPECT_EQ(p.vitesseY, c.vy);
    EXPECT_EQ(p.camp, 1);
    EXPECT_EQ(p.degats, 1);
  }
}

TEST_F(Bestiaire, AVolleyFliesEightWaysFromTheCentreAndTurnsTheShooter) {
  ennemis.ajouterEnnemi(3, 0, 100, 100, monde.partie.hasard, tempsJeu()); // facing right
  joueurs[0].setPosition(600, 400);
  const int vitesses[8][2] = {{300, 0},    {300, 300},  {300, -300}, {-300, 0},
                              {-300, -300}, {-300, 300}, {0, -300},   {0, 300}};
  // Orientation 2 is right, 0 down, 1 left and 3 up; a volley makes one turn in that order, so the
  // fifth ends on 0 again.
  const int facings[] = {0, 1, 3, 2, 0}; // right -> down -> left -> up -> right -> down
  for (int v = 0; v < 5; ++v) {
    // 94 frames, the first whole number past the 1500 ms period, so one volley falls in each
    // round.
    pendant(1504);
    ASSERT_EQ(projectiles.getNombre(), 8 * (v + 1));
    EXPECT_EQ(ennemis.get(0).orientation, facings[v]) << "volley " << v;
  }
  for (int k = 0; k < 8; ++k) {
    const Projectile& p = projectiles.get(k);
    EXPECT_EQ(p.vitesseX, vitesses[k][0]);
    EXPECT_EQ(p.vitesseY, vitesses[k][1]);
    // The centre of a 32 px enemy at 100 is 100 + 16 = 116. The first eight shots are still there
    // after five volleys because trame() does not move projectiles.
    EXPECT_EQ(p.x, 116);
    EXPECT_EQ(p.y, 116);
  }
}

TEST_F(Bestiaire, TeleportPicksOneOfTheSpotsNeverTheOneItStandsOn) {
  std::set<std::pair<int, int>> vus;
  for (unsigned graine = 1; graine <= 40; ++graine) {
    monde.partie.hasard.semer(graine);
    ennemis.vider();
    particules.viderParticules();
    viderSons();
    Ennemi& e = chasseur(7, 50, 150);
    e.comportements[1] = 6; // and stands still, as the merchant's second form would
    pendant(2000);
    // At 2000 ms the action period of type 0 is reached but not exceeded, so the enemy has not
    // moved yet; the single frame that follows triggers the jump.
    EXPECT_EQ(ennemis.get(0).x, 50);
    trame();
    const Ennemi& f = ennemis.get(0);
    vus.insert({f.x, f.y});
    EXPECT_NE(std::make_pair(f.x, f.y), std::make_pair(50, 150));
    EXPECT_EQ(particules.getNombre(), 105);
    EXPECT_EQ(compter(21), 1);
  }
  // Comparing whole sets shows both that no other place is used and that all three are reached
  // within the forty seeds.
  const std::set<std::pair<int, int>> permis = {{500, 150}, {50, 300}, {300, 150}};
  EXPECT_EQ(vus, permis);
}

TEST_F(Bestiaire, BurstScattersFiftyOrbs) {
  monde.partie.hasard.semer(3);
  chasseur(15, 200, 200);
  pendant(3008);
  ASSERT_EQ(projectiles.getNombre(), 50);
  // Guards against a scatter that would send the orbs to positive speeds only, which the limits on
  // the absolute value would accept.
  bool negatif = false;
  for (int k = 0; k < 50; ++k) {
    const Projectile& p = projectiles.get(k);
    EXPECT_EQ(p.typeProjectile, 6);
    EXPECT_LT(std::fabs(p.vitesseX), 200.0f);
    EXPECT_LT(std::fabs(p.vitesseY), 200.0f);
    negatif = negatif || p.vitesseX < 0 || p.vitesseY < 0;
  }
  EXPECT_TRUE(negatif);
  pendant(2000);
  EXPECT_EQ(projectiles.getNombre(), 50); // the next one is 3 s away
}

TEST_F(Bestiaire, TheHopperNeverRestsOnTheGround) {
  joueurs[0].setPosition(600, 400);
  ennemis.ajouterEnnemi(10, 0, 100, 100, monde.partie.hasard, tempsJeu());
  int plusHaut = -10, auSol = 0;
  // 700 frames make 11.2 s: enough for the hops at 5008 and 10016 ms, and too short for a third.
  for (int i = 0; i < 700; ++i) {
    trame();
    const Ennemi& e = ennemis.get(0);
    // Coming down, the truncation may pass through 0 for one frame only.
    auSol = e.hauteurSaut == 0 ? auSol + 1 : 0;
    ASSERT_LE(auSol, 1) << "frame " << i;
    if (i < 300) { // before the first hop it stays just below the ground
      EXPECT_EQ(e.hauteurSaut, -1);
    }
    plusHaut = std::max(plusHaut, e.hauteurSaut);
  }
  EXPECT_GT(plusHaut, 10);
  EXPECT_EQ(compter(22), 2); // hops at 5 s and 10 s
}

TEST_F(Bestiaire, TheMerchantWandersUntilSomeoneComesNear) {
  monde.partie.hasard.semer(11);
  // Half the square is 300 px. The player is 500 px away across, and 6.4 s of wandering at 20 px/s
  // covers at most 128 px, so the enemy cannot come near by itself.
  joueurs[0].setPosition(600, 440);   // outside its 600 x 600 square
  ennemis.ajouterEnnemi(7, 0, 100, 50, monde.partie.hasard, tempsJeu());
  std::set<int> modes;
  for (int i = 0; i < 400; ++i) {
    trame();
    const Ennemi& e = ennemis.get(0);
    ASSERT_FALSE(e.agressif);
    modes.insert(e.modeDeplacement);
    const float v = std::fabs(e.vitesseX) + std::fabs(e.vitesseY);
    // Mode 0 is a pause; in any other mode the two speeds add up to 20, whichever way it walks.
    EXPECT_EQ(v, e.modeDeplacement == 0 ? 0.0f : 20.0f);
  }
  EXPECT_GE(modes.size(), 3u);
  joueurs[0].setPosition(300, 300);
  trame();
  trame();
  // Now the player is 200 px across and 250 px down from the starting point, inside the square.
  // The enemy starts hunting, and code 6, its sole behaviour, holds it in place.
  EXPECT_TRUE(ennemis.get(0).agressif);
  EXPECT_EQ(ennemis.get(0).vitesseX, 0);
  EXPECT_EQ(ennemis.get(0).vitesseY, 0);
  EXPECT_TRUE(ennemis.get(0).enMouvement);
}

TEST_F(Bestiaire, WallsAndWaterStopAnEnemyAndItsKnockBack) {
  for (int sorte : {MUR, EAU}) {
    ennemis.vider();
    niveau.setCase(4, 3, 34, sorte); // (128, 96)
    ennemis.ajouterEnnemi(0, 0, 90, 100, monde.partie.hasard, tempsJeu());
    // The right side starts at 90 + 32 = 122, 6 px from the obstacle at 128, while a knock-back of
    // 400 px/s covers 6.4 px in one frame. The obstacle is therefore met at once.
    ennemis.get(0).reculX = 400;
    pendant(200);
    const Ennemi& e = ennemis.get(0);
    EXPECT_LE(e.x + 3 + e.largeur - 3, 128) << sorte;
    EXPECT_EQ(e.reculX, 0);
    // Back to floor, so the next kind of cell starts from an open map.
    niveau.setCase(4, 3, 0, SOL);
  }
  // A flyer passes over the same wall.
  niveau.setCase(4, 3, 34, MUR);
  ennemis.vider();
  joueurs[0].setPosition(600, 110);
  chasseur(8, 90, 100);
  pendant(2000);
  // 160 is the far side of the 32 px wall cell, so the flyer has left the wall behind it.
  EXPECT_GT(ennemis.get(0).x, 160);
}

TEST_F(Bestiaire, AnEnemyPushedAgainstTheEdgeTurnsBackAtOnce) {
  ennemis.ajouterEnnemi(0, 0, 2, 100, monde.partie.hasard, tempsJeu());
  ennemis.get(0).reculX = -400;
  pendant(600);
  EXPECT_EQ(ennemis.get(0).x, 0);
  // The precise position must be held at the edge as well. If it went on below 0 under the long
  // push, the 6.4 px of the next frame would not bring the enemy back to 6.
  EXPECT_EQ(ennemis.get(0).xPrecis, 0.0f);
  ennemis.get(0).reculX = 400;
  trame();
  EXPECT_GE(ennemis.get(0).x, 6);

  ennemis.get(0).setPosition(630, 470);
  ennemis.get(0).reculX = 0;
  ennemis.get(0).reculY = 300;
  trame();
  // The position set above is already outside on both axes; one frame brings it back to 640 - 32 =
  // 608 and 480 - 32 = 448, even though the push acts on y alone.
  EXPECT_EQ(ennemis.get(0).x, 608);
  EXPECT_EQ(ennemis.get(0).y, 448);
}

TEST_F(Bestiaire, FacingFollowsTheVelocity) {
  struct Cas {
    float vx, vy;
    int avant, apres;
    bool mouvement;
  } cas[] = {{0, 0, 2, 2, false},   {0, 1, 2, 2, false},   {0, 1.5f, 2, 0, true},
             {0, -2, 2, 3, true},   {-19, 0, 2, 2, false}, {-20, 0, 2, 1, true},
             {20, -50, 1, 2, true}, {19, -50, 1, 3, true}};
  // A sideways speed of 20 or more decides first, even against a larger vertical one: (20, -50)
  // faces right, (19, -50) faces up. Otherwise the vertical speed must exceed 1, and below both
  // thresholds the enemy keeps its facing and counts as still.
  for (const Cas& c : cas) {
    Ennemi e;
    e.orientation = c.avant;
    e.vitesseX = c.vx;
    e.vitesseY = c.vy;
    orienterSelonVitesse(e);
    EXPECT_EQ(e.orientation, c.apres) << c.vx << "," << c.vy;
    EXPECT_EQ(e.enMouvement, c.mouvement) << c.vx << "," << c.vy;
  }
}

TEST_F(Bestiaire, WalkingFramesAndStanding) {
  Ennemi& e = chasseur(0, 100, 100);
  e.enMouvement = true;
  const struct {
    unsigned apres;
    int image;
  } pas[] = {{16, 1}, {284, 1}, {16, 2}, {150, 2}, {16, 1}};
  // The elapsed times add up: picture 1 still shows at 16 + 284 = 300 ms and gives way at 316,
  // then picture 2 holds at 150 ms and gives way at 166.
  for (const auto& p : pas) {
    trame(p.apres);
    EXPECT_EQ(ennemis.get(0).imageAnimation, p.image);
  }
  ennemis.get(0).enMouvement = false;
  trame();
  EXPECT_EQ(ennemis.get(0).imageAnimation, 0);
  // While the enemy stands, the start of the walk follows the clock, so a later walk does not
  // inherit the time spent standing.
  EXPECT_EQ(ennemis.get(0).debutMarche, tempsJeu());
}

TEST_F(Bestiaire, AHitShowsItsNumberPushesAndRousesTheEnemy) {
  NombresFlottants& nombres = monde.nombres;
  joueurs[0].setPosition(600, 440);
  struct Cas {
    int sens;
    float rx, ry;
  } cas[] = {{0, 0, 400}, {1, -400, 0}, {2, 400, 0}, {3, 0, -400}};
  for (const Cas& c : cas) {
    ennemis.vider();
    particules.viderParticules();
    nombres.vider();
    viderSons();
    ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu());
    // A wandering mode is set first so that its return to 0 shows the hit ending the stroll.
    ennemis.get(0).modeDeplacement = 3;
    // False means the enemy survived: type 1 has 20 points and loses 3. The striker is player 2,
    // so that is the mark expected in touchePar below.
    EXPECT_FALSE(ennemis.toucherEnnemi(Coup{0, 3, 0, c.sens, &joueurs[2]}, monde));
    const Ennemi& e = ennemis.get(0);
    EXPECT_EQ(e.pointsDeVie, 17);
    EXPECT_TRUE(e.agressif);
    EXPECT_EQ(e.modeDeplacement, 0);
    EXPECT_TRUE(e.touchePar[2]);
    EXPECT_FALSE(e.touchePar[0]);
    EXPECT_EQ(e.reculX, c.rx);
    EXPECT_EQ(e.reculY, c.ry);
    ASSERT_EQ(nombres.getListe().size(), 1u);
    EXPECT_EQ(nombres.getListe()[0].valeur, -3);
    EXPECT_EQ(nombres.getListe()[0].type, 0);
    EXPECT_EQ(particules.getNombre(), 15 + 50);
    EXPECT_EQ(sonsJoues(), std::vector<int>{3});
    EXPECT_EQ(butins.getNombre(), 0);
  }
  // One enemy is present, so index 5 designates nobody and the hit reports no death.
  EXPECT_FALSE(ennemis.toucherEnnemi(Coup{5, 3, 0, 0, &joueurs[0]}, monde));
}

TEST_F(Bestiaire, APlainWeaponFreezesTheEnemyForTwoSeconds) {
  joueurs[0].setPosition(600, 110);
  Personnage& frappeur = joueurs[1];
  frappeur.prendreArme(4); // the plain weapon, kind 5
  ASSERT_EQ(frappeur.arme.typeArme, 5);
  ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu());
  ennemis.get(0).agressif = true;
  suivreHorloge(monde);
  ennemis.toucherEnnemi(Coup{0, 1, 0, 0, &frappeur}, monde);
  for (int i = 0; i < 120; ++i) { // 1.92 s: each frame starts from a standstill
    trame();
    // One frame of acceleration gives 3 px/s. A speed above that would mean that the gain of an
    // earlier frame had been kept despite the freeze.
    ASSERT_LE(ennemis.get(0).vitesseX, 3.0f) << "frame " << i;
  }
  // Brings the total to 2.32 s, which leaves about twenty frames after the freeze to build up
  // speed at 3 px/s a frame.
  pendant(400);
  EXPECT_GT(ennemis.get(0).vitesseX, 10.0f);

  // A blade does not freeze.
  frappeur.prendreArme(2);
  suivreHorloge(monde);
  ennemis.toucherEnnemi(Coup{0, 1, 0, 0, &frappeur}, monde);
  trame();
  // A single frame is enough here: the speed built up before the blow has to survive it, as a
  // freeze would have brought it back to 3 at most.
  EXPECT_GT(ennemis.get(0).vitesseX, 10.0f);
}

TEST_F(Bestiaire, DeathScattersLootAndNoHeartInBonusMode) {
  for (bool bonus : {false, true}) {
    monde.partie.regles.bonus = bonus;
    int coeurs = 0, grosses = 0, morts = 0;
    for (unsigned graine = 1; graine <= 300; ++graine) {
      monde.partie.hasard.semer(graine);
      butins.vider();
      ennemis.vider();
      viderSons();
      ennemis.ajouterEnnemi(4, 0, 200, 100, monde.partie.hasard, tempsJeu());
      ennemis.ajouterEnnemi(0, 0, 400, 100, monde.partie.hasard, tempsJeu());
      // Type 4 has 10 points: 9 leave it alive and the last one kills it, which is when
      // toucherEnnemi returns true.
      ASSERT_FALSE(ennemis.toucherEnnemi(Coup{0, 9, 0, 2, &joueurs[0]}, monde));
      ASSERT_TRUE(ennemis.toucherEnnemi(Coup{0, 1, 0, 2, &joueurs[0]}, monde));
      ++morts;
      ASSERT_EQ(ennemis.getNombre(), 1);
      // The dead enemy is removed on the spot and the others move down, so an index held across a
      // fatal hit designates another enemy.
      EXPECT_EQ(ennemis.get(0).x, 400); // the next one took its index
      EXPECT_EQ(compter(4), 1);
      int parSorte[5] = {0, 0, 0, 0, 0};
      for (int k = 0; k < butins.getNombre(); ++k) {
        const Butin& b = butins.get(k);
        // These two checks come before the count because the type is used as an index into
        // parSorte.
        ASSERT_GE(b.typeButin, 0);
        ASSERT_LE(b.typeButin, 3);
        ++parSorte[b.typeButin];
        EXPECT_EQ(b.indiceCarte, 0);
        EXPECT_EQ(b.x, 200 + 8);
        EXPECT_EQ(b.y, 100 + 8);
        EXPECT_LT(std::fabs(b.vitesseX), 200.0f);
        EXPECT_LT(std::fabs(b.vitesseY), 200.0f);
        EXPECT_EQ(b.aVendre, 0);
      }
      EXPECT_GE(parSorte[1], 5);
      EXPECT_LE(parSorte[1], 6);
      EXPECT_LE(parSorte[2], 1);
      EXPECT_LE(parSorte[3], parSorte[2]); // a big coin only comes with a middle one
      EXPECT_LE(parSorte[0], 1);
      coeurs += parSorte[0];
      grosses += parSorte[3];
    }
    if (bonus) {
      EXPECT_EQ(coeurs, 0);
    } else {
      // For 300 deaths this means more than 75 and fewer than 165 hearts; the range is wide
      // because the draws depend on the seeds.
      EXPECT_GT(coeurs, morts * 25 / 100);
      EXPECT_LT(coeurs, morts * 55 / 100);
    }
    EXPECT_GT(grosses, 0);
    EXPECT_LT(grosses, morts * 20 / 100);
  }
}

TEST_F(Bestiaire, BatsAndHoppersDropNothing) {
  for (int type : {9, 10}) {
    for (unsigned graine = 1; graine <= 30; ++graine) {
      monde.partie.hasard.semer(graine);
      // Both types have 1 point, so one hit kills, and the list is empty again before the next
      // enemy is added. The loot is not cleared, so a single drop under any seed would show at the
      // end.
      ennemis.ajouterEnnemi(type, 0, 100, 100, monde.partie.hasard, tempsJeu());
      EXPECT_TRUE(ennemis.toucherEnnemi(Coup{0, 1, 0, 0, &joueurs[0]}, monde));
    }
  }
  EXPECT_EQ(butins.getNombre(), 0);
  EXPECT_EQ(ennemis.getNombre(), 0);
}

TEST_F(Bestiaire, EnemiesOfOtherScreensStandFrozenUntilTheirScreenIsShown) {
  joueurs[0].setPosition(600, 400);
  ennemis.ajouterEnnemi(3, 1, 100, 100, monde.partie.hasard, tempsJeu()); // screen (1, 0)
  ennemis.ajouterEnnemi(1, 1, 200, 100, monde.partie.hasard, tempsJeu());
  ennemis.get(1).agressif = true;
  ennemis.get(1).vitesseX = 50;
  // Kept to show that the timer of a hidden enemy is left alone: neither its start nor its count
  // may change during the 5 s.
  const float debutTir = ennemis.get(0).minuteurTir.debut;
  pendant(5000);
  EXPECT_EQ(projectiles.getNombre(), 0);
  EXPECT_EQ(ennemis.get(0).minuteurTir.debut, debutTir);
  EXPECT_EQ(ennemis.get(0).minuteurTir.compte, 0);
  EXPECT_EQ(ennemis.get(0).imageAnimation, 1);
  EXPECT_EQ(ennemis.get(1).x, 200);
  EXPECT_EQ(ennemis.get(1).vitesseX, 50);

  niveau.setCarte(1, 0);
  trame();
  // The 1500 ms period has passed about three times over, yet a single volley of eight is fired:
  // missed ones are not made up.
  EXPECT_EQ(projectiles.getNombre(), 8); // its timer ran out long ago: it fires at once
  pendant(200);                          // the boar needs a few frames to cover a pixel
  EXPECT_NE(ennemis.get(1).x, 200);
}

TEST_F(Bestiaire, AHunterWhosePreyFellTurnsToTheFirstOrLastStanding) {
  joueurs[1].choisirClasse(MAGE);
  joueurs[3].choisirClasse(VOLEUR);
  joueurs[2].vivant = false; // not in the game: never chosen
  joueurs[0].vivant = false;
  std::set<int> cibles;
  // A new enemy aims at player 0, who is down, so its first frame has to choose again. Thirty
  // seeds give both possible choices a chance to appear.
  for (unsigned graine = 1; graine <= 30; ++graine) {
    monde.partie.hasard.semer(graine);
    ennemis.vider();
    ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu());
    trame();
    cibles.insert(ennemis.get(0).cible);
  }
  EXPECT_EQ(cibles, (std::set<int>{1, 3}));

  // Everyone down: the target stays.
  joueurs[1].vivant = false;
  joueurs[3].vivant = false;
  ennemis.vider();
  ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu());
  pendant(200);
  EXPECT_EQ(ennemis.get(0).cible, 0);

  // A prey that is not in the game is not replaced either.
  joueurs[1].vivant = true;
  ennemis.get(0).cible = 2;
  pendant(200);
  EXPECT_EQ(ennemis.get(0).cible, 2);
}

} // namespace
