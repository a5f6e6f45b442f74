// What the difficulty changes in the meetings of a character: shots against
// a protected character, and the search for a gap round a wall's corner.
#include <gtest/gtest.h>

#include "characters/MondeEssai.h"
#include "combat/Collisions.h"
#include "combat/Projectiles.h"

namespace {

// An enemy's shot reaching a character hurt a moment ago: in "Normale" it
// hurts all the same (the hurt state keeps off bodies and blows only); in
// "Découverte" the protection holds, and the shot flies on.
TEST(ProtectionContreLesTirs, SuitLaDifficulte) {
  for (const bool decouverte : {false, true}) {
    SCOPED_TRACE(decouverte ? "Découverte" : "Normale");
    essai::Monde m;
    m.monde.partie.regles.decouverte = decouverte;
    Personnage& p = m.joueur(0, GUERRIER, 100, 100);
    p.setBlesse(true, tempsJeu());
    m.projectiles.ajouterProjectileSimple(
        Tir{.type = 3, .x = 110, .y = 120, .vx = 250, .vy = 0, .degats = 1, .camp = Camp::ENNEMIS},
        tempsJeu());
    support::CaptureSortie silence;
    suivreHorloge(m.monde);
    EXPECT_EQ(projectilesContreJoueur(&p, m.monde), !decouverte);
    EXPECT_EQ(p.pointsDeVie, decouverte ? 16 : 15);
    EXPECT_EQ(m.projectiles.getNombre(), decouverte ? 1 : 0);

    // Once the protection is over, the next shot lands in both.
    m.projectiles.viderProjectiles();
    m.projectiles.ajouterProjectileSimple(
        Tir{.type = 3, .x = 110, .y = 120, .vx = 250, .vy = 0, .degats = 1, .camp = Camp::ENNEMIS},
        tempsJeu());
    p.blesse = false;
    EXPECT_TRUE(projectilesContreJoueur(&p, m.monde));
    EXPECT_EQ(p.pointsDeVie, decouverte ? 15 : 14);
  }
}

// The gap round a corner: the nearest shift across the walk, never beyond
// its reach, from which the character stands free and its step goes
// through; none in the open, none against a plain wall.
TEST(OuvertureCoin, LePlusProcheDecalageQuiLaissePasser) {
  essai::Monde m;
  for (int c = 0; c < COLONNES_CARTE; ++c)
    if (c != 10)
      m.niveau.setCase(c, 5, 34, MUR); // a row of walls, gap at x 320 to 351
  Personnage& p = m.joueur(0, GUERRIER, 0, 0);
  const struct {
    float x, y, dx, dy;
    int portee, attendu;
  } cas[] = {
      {312, 176, 0, -1.76f, 8, 5},   // 5 px over the left wall: 5 px right
      {324, 176, 0, -1.76f, 8, -4},  // 4 px over the right wall: 4 px left
      {309, 176, 0, -1.76f, 8, 8},   // 8 px: just within reach
      {308, 176, 0, -1.76f, 8, 0},   // 9 px: beyond it
      {308, 176, 0, -1.76f, 9, 9},   // a longer reach
      {200, 176, 0, -1.76f, 8, 0},   // a plain wall
  };
  for (const auto& c : cas) {
    p.setPosition(c.x, c.y);
    EXPECT_EQ(ouvertureCoin(&p, &m.niveau, c.dx, c.dy, c.portee), c.attendu)
        << c.x << ", reach " << c.portee;
  }
  // Walking left at a column of walls with a gap: the shift is along y.
  essai::Monde colonne;
  for (int l = 0; l < LIGNES_CARTE; ++l)
    if (l != 10)
      colonne.niveau.setCase(8, l, 34, MUR); // gap at y 320 to 351
  Personnage& q = colonne.joueur(0, GUERRIER, 286, 298); // box 6 px over the row above
  EXPECT_EQ(ouvertureCoin(&q, &colonne.niveau, -1.76f, 0, 8), 6);
  // A character in the air never looks for one.
  p.setPosition(312, 176);
  p.hauteurSaut = 5;
  EXPECT_EQ(ouvertureCoin(&p, &m.niveau, 0, -1.76f, 8), 0);
}

} // namespace
