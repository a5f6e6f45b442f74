/*
 * Checks the weapon catalogue, then how a swing turns game time into a phase, and phase and facing
 * into the weapon's rectangle and hit box. The timing test runs on a manual clock: lancerAttaque()
 * starts the swing and avancerPhaseAttaque(), given the current game time, moves the phase. The
 * two geometry tests skip that path and write phase, facing and walk image straight into a
 * character standing at (100, 100).
 */
#include "characters/Arme.h"

#include <gtest/gtest.h>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "support/Support.h"

namespace {

TEST(Arme, LeCatalogueACinqEntrees) {
  const Arme catalogue = catalogueArmes();
  ASSERT_EQ(catalogue.armes.size(), 5u);
  const float durees[] = {130, 100, 50, 150, 150};
  // Type and index part ways from entry 2 on: entry 4 is of type 5.
  const int types[] = {0, 1, 3, 4, 5};
  for (int n = 0; n < 5; ++n) {
    const Arme a = catalogue.prendreArme(n);
    EXPECT_EQ(a.numero, n);
    EXPECT_EQ(a.image, n);
    EXPECT_FLOAT_EQ(a.dureeAttaque, durees[n]);
    EXPECT_EQ(a.typeArme, types[n]);
    EXPECT_TRUE(a.armes.empty());
  }
  // Outside the list: an empty weapon, not a read past the end.
  EXPECT_TRUE(catalogue.prendreArme(5).armes.empty());
  // The zero duration tells the empty weapon apart, since real entries have an empty list too.
  EXPECT_FLOAT_EQ(catalogue.prendreArme(-1).dureeAttaque, 0);
}

TEST(Arme, LesPhasesDuCoupSuiventLeTempsDeJeu) {
  support::HorlogeManuelle horloge;
  Temps::initialiser();
  Personnage p(0, 100, 100, tempsJeu());
  p.choisirClasse(VOLEUR); // 50 ms: a phase every 50/3 ms
  p.lancerAttaque(true, tempsJeu());
  EXPECT_EQ(p.phaseAttaque, 0);

  // 16 ms is just short of the 16.67 ms phase and 17 just over, so this check stays on phase 0 and
  // the later steps move one phase each, up to the last.
  horloge.avancer(16);
  p.avancerPhaseAttaque(tempsJeu());
  EXPECT_EQ(p.phaseAttaque, 0);

  // Phase numbers are not in time order: 4 comes before 3, and 3 holds once reached.
  const int suite[] = {1, 2, 4, 3, 3};
  for (int attendue : suite) {
    horloge.avancer(17);
    p.avancerPhaseAttaque(tempsJeu());
    EXPECT_EQ(p.phaseAttaque, attendue);
  }

  // Paused: the tick counter runs on, game time does not.
  p.lancerAttaque(true, tempsJeu());
  horloge.avancer(1000);
  // Ticks and pause both grow by 1000, so tempsJeu() is unchanged.
  Temps::reglerTempsPause(Temps::tempsPause() + 1000);
  p.avancerPhaseAttaque(tempsJeu());
  EXPECT_EQ(p.phaseAttaque, 0);
  horloge.avancer(17);
  p.avancerPhaseAttaque(tempsJeu());
  EXPECT_EQ(p.phaseAttaque, 1);

  // A jump drops the phase even though the key is still engaged.
  p.hauteurSaut = 5;
  p.avancerPhaseAttaque(tempsJeu());
  EXPECT_EQ(p.phaseAttaque, -1);
  EXPECT_TRUE(p.enAttaque);

  p.hauteurSaut = 0;
  p.relacherAttaque(tempsJeu());
  p.avancerPhaseAttaque(tempsJeu());
  EXPECT_EQ(p.phaseAttaque, -1);
  Temps::initialiser();
}

TEST(Arme, PlacementDeLArme) {
  struct Cas {
    int phase, orientation;
    bool marche;
    int image;
    int dx, dy, angle, retournement;
  };
  // Walking shifts the weapon by 2 pixels on some images: in phase 2 facing up, image 1 gives dy
  // -4, while image 2 gives -6, as at a standstill.
  const Cas cas[] = {
      {0, 0, false, 0, 32, 4, 45, 0},
      {0, 1, false, 0, 5, -27, 45, 1},
      {0, 3, false, 0, -4, 38, -135, 0},
      {1, 2, false, 0, 22, 24, 0, 2},
      {1, 1, false, 0, -23, -10, 0, 1},
      {4, 0, false, 0, 6, 58, 180, 0},
      {4, 3, false, 0, 26, -16, 0, 0},
      {2, 3, false, 0, 0, -6, -45, 0},
      {2, 3, true, 1, 0, -4, -45, 0},
      {2, 3, true, 2, 0, -6, -45, 0},
      {3, 0, true, 2, 28, 40, 135, 0},
      {3, 0, false, 2, 28, 42, 135, 0},
      {2, 1, true, 2, -30, 20, -45, 1},
      {2, 2, true, 2, 22, 24, -45, 2},
      {2, 2, true, 1, 20, 24, -45, 2},
      {-1, 2, true, 1, 0, 0, 0, 0},
  };
  support::HorlogeManuelle horloge;
  Personnage p(0, 100, 100, tempsJeu());
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " facing " << c.orientation);
    p.enAttaque = c.phase != -1;
    p.phaseAttaque = c.phase;
    p.orientation = c.orientation;
    p.enMouvement = c.marche;
    p.imageAnimation = c.image;
    // No row expects 99, so an output left unwritten fails, even in the row without a swing, where
    // both must be 0.
    int angle = 99, retournement = 99;
    const SDL_Rect r = p.rectangleArme(&angle, &retournement, nullptr);
    EXPECT_EQ(r.x, 100 + c.dx);
    EXPECT_EQ(r.y, 100 + c.dy);
    EXPECT_EQ(r.w, 32);
    EXPECT_EQ(r.h, 32);
    EXPECT_EQ(angle, c.angle);
    EXPECT_EQ(retournement, c.retournement);
  }
  // Every output may be left out.
  p.phaseAttaque = 1;
  p.orientation = 0;
  EXPECT_EQ(p.rectangleArme(nullptr, nullptr, nullptr).x, 136);
}

TEST(Arme, LaZoneDeFrappeNeDependQueDeLOrientation) {
  const SDL_Rect attendues[] = {
      {82, 132, 65, 30}, // down
      {70, 80, 30, 65},  // left
      {128, 90, 30, 65}, // right
      {86, 70, 65, 30},  // up
  };
  support::HorlogeManuelle horloge;
  Personnage p(0, 100, 100, tempsJeu());
  for (int o = 0; o < 4; ++o) {
    // Phase -1 is included: rectangleArme() fills the hit box even then, with the same box as
    // zoneFrappe().
    for (int phase : {-1, 0, 1, 2, 4, 3}) {
      SCOPED_TRACE(testing::Message() << "facing " << o << " phase " << phase);
      p.orientation = o;
      p.enAttaque = true;
      p.phaseAttaque = phase;
      SDL_Rect zone{0, 0, 0, 0};
      p.rectangleArme(nullptr, nullptr, &zone);
      const SDL_Rect seule = p.zoneFrappe();
      for (const SDL_Rect& z : {zone, seule}) {
        EXPECT_EQ(z.x, attendues[o].x);
        EXPECT_EQ(z.y, attendues[o].y);
        EXPECT_EQ(z.w, attendues[o].w);
        EXPECT_EQ(z.h, attendues[o].h);
      }
    }
  }
}

} // namespace
