/*
 * Checks what an attack leaves in the world: projectiles, slash effect, particles and sounds, and
 * the energy it costs. Most cases build a fresh essai::Monde, place one character with pret(),
 * then call suivreHorloge() before attaque() for the swing or attaqueSimple() for the charged
 * attack. verifierTirs() compares the resulting projectiles with a table row. The charge's timing
 * is tested apart, through lancerAttaque(), chargePrete() and relacherAttaque().
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/MondeEssai.h"

namespace {

// An expected projectile. Speeds are whole numbers here, cast to float for the comparison; degats
// may be negative, as in the type 7 shot with -2.
struct Tir {
  int type, x, y, vx, vy, degats;
  bool perforant;
};

// Order counts: shot i is compared with row i. A wrong count leaves this helper before attendus
// can be read out of range, but the caller still goes on with its own checks.
void verifierTirs(const Projectiles& projectiles, const std::vector<Tir>& attendus, int camp) {
  ASSERT_EQ(projectiles.getNombre(), static_cast<int>(attendus.size()));
  for (int i = 0; i < projectiles.getNombre(); ++i) {
    SCOPED_TRACE(i);
    const Projectile& p = projectiles.get(i);
    const Tir& t = attendus[static_cast<size_t>(i)];
    EXPECT_EQ(p.typeProjectile, t.type);
    EXPECT_EQ(p.x, t.x);
    EXPECT_EQ(p.y, t.y);
    EXPECT_FLOAT_EQ(p.vitesseX, static_cast<float>(t.vx));
    EXPECT_FLOAT_EQ(p.vitesseY, static_cast<float>(t.vy));
    EXPECT_EQ(p.degats, t.degats);
    EXPECT_EQ(p.perforant, t.perforant);
    EXPECT_EQ(p.camp, camp);
  }
}

// A character of class c at (320, 240) facing o, with e energy.
Personnage& pret(essai::Monde& m, int classe, int orientation, int energie) {
  Personnage& p = m.joueur(0, classe, 320, 240);
  p.orientation = orientation;
  p.energie = energie;
  return p;
}

TEST(Attaque, LeCoupOuvreLeCoupEtMontreLaTaillade) {
  struct Cas {
    int orientation, x, y, anim;
  };
  // Facing picks both the animation and its offset from (320, 240): up gives 6 at (-10, -10),
  // right gives 7 at (+18, +32).
  const Cas cas[] = {{3, 310, 230, 6}, {1, 296, 236, 9}, {2, 338, 272, 7}, {0, 335, 263, 8}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.orientation);
    essai::Monde m;
    Personnage& p = pret(m, VOLEUR, c.orientation, 100);
    // Given a speed first, so that the zeros checked below show the swing stopping the character.
    p.setVitesse(110, 110);
    suivreHorloge(m.monde);
    p.attaque(m.monde);
    ASSERT_EQ(m.effets.getNombre(), 1);
    const Effet& e = m.effets.get(0);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
    EXPECT_EQ(e.largeur, 32);
    EXPECT_EQ(e.hauteur, 32);
    EXPECT_EQ(e.dossier, c.anim);
    EXPECT_FLOAT_EQ(e.periode, 70.0f);
    EXPECT_EQ(e.boucles, 1);
    EXPECT_EQ(e.nbImagesEffet, 1);
    ASSERT_EQ(m.sons().size(), 1u);
    EXPECT_GE(m.sons()[0], 0);
    EXPECT_LE(m.sons()[0], 2);
    EXPECT_TRUE(p.enAttaque);
    EXPECT_EQ(p.phaseAttaque, 0);
    EXPECT_EQ(p.vitesseX, 0);
    EXPECT_EQ(p.vitesseY, 0);
    EXPECT_EQ(p.energie, 100) << "a blade swing is free";
    EXPECT_EQ(m.projectiles.getNombre(), 0);
  }
}

TEST(Attaque, UnCoupNeCommencePasNImporteQuand) {
  struct Cas {
    const char* nom;
    bool vivant, enAttaque, enDefense;
    int phase;
  };
  // A Mage with 100 energy would otherwise fire three shots and pay 10, so a swing let through
  // shows at once. In the last row enAttaque is false: a phase still at 3 is enough to refuse a
  // new swing.
  const Cas cas[] = {
      {"mort", false, false, false, -1},
      {"en defense", true, false, true, -1},
      {"coup en cours", true, true, false, 1},
      {"coup fini, touche tenue", true, false, false, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    essai::Monde m;
    Personnage& p = pret(m, MAGE, 0, 100);
    p.vivant = c.vivant;
    p.enAttaque = c.enAttaque;
    p.enDefense = c.enDefense;
    p.phaseAttaque = c.phase;
    suivreHorloge(m.monde);
    p.attaque(m.monde);
    EXPECT_EQ(p.energie, 100);
    EXPECT_EQ(p.phaseAttaque, c.phase);
    EXPECT_EQ(m.projectiles.getNombre(), 0);
    EXPECT_EQ(m.effets.getNombre(), 0);
    EXPECT_TRUE(m.sons().empty());
  }
}

TEST(Attaque, CeQueLanceChaqueArme) {
  struct Cas {
    const char* nom;
    int classe, orientation, energie, energieApres;
    std::vector<Tir> tirs;
    int particules;
  };
  // Rows on both sides of 80 pin the limit: with 81 the Guerrier pays 5 and fires, with 80 he pays
  // the same 5 and fires nothing. At 80 the Mage keeps one shot of three, and the Conjurateur
  // loses the type 7 shot, which flies at 75 instead of 300.
  const std::vector<Cas> cas = {
      {"Guerrier a 81", GUERRIER, 2, 81, 76, {{1, 325, 256, 300, 0, 2, false}}, 0},
      {"Guerrier a 80", GUERRIER, 2, 80, 75, {}, 0},
      {"Guerrier vers le haut", GUERRIER, 3, 100, 95, {{1, 325, 230, 0, -300, 2, false}}, 0},
      {"Mage a 100",
       MAGE,
       0,
       100,
       90,
       {{0, 325, 256, 0, 300, 2, false},
        {0, 325, 256, -60, 300, 2, false},
        {0, 325, 256, 60, 300, 2, false}},
       35},
      {"Mage vers la gauche",
       MAGE,
       1,
       90,
       80,
       {{0, 325, 256, -300, 0, 2, false},
        {0, 325, 256, -300, -60, 2, false},
        {0, 325, 256, -300, 60, 2, false}},
       35},
      {"Mage a 80", MAGE, 3, 80, 70, {{0, 325, 230, 0, -300, 2, false}}, 35},
      {"Conjurateur a 81",
       CONJURATEUR,
       1,
       81,
       71,
       {{6, 325, 256, -300, 0, 2, false}, {7, 325, 256, -75, 0, -2, false}},
       35},
      {"Conjurateur a 80", CONJURATEUR, 0, 80, 70, {{6, 325, 256, 0, 300, 2, false}}, 35},
      {"Voleur", VOLEUR, 0, 100, 100, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    essai::Monde m;
    Personnage& p = pret(m, c.classe, c.orientation, c.energie);
    // A camp other than the 0 expected in the charge table shows that shots take the shooter's
    // camp.
    p.camp = 3;
    suivreHorloge(m.monde);
    p.attaque(m.monde);
    EXPECT_EQ(p.energie, c.energieApres);
    verifierTirs(m.projectiles, c.tirs, 3);
    EXPECT_EQ(m.particules.getNombre(), c.particules);
  }
}

TEST(Attaque, LaChargeEstPreteApresUneSeconde) {
  essai::Monde m;
  Personnage& p = pret(m, GUERRIER, 0, 100);
  p.lancerAttaque(true, tempsJeu());
  m.horloge.avancer(900);
  EXPECT_FALSE(p.chargePrete(tempsJeu()));
  // Exactly 1000 ms is not enough, hence the extra 1 ms below.
  m.horloge.avancer(100);
  EXPECT_FALSE(p.chargePrete(tempsJeu()));
  m.horloge.avancer(1);
  EXPECT_TRUE(p.chargePrete(tempsJeu()));

  m.horloge.avancer(50);
  p.relacherAttaque(tempsJeu());
  EXPECT_FALSE(p.enAttaque);
  // The recharge is dated from the release, 1051 ms after the swing began, not from when the
  // charge became ready.
  EXPECT_FLOAT_EQ(p.debutRecharge, tempsJeu());
}

TEST(AttaqueSimple, CeQueLanceChaqueCharge) {
  struct Cas {
    const char* nom;
    int classe, orientation, energie, energieApres;
    std::vector<Tir> tirs;
    int particules;
    bool son6;
  };
  // Energy must be above the cost: a Guerrier with 20 is refused a charge costing 20 and loses
  // nothing, while a Conjurateur with 71 pays 70 and keeps 1. The Guerrier's side shots go off
  // diagonally; the Voleur's three fly in parallel, 10 pixels apart.
  const std::vector<Cas> cas = {
      {"Guerrier vers le haut",
       GUERRIER,
       3,
       50,
       30,
       {{2, 325, 240, 0, -300, 2, false},
        {2, 325, 240, 300, -300, 2, false},
        {2, 325, 240, -300, -300, 2, false}},
       65,
       true},
      {"Guerrier vers la gauche",
       GUERRIER,
       1,
       50,
       30,
       {{2, 325, 256, -300, 0, 2, false},
        {2, 325, 256, -300, 300, 2, false},
        {2, 325, 256, -300, -300, 2, false}},
       65,
       true},
      {"Guerrier a 20", GUERRIER, 0, 20, 20, {}, 0, false},
      {"Mage vers la droite", MAGE, 2, 100, 80, {{0, 352, 220, 300, 0, 6, true}}, 80, true},
      {"Mage vers le haut", MAGE, 3, 100, 80, {{0, 300, 198, 0, -300, 6, true}}, 80, true},
      {"Conjurateur a 70", CONJURATEUR, 0, 70, 70, {}, 0, false},
      {"Conjurateur a 71", CONJURATEUR, 0, 71, 1, {{6, 315, 272, 0, 300, 8, true}}, 80, true},
      {"Conjurateur vers la gauche", CONJURATEUR, 1, 100, 30, {{6, 260, 240, -300, 0, 8, true}},
       80, true},
      {"Voleur vers le bas",
       VOLEUR,
       0,
       100,
       70,
       {{5, 315, 272, 0, 500, 1, false},
        {5, 325, 272, 0, 500, 1, false},
        {5, 335, 272, 0, 500, 1, false}},
       50,
       false},
      {"Voleur vers la droite",
       VOLEUR,
       2,
       31,
       1,
       {{5, 336, 245, 500, 0, 1, false},
        {5, 336, 255, 500, 0, 1, false},
        {5, 336, 265, 500, 0, 1, false}},
       50,
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    essai::Monde m;
    Personnage& p = pret(m, c.classe, c.orientation, c.energie);
    suivreHorloge(m.monde);
    // Called with no swing begun and no time waited, so attaqueSimple() does not itself require a
    // ready charge.
    p.attaqueSimple(m.monde);
    EXPECT_EQ(p.energie, c.energieApres);
    verifierTirs(m.projectiles, c.tirs, 0);
    EXPECT_EQ(m.particules.getNombre(), c.particules);
    EXPECT_EQ(m.sons(), c.son6 ? std::vector<int>{6} : std::vector<int>{});
  }
}

TEST(AttaqueSimple, UneArmeSansChargePrevientEtGardeLEnergieDepensee) {
  essai::Monde m;
  Personnage& p = pret(m, GUERRIER, 0, 100);
  // Catalogue entry 4 has type 5: attaque() treats it as a plain swing, while attaqueSimple() has
  // no charge for it, yet still takes 20 energy.
  p.prendreArme(4);
  ASSERT_EQ(p.arme.typeArme, 5);

  suivreHorloge(m.monde);
  p.attaque(m.monde);
  EXPECT_EQ(m.projectiles.getNombre(), 0);
  EXPECT_EQ(p.energie, 100) << "the plain weapon's swing is free";

  // Capture starts after the plain swing, so the expected text covers the charge alone.
  support::CaptureSortie sortie;
  suivreHorloge(m.monde);
  p.attaqueSimple(m.monde);
  EXPECT_EQ(sortie.fin(), "Attention, arme inconnu (attaqueSimple() - 5\n");
  EXPECT_EQ(p.energie, 80);
  EXPECT_EQ(m.projectiles.getNombre(), 0);
}

} // namespace
