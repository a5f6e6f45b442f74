#include <gtest/gtest.h>

#include "base/Temps.h"

#include <algorithm>
#include <cmath>
#include <string>

TEST(Temps, HorlogeManuelleEtCadence) {
  Temps::utiliserHorlogeManuelle(true);
  Temps::reglerTicks(1000);
  Temps::initialiser();
  Temps::reglerTempsPause(200);
  EXPECT_FLOAT_EQ(tempsJeu(), 800);

  // A frame whose work took 6 ms waits the 10 ms left of its budget.
  Temps::debutTrame();
  Temps::avancer(6);
  Temps::cadencer();
  EXPECT_EQ(Temps::ticks(), 1016u);
  EXPECT_FLOAT_EQ(Temps::pasDeTemps(), 0.016f);

  // A frame over budget does not wait.
  Temps::debutTrame();
  Temps::avancer(25);
  Temps::cadencer();
  EXPECT_EQ(Temps::ticks(), 1041u);
  EXPECT_FLOAT_EQ(Temps::pasDeTemps(), 0.025f);
  Temps::utiliserHorlogeManuelle(false);
}

// With vertical sync the present has waited for the screen. A 60 Hz screen
// holds each frame a whole refresh and no more is waited; on a faster one
// the frame still lasts its 16 ms. A present back too soon (a driver that
// says it syncs and does not) gets the whole budget.
TEST(Temps, CadenceAvecSynchroEcran) {
  struct Cas {
    int hertz;
    Uint32 travail; // the frame's work and present, ms
    Uint32 longueur; // the frame's whole length, ms
  };
  const Cas cas[] = {
      {60, 16, 16},  // held by a 60 Hz screen: no more wait
      {60, 10, 10},  // held, late in the refresh: no more wait either
      {60, 2, 16},   // not held: today's 16 ms
      {144, 7, 16},  // a 144 Hz screen: the budget all the same
      {144, 2, 16},  // back before half a refresh of 6.9 ms: not held
      {0, 2, 16},    // no sync
  };
  Temps::utiliserHorlogeManuelle(true);
  Temps::reglerTicks(5000);
  Temps::initialiser();
  for (const Cas& c : cas) {
    Temps::reglerSynchroEcran(c.hertz);
    const Uint32 debut = Temps::ticks();
    Temps::debutTrame();
    Temps::avancer(c.travail);
    Temps::cadencer();
    EXPECT_EQ(Temps::ticks() - debut, c.longueur) << c.hertz << " Hz, " << c.travail << " ms";
  }
  Temps::reglerSynchroEcran(0);
  Temps::utiliserHorlogeManuelle(false);
}

// Frames after frames on screens of every refresh, the present waiting for
// the screen's next refresh as vertical sync does (on the manual clock): the
// frames stay about 60 a second. A 144 Hz screen does not get 72 or 110,
// nor a 60 Hz one 30.
TEST(Temps, LaCadenceResteAuxSoixanteImagesParSecondeQuelQueSoitLEcran) {
  struct Cas {
    int hertz;        // 0: no vertical sync
    bool tenu;        // the present waits for the refresh (a driver may not)
    Uint32 travail;   // the frame's work before its present, ms
    int imagesMin, imagesMax; // frames begun in 2 s
  };
  const Cas cas[] = {
      {0, false, 2, 124, 126},   // 16 ms frames
      {60, true, 2, 119, 121},   // one refresh a frame, none missed
      {60, true, 14, 119, 121},
      {120, true, 2, 124, 126},
      {144, true, 2, 124, 126},
      {144, true, 9, 124, 126},
      {144, true, 14, 95, 97},   // more work than two refreshes: three a frame
      {240, true, 2, 124, 126},
      {144, false, 2, 124, 126}, // says it syncs, does not
  };
  constexpr Uint32 DEPART = 10000, CHAUFFE = 500, FENETRE = 2000;
  Temps::utiliserHorlogeManuelle(true);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.hertz) + " Hz, " + std::to_string(c.travail) + " ms" +
                 (c.tenu ? "" : ", not held"));
    Temps::reglerTicks(DEPART);
    Temps::initialiser();
    Temps::reglerSynchroEcran(c.hertz);
    // The present of a synchronised screen returns at its next refresh.
    auto presenter = [&c] {
      if (c.hertz <= 0 || !c.tenu)
        return;
      const double periode = 1000.0 / c.hertz;
      const double maintenant = Temps::ticks() - DEPART;
      const double rafraichissement = (std::floor(maintenant / periode) + 1) * periode;
      Temps::avancer(static_cast<Uint32>(std::ceil(rafraichissement - maintenant)));
    };
    int images = 0;
    float plusCourte = 1000; // ms
    while (Temps::ticks() < DEPART + CHAUFFE + FENETRE) {
      const Uint32 debut = Temps::ticks();
      Temps::debutTrame();
      Temps::avancer(c.travail);
      presenter();
      Temps::cadencer();
      if (debut >= DEPART + CHAUFFE) {
        ++images;
        plusCourte = std::min(plusCourte, Temps::pasDeTemps() * 1000);
      }
    }
    EXPECT_GE(images, c.imagesMin);
    EXPECT_LE(images, c.imagesMax);
    EXPECT_GE(plusCourte, 15.99f) << "a frame shorter than the budget";
  }
  Temps::reglerSynchroEcran(0);
  Temps::utiliserHorlogeManuelle(false);
}
