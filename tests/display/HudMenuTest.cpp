// The head-up display's corners, the floating numbers, the menu entries.
#include <gtest/gtest.h>

#include <vector>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "display/Toile.h"
#include "effects/NombresFlottants.h"
#include "menus/Bouton.h"
#include "world/Niveau.h"

using namespace essai;

namespace {

class Hud : public ::testing::Test {
protected:
  void SetUp() override {
    ecrireArbreJeu();
    toile.demarrer();
  }
  // Players 0 .. n-1 in play with these maximum hit points.
  void placer(const std::vector<int>& maxima) {
    joueurs.clear();
    for (int n = 0; n < 4; ++n) {
      joueurs.emplace_back(n, 320, 240, tempsJeu());
      Personnage& p = joueurs.back();
      p.enJeu = n < static_cast<int>(maxima.size());
      p.pointsDeVieMax = p.enJeu ? maxima[static_cast<size_t>(n)] : 16;
      p.pointsDeVie = 0;
      p.energie = 0;
    }
  }
  void dessiner() {
    toile.effacer();
    toile.affichage->dessinerHud(toile.images.get(), &joueurs, &niveau, &nombres);
  }

  Toile toile;
  Niveau niveau;
  std::vector<Personnage> joueurs;
  NombresFlottants nombres;
};

TEST_F(Hud, CoeursDansLesCoins) {
  placer({16, 16, 10});
  joueurs[1].pointsDeVie = 6; // one full heart, one at two quarters
  dessiner();
  struct Cas {
    int x, y;
    Uint32 attendu;
  } cas[] = {
      {575, 11, NOIR}, // 16 hit points on the right: containers from x 576
      {577, 11, COEUR_4},
      {593, 11, COEUR_2},
      {609, 11, COEUR_VIDE},
      {625, 11, COEUR_VIDE},
      {5, 11, COEUR_VIDE}, // player 1 on the left
      {65, 11, COEUR_VIDE},
      {69, 11, NOIR},
      {5, 461, COEUR_VIDE}, // player 3 bottom left, 10 hit points: 3 containers
      {37, 461, COEUR_VIDE},
      {53, 461, NOIR},
      {1, 3, MARQUEUR}, // markers of players 1 and 2
      {609, 3, MARQUEUR},
      {1, 433, MARQUEUR},
      {609, 433, NOIR}, // three players: nothing bottom right
  };
  for (const Cas& c : cas)
    EXPECT_EQ(toile.pixel(c.x, c.y), c.attendu) << c.x << ", " << c.y;

  placer({16, 16, 16, 10});
  dessiner();
  EXPECT_EQ(toile.pixel(607, 461), NOIR) << "10 hit points on the right: from x 608";
  EXPECT_EQ(toile.pixel(609, 461), COEUR_VIDE);
  EXPECT_EQ(toile.pixel(639, 461), COEUR_VIDE) << "the third container starts at 640";
  EXPECT_EQ(toile.pixel(609, 433), MARQUEUR);
}

// The keys a player carries stand under the coins (above them at the
// bottom of the screen), beside their picture.
TEST_F(Hud, LesClesSontComptees) {
  auto zone = [this](int x0, int y0, int x1, int y1) {
    std::vector<Uint32> v;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        v.push_back(toile.pixel(x, y));
    return v;
  };
  placer({16, 16, 16, 16});
  dessiner();
  const auto aucune = zone(16, 61, 32, 76), aucuneBas = zone(16, 403, 32, 418);
  for (Personnage& p : joueurs)
    p.cles = 2;
  dessiner();
  EXPECT_NE(zone(16, 61, 32, 76), aucune) << "player 1's number of keys";
  EXPECT_NE(zone(16, 403, 32, 418), aucuneBas) << "player 3's, above the coins";
}

TEST_F(Hud, BarreDEnergiePleineDes80) {
  placer({16, 16});
  joueurs[0].energie = 80;
  joueurs[1].energie = 79;
  dessiner();
  // Player 1's bar at (4, 25); player 2's at 637 - 40 = 597.
  EXPECT_EQ(toile.pixel(5, 26), PLEINE);
  EXPECT_EQ(toile.pixel(598, 26), JAUGE);
  EXPECT_EQ(toile.pixel(627, 26), JAUGE) << "79 % of 40 px is 31 px";
  EXPECT_EQ(toile.pixel(628, 26), CADRE);
}

TEST_F(Hud, NombresFlottantsMontentPalissentEtDisparaissent) {
  placer({});
  nombres.vider();
  nombres.ajouter(100, 200, 0, 0, 7, 3, hasardEssai); // never drawn, still ages
  const NombreFlottant n0 = nombres.getListe().at(0);
  EXPECT_GE(n0.x, 110);
  EXPECT_LT(n0.x, 130);
  EXPECT_GE(n0.y, 202);
  EXPECT_LT(n0.y, 207);
  struct Cas {
    int images, montee, alpha;
  } cas[] = {{1, 3, 250}, {2, 4, 245}, {50, 52, 5}};
  int faites = 0;
  for (const Cas& c : cas) {
    for (; faites < c.images; ++faites) {
      nombres.vieillir(); // the frame's step, then its picture
      dessiner();
    }
    ASSERT_EQ(nombres.getListe().size(), 1u) << c.images;
    const NombreFlottant& n = nombres.getListe()[0];
    EXPECT_EQ(n0.y - n.y, c.montee) << c.images;
    EXPECT_EQ(n.alpha, c.alpha) << c.images;
  }
  nombres.vieillir();
  EXPECT_TRUE(nombres.getListe().empty()) << "gone after 51 frames";
}

TEST_F(Hud, EntreesDeMenu) {
  Bouton bascule(0, 100, 100, 40, 20, "Son", BOUTON_BASCULE);
  Bouton panneau(0, 5, 5, 100, 50, "Texte", BOUTON_PANNEAU);
  Bouton simple(0, 200, 300, 80, 16, "JOUER", BOUTON_SIMPLE);
  struct Cas {
    const char* nom;
    bool valeur, selectionne;
    SDL_Point point;
    Uint32 attendu;
  } cas[] = {
      {"toggle on", true, false, {105, 105}, BOITE_OUI},
      {"toggle off", false, false, {105, 105}, BOITE_NON},
      {"panel centred", true, false, {275, 245}, PANNEAU},
      {"panel not at its own place", true, false, {10, 10}, NOIR},
      {"cursor of a selected entry", true, true, {194, 301}, CURSEUR},
      {"no cursor otherwise", true, false, {194, 301}, NOIR},
  };
  for (const Cas& c : cas) {
    bascule.valeur = c.valeur;
    simple.selectionne = c.selectionne;
    toile.effacer();
    for (const Bouton* b : {&bascule, &panneau, &simple})
      toile.affichage->dessinerBouton(*b, toile.images.get());
    EXPECT_EQ(toile.pixel(c.point.x, c.point.y), c.attendu) << c.nom;
  }
}

} // namespace

namespace {

// The count and class screens lay a dark veil over the map before the title
// picture, which then reads alone; the other menus lay the picture straight
// over what is under it.
TEST(VoileDesMenus, LaCarteSAssombritSousLImageDuTitre) {
  Toile toile;
  ecrireArbreJeu();
  ecrireBmp("data/background/0.bmp", 64, 48, ROUGE); // the title picture
  toile.demarrer();
  struct Cas {
    const char* nom;
    int ecran;
    int rouge, vert; // at a point clear of the title and the panel
  } cas[] = {
      {"nombre de joueurs", 2, 153, 28}, // white veiled to 55, then red at 125
      {"classe", 3, 153, 28},
      {"game over, sans voile", 6, 255, 130},
  };
  SDL_Renderer* r = toile.affichage->getRenderer();
  for (const Cas& c : cas) {
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255); // the map, as bright as can be
    SDL_RenderClear(r);
    toile.affichage->dessinerMenu(toile.images.get(), "", {}, c.ecran);
    const Uint32 p = toile.pixel(10, 470);
    EXPECT_NEAR(static_cast<int>(p >> 16), c.rouge, 4) << c.nom;
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), c.vert, 4) << c.nom;
  }
}

} // namespace
