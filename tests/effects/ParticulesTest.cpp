// Particles: bursts, braking with its accelerating fade, straight motion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "base/Temps.h"
#include "effects/Particules.h"
#include "support/Support.h"

namespace {

// Checks particle creation, stepping and removal through the counts and fields that a Particules
// object exposes. Each test starts with a freshly built set and a fixed time step of 0.016 s,
// which some tests replace with 0.1 s for rounder distances. Particles are created from a Gerbe
// (many at one point) or a Lancer (one with given speeds), then moved by mettreAJourParticules,
// which takes the step and the random source as arguments. Both creation and braking draw from the
// shared hasardEssai, so a test that compares draws must seed it just before the calls it
// measures.
class ParticulesTest : public testing::Test {
protected:
  void SetUp() override {
    // The capture has to start before the object is built, because the loading message is printed
    // during construction.
    support::CaptureSortie capture;
    particules = std::make_unique<Particules>();
    construction = capture.fin();
    Temps::reglerPasDeTemps(0.016f);
  }
  // The step is set through a static call and outlives the fixture, so it is put back to 0 to keep
  // one test's step from reaching the next.
  void TearDown() override { Temps::reglerPasDeTemps(0); }

  std::unique_ptr<Particules> particules;
  std::string construction;
};

TEST_F(ParticulesTest, LaConstructionLAnnonce) {
  EXPECT_EQ(construction, "Chargement des particules... OK\n");
  EXPECT_EQ(particules->getNombre(), 0);
}

// Everything given in the Gerbe must reach all 20 particles unchanged, while speed, angle and
// rotation are drawn for each one.
TEST_F(ParticulesTest, UneGerbeDeVingtPartAuMemePointDansTousLesSens) {
  hasardEssai.semer(1234);
  particules->creerParticules(Gerbe{.type = 4,
                                    .x = 120,
                                    .y = 80,
                                    .largeur = 50,
                                    .hauteur = 60,
                                    .marque = 7,
                                    .disparition = 1.5f,
                                    .reserve = 3,
                                    .nombre = 20}, hasardEssai);
  ASSERT_EQ(particules->getNombre(), 20);
  std::set<std::pair<float, float>> vitesses;
  bool vxNegative = false, vxPositive = false;
  for (int i = 0; i < 20; i++) {
    const Particule& p = particules->get(i);
    EXPECT_EQ(p.typeParticule, 4);
    EXPECT_EQ(p.x, 120);
    EXPECT_EQ(p.y, 80);
    EXPECT_EQ(p.xPrecis, 120.0f);
    EXPECT_EQ(p.opacite, 255);
    EXPECT_EQ(p.disparition, 1.5f);
    EXPECT_EQ(p.marque, 7);
    EXPECT_EQ(p.reserve, 3);
    // Mode 1 is the straight flight without braking, so a burst must not produce it.
    EXPECT_NE(p.modeParticule, 1);
    // Speeds are drawn modulo 200 and then given a sign, so the largest possible size is 199 and
    // the bound is strict.
    EXPECT_LT(std::abs(p.vitesseX), 200.0f);
    EXPECT_LT(std::abs(p.vitesseY), 200.0f);
    EXPECT_GE(p.angle, 0.0f);
    EXPECT_LT(p.angle, 90.0f);
    EXPECT_GE(p.rotation, 30.0f);
    EXPECT_LT(p.rotation, 60.0f);
    vitesses.insert({p.vitesseX, p.vitesseY});
    vxNegative |= p.vitesseX < 0;
    vxPositive |= p.vitesseX > 0;
  }
  // Two particles may draw the same pair of speeds, so a few duplicates are tolerated instead of
  // asking for 20 distinct pairs.
  EXPECT_GT(vitesses.size(), 15u);
  EXPECT_TRUE(vxNegative && vxPositive);

  // A count of zero, then a negative one, must add nothing and leave the first 20 in place.
  particules->creerParticules(Gerbe{.type = 4,
                                    .x = 0,
                                    .y = 0,
                                    .largeur = 50,
                                    .hauteur = 60,
                                    .disparition = 1,
                                    .reserve = 0,
                                    .nombre = 0}, hasardEssai);
  particules->creerParticules(Gerbe{.type = 4,
                                    .x = 0,
                                    .y = 0,
                                    .largeur = 50,
                                    .hauteur = 60,
                                    .disparition = 1,
                                    .reserve = 0,
                                    .nombre = -5}, hasardEssai);
  EXPECT_EQ(particules->getNombre(), 20);
}

// Pins the exact order in which creation uses the generator: both speeds, both signs, angle,
// rotation. Swapping two draws would keep every range valid yet change what a given seed produces.
TEST_F(ParticulesTest, LesTiragesSuiventLOrdreVitessesPuisSignesPuisAngle) {
  for (unsigned graine : {1u, 42u, 2024u}) {
    // Emptying first makes index 0 the particle created in this round, not the one from the
    // previous seed.
    particules->viderParticules();
    hasardEssai.semer(graine);
    const int vx = hasardEssai.tirer() % 200, vy = hasardEssai.tirer() % 200;
    // Strictly above 50 means that 51 to 99 turn the speed negative, 49 values out of 100.
    const bool negX = hasardEssai.tirer() % 100 > 50, negY = hasardEssai.tirer() % 100 > 50;
    const int angle = hasardEssai.tirer() % 90, rotation = hasardEssai.tirer() % 30 + 30;
    // Seeding again with the same value makes the creation below replay the draws just predicted.
    hasardEssai.semer(graine);
    particules->creerParticules(Gerbe{.type = 0,
                                      .x = 5,
                                      .y = 5,
                                      .largeur = 50,
                                      .hauteur = 50,
                                      .disparition = 1,
                                      .reserve = 0,
                                      .nombre = 1}, hasardEssai);
    const Particule& p = particules->get(0);
    EXPECT_EQ(p.vitesseX, static_cast<float>(negX ? -vx : vx)) << graine;
    EXPECT_EQ(p.vitesseY, static_cast<float>(negY ? -vy : vy)) << graine;
    EXPECT_EQ(p.angle, static_cast<float>(angle)) << graine;
    EXPECT_EQ(p.rotation, static_cast<float>(rotation)) << graine;
  }
}

TEST_F(ParticulesTest, AuReposSonEffacementDoubleEtElleDisparaitVite) {
  hasardEssai.semer(99);
  particules->creerParticule(
      Lancer{.type = 2, .x = 10, .y = 10, .vx = 0, .vy = 0, .disparition = 15, .reserve = 0}, hasardEssai);
  particules->mettreAJourParticules(Temps::pasDeTemps(), hasardEssai);
  ASSERT_EQ(particules->getNombre(), 1);
  // Both velocities were 0: each axis brakes past its limit and doubles the fade.
  EXPECT_EQ(particules->get(0).disparition, 60.0f);
  // The doubled fade already counts in the step that doubles it, and it is taken off whole, not
  // scaled by the time step: 255 - 60 = 195.
  EXPECT_EQ(particules->get(0).opacite, 195);
  // Starts at 1 because one update has already run. The limit of 50 in the loop ends the test with
  // a failure instead of hanging if the particle never goes.
  int images = 1;
  while (particules->getNombre() > 0 && images < 50) {
    particules->mettreAJourParticules(Temps::pasDeTemps(), hasardEssai);
    images++;
  }
  EXPECT_EQ(particules->getNombre(), 0);
  EXPECT_LE(images, 6);
}

TEST_F(ParticulesTest, LeFreinageRalentitDeDeuxASixParAxe) {
  hasardEssai.semer(5);
  particules->creerParticule(
      Lancer{.type = 0, .x = 0, .y = 0, .vx = 150, .vy = -150, .disparition = 0.01f, .reserve = 0}, hasardEssai);
  particules->mettreAJourParticules(Temps::pasDeTemps(), hasardEssai);
  const Particule& p = particules->get(0);
  // The seed fixes the draw, but the bounds hold for any draw: 2 to 6 off 150 leaves 144 to 148,
  // and the negative axis mirrors it towards zero.
  EXPECT_GE(p.vitesseX, 144.0f);
  EXPECT_LE(p.vitesseX, 148.0f);
  EXPECT_GE(p.vitesseY, -148.0f);
  EXPECT_LE(p.vitesseY, -144.0f);
  EXPECT_EQ(p.disparition, 0.01f); // far from zero: the fade is unchanged
  EXPECT_EQ(p.x, 2);               // 150 px/s for 16 ms, truncated
  // -150 * 0.016 is -2.4, and truncation goes towards zero. Rounding down would give -3.
  EXPECT_EQ(p.y, -2);
}

TEST_F(ParticulesTest, EnMode1ElleFileDroitSansTournerNiSEffacer) {
  particules->creerParticuleMode(
      Lancer{.type = 1, .x = 100, .y = 100, .vx = 50, .vy = -25, .disparition = 0, .mode = 1}, hasardEssai);
  // A copy, not a reference, since the updates below change the stored particle and the starting
  // angle is compared afterwards.
  const Particule depart = particules->get(0);
  EXPECT_EQ(depart.rotation, 0.0f);
  // The Lancer above leaves reserve unset, so -1 is the value such a particle carries.
  EXPECT_EQ(depart.reserve, -1);
  Temps::reglerPasDeTemps(0.1f);
  for (int i = 0; i < 100; i++)
    particules->mettreAJourParticules(Temps::pasDeTemps(), hasardEssai);
  ASSERT_EQ(particules->getNombre(), 1);
  const Particule& p = particules->get(0);
  EXPECT_EQ(p.vitesseX, 50.0f);
  EXPECT_EQ(p.vitesseY, -25.0f);
  EXPECT_EQ(p.angle, depart.angle);
  EXPECT_EQ(p.opacite, 255);
  // 100 steps of 0.1 s make 10 s: 100 + 50 * 10 = 600 across and 100 - 25 * 10 = -150 down. The
  // tolerance absorbs the float error of 100 additions.
  EXPECT_NEAR(p.xPrecis, 600.0f, 0.1f);
  EXPECT_NEAR(p.yPrecis, -150.0f, 0.1f);
  EXPECT_EQ(particules->getRect(0).x, p.x);
}

// The survivor sits between two particles that go in the same step, so removing the first must
// neither skip it nor move it twice.
TEST_F(ParticulesTest, UneDisparitionNeSauteSurPasLaSuivante) {
  particules->creerParticuleMode(Lancer{.type = 0,
                                        .x = 0,
                                        .y = 0,
                                        .vx = 0,
                                        .vy = 0,
                                        .disparition = 300,
                                        .mode = 1}, hasardEssai); // gone on the first step
  particules->creerParticuleMode(
      Lancer{.type = 0, .x = 0, .y = 0, .vx = 100, .vy = 0, .disparition = 0, .mode = 1}, hasardEssai);
  particules->creerParticuleMode(Lancer{.type = 0,
                                        .x = 0,
                                        .y = 0,
                                        .vx = 0,
                                        .vy = 0,
                                        .disparition = 253,
                                        .mode = 1}, hasardEssai); // 255 - 253 = 2: gone too
  Temps::reglerPasDeTemps(0.1f);
  particules->mettreAJourParticules(Temps::pasDeTemps(), hasardEssai);
  ASSERT_EQ(particules->getNombre(), 1);
  // One update moves it 100 * 0.1 = 10. A skipped survivor would still be at 0, and one updated
  // twice at 20.
  EXPECT_NEAR(particules->get(0).xPrecis, 10.0f, 0.001f);
}

// A crowd where every third particle dies on the first step: the others
// stay in their order, each is updated once, and the braking draws come in
// the same number and order as one particle after another.
TEST_F(ParticulesTest, UneFouleGardeSonOrdreEtSesTirages) {
  constexpr int NOMBRE = 300;
  hasardEssai.semer(11);
  for (int k = 0; k < NOMBRE; ++k) {
    if (k % 3 == 0)
      particules->creerParticuleMode(Lancer{.type = k,
                                            .x = 0,
                                            .y = 0,
                                            .vx = 10,
                                            .vy = 0,
                                            .disparition = 300,
                                            .mode = 1}, hasardEssai); // gone at once
    else if (k % 3 == 1)
      particules->creerParticule(Lancer{.type = k,
                                        .x = 0,
                                        .y = 0,
                                        .vx = 150,
                                        .vy = -150,
                                        .disparition = 0.01f,
                                        .reserve = 0}, hasardEssai); // brakes: two draws
    else
      particules->creerParticuleMode(Lancer{.type = k,
                                            .x = 0,
                                            .y = 0,
                                            .vx = 10,
                                            .vy = 0,
                                            .disparition = 0.5f,
                                            .mode = 1}, hasardEssai); // straight, no draw
  }
  Temps::reglerPasDeTemps(0.1f);
  // Creation draws from the same generator, so it is seeded again here to count only the draws of
  // the update.
  hasardEssai.semer(99);
  particules->mettreAJourParticules(Temps::pasDeTemps(), hasardEssai);
  // The next value shows how far the update advanced the generator. It must match the one found
  // after 2 * 100 = 200 plain draws from the same seed.
  const int suivant = hasardEssai.tirer();
  hasardEssai.semer(99);
  for (int k = 0; k < 2 * (NOMBRE / 3); ++k)
    hasardEssai.tirer();
  EXPECT_EQ(suivant, hasardEssai.tirer()) << "two braking draws per braking particle, no more";

  ASSERT_EQ(particules->getNombre(), 2 * NOMBRE / 3);
  for (int i = 0; i < particules->getNombre(); ++i) {
    const Particule& p = particules->get(i);
    // Survivors come in pairs, one for each group of three: i = 3 gives 3 / 2 * 3 + 1 + 1 = 5. The
    // type holds the creation index, so a match proves the order was kept.
    const int k = i / 2 * 3 + 1 + i % 2; // 1, 2, 4, 5, 7...
    ASSERT_EQ(p.typeParticule, k) << i;
    if (k % 3 == 2) {
      EXPECT_NEAR(p.xPrecis, 1.0f, 0.001f) << i;
      // 255 - 0.5 is 254.5, which reads as 254.
      EXPECT_EQ(p.opacite, 254) << i;
    } else {
      // 150 * 0.1 = 15 shows that the move uses the speed from before the brake. Braking first
      // would give between 14.4 and 14.8.
      EXPECT_NEAR(p.xPrecis, 15.0f, 0.001f) << i;
      EXPECT_GE(p.vitesseX, 144.0f) << i;
      EXPECT_LE(p.vitesseX, 148.0f) << i;
    }
  }
}

// Mixes a burst with a mode 1 particle, so that emptying is checked on both kinds.
TEST_F(ParticulesTest, ViderRetireTout) {
  particules->creerParticules(Gerbe{.type = 0,
                                    .x = 0,
                                    .y = 0,
                                    .largeur = 50,
                                    .hauteur = 50,
                                    .disparition = 0,
                                    .reserve = 0,
                                    .nombre = 105}, hasardEssai);
  particules->creerParticuleMode(
      Lancer{.type = 0, .x = 0, .y = 0, .vx = 0, .vy = 0, .disparition = 0, .mode = 1}, hasardEssai);
  particules->viderParticules();
  EXPECT_EQ(particules->getNombre(), 0);
  EXPECT_EQ(particules->getRect(0).w, 0); // out of range: an empty rectangle
}

} // namespace
