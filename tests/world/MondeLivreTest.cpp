// The world as the game loads it: the compiler's output read back by the
// game's own loader, and the shipped world's promises to a new party.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"
#include "world/TypeEnnemi.h"

namespace fs = std::filesystem;

namespace {

std::string lireFichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs the world compiler on a map; true when it succeeded.
bool compiler(const fs::path& carte, const fs::path& niveau) {
  const std::string commande = "python3 '" + (support::racine() / "tools/monde/compiler.py").string() +
                               "' --carte '" + carte.string() + "' --niveau '" + niveau.string() +
                               "' > /dev/null 2>&1";
  return std::system(commande.c_str()) == 0;
}

// A Tiled map of the world whose screen (0, 0) has the given grid (15 rows
// of 20 cells, '\n' after each) and background, and one enemy given by its
// top-left corner. The tilesets are its own: tile N of the cells carries
// code N, so that gid = code + 1; the enemy is a tile object, placed in Tiled
// by its bottom-left corner.
std::string carteTiled(const std::string& grille, int fond, int type, int x, int y) {
  const std::string codes = ".#~kBD$S";
  const int valeurs[] = {0, 34, 15, 25, 43, 24, 35, 45};
  std::ostringstream t;
  t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"320\" "
       "height=\"240\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
       " <tileset firstgid=\"1\" name=\"cases\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"61\">\n";
  for (int code = 0; code <= 60; ++code)
    t << "  <tile id=\"" << code << "\"><properties><property name=\"code\" type=\"int\" value=\""
      << code << "\"/></properties></tile>\n";
  t << " </tileset>\n"
       " <tileset firstgid=\"100\" name=\"fonds\" tilewidth=\"640\" tileheight=\"480\" tilecount=\"1\">\n"
       "  <tile id=\"0\"><properties><property name=\"fond\" type=\"int\" value=\""
    << fond << "\"/></properties></tile>\n </tileset>\n"
       " <tileset firstgid=\"200\" name=\"ennemis\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"1\">\n"
       "  <tile id=\"0\"><properties><property name=\"type\" type=\"int\" value=\""
    << type << "\"/></properties></tile>\n </tileset>\n"
       " <objectgroup id=\"1\" name=\"ecrans\">\n"
       "  <object id=\"1\" gid=\"100\" x=\"0\" y=\"480\" width=\"640\" height=\"480\"/>\n"
       " </objectgroup>\n"
       " <layer id=\"2\" name=\"cases\" width=\"320\" height=\"240\">\n  <data encoding=\"csv\">\n";
  for (int l = 0; l < 240; ++l)
    for (int c = 0; c < 320; ++c) {
      int gid = 0;
      if (l < 15 && c < 20) {
        const int code = valeurs[codes.find(grille[l * 21 + c])];
        gid = code == 0 ? 0 : code + 1;
      }
      t << gid << (l == 239 && c == 319 ? "\n" : ",");
    }
  t << "</data>\n </layer>\n <objectgroup id=\"3\" name=\"ennemis\">\n"
       "  <object id=\"2\" gid=\"200\" x=\""
    << x << "\" y=\"" << y + 32 << "\" width=\"32\" height=\"32\"/>\n </objectgroup>\n</map>\n";
  return t.str();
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
  dossier.ecrire("source/monde.tmx", carteTiled(grille, 5, 1, 560, 64));
  ASSERT_TRUE(compiler(dossier.chemin() / "source/monde.tmx", dossier.chemin() / "data/level/0"));

  support::HorlogeManuelle horloge;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  niveau.charger(&ennemis, &butins, hasardEssai, tempsJeu());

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
  niveau.charger(&ennemis, &butins, hasardEssai, tempsJeu());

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
  // Every placement but the guardian's, which waits for the party on its
  // screen, the treasury.
  ASSERT_EQ(niveau.getEnAttente().size(), 1u);
  const PlaceEnAttente gardien = niveau.getEnAttente()[0];
  EXPECT_TRUE(typeEnnemi(gardien.type).gardien);
  EXPECT_EQ(gardien.indiceCarte, 68);
  EXPECT_EQ(ennemis.getNombre() + 1, placements + comptoirs);
  {
    // Where it wakes is free floor of its screen.
    Ennemis seul;
    seul.ajouterEnnemi(gardien.type, gardien.indiceCarte, gardien.x, gardien.y, hasardEssai,
                       tempsJeu());
    niveau.setCarte(gardien.indiceCarte % NB_COLONNES_MONDE, gardien.indiceCarte / NB_COLONNES_MONDE);
    EXPECT_FALSE(collisionObstacle(&seul.get(0), &niveau));
    niveau.setCarte(0, 0);
  }

  // The start point is free floor and quiet.
  Personnage joueur(0, 320, 240, tempsJeu());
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
