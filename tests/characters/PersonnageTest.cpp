/*
 * Checks a character's own rules: starting values, classes, hit points, death and return, money,
 * damage bonus, boxes, timers, blocking and facing. Choosing a class puts a character in play,
 * running out of hit points kills it and spills coins, and a delay must pass before it revives.
 * Time is passed in as an argument, so tests step the manual clock to the exact limit and then 1
 * ms beyond. Tests that need loot or sounds use the small world; the others make a character
 * alone.
 */
#include "characters/Personnage.h"

#include <gtest/gtest.h>

#include "characters/MondeEssai.h"

namespace {

TEST(Personnage, UnNouveauPersonnageEstPretAJouer) {
  support::HorlogeManuelle horloge;
  // The capture must begin before the character is made, since the constructor itself prints the
  // line.
  support::CaptureSortie sortie;
  Personnage p(2, 320, 240, tempsJeu());
  EXPECT_EQ(sortie.fin(), "Creation du personnage... OK\n");

  EXPECT_EQ(p.numeroJoueur, 2);
  EXPECT_EQ(p.pointsDeVie, 16);
  EXPECT_EQ(p.pointsDeVieMax, 16);
  EXPECT_EQ(p.energie, 100);
  EXPECT_EQ(p.energieMax, 100);
  EXPECT_EQ(p.argent, 0);
  EXPECT_EQ(p.cles, 0);
  EXPECT_EQ(p.objetSecondaire.type, -1);
  EXPECT_EQ(p.arme.numero, 1);
  EXPECT_TRUE(p.arme.armes.empty());
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 240);
  EXPECT_EQ(p.xDepart, 320);
  EXPECT_EQ(p.yDepart, 240);
  EXPECT_EQ(p.largeur, 32);
  EXPECT_EQ(p.hauteur, 32);
  EXPECT_EQ(p.orientation, 0);
  EXPECT_TRUE(p.vivant);
  EXPECT_FALSE(p.enJeu);
  EXPECT_EQ(p.camp, 0);
  EXPECT_EQ(p.phaseAttaque, -1);
  EXPECT_EQ(p.demandeAction, -1);
  EXPECT_TRUE(p.attaqueRelachee);
  EXPECT_FLOAT_EQ(p.delaiResurrection, 5000);
}

TEST(Personnage, ChoisirClasseDonneLesValeursDeLaClasse) {
  struct Cas {
    int classe, pvMax, corps, tir, images, cout, typeArme;
  };
  // The weapon's number follows the class, but its type does not: VOLEUR has type 3 and
  // CONJURATEUR type 4, with 2 unused in this table.
  const Cas cas[] = {
      {GUERRIER, 16, 3, 2, 0, 20, 0},
      {MAGE, 8, 1, 2, 2, 20, 1},
      {VOLEUR, 12, 4, 1, 5, 30, 3},
      {CONJURATEUR, 8, 2, 2, 6, 70, 4},
  };
  support::HorlogeManuelle horloge;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Personnage p(0, 320, 240, tempsJeu());
    // Lowered first, so that the refill to the class maximum can be seen.
    p.pointsDeVie = 3;
    p.choisirClasse(c.classe);
    EXPECT_TRUE(p.enJeu);
    EXPECT_EQ(p.classe, c.classe);
    EXPECT_EQ(p.pointsDeVieMax, c.pvMax);
    EXPECT_EQ(p.pointsDeVie, c.pvMax);
    EXPECT_EQ(p.degatsCorps, c.corps);
    EXPECT_EQ(p.degatsTir, c.tir);
    EXPECT_EQ(p.jeuImages, c.images);
    EXPECT_EQ(p.coutAttaqueSimple, c.cout);
    EXPECT_EQ(p.arme.numero, c.classe);
    EXPECT_EQ(p.arme.typeArme, c.typeArme);
  }

  // An unknown class changes none of the values, but still joins the game.
  Personnage p(0, 320, 240, tempsJeu());
  p.pointsDeVie = 3;
  // The maximum stays at 16, yet the hit points are still refilled from 3 to that old maximum.
  p.choisirClasse(7);
  EXPECT_TRUE(p.enJeu);
  EXPECT_EQ(p.pointsDeVieMax, 16);
  EXPECT_EQ(p.pointsDeVie, 16);
  EXPECT_EQ(p.degatsCorps, 1);
  EXPECT_EQ(p.arme.numero, 1);
}

// The return value tells whether the character is dead, not whether this call killed it: the
// second call on a dead one returns true as well. A value above the maximum is cut to it, here 20
// to the Mage's 8.
TEST(Personnage, SetPointsDeVieBorneEtTueUneSeuleFois) {
  essai::Monde m;
  Personnage& p = m.joueur(0, MAGE, 100, 100);
  EXPECT_FALSE(p.setPointsDeVie(20, &m.butins, 0, hasardEssai, tempsJeu()));
  EXPECT_EQ(p.pointsDeVie, 8);

  p.setArgent(30);
  EXPECT_TRUE(p.setPointsDeVie(0, &m.butins, 0, hasardEssai, tempsJeu()));
  EXPECT_FALSE(p.vivant);
  EXPECT_FLOAT_EQ(p.delaiResurrection, 10000);
  const int pieces = m.butins.getNombre();
  EXPECT_EQ(pieces, 3);

  // Dead already: no second death, no second delay, no more coins.
  EXPECT_TRUE(p.setPointsDeVie(-3, &m.butins, 0, hasardEssai, tempsJeu()));
  // A second death would have doubled the delay to 20000.
  EXPECT_FLOAT_EQ(p.delaiResurrection, 10000);
  EXPECT_EQ(m.butins.getNombre(), pieces);
}

TEST(Personnage, LaMortRepandLesPieces) {
  struct Cas {
    int argent, repandues, restantes;
  };
  // The coins spilled are a tenth of the money rounded down, but one at least if there is any. The
  // character loses only half of that number, rounded down: 57 spills 5 and keeps 55, while 1
  // spills a coin and loses nothing.
  const Cas cas[] = {{57, 5, 55}, {1, 1, 1}, {0, 0, 0}, {100, 10, 95}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.argent);
    essai::Monde m;
    Personnage& p = m.joueur(0, GUERRIER, 100, 200);
    p.camp = 3;
    p.enAttaque = true;
    p.setArgent(c.argent);
    p.mourir(&m.butins, 17, hasardEssai, tempsJeu());
    EXPECT_EQ(p.argent, c.restantes);
    EXPECT_EQ(m.butins.getNombre(), c.repandues);
    for (int i = 0; i < m.butins.getNombre(); ++i) {
      const Butin& b = m.butins.get(i);
      EXPECT_EQ(b.typeButin, BUTIN_PIECE);
      EXPECT_EQ(b.aVendre, 0);
      // The map index given to mourir is carried over to the coins.
      EXPECT_EQ(b.indiceCarte, 17);
      // Coins start from the middle of the 32 px sprite, 16 px from its corner on both axes.
      EXPECT_EQ(b.x, 116);
      EXPECT_EQ(b.y, 216);
      EXPECT_LT(b.vitesseX < 0 ? -b.vitesseX : b.vitesseX, 150);
      EXPECT_LT(b.vitesseY < 0 ? -b.vitesseY : b.vitesseY, 150);
    }
    EXPECT_FALSE(p.vivant);
    EXPECT_EQ(p.pointsDeVie, 0);
    EXPECT_EQ(p.camp, 0);
    EXPECT_FALSE(p.enAttaque);
  }
}

TEST(Personnage, LeDelaiDeResurrectionDoubleJusquA30Secondes) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  // The delay starts at 5000 and doubles at the death itself, before the wait, so the first one is
  // 10000. The third would be 40000 and is held at 30000. Coming back to life does not reset it.
  const float attendus[] = {10000, 20000, 30000, 30000};
  for (float delai : attendus) {
    SCOPED_TRACE(delai);
    p.setPointsDeVie(0, &m.butins, 0, hasardEssai, tempsJeu());
    EXPECT_FLOAT_EQ(p.delaiResurrection, delai);
    m.horloge.avancer(2500);
    // Seconds are truncated: with 7500 ms left the count shows 7.
    EXPECT_EQ(p.secondesAvantResurrection(tempsJeu()), static_cast<int>(delai - 2500) / 1000);
    m.horloge.avancer(static_cast<unsigned>(delai) - 2500);
    p.verifierResurrection(tempsJeu());
    EXPECT_FALSE(p.vivant) << "the delay is a strict bound";
    m.horloge.avancer(1);
    p.verifierResurrection(tempsJeu());
    EXPECT_TRUE(p.vivant);
    EXPECT_EQ(p.pointsDeVie, 4);
  }

  p.setArgent(40);
  p.cles = 2;
  p.setObjetSecondaire(3, tempsJeu());
  // Moved away from the start so that the return to (320, 240) is visible.
  p.setPosition(500, 50);
  p.reinitialiser();
  EXPECT_FLOAT_EQ(p.delaiResurrection, 5000);
  EXPECT_FALSE(p.enJeu);
  EXPECT_EQ(p.pointsDeVie, 1);
  EXPECT_EQ(p.argent, 0);
  EXPECT_EQ(p.cles, 0);
  EXPECT_EQ(p.objetSecondaire.type, -1);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 240);
  p.setPointsDeVie(0, &m.butins, 0, hasardEssai, tempsJeu());
  // The reset put the delay back to 5000, so this death counts as a first one again.
  EXPECT_FLOAT_EQ(p.delaiResurrection, 10000);
}

TEST(Personnage, LArgentPlafonneA9999) {
  support::HorlogeManuelle horloge;
  Personnage p(0, 0, 0, tempsJeu());
  const int cas[][2] = {{12345, 9999}, {10000, 9999}, {9999, 9999}, {500, 500}, {0, 0}};
  for (const auto& c : cas) {
    p.setArgent(c[0]);
    EXPECT_EQ(p.argent, c[1]) << c[0];
  }
}

TEST(Personnage, LeCollierBriseAjouteUnQuartTronque) {
  support::HorlogeManuelle horloge;
  Personnage p(0, 0, 0, tempsJeu());
  p.setObjetSecondaire(1, tempsJeu());
  // The product is truncated, so small values gain nothing: 3 * 1.25 = 3.75 stays 3, while 4
  // becomes 5.
  const int cas[][2] = {{1, 1}, {3, 3}, {4, 5}, {8, 10}};
  for (const auto& c : cas) {
    p.degatsCorps = p.degatsTir = c[0];
    EXPECT_EQ(p.degatsCorpsEffectifs(), c[1]) << c[0];
    EXPECT_EQ(p.degatsTirEffectifs(), c[1]) << c[0];
  }

  // Without an item there is no bonus, even though the old item's fields linger.
  p.reinitialiser();
  p.degatsCorps = p.degatsTir = 4;
  EXPECT_EQ(p.degatsCorpsEffectifs(), 4);
  EXPECT_EQ(p.degatsTirEffectifs(), 4);
}

TEST(Personnage, BoiteDeColisionEtRectangle) {
  support::HorlogeManuelle horloge;
  Personnage p(0, 100, 200, tempsJeu());
  // The box covers the lower half of the sprite, where the feet are, and starts 3 px in from the
  // left. The same box is kept in the boite field.
  const SDL_Rect b = p.boiteColision();
  EXPECT_EQ(b.x, 103);
  EXPECT_EQ(b.y, 216);
  EXPECT_EQ(b.w, 29);
  EXPECT_EQ(b.h, 16);
  EXPECT_EQ(p.boite.x, 103);
  EXPECT_EQ(p.boite.y, 216);

  // Drawn by feet: the higher bottom line comes first.
  Personnage haut(1, 100, 150, tempsJeu());
  EXPECT_TRUE(avantParPieds(haut, p));
  EXPECT_FALSE(avantParPieds(p, haut));
  // A character does not come before itself: a sort needs this strict order, with equal elements
  // false both ways.
  EXPECT_FALSE(avantParPieds(p, p));

  // The body steps 2 px forward in the fourth swing phase only.
  struct Cas {
    int orientation, x, y;
  };
  // The step follows the facing: 0 is down, 1 left, 2 right and 3 up.
  const Cas cas[] = {{0, 100, 202}, {1, 98, 200}, {2, 102, 200}, {3, 100, 198}};
  for (const Cas& c : cas) {
    p.orientation = c.orientation;
    p.enAttaque = true;
    p.phaseAttaque = 4;
    SDL_Rect r = p.rectangle();
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.w, 32);
    p.phaseAttaque = 2;
    r = p.rectangle();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 200);
    // A phase left at 4 without a swing under way must not shift the body.
    p.phaseAttaque = 4;
    p.enAttaque = false;
    r = p.rectangle();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 200);
  }
}

TEST(Personnage, UnMinuteurDureSaDureePuisSEteint) {
  support::HorlogeManuelle horloge;
  Personnage p(0, 0, 0, tempsJeu());
  EXPECT_FALSE(p.minuteurActif(0, tempsJeu()));
  p.lancerMinuteur(0, 300, tempsJeu());
  EXPECT_TRUE(p.minuteurActif(0, tempsJeu()));
  horloge.avancer(300);
  // The end is a strict bound: the timer is still on at 300 ms and off at 301.
  EXPECT_TRUE(p.minuteurActif(0, tempsJeu()));
  horloge.avancer(1);
  EXPECT_FALSE(p.minuteurActif(0, tempsJeu()));
  // Once over, a timer stays off however often it is asked; it does not start a new period.
  for (int i = 0; i < 3; ++i) {
    horloge.avancer(400);
    EXPECT_FALSE(p.minuteurActif(0, tempsJeu()));
  }

  // Not asked for a long time: off at the first call.
  p.lancerMinuteur(2, 300, tempsJeu());
  horloge.avancer(50000);
  EXPECT_FALSE(p.minuteurActif(2, tempsJeu()));
  EXPECT_FALSE(p.minuteurActif(2, tempsJeu()));
  // Slots are independent: starting 0 and 2 leaves 1 off.
  EXPECT_FALSE(p.minuteurActif(1, tempsJeu()));

  // Only slots 0 to 4 exist: any other number is ignored, never indexed.
  p.lancerMinuteur(5, 300, tempsJeu());
  p.lancerMinuteur(-1, 300, tempsJeu());
  EXPECT_FALSE(p.minuteurActif(5, tempsJeu()));
  EXPECT_FALSE(p.minuteurActif(-1, tempsJeu()));
}

// The result is true when the hit goes through and false when the defence stops it. Only a blocked
// hit makes a sound, which depends on the class: 7 for the Mage, 8 for the Conjurateur.
TEST(Personnage, EncaisserBloqueEnDefense) {
  essai::Monde m;
  Personnage& mage = m.joueur(0, MAGE, 100, 100);
  Personnage& conj = m.joueur(1, CONJURATEUR, 200, 100);
  EXPECT_TRUE(mage.encaisser(&m.monde.sons));
  EXPECT_TRUE(m.sons().empty());
  mage.enDefense = conj.enDefense = true;
  EXPECT_FALSE(mage.encaisser(&m.monde.sons));
  EXPECT_FALSE(conj.encaisser(&m.monde.sons));
  EXPECT_EQ(m.sons(), (std::vector<int>{7, 8}));
}

TEST(Personnage, UnCoupFiniEtTenuFigeLOrientation) {
  support::HorlogeManuelle horloge;
  Personnage p(0, 0, 0, tempsJeu());
  p.setOrientation(2);
  EXPECT_EQ(p.orientation, 2);
  p.enAttaque = true;
  // In phase 3 of a swing a new facing is ignored, not stored for later. In phase 2 the character
  // can still turn.
  p.phaseAttaque = 3;
  p.setOrientation(1);
  EXPECT_EQ(p.orientation, 2);
  p.phaseAttaque = 2;
  p.setOrientation(1);
  EXPECT_EQ(p.orientation, 1);
}

} // namespace
