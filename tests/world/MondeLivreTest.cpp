// The world as the game loads it: the compiler's output read back by the
// game's own loader, and the shipped world's promises to a new party.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace fs = std::filesystem;

namespace {

std::string lireFichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs the world compiler on a source folder; true when it succeeded.
bool compiler(const fs::path& source, const fs::path& niveau) {
  const std::string commande = "python3 '" + (support::racine() / "tools/monde/compiler.py").string() +
                               "' --source '" + source.string() + "' --niveau '" + niveau.string() +
                               "' > /dev/null 2>&1";
  return std::system(commande.c_str()) == 0;
}

} // namespace

TEST(MondeLivre, LeChargeurRelitCeQueLeCompilateurEcrit) {
  support::RepertoireTemporaire dossier;
  // One walled screen: a key, a shop, water, a bush, a door, a coin block, a boar.
  const std::string grille =
      "####################\n"
      "#..................#\n"
      "#..................#\n"
      "#..................#\n"
      "#..................#\n"
      "#S.................#\n"
      "#..................#\n"
      "#..................#\n"
      "#..............~~..#\n"
      "#..k...........~~..#\n"
      "#..............B...#\n"
      "#..............D...#\n"
      "#..............$...#\n"
      "#..................#\n"
      "####################\n";
  dossier.ecrire("source/legende.txt", lireFichier(support::racine() / "tools/monde/legende.txt"));
  dossier.ecrire("source/ecrans/c00_l00.txt",
                 "fond 5\ncarte\n" + grille + "fin\nennemi 1 560 64\n");
  ASSERT_TRUE(compiler(dossier.chemin() / "source", dossier.chemin() / "data/level/0"));

  support::HorlogeManuelle horloge;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  niveau.charger(&ennemis, &butins);

  EXPECT_EQ(niveau.getFond(), 5);
  EXPECT_EQ(niveau.getCode(0, 0), 34);
  EXPECT_EQ(niveau.getCode(1, 5), 45);
  EXPECT_EQ(niveau.getColision(15, 8), EAU);
  EXPECT_EQ(niveau.getColision(15, 10), CASSABLE);
  EXPECT_EQ(niveau.getColision(15, 11), PORTE);
  EXPECT_EQ(niveau.getColision(15, 12), CASSABLE_BUTIN);
  EXPECT_EQ(niveau.getCode(3, 9), 0) << "the key cell becomes floor";
  EXPECT_EQ(niveau.getFondCarte(1), 2) << "screens nobody designed stay the empty meadow";

  // The merchant of the counter comes with the cells, the boar with the companion file.
  ASSERT_EQ(ennemis.getNombre(), 2);
  EXPECT_EQ(ennemis.get(0).typeEnnemi, 7);
  EXPECT_EQ(ennemis.get(0).x, 1 * 32 + 40);
  EXPECT_EQ(ennemis.get(0).y, 5 * 32 - 100);
  EXPECT_EQ(ennemis.get(1).typeEnnemi, 1);
  EXPECT_EQ(ennemis.get(1).x, 560);
  EXPECT_EQ(ennemis.get(1).y, 64);

  // The key and the two items for sale.
  ASSERT_EQ(butins.getNombre(), 3);
  int cles = 0, aVendre = 0;
  for (int i = 0; i < butins.getNombre(); ++i) {
    if (butins.get(i).aVendre)
      ++aVendre;
    else if (butins.get(i).typeButin == BUTIN_CLE)
      ++cles;
  }
  EXPECT_EQ(cles, 1);
  EXPECT_EQ(aVendre, 2);
}

TEST(MondeLivre, LeMondeLivreAccueilleLaPartie) {
  support::RepertoireTemporaire dossier;
  dossier.ecrire("data/level/0", lireFichier(support::racine() / "data/level/0"));
  const std::string compagnon = lireFichier(support::racine() / "data/level/0M");
  dossier.ecrire("data/level/0M", compagnon);

  support::HorlogeManuelle horloge;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  niveau.charger(&ennemis, &butins);

  // Every placement of the companion file, plus one merchant per shop counter.
  const std::regex pnj(R"(pnj\()");
  const auto placements = std::distance(std::sregex_iterator(compagnon.begin(), compagnon.end(), pnj),
                                        std::sregex_iterator());
  int comptoirs = 0, fondsDifferents = 0, portes = 0;
  for (int s = 0; s < NB_CARTES; ++s) {
    if (niveau.getFondCarte(s) != 2)
      ++fondsDifferents;
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        comptoirs += niveau.getCaseCarte(s, c, l).code == 45;
        portes += niveau.getCaseCarte(s, c, l).colision == PORTE;
      }
  }
  EXPECT_GE(comptoirs, 1);
  EXPECT_GE(portes, 1);
  EXPECT_GE(fondsDifferents, 12);
  EXPECT_EQ(ennemis.getNombre(), placements + comptoirs);

  // The start point is free floor and quiet.
  Personnage joueur(0, 320, 240);
  EXPECT_FALSE(collisionCarte(&joueur, &niveau));
  for (int i = 0; i < ennemis.getNombre(); ++i) {
    const Ennemi& e = ennemis.get(i);
    if (e.indiceCarte == 0) {
      const double dx = e.x - 320, dy = e.y - 240;
      EXPECT_GT(dx * dx + dy * dy, 150.0 * 150.0) << "enemy " << i << " too close to the start";
    }
  }

  // No enemy starts inside a wall or in water of its own screen, and every
  // type the world promises is there.
  bool types[11] = {};
  for (int i = 0; i < ennemis.getNombre(); ++i) {
    Ennemi& e = ennemis.get(i);
    niveau.setCarte(e.indiceCarte % NB_COLONNES_MONDE, e.indiceCarte / NB_COLONNES_MONDE);
    EXPECT_FALSE(collisionObstacle(&e, &niveau))
        << "enemy " << i << " of type " << e.typeEnnemi << " on screen " << e.indiceCarte;
    if (e.typeEnnemi >= 0 && e.typeEnnemi <= 10)
      types[e.typeEnnemi] = true;
  }
  for (int t : {1, 3, 4, 9, 10})
    EXPECT_TRUE(types[t]) << "no enemy of type " << t;
}
