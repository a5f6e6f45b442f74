// Projectiles: spawning, flight, frames and trails, leaving the canvas, the
// puff, the damage query and the hit records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Particules.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// A fresh data tree, the manual clock and the world a projectile meets.
struct Vol : testing::Test {
  // Members are built from top to bottom and destroyed in reverse, so the directory, the clock and
  // the output capture exist before monde is constructed and outlive it. Keep this order when
  // adding a member.
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  // Held by pointer so that the constructor can end the capture once loading is done, leaving each
  // test free to open its own.
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  // The comma expression runs both Temps calls during member initialisation, ahead of monde; the
  // bool only gives them a place to run.
  bool horlogePrete = (Temps::initialiser(), Temps::reglerPasDeTemps(0), true);
  Monde monde{horlogeEssai()}; // the characters are made on the manual clock
  // These references point into monde, so a test and the update work on the same objects. They
  // must stay declared after it.
  Ennemis& ennemis = monde.ennemis;
  Butins& butins = monde.butins;
  Niveau& niveau = monde.niveau;
  Particules& particules = monde.particules;
  Projectiles& projectiles = monde.projectiles;
  std::vector<Personnage>& joueurs = monde.joueurs;

  // The capture is dropped last, so whatever charger prints stays out of the test output.
  Vol() {
    monde.charger(); // the all-floor default world
    joueurs[0].choisirClasse(GUERRIER);
    silence.reset();
  }
  // The time step is held by Temps, not by the fixture, so it goes back to 0 for the next test.
  ~Vol() override { Temps::reglerPasDeTemps(0); }

  // One frame of ms milliseconds, flight only (no one to meet).
  void voler(unsigned ms) {
    // Clock and step advance by the same duration: the frame and trail tests count milliseconds,
    // while movement multiplies speed by the step in seconds. With ms = 100 the step is 0.1, and a
    // speed of 30 moves a shot by 3 pixels.
    horloge.avancer(ms);
    Temps::reglerPasDeTemps(static_cast<float>(ms) / 1000.0f);
    std::vector<Personnage> absents;
    // The swap leaves monde with an empty player list during the update, and the second swap puts
    // the same players back without copying them.
    absents.swap(monde.joueurs);
    suivreHorloge(monde);
    projectiles.mettreAJourProjectiles(monde);
    absents.swap(monde.joueurs);
  }
};

TEST(Projectiles, ConstructionPrintsItsLoadingLine) {
  // The capture has to open before p is built, because the line is printed by the constructor.
  support::CaptureSortie sortie;
  Projectiles p;
  EXPECT_EQ(sortie.fin(), "Chargement des projectiles... OK\n");
  EXPECT_EQ(p.getNombre(), 0);
}

TEST_F(Vol, SpawnSetsBoxAngleAndState) {
  // Angles are whole degrees cut toward zero: atan2(15, -2385) is about 179.6 and gives 179, and
  // atan2(-2385, 15) is about -89.6 and gives -89, not -90. The side of the box depends on
  // perforant alone: 80 when it is set, otherwise 20.
  struct Cas {
    int x, y, vx, vy;
    bool perforant;
    int angle, cote;
  } cas[] = {
      {100, 100, 300, 0, false, 179, 20},  // atan2(15, 115 - 2500)
      {100, 100, 0, 0, false, 44, 20},     // 3.1416 keeps 45 degrees just below 45
      {100, 100, -300, 0, false, 0, 20},   // atan2(15, 2515)
      {100, 100, 0, 300, true, -89, 80},   // atan2(-2385, 15)
      {100, 100, 0, -300, false, 89, 20},  // atan2(2415, 15)
  };
  for (const Cas& c : cas) {
    // Emptying the list makes the shot of each row index 0.
    projectiles.viderProjectiles();
    projectiles.ajouterProjectile(Tir{.type = 0,
                                      .x = c.x,
                                      .y = c.y,
                                      .vx = c.vx,
                                      .vy = c.vy,
                                      .degats = 2,
                                      .camp = 1,
                                      .perforant = c.perforant}, tempsJeu());
    ASSERT_EQ(projectiles.getNombre(), 1);
    const Projectile& p = projectiles.get(0);
    EXPECT_EQ(p.angle, c.angle) << c.vx << "," << c.vy;
    const SDL_Rect r = projectiles.getRect(0);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.w, c.cote);
    EXPECT_EQ(r.h, c.cote);
    EXPECT_EQ(p.vitesseX, static_cast<float>(c.vx));
    EXPECT_EQ(p.vitesseY, static_cast<float>(c.vy));
    EXPECT_EQ(p.opacite, 255);
    EXPECT_EQ(p.imageProjectile, 0);
    // The trail cycle counts from the moment of spawning; the clock does not advance in this test,
    // so tempsJeu() still gives that moment.
    EXPECT_EQ(p.debutTrainee, tempsJeu());
    EXPECT_EQ(p.perforant, c.perforant);
    EXPECT_EQ(p.camp, 1);
    EXPECT_EQ(projectiles.getDegats(0), 2);
  }
  // The list is not emptied here, so this shot lands at index 1, behind the last row's.
  projectiles.ajouterProjectileSimple(
      Tir{.type = 5, .x = 10, .y = 20, .vx = 1, .vy = 1, .degats = 3, .camp = 0}, tempsJeu());
  EXPECT_FALSE(projectiles.get(1).perforant);
  EXPECT_EQ(projectiles.getRect(1).w, 20);
}

TEST_F(Vol, FliesFromItsPrecisePositionAndTruncates) {
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 100, .y = 100, .vx = 30, .vy = -45, .degats = 1, .camp = 1}, tempsJeu());
  voler(100); // +3, -4.5
  EXPECT_FLOAT_EQ(projectiles.get(0).xPrecis, 103.0f);
  EXPECT_FLOAT_EQ(projectiles.get(0).yPrecis, 95.5f);
  EXPECT_EQ(projectiles.getRect(0).x, 103);
  // 95.5 is cut to 95, where rounding would give 96; yPrecis keeps the half pixel that the box
  // drops.
  EXPECT_EQ(projectiles.getRect(0).y, 95);
}

TEST_F(Vol, FramesAlternateEvery150msWithTwoTrailBurstsPer300ms) {
  // A burst is 2 particles for a plain shot and 10 for a piercing one. The kind of shot picks the
  // particle type, and kinds 3 and 8 leave none.
  struct Cas {
    int type;
    bool perforant;
    int typeParticule; // -1: no trail
    int parRafale;
  } cas[] = {{0, false, 5, 2}, {0, true, 5, 10}, {6, false, 4, 2},
             {7, true, 6, 10}, {3, false, -1, 0}, {8, false, -1, 0}};
  for (const Cas& c : cas) {
    // The particle counts below are totals, so both lists start empty for each row.
    projectiles.viderProjectiles();
    particules.viderParticules();
    projectiles.ajouterProjectile(Tir{.type = c.type,
                                      .x = 200,
                                      .y = 200,
                                      .vx = 0,
                                      .vy = 0,
                                      .degats = 1,
                                      .camp = 0,
                                      .perforant = c.perforant}, tempsJeu());
    voler(150); // not yet past 150 ms
    EXPECT_EQ(projectiles.get(0).imageProjectile, 0);
    // The limit is strict: at 151 ms the image changes, and the first burst leaves in the same
    // frame.
    voler(1);
    EXPECT_EQ(projectiles.get(0).imageProjectile, 1);
    EXPECT_EQ(particules.getNombre(), c.parRafale) << "kind " << c.type;
    voler(150); // 301 ms: frame 2 wraps to 0 and the cycle restarts
    EXPECT_EQ(projectiles.get(0).imageProjectile, 0);
    // The new cycle starts at the current time, 301 ms after spawning, and not at the exact 300 ms
    // mark.
    EXPECT_EQ(projectiles.get(0).debutTrainee, tempsJeu());
    EXPECT_EQ(particules.getNombre(), 2 * c.parRafale);
    // For the kinds without a trail the list is empty, so the -1 is never compared.
    for (int i = 0; i < particules.getNombre(); ++i)
      EXPECT_EQ(particules.getType(i), c.typeParticule);
  }
}

TEST_F(Vol, TrailStartsWhereTheBoxStoodLastFrame) {
  // Kind 0 puts its trail at (x + 0.4 w, y + 0.4 h) of the previous box.
  projectiles.ajouterProjectileSimple(
      Tir{.type = 0, .x = 100, .y = 100, .vx = 1000, .vy = 0, .degats = 1, .camp = 0}, tempsJeu());
  // 1000 pixels per second over 0.151 s is 151 pixels. Going past 150 ms also sets off the burst,
  // so move and trail fall in one frame.
  voler(151); // moves to 251 in this frame; the trail is left at 100
  ASSERT_EQ(particules.getNombre(), 2);
  // 100 + 0.4 * 20 = 108 on both axes; taken from the box after the move, x would be 259.
  EXPECT_EQ(particules.get(0).xPrecis, 108.0f);
  EXPECT_EQ(particules.get(0).yPrecis, 108.0f);
  EXPECT_EQ(projectiles.getRect(0).x, 251);
}

TEST_F(Vol, LeavingTheCanvasRemovesSilentlyAndTheNextStillFlies) {
  // A shot goes only once it is strictly past an edge: x over 640, y over 480, or either one below
  // minus its own side. That makes -20 the last kept value for a plain shot and -80 for a piercing
  // one of side 80.
  struct Cas {
    int x, y;
    bool perforant, reste;
  } cas[] = {{640, 100, false, true},  {641, 100, false, false}, {100, 480, false, true},
             {100, 481, false, false}, {-20, 100, false, true},  {-21, 100, false, false},
             {100, -20, false, true},  {100, -21, false, false}, {-80, 100, true, true},
             {-81, 100, true, false}};
  for (const Cas& c : cas) {
    projectiles.viderProjectiles();
    projectiles.ajouterProjectile(Tir{.type = 3,
                                      .x = c.x,
                                      .y = c.y,
                                      .vx = 0,
                                      .vy = 0,
                                      .degats = 1,
                                      .camp = 1,
                                      .perforant = c.perforant}, tempsJeu());
    // This second shot shows whether a removal makes the loop skip the next entry: 100 pixels per
    // second over 10 ms must bring it from 300 to 301.
    projectiles.ajouterProjectileSimple(
        Tir{.type = 3, .x = 300, .y = 300, .vx = 100, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
    voler(10);
    EXPECT_EQ(projectiles.getNombre(), c.reste ? 2 : 1) << c.x << "," << c.y;
    // The one behind moved in the same frame, whatever happened before it.
    EXPECT_EQ(projectiles.getRect(projectiles.getNombre() - 1).x, 301);
  }
  // Kind 3 has no trail, so a particle here could only come from the removal itself.
  EXPECT_EQ(particules.getNombre(), 0);

  projectiles.viderProjectiles();
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 10, .y = 100, .vx = -300, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
  // -300 over 0.1 s takes x from 10 to -20; the next 10 ms take off 3 more.
  voler(100); // x = -20: still on the edge
  EXPECT_EQ(projectiles.getNombre(), 1);
  voler(10); // x = -23
  EXPECT_EQ(projectiles.getNombre(), 0);
  EXPECT_EQ(particules.getNombre(), 0);
}

TEST_F(Vol, DestroyingLeavesAPuffAndIgnoresBadIndices) {
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 50, .y = 60, .vx = 0, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
  projectiles.ajouterProjectileSimple(
      Tir{.type = 4, .x = 70, .y = 80, .vx = 0, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
  // With two shots the valid indices are 0 and 1, so 2 is the first one past the end. A refused
  // call returns false and changes neither list.
  EXPECT_FALSE(projectiles.detruireProjectile(2, &particules, hasardEssai));
  EXPECT_FALSE(projectiles.detruireProjectile(-1, &particules, hasardEssai));
  EXPECT_EQ(projectiles.getNombre(), 2);
  EXPECT_EQ(particules.getNombre(), 0);

  EXPECT_TRUE(projectiles.detruireProjectile(0, &particules, hasardEssai));
  ASSERT_EQ(projectiles.getNombre(), 1);
  EXPECT_EQ(projectiles.get(0).typeProjectile, 4); // the later one moved down
  // The puff is five particles of type 2, placed at the top left corner of the shot's box and not
  // at its centre.
  ASSERT_EQ(particules.getNombre(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(particules.getType(i), 2);
    EXPECT_EQ(particules.get(i).xPrecis, 50.0f);
    EXPECT_EQ(particules.get(i).yPrecis, 60.0f);
    EXPECT_EQ(particules.get(i).disparition, 5.0f);
  }
}

TEST_F(Vol, DamageQueryReportsAnIndexOutOfRange) {
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 50, .y = 60, .vx = 0, .vy = 0, .degats = 7, .camp = 1}, tempsJeu());
  {
    // A scope of its own ends this capture before the next one opens, so the message cannot leak
    // into the silent cases below.
    support::CaptureSortie sortie;
    // Index 1 equals the size of the list. The query gives 0 and prints the index followed by the
    // size.
    EXPECT_EQ(projectiles.getDegats(1), 0);
    EXPECT_EQ(sortie.fin(), "ERROR: ID TROP ELEVEE - 1size :1\n");
  }
  support::CaptureSortie sortie;
  EXPECT_EQ(projectiles.getDegats(0), 7);
  EXPECT_EQ(projectiles.getDegats(-1), 0); // below the list: harmless as well
  EXPECT_EQ(projectiles.getRect(-1).w, 0);
  EXPECT_EQ(sortie.fin(), "");
}

TEST_F(Vol, HitRecordsAreKeptPerProjectile) {
  projectiles.ajouterProjectile(
      Tir{.type = 0, .x = 0, .y = 0, .vx = 0, .vy = 0, .degats = 1, .camp = 0, .perforant = true}, tempsJeu());
  projectiles.ajouterProjectile(
      Tir{.type = 0, .x = 0, .y = 0, .vx = 0, .vy = 0, .degats = 1, .camp = 0, .perforant = true}, tempsJeu());
  projectiles.marquerToucheEnnemi(0, 17);
  // Marking the same enemy again adds nothing, hence the size of 1 checked below.
  projectiles.marquerToucheEnnemi(0, 17);
  projectiles.marquerToucheJoueur(1, 2);
  projectiles.marquerToucheEnnemi(5, 1); // no such projectile: ignored
  EXPECT_TRUE(projectiles.dejaToucheEnnemi(0, 17));
  EXPECT_FALSE(projectiles.dejaToucheEnnemi(1, 17));
  // The 2 was recorded as a player, and on the other shot; enemy and player records do not mix.
  EXPECT_FALSE(projectiles.dejaToucheEnnemi(0, 2));
  EXPECT_TRUE(projectiles.dejaToucheJoueur(1, 2));
  EXPECT_FALSE(projectiles.dejaToucheJoueur(0, 2));
  EXPECT_EQ(projectiles.get(0).ennemisTouches.size(), 1u);
  // An index outside the list reads as not hit.
  EXPECT_FALSE(projectiles.dejaToucheEnnemi(9, 17));
}

TEST_F(Vol, AWallStopsAShotBeforeItReachesThePlayerBehind) {
  // The checks run cells, enemies, player: a shot in a wall is gone before
  // the player test sees it.
  Personnage& p = joueurs[0];
  p.setPosition(96, 80); // hit box (99, 96, 29, 16)
  niveau.setCase(3, 3, 34, MUR);
  // The shot's box spans x 100 to 120 and y 90 to 110. It overlaps both the player's hit box and
  // cell (3, 3), which starts at 96 on both axes with 32-pixel tiles, so only the order of the
  // checks decides the outcome.
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 100, .y = 90, .vx = 0, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
  const int avant = p.pointsDeVie;
  // voler would take the players out of the world, so the update is called directly here. The shot
  // has no speed and stays in place.
  Temps::reglerPasDeTemps(0.001f);
  suivreHorloge(monde);
  projectiles.mettreAJourProjectiles(monde);
  EXPECT_EQ(projectiles.getNombre(), 0);
  EXPECT_EQ(p.pointsDeVie, avant);

  // Without the wall the same shot hurts.
  niveau.setCase(3, 3, 0, SOL);
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 100, .y = 90, .vx = 0, .vy = 0, .degats = 1, .camp = 1}, tempsJeu());
  suivreHorloge(monde);
  projectiles.mettreAJourProjectiles(monde);
  // The count is 0 in both halves of the test; the lost life point is what tells a hit on the
  // player from a stop in the wall.
  EXPECT_EQ(projectiles.getNombre(), 0);
  EXPECT_EQ(p.pointsDeVie, avant - 1);
}

} // namespace
