/*
 * Runs one character through frame updates and direct moves, then checks its position, recoil,
 * energy, jump, duel mark and swing. A test builds its own small world, sets the character's
 * fields by hand, and calls trame, which advances the manual clock, sets the step and updates the
 * character in that order. The tests that call deplacer directly skip the clock and pass the
 * displacement in pixels. Periods are probed on both sides of their limit, since a period ends
 * only once more than its length has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/MondeEssai.h"

namespace {

// A wall along column `colonne`, every row.
void murVertical(Niveau& n, int colonne) {
  for (int l = 0; l < LIGNES_CARTE; ++l)
    n.setCase(colonne, l, 34, MUR);
}

// The two axes are resolved apart. The hit box ends 32 px right of x, so a wall at 384 stops x at
// 352, while y still takes all 30 steps and reaches 152.8, shown as the whole pixel 152.
TEST(Deplacement, LePersonnageGlisseLeLongDUnMur) {
  essai::Monde m;
  murVertical(m.niveau, 12); // x 384 to 416
  Personnage& p = m.joueur(0, GUERRIER, 340, 100);
  for (int i = 0; i < 30; ++i)
    p.deplacer(1.76f, 1.76f, &m.niveau);
  // Blocked where the hit box meets the wall, and still walking down.
  EXPECT_EQ(p.x, 352);
  EXPECT_NEAR(p.yPrecis, 100 + 30 * 1.76f, 0.01f);
  EXPECT_EQ(p.y, static_cast<int>(p.yPrecis));
}

// A zero move is enough to bring an outside position back. The limits leave room for the 32 px
// sprite: 608 + 32 = 640 across and 448 + 32 = 480 down.
TEST(Deplacement, LeCanevasRetientLePersonnage) {
  struct Cas {
    float x, y;
    int attenduX, attenduY;
  };
  const Cas cas[] = {
      {630, 240, 608, 240}, {-5, 240, 0, 240}, {320, 470, 320, 448}, {320, -12, 320, 0},
      {700, 500, 608, 448},
  };
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 0, 0);
  for (const Cas& c : cas) {
    p.setPosition(c.x, c.y);
    p.deplacer(0, 0, &m.niveau);
    EXPECT_EQ(p.x, c.attenduX) << c.x;
    EXPECT_EQ(p.y, c.attenduY) << c.y;
    // The precise position is clamped with the whole one; otherwise the next moves would start
    // from outside the canvas.
    EXPECT_FLOAT_EQ(p.xPrecis, static_cast<float>(c.attenduX));
  }
}

// A 16 ms frame takes 12.8 px/s off the recoil. After 23 frames 5.6 px/s are left, less than one
// more step, so the 24th must stop at zero instead of crossing it.
TEST(MiseAJour, LeReculSEteintSansChangerDeSigne) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  p.setRecul(300, -300);
  float avantX = 300, avantY = -300;
  int trames = 0;
  while (p.reculX != 0 && trames < 100) {
    m.trame(p);
    ++trames;
    EXPECT_GE(p.reculX, 0);
    EXPECT_LE(p.reculY, 0);
    EXPECT_LE(p.reculX, avantX);
    EXPECT_GE(p.reculY, avantY);
    avantX = p.reculX;
    avantY = p.reculY;
  }
  // 300 px/s at 800 px/s² lasts 0.375 s: 24 frames of 16 ms.
  EXPECT_EQ(trames, 24);
  EXPECT_EQ(p.reculY, 0);
  // The braking distance is about 300 * 0.375 / 2 = 56 px on each axis, hence more than 50 px of
  // travel.
  EXPECT_GT(p.x, 150);
  EXPECT_LT(p.y, 50);
}

TEST(MiseAJour, UnMortNeRecullePas) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  p.setPointsDeVie(0, &m.butins, 0, hasardEssai, tempsJeu());
  // Recoil and speed are given after the death, so values cleared by dying cannot explain why the
  // body stays put.
  p.setRecul(300, 300);
  p.setVitesse(110, 0);
  for (int i = 0; i < 5; ++i)
    m.trame(p);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 100);
}

// One tick gives 2 at rest, costs 3 for a run that moves, 4 for a Mage's defence and 1 for the
// other two classes tested. The result stays within 0 to 100, and reaching 0 ends the run or the
// defence: a Mage with 3 ends at 0, not -1.
TEST(MiseAJour, LEnergieSePaieEtSeRegagneParTicks) {
  struct Cas {
    const char* nom;
    int classe;
    bool course, mouvement, defense;
    int avant, apres;
    // A run leaves dust on the tick that drains it too, but a run on the spot leaves none and
    // regains energy.
    bool defenseApres, courseApres, poussiere;
  };
  const Cas cas[] = {
      {"course", VOLEUR, true, true, false, 50, 47, false, true, true},
      {"course sur place", VOLEUR, true, false, false, 50, 52, false, true, false},
      {"defense du Mage", MAGE, false, false, true, 50, 46, true, false, false},
      {"defense du Guerrier", GUERRIER, false, false, true, 50, 49, true, false, false},
      {"defense du Conjurateur", CONJURATEUR, false, false, true, 50, 49, true, false, false},
      {"repos", GUERRIER, false, false, false, 50, 52, false, false, false},
      {"plafond", GUERRIER, false, false, false, 99, 100, false, false, false},
      {"apres un coeur", GUERRIER, false, false, false, 108, 100, false, false, false},
      {"fin de la defense", GUERRIER, false, false, true, 1, 0, false, false, false},
      {"Mage a bout", MAGE, false, false, true, 3, 0, false, false, false},
      {"fin de la course", VOLEUR, true, true, false, 2, 0, false, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    essai::Monde m;
    Personnage& p = m.joueur(0, c.classe, 100, 100);
    p.course = c.course;
    p.enMouvement = c.mouvement;
    p.enDefense = c.defense;
    p.energie = c.avant;
    // 201 ms is the shortest frame that passes the 200 ms period, so exactly one tick is paid.
    m.trame(p, 201);
    EXPECT_EQ(p.energie, c.apres);
    EXPECT_EQ(p.enDefense, c.defenseApres);
    EXPECT_EQ(p.course, c.courseApres);
    EXPECT_EQ(m.particules.getNombre(), c.poussiere ? 1 : 0);
    EXPECT_EQ(std::count(m.sons().begin(), m.sons().end(), 10), c.poussiere ? 1 : 0);
  }
}

TEST(MiseAJour, LEnergieNeBougeQuUneFoisPar200ms) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  p.energie = 50;
  // Exactly 200 ms is not enough; the next millisecond triggers the tick. The later 1000 ms frame
  // gains 2 and not 10, because missed periods are not caught up.
  m.trame(p, 200);
  EXPECT_EQ(p.energie, 50);
  m.trame(p, 1);
  EXPECT_EQ(p.energie, 52);
  m.trame(p, 1000); // one long frame: one tick only
  EXPECT_EQ(p.energie, 54);
}

TEST(MiseAJour, LaMarqueDeDuelDure30Secondes) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  // The mark holds at 30000 ms sharp and falls at 30001, when the camp returns to 0.
  p.prendreDuel(2, tempsJeu());
  m.trame(p, 30000);
  EXPECT_EQ(p.camp, 2);
  m.trame(p, 1);
  EXPECT_EQ(p.camp, 0);
}

TEST(MiseAJour, LeSautMonteRetombeEtAnnuleLeCoup) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  p.setObjetSecondaire(4, tempsJeu());

  // Without the key nothing happens.
  m.trame(p);
  EXPECT_EQ(p.hauteurSaut, 0);

  p.demandeAction = 1;
  m.trame(p);
  // Negative speed goes up, while hauteurSaut counts upwards as a positive height.
  EXPECT_FLOAT_EQ(p.vitesseSaut, -210);
  // The key is released so that landing does not start another jump, which would keep the loop
  // going.
  p.demandeAction = -1;
  p.energie = 100;
  p.lancerAttaque(true, tempsJeu());

  int hauteurMax = 0, trames = 0;
  bool enLAir = true;
  while (enLAir && trames < 200) {
    m.trame(p);
    ++trames;
    hauteurMax = std::max(hauteurMax, p.hauteurSaut);
    if (trames == 1) {
      EXPECT_GT(p.hauteurSaut, 0);
    }
    if (trames == 2) {
      EXPECT_FALSE(p.enAttaque) << "a jump drops the swing";
      EXPECT_EQ(p.phaseAttaque, -1);
    }
    if (trames == 5) {
      // The key pressed again in the air does not restart the jump.
      const float v = p.vitesseSaut;
      p.demandeAction = 1;
      m.trame(p);
      ++trames;
      // Gravity raises the speed from -210 towards positive values. A restarted jump would set it
      // back to -210, below v.
      EXPECT_GT(p.vitesseSaut, v);
      p.demandeAction = -1;
    }
    enLAir = p.hauteurSaut != 0;
  }
  // About 36 px and 0.7 s in free flight; the whole-pixel height loses a
  // little on every frame.
  EXPECT_GE(hauteurMax, 25);
  EXPECT_LE(hauteurMax, 36);
  EXPECT_GE(trames * essai::TRAME, 560u);
  EXPECT_LE(trames * essai::TRAME, 720u);
  // The speed is read one frame after the landing, once the character has settled on the ground.
  m.trame(p);
  EXPECT_EQ(p.hauteurSaut, 0);
  EXPECT_FLOAT_EQ(p.vitesseSaut, 0);
}

TEST(MiseAJour, EnLAirLePersonnagePasseLesMurs) {
  essai::Monde m;
  murVertical(m.niveau, 12);
  Personnage& p = m.joueur(0, GUERRIER, 350, 100);
  // This step would put the right edge of the hit box at 402, beyond the wall's 384. It is refused
  // whole: x stays at 350 rather than closing the last 2 px.
  p.deplacer(20, 0, &m.niveau);
  EXPECT_EQ(p.x, 350);
  p.hauteurSaut = 10;
  p.deplacer(20, 0, &m.niveau);
  EXPECT_EQ(p.x, 370);
}

TEST(MiseAJour, LeCoupDansLaMiseAJourCasseUnBuisson) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 90, 100);
  p.orientation = 2;
  m.niveau.setCase(4, 3, 43, CASSABLE); // in the reach box to the right
  p.energie = 50;
  // The attack is started outside a frame, so the world is first put on the current clock, as
  // trame does before its update.
  suivreHorloge(m.monde);
  p.attaque(m.monde);
  m.trame(p);
  EXPECT_EQ(m.niveau.getColision(4, 3), SOL);
  EXPECT_EQ(m.niveau.getCode(4, 3), 44);
}

TEST(MiseAJour, UnJoueurHorsJeuNeChangePas) {
  essai::Monde m;
  // Taken straight from the list, without joueur(), so no class is chosen and the character is not
  // in play. The 300 ms would otherwise be enough for a move and an energy tick.
  Personnage& p = m.joueurs[1];
  p.setVitesse(110, 110);
  p.energie = 50;
  m.trame(p, 300);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.energie, 50);
}

TEST(MiseAJour, LeClignotementAlterneToutesLes50ms) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  const int debut = p.phaseClignotement;
  // The phase flips between 0 and 1 after more than 50 ms, and the count starts again at the flip:
  // 51 ms later it is back.
  m.trame(p, 50);
  EXPECT_EQ(p.phaseClignotement, debut);
  m.trame(p, 1);
  EXPECT_EQ(p.phaseClignotement, 1 - debut);
  m.trame(p, 51);
  EXPECT_EQ(p.phaseClignotement, debut);
}

} // namespace
