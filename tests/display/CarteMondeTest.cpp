// The world map of the pause on the software renderer, pixel by pixel: the
// screens seen in their colours and the others dark, the party's screen
// framed, the keys, closed doors and the shop marked where they lie; and
// the line of the objective.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/Toile.h"
#include "world/Monde.h"

using namespace essai;

namespace {

constexpr Uint32 INCONNU = 0x222034, HERBE = 0x6abe30, MUR = 0x595652, EAU = 0x306082,
                 SABLE = 0xeec39a;

// Pixel (x, y) of the world (0-639, 0-479) of screen s, on the map.
SDL_Point surCarte(int s, int x, int y) {
  const SDL_Rect e = Affichage::caseCarteMonde(s);
  return SDL_Point{e.x + x * e.w / 640, e.y + y * e.h / 480};
}
SDL_Point centre(int s) { return surCarte(s, 320, 240); }
// The top-left pixel of cell (c, l)'s block of screen s.
SDL_Point caseSurCarte(int s, int c, int l) {
  const SDL_Rect e = Affichage::caseCarteMonde(s);
  return SDL_Point{e.x + c * e.w / 20, e.y + l * e.h / 15};
}

// On the software renderer, and on OpenGL (Mesa's, headless): the map is
// plain fills, the same colours on both.
class CarteMonde : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    toile.demarrerAffichage();
    toile.effacer();
  }
  void TearDown() override { setenv("SDL_RENDER_DRIVER", "software", 1); }
  Uint32 pixel(SDL_Point p) const { return toile.pixel(p.x, p.y); }

  Toile toile;
  Monde monde;
};

TEST_P(CarteMonde, LesEcransVusEnLeursCouleursLesAutresSombres) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(toile.affichage->getRenderer(), &info);
  ASSERT_STREQ(info.name, GetParam());
  // Seen: the start (the party is here), its east neighbour with a wall
  // and water, the screen below in sand; a key on screen 1 and one on a
  // screen never seen; a door and a shop on screen 1.
  for (int s : {0, 1, 16})
    monde.bilan.ecrans.set(static_cast<size_t>(s));
  std::string texte;
  for (int colonne = 0; colonne < 16; ++colonne)
    for (int ligne = 0; ligne < 16; ++ligne) {
      const int s = ligne * 16 + colonne;
      texte += s == 16 ? "5\n" : "2\n";
      for (int c = 0; c < 20; ++c)
        for (int l = 0; l < 15; ++l) {
          int code = 0;
          if (s == 1 && c == 2 && l == 3)
            code = 34; // a rock
          else if (s == 1 && c == 10 && l == 12)
            code = 15; // water
          else if (s == 1 && c == 17 && l == 2)
            code = 24; // a door
          else if (s == 1 && c == 5 && l == 10)
            code = 45; // the shop's counter
          texte += std::to_string(code) + "\n";
        }
      texte += "-\n";
    }
  monde.niveau.lireTexteNiveau(texte, nullptr, nullptr, monde.partie.hasard, 0);
  monde.butins.ajouterButin(BUTIN_CLE, 1, 400, 300, 0, 0, 0, 0);
  monde.butins.ajouterButin(BUTIN_CLE, 2, 400, 300, 0, 0, 0, 0);
  monde.niveau.setCarte(1, 0); // the party stands on screen 1

  toile.affichage->dessinerCarteMonde(monde);

  const struct {
    const char* quoi;
    SDL_Point ou;
    Uint32 attendu;
  } cas[] = {
      {"a screen never seen", centre(255), INCONNU},
      {"the seen start", centre(0), HERBE},
      {"a seen screen in sand", centre(16), SABLE},
      {"a rock", caseSurCarte(1, 2, 3), MUR},
      {"water", caseSurCarte(1, 10, 12), EAU},
      {"the floor beside", caseSurCarte(1, 8, 6), HERBE},
      {"a key seen", surCarte(1, 416, 316), Affichage::COULEUR_CLE_CARTE},
      {"a key not seen", surCarte(2, 416, 316), INCONNU},
      {"a closed door", surCarte(1, 17 * 32 + 16, 2 * 32 + 16), Affichage::COULEUR_PORTE_CARTE},
      {"the shop", surCarte(1, 5 * 32 + 16, 10 * 32 + 16), Affichage::COULEUR_BOUTIQUE_CARTE},
      {"the line between two screens",
       SDL_Point{Affichage::caseCarteMonde(17).x - 1, centre(17).y},
       0x000000},
      {"the party's frame",
       SDL_Point{Affichage::caseCarteMonde(1).x - 1, Affichage::caseCarteMonde(1).y - 1},
       Affichage::COULEUR_ICI_CARTE},
      {"no frame on the start",
       SDL_Point{Affichage::caseCarteMonde(0).x, Affichage::caseCarteMonde(0).y - 1}, 0x000000},
  };
  for (const auto& c : cas)
    EXPECT_EQ(pixel(c.ou), c.attendu) << c.quoi;

  // An opened door is no longer marked: its cell shows the floor.
  monde.niveau.setCase(17, 2, 0, SOL);
  toile.effacer();
  toile.affichage->dessinerCarteMonde(monde);
  EXPECT_EQ(pixel(surCarte(1, 17 * 32 + 16, 2 * 32 + 16)), HERBE);
  // Nothing is drawn outside the map but its legend.
  EXPECT_EQ(toile.pixel(20, 200), NOIR);
  EXPECT_EQ(toile.pixel(620, 200), NOIR);
}

// The objective's line: yellow text on a dark strip, nothing for no text.
TEST_P(CarteMonde, LaLigneDeLObjectif) {
  toile.affichage->dessinerObjectif("", 440, 255);
  bool dessine = false;
  for (int x = 0; x < 640 && !dessine; ++x)
    for (int y = 430; y < 470 && !dessine; ++y)
      dessine = toile.pixel(x, y) != NOIR;
  EXPECT_FALSE(dessine) << "no objective, nothing drawn";

  // On white, the strip darkens and the text shows in yellow.
  SDL_Renderer* r = toile.affichage->getRenderer();
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  SDL_RenderClear(r);
  toile.affichage->dessinerObjectif("Vainquez le gardien du trésor", 440, 255);
  int jaunes = 0, sombres = 0;
  for (int x = 100; x < 540; ++x)
    for (int y = 436; y < 462; ++y) {
      const Uint32 p = toile.pixel(x, y);
      jaunes += (p >> 16) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) < 0x60;
      sombres += (p >> 16) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    }
  EXPECT_GT(jaunes, 50);
  EXPECT_GT(sombres, 1000);
  EXPECT_EQ(toile.pixel(5, 445), 0xFFFFFFu) << "the strip fits the text";
}

INSTANTIATE_TEST_SUITE_P(Rendus, CarteMonde, ::testing::Values("software", "opengl"));

} // namespace
