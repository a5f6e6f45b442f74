/*
 * Checks the rules by which rectangles, map cells, loot, doors and players meet. Apart from the
 * purely arithmetic tests, each one builds a small world, puts cells and characters at chosen
 * pixels, calls the function under test, then reads the world back: purse, keys, hit points, cells
 * and the list of sound numbers. Cells are 32 px wide, so cell (5, 5) starts at (160, 160). The
 * sound list grows until it is emptied, so a test that reads it again for a later action clears it
 * first. Two fixtures, one for loot and one for duels, supply a ready character that their tests
 * then adjust.
 */
#include "combat/Collisions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/MondeEssai.h"

namespace {

// The cast brings the signed result of std::count back to int, so it compares directly with the
// int counts in the tables.
int compter(const std::vector<int>& sons, int n) {
  return static_cast<int>(std::count(sons.begin(), sons.end(), n));
}

// An overlap needs at least one shared pixel: a box covering 0 to 9 meets one that starts at 9,
// but not one that starts at 10.
TEST(Chevauche, SeulUnRecouvrementStrictCompte) {
  struct Cas {
    SDL_Rect a, b;
    bool attendu;
  };
  const Cas cas[] = {
      {{0, 0, 10, 10}, {0, 0, 10, 10}, true},
      {{0, 0, 10, 10}, {10, 0, 10, 10}, false}, // shared right edge
      {{0, 0, 10, 10}, {0, 10, 10, 10}, false}, // shared bottom edge
      {{0, 0, 10, 10}, {9, 9, 10, 10}, true},
      {{0, 0, 10, 10}, {-9, -9, 10, 10}, true},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true},
      {{0, 0, 10, 10}, {20, 20, 5, 5}, false},
  };
  for (const Cas& c : cas) {
    // Asked both ways round, because the answer must not depend on which rectangle comes first.
    EXPECT_EQ(chevauche(c.a, c.b), c.attendu) << c.b.x << "," << c.b.y;
    EXPECT_EQ(chevauche(c.b, c.a), c.attendu) << c.b.x << "," << c.b.y;
  }
}

// The range runs from one cell before the point's own to two columns and three rows after it, then
// is clamped to the map. For (100, 100), 100 / 32 gives cell 3, hence columns 2 to 5 and rows 2 to
// 6. For (630, 470), cell (19, 14) would give 21 and 17, which are cut to 20 and 15.
TEST(GetIndiceCarteColision, LeBlocDeCasesResteDansLaCarte) {
  struct Cas {
    int px, py, colMin, colMax, ligMin, ligMax;
  };
  const Cas cas[] = {
      {0, 0, 0, 2, 0, 3},
      {630, 470, 18, 20, 13, 15},
      {100, 100, 2, 5, 2, 6},
      {-40, -40, 0, 1, 0, 2},
      {5000, 5000, 20, 20, 15, 15},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
    // -9 is no expected result, so an output that was not written shows up as a failure.
    int a = -9, b = -9, d = -9, e = -9;
    getIndiceCarteColision(&a, &b, &d, &e, c.px, c.py);
    EXPECT_EQ(a, c.colMin);
    EXPECT_EQ(b, c.colMax);
    EXPECT_EQ(d, c.ligMin);
    EXPECT_EQ(e, c.ligMax);
  }

  // One null output is enough to refuse the whole call: the error is printed and the three valid
  // outputs keep their -9.
  int a = -9, b = -9, d = -9;
  support::CaptureSortie sortie;
  getIndiceCarteColision(&a, &b, &d, nullptr, 100, 100);
  EXPECT_EQ(sortie.fin(), "Erreur getIndiceCarteColision() (indice null)\n");
  EXPECT_EQ(a, -9);
  EXPECT_EQ(b, -9);
  EXPECT_EQ(d, -9);
}

// Two camps fight when they differ and both lie within 0 to 5. Camp 5 against 0 is hostile, while
// -1 and 6 fight nobody, not even a valid camp.
TEST(Hostile, LesFactionsDifferentesSAffrontent) {
  const int cas[][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {2, 3, 1}, {5, 0, 1},
                        {3, 3, 0}, {0, 6, 0}, {6, 6, 0}, {-1, 0, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(hostile(c[0], c[1]), c[2] == 1) << c[0] << " " << c[1];
}

TEST(CollisionCarte, UnBordPartageNeBloquePas) {
  essai::Monde m;
  // The hit box is inset 3 px from the left and 16 px from the top, 29 px wide and 16 high. At
  // (32, 100) it covers y 116 to 131, which straddles rows 3 and 4, so the wall takes up both.
  m.niveau.setCase(2, 3, 34, MUR);
  m.niveau.setCase(2, 4, 34, MUR);
  Personnage& p = m.joueur(0, GUERRIER, 32, 100); // hit box ends at x = 64
  EXPECT_FALSE(collisionCarte(&p, &m.niveau));
  p.setPosition(33, 100);
  EXPECT_TRUE(collisionCarte(&p, &m.niveau));
  // A character in the air passes over walls, although the same position blocked it on the ground.
  p.hauteurSaut = 3;
  EXPECT_FALSE(collisionCarte(&p, &m.niveau));
}

TEST(CollisionCarte, LeNuageMagiqueFranchitLEauPasLesMurs) {
  essai::Monde m;
  m.niveau.setCase(5, 5, 15, EAU);  // (160, 160)
  m.niveau.setCase(10, 5, 34, MUR); // (320, 160)
  // The hit box covers x 153 to 181 and so reaches into the water cell; the second character
  // overlaps the wall in the same way.
  Personnage& p = m.joueur(0, GUERRIER, 150, 150);
  Personnage& q = m.joueur(1, GUERRIER, 310, 150);

  EXPECT_TRUE(collisionCarte(&p, &m.niveau));
  // Both get the same item, so the two results differ only through the kind of cell.
  p.setObjetSecondaire(3, tempsJeu());
  q.setObjetSecondaire(3, tempsJeu());
  EXPECT_FALSE(collisionCarte(&p, &m.niveau));
  EXPECT_TRUE(collisionCarte(&q, &m.niveau));

  // Swapped for another item, or lost: water blocks again at once.
  p.setObjetSecondaire(4, tempsJeu());
  EXPECT_TRUE(collisionCarte(&p, &m.niveau));
  p.setObjetSecondaire(3, tempsJeu());
  p.reinitialiser();
  // Set again so that the check starts from the same overlap, whatever the reset did to the
  // position.
  p.setPosition(150, 150);
  EXPECT_TRUE(collisionCarte(&p, &m.niveau));

  // Walking onto the water with the cloud.
  Personnage& r = m.joueur(2, GUERRIER, 100, 150);
  // Thirty steps of 2 px lead from 100 to 160. Without the item the walk would end at 128, where
  // the right side of the hit box touches the water.
  r.setObjetSecondaire(3, tempsJeu());
  for (int i = 0; i < 30; ++i)
    r.deplacer(2, 0, &m.niveau);
  EXPECT_EQ(r.x, 160);
}

TEST(CollisionObstacle, LEauArreteButinsEtEnnemis) {
  essai::Monde m;
  m.niveau.setCase(5, 5, 15, EAU);
  m.niveau.setCase(10, 5, 34, MUR);
  Objet o;
  o.initialiserObjet(150, 150, 32, 32, tempsJeu());
  EXPECT_TRUE(collisionObstacle(&o, &m.niveau));
  // The object's box is trimmed like a character's: 3 px off the left, and only the lower half of
  // its 32 px height.
  EXPECT_EQ(o.boite.x, 153);
  EXPECT_EQ(o.boite.y, 166);
  EXPECT_EQ(o.boite.w, 29);
  EXPECT_EQ(o.boite.h, 16);
  o.hauteurSaut = 4;
  EXPECT_FALSE(collisionObstacle(&o, &m.niveau));
  // Initialising again must also bring the object back to the ground: with a height of 4 left
  // over, the wall would be missed.
  o.initialiserObjet(310, 150, 32, 32, tempsJeu());
  EXPECT_TRUE(collisionObstacle(&o, &m.niveau));
  o.initialiserObjet(200, 300, 10, 10, tempsJeu());
  EXPECT_FALSE(collisionObstacle(&o, &m.niveau));
}

// --- Loot -------------------------------------------------------------------

struct Butinage : testing::Test {
  // Declared before the character, because members are built in declaration order and the
  // character is made by this world.
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  // The defaults put a motionless, free item within reach of the character at (100, 100). The
  // screen index comes last here but second in ajouterButin, so that most calls can leave it out.
  void poser(int type, int x = 110, int y = 110, int vx = 0, int vy = 0, int aVendre = 0,
             int carte = 0) {
    m.butins.ajouterButin(type, carte, x, y, vx, vy, aVendre, tempsJeu());
  }
  // Runs one whole pick-up pass, as one frame would, over all the loot lying in the world.
  bool ramasser() {
    return ramasserButins(&p, &m.niveau, &m.butins, &m.monde.sons, hasardEssai, tempsJeu());
  }
};

// Each kind changes one counter and plays one sound. Type 9 has no entry of its own: it is still
// taken off the ground and reported as picked up, but gives nothing and stays silent.
TEST_F(Butinage, ChaqueSorteDeButin) {
  struct Cas {
    int type, argent, cles, son;
  };
  const Cas cas[] = {{BUTIN_PIECE, 1, 0, 11}, {BUTIN_PIECE5, 5, 0, 12}, {BUTIN_PIECE20, 20, 0, 13},
                     {BUTIN_CLE, 0, 1, 16}, {9, 0, 0, -1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    // Purse, keys and sounds start from zero for each row, so the table holds absolute values
    // rather than running totals.
    p.setArgent(0);
    p.cles = 0;
    m.viderSons();
    poser(c.type);
    EXPECT_TRUE(ramasser());
    EXPECT_EQ(m.butins.getNombre(), 0);
    EXPECT_EQ(p.argent, c.argent);
    EXPECT_EQ(p.cles, c.cles);
    EXPECT_EQ(m.sons(), c.son < 0 ? std::vector<int>{} : std::vector<int>{c.son});
  }
}

// At full health (16) a heart gives 10 energy instead. Below that it heals 4 points, capped at 16,
// and leaves energy alone: 10 becomes 14, and 14 becomes 16 rather than 18.
TEST_F(Butinage, UnCoeurSoigneOuDonneDeLEnergie) {
  p.energie = 50;
  poser(BUTIN_COEUR);
  ramasser();
  EXPECT_EQ(p.energie, 60);
  EXPECT_EQ(p.pointsDeVie, 16);

  const int cas[][2] = {{10, 14}, {14, 16}};
  for (const auto& c : cas) {
    p.setPointsDeVie(c[0], &m.butins, 0, hasardEssai, tempsJeu());
    poser(BUTIN_COEUR);
    ramasser();
    EXPECT_EQ(p.pointsDeVie, c[1]);
    EXPECT_EQ(p.energie, 60);
  }
  EXPECT_EQ(m.sons(), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(m.butins.getNombre(), 0);
}

// Taking an item shortens the list while it is being walked, so the pass must still look at the
// one that moves into the freed place. The purse ends at 1 + 5 + 20 = 26 and only the distant coin
// is left.
TEST_F(Butinage, PlusieursPiecesEnUnPassageSansEnSauter) {
  poser(BUTIN_PIECE);
  poser(BUTIN_PIECE, 400, 400); // out of reach, between the others
  poser(BUTIN_PIECE5);
  poser(BUTIN_PIECE20);
  poser(BUTIN_CLE);
  ramasser();
  EXPECT_EQ(p.argent, 26);
  EXPECT_EQ(p.cles, 1);
  ASSERT_EQ(m.butins.getNombre(), 1);
  EXPECT_EQ(m.butins.get(0).x, 400);
}

TEST_F(Butinage, CeQuiNePeutPasEtrePris) {
  poser(BUTIN_PIECE, 110, 110, 30, 30);       // still sliding on both axes
  poser(BUTIN_PIECE, 110, 110, 0, 0, 0, 1);   // another screen
  ramasser();
  EXPECT_EQ(p.argent, 0);
  EXPECT_EQ(m.butins.getNombre(), 2);

  // Movement on a single axis does not protect a coin; only the two earlier ones stay on the
  // ground.
  poser(BUTIN_PIECE, 110, 110, 30, 0); // sliding on one axis only
  ramasser();
  EXPECT_EQ(p.argent, 1);

  poser(BUTIN_PIECE);
  p.hauteurSaut = 5;
  EXPECT_FALSE(ramasser());
  // Back on the ground, so that being dead is the only reason left for the refusal.
  p.hauteurSaut = 0;
  p.vivant = false;
  EXPECT_FALSE(ramasser());
  EXPECT_EQ(p.argent, 1);
}

// With orientation 2 the blade reaches x 128 to 157 from here, while the hit box stops at 131, so
// a coin at 140 can be taken by the swing alone. Phase 3, a finished swing, no longer reaches it.
TEST_F(Butinage, LaLameAtteintLesButinsPendantLeCoup) {
  p.orientation = 2;
  poser(BUTIN_PIECE, 140, 100); // in the reach box, off the body
  ramasser();
  EXPECT_EQ(p.argent, 0);
  p.enAttaque = true;
  p.phaseAttaque = 3;
  ramasser();
  EXPECT_EQ(p.argent, 0);
  p.phaseAttaque = 1;
  ramasser();
  EXPECT_EQ(p.argent, 1);
}

TEST_F(Butinage, AcheterSansObjetLaisseLArticle) {
  poser(3, 110, 110, 0, 0, 1);
  ASSERT_EQ(m.butins.get(0).prix, 100);
  p.setArgent(150);
  ramasser(); // the attack key was not pressed this frame
  EXPECT_EQ(p.argent, 150);
  EXPECT_EQ(p.objetSecondaire.type, -1);

  // Zero stands for a pressed attack key. A purchase needs it, whereas coins and hearts are taken
  // by mere contact.
  p.demandeAction = 0;
  EXPECT_TRUE(ramasser());
  EXPECT_EQ(p.argent, 50);
  EXPECT_EQ(p.objetSecondaire.type, 3);
  EXPECT_EQ(p.objetSecondaire.nom, "NUAGE MAGIQUE");
  EXPECT_EQ(m.sons(), std::vector<int>{11});
  // The article stays on display at full price, so it can be bought again.
  ASSERT_EQ(m.butins.getNombre(), 1);
  EXPECT_EQ(m.butins.get(0).prix, 100);
}

// Buying with full hands swaps the two items: the old one lies exactly where the article was,
// still marked as for sale but priced at 0. That mark keeps it from being taken without the key,
// and the price makes the way back free.
TEST_F(Butinage, AcheterEnTenantUnObjetLeDepose) {
  poser(4, 110, 112, 0, 0, 1);
  ASSERT_EQ(m.butins.get(0).prix, 900);
  p.setArgent(1000);
  p.setObjetSecondaire(3, tempsJeu());
  p.demandeAction = 0;
  EXPECT_TRUE(ramasser());
  EXPECT_EQ(p.argent, 100);
  EXPECT_EQ(p.objetSecondaire.type, 4);
  ASSERT_EQ(m.butins.getNombre(), 1);
  const Butin& laisse = m.butins.get(0);
  EXPECT_EQ(laisse.typeButin, 3);
  EXPECT_EQ(laisse.aVendre, 1);
  EXPECT_EQ(laisse.prix, 0);
  EXPECT_EQ(laisse.x, 110);
  EXPECT_EQ(laisse.y, 112);
  EXPECT_EQ(laisse.vitesseX, 0);

  // Picking the dropped one up again swaps back, for free.
  m.viderSons();
  // The key request is still set, since ramasser does not consume it; another pass therefore swaps
  // at once. A free swap plays 16, a paid one 11.
  EXPECT_TRUE(ramasser());
  EXPECT_EQ(p.argent, 100);
  EXPECT_EQ(p.objetSecondaire.type, 3);
  EXPECT_EQ(m.sons(), std::vector<int>{16});
  ASSERT_EQ(m.butins.getNombre(), 1);
  EXPECT_EQ(m.butins.get(0).typeButin, 4);
  EXPECT_EQ(m.butins.get(0).prix, 0);
}

// One coin short of the price of 100, the request plays sound 3 and ends the pass, so whatever
// comes later in the list is left alone.
TEST_F(Butinage, PasAssezDePiecesArreteLeRamassage) {
  poser(3, 110, 110, 0, 0, 1);
  poser(BUTIN_PIECE);
  p.setArgent(99);
  p.demandeAction = 0;
  ramasser();
  EXPECT_EQ(p.argent, 99) << "the coin behind the shop item waits for the next frame";
  EXPECT_EQ(p.objetSecondaire.type, -1);
  EXPECT_EQ(m.sons(), std::vector<int>{3});
  EXPECT_EQ(m.butins.getNombre(), 2);
}

// --- Doors and breakable cells -------------------------------------------

TEST(OuvrirPortes, UneCleParPorte) {
  struct Cas {
    int cles, ouvertes;
  };
  const Cas cas[] = {{2, 2}, {1, 1}, {0, 0}, {3, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cles);
    essai::Monde m;
    m.niveau.setCase(4, 3, 24, PORTE); // right of the character
    m.niveau.setCase(2, 5, 24, PORTE); // below it
    m.niveau.setCase(8, 3, 24, PORTE); // out of reach
    // The hit box covers x 99 to 127 and y 144 to 159, so it overlaps neither near door: the reach
    // for opening is wider than the body.
    Personnage& p = m.joueur(0, GUERRIER, 96, 128);
    p.cles = c.cles;
    EXPECT_EQ(ouvrirPortes(&p, &m.niveau, &m.monde.sons), c.ouvertes > 0);
    EXPECT_EQ(p.cles, c.cles - c.ouvertes);
    // Each comparison counts as 0 or 1, which gives the number of doors still shut.
    const int portes = (m.niveau.getColision(4, 3) == PORTE) + (m.niveau.getColision(2, 5) == PORTE);
    EXPECT_EQ(portes, 2 - c.ouvertes);
    EXPECT_EQ(m.niveau.getColision(8, 3), PORTE);
    EXPECT_EQ(compter(m.sons(), 17), c.ouvertes);
    if (c.ouvertes == 2) {
      EXPECT_EQ(m.niveau.getCode(4, 3), 0);
      EXPECT_EQ(m.niveau.getColision(4, 3), SOL);
    }
  }
}

TEST(FrapperCases, LaLameCasseBuissonsEtBlocsAPieces) {
  struct Cas {
    const char* nom;
    bool enAttaque;
    int phase;
    bool casse;
  };
  const Cas cas[] = {
      {"en plein coup", true, 1, true},
      {"coup fini", true, 3, false},
      {"sans coup", false, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    essai::Monde m;
    m.niveau.setCase(4, 3, 43, CASSABLE);       // bush in the reach box to the right
    m.niveau.setCase(4, 4, 35, CASSABLE_BUTIN); // coin block below it
    m.niveau.setCase(6, 3, 43, CASSABLE);       // out of reach
    // From here the blade covers x 118 to 147 and y 90 to 154. That takes in both cells of column
    // 4, but not column 6, which starts at 192.
    Personnage& p = m.joueur(0, GUERRIER, 90, 100);
    p.orientation = 2;
    p.enAttaque = c.enAttaque;
    p.phaseAttaque = c.phase;
    EXPECT_EQ(frapperCases(&p, m.monde), c.casse);
    EXPECT_EQ(m.niveau.getColision(4, 3), c.casse ? SOL : CASSABLE);
    EXPECT_EQ(m.niveau.getColision(4, 4), c.casse ? SOL : CASSABLE_BUTIN);
    EXPECT_EQ(m.niveau.getColision(6, 3), CASSABLE);
    if (c.casse) {
      // A broken bush leaves tile 44 behind and a coin block leaves tile 0, yet both become
      // walkable floor.
      EXPECT_EQ(m.niveau.getCode(4, 3), 44);
      EXPECT_EQ(m.niveau.getCode(4, 4), 0);
      EXPECT_GE(m.butins.getNombre(), 100);
    } else {
      EXPECT_EQ(m.butins.getNombre(), 0);
    }
  }
}

// --- Melee between players --------------------------------------------------

struct Duel : testing::Test {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 320, 240);
  Personnage& q = m.joueur(1, GUERRIER, 340, 240); // in p's reach to the right
  void SetUp() override {
    p.orientation = 2;
    p.enAttaque = true;
    p.phaseAttaque = 1;
  }
  bool frapper() {
    return frapperJoueurs(&p, m.monde);
  }
};

// Players of one camp are passed over completely: not even a push or a sound.
TEST_F(Duel, SansMarqueLesJoueursNeSeBlessentPas) {
  EXPECT_FALSE(frapper());
  EXPECT_EQ(q.pointsDeVie, 16);
  EXPECT_EQ(q.reculX, 0);
  EXPECT_TRUE(m.sons().empty());
}

TEST_F(Duel, UneMarqueBlesseTousLesAutres) {
  Personnage& r = m.joueur(2, MAGE, 345, 250);
  Personnage& s = m.joueur(3, VOLEUR, 330, 200);
  // Taking a mark moves the character to camp 2 while the others stay in theirs, which makes all
  // three of them hostile at once.
  p.prendreDuel(2, tempsJeu());
  EXPECT_TRUE(frapper());
  EXPECT_EQ(q.pointsDeVie, 13);
  EXPECT_EQ(r.pointsDeVie, 5);
  EXPECT_EQ(s.pointsDeVie, 9);
  EXPECT_TRUE(q.blesse);
  EXPECT_TRUE(r.blesse);
  EXPECT_FLOAT_EQ(q.reculX, 220);
  EXPECT_FLOAT_EQ(q.reculY, 0);
  // This one stands 40 px higher and is thrown upwards, whereas the player level with the striker
  // gets no vertical push.
  EXPECT_FLOAT_EQ(s.reculY, -220);
  EXPECT_EQ(p.pointsDeVie, 16);
  EXPECT_EQ(m.sons(), (std::vector<int>{5, 5, 5}));

  // Hurt players are spared until their hurt wears off.
  EXPECT_FALSE(frapper());
  EXPECT_EQ(q.pointsDeVie, 13);
}

TEST_F(Duel, DeuxMarquesDifferentesSeBlessent) {
  p.prendreDuel(2, tempsJeu());
  q.prendreDuel(3, tempsJeu());
  EXPECT_TRUE(frapper());
  EXPECT_EQ(q.pointsDeVie, 13);
}

// A blocked blow reports false because nobody was hurt, but the push of 220 is still given, with
// sound 7 in place of 5.
TEST_F(Duel, LaDefenseBloqueMaisRepousse) {
  q.camp = 3;
  q.enDefense = true;
  EXPECT_FALSE(frapper());
  EXPECT_EQ(q.pointsDeVie, 16);
  EXPECT_FLOAT_EQ(q.reculX, 220);
  EXPECT_EQ(m.sons(), std::vector<int>{7});
}

TEST_F(Duel, UnCoupQuiTue) {
  q.camp = 3;
  q.setArgent(20);
  // Fewer points than the 3 a blow takes, so it kills. Death plays sound 4 instead of the hurt
  // sound 5, not on top of it.
  q.setPointsDeVie(2, &m.butins, 0, hasardEssai, tempsJeu());
  EXPECT_TRUE(frapper());
  EXPECT_FALSE(q.vivant);
  EXPECT_EQ(m.sons(), std::vector<int>{4});
  EXPECT_EQ(m.particules.getNombre(), 50);
  EXPECT_EQ(m.butins.getNombre(), 2);
}

TEST_F(Duel, RienHorsDuCoupOuEnLAir) {
  q.camp = 3;
  p.phaseAttaque = 3;
  EXPECT_FALSE(frapper());
  p.phaseAttaque = 1;
  // The striker is the one in the air here: someone who jumps cannot hit either.
  p.hauteurSaut = 4;
  EXPECT_FALSE(frapper());
  p.hauteurSaut = 0;
  q.setPosition(500, 240);
  EXPECT_FALSE(frapper());
  EXPECT_EQ(q.pointsDeVie, 16);
  EXPECT_EQ(q.reculX, 0) << "no push from a swing that misses";
}

} // namespace
