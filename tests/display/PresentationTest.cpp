// Full screen, screenshots and the scaling of the canvas, on a real window.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "display/Toile.h"
#include "input/Evenements.h"

namespace fs = std::filesystem;

namespace {

class Presentation : public testing::Test {
protected:
  void SetUp() override {
    essai::ecrireArbreJeu();
    toile.demarrer();
    support::CaptureSortie silence;
    evenements = std::make_unique<Evenements>();
  }
  void TearDown() override { evenements.reset(); }

  SDL_Window* fenetre() { return toile.affichage->getFenetre(); }
  void touche(SDL_Scancode sc, bool bas, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = bas ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(fenetre());
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  void lire() {
    evenements->debutLecture();
    while (SDL_PollEvent(&evenements->getEvenement()))
      evenements->traiterEvenement(true);
  }
  bool pleinEcran() {
    return (SDL_GetWindowFlags(fenetre()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  // A canvas with a red square at (10, 10), 20 x 20, on blue.
  void dessiner() {
    SDL_Renderer* r = toile.affichage->getRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    const SDL_Rect carre{10, 10, 20, 20};
    SDL_RenderFillRect(r, &carre);
  }
  static Uint32 pixel(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      p = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFF;
      SDL_FreeSurface(argb);
    }
    return p;
  }

  essai::Toile toile;
  std::unique_ptr<Evenements> evenements;
};

} // namespace

TEST_F(Presentation, F11EtAltEntreeBasculentLePleinEcranSansToucherAuxLiaisons) {
  evenements->lierTouche(0, SDL_SCANCODE_F11); // a settings file may name it
  const struct {
    SDL_Scancode touche;
    Uint16 mod;
  } bascules[] = {{SDL_SCANCODE_F11, KMOD_NONE}, {SDL_SCANCODE_RETURN, KMOD_LALT},
                  {SDL_SCANCODE_RETURN, KMOD_RALT}};
  for (const auto& b : bascules) {
    ASSERT_FALSE(pleinEcran());
    touche(b.touche, true, b.mod);
    lire();
    EXPECT_TRUE(pleinEcran()) << b.touche;
    for (int s = 0; s < NB_LIAISONS; ++s)
      EXPECT_FALSE(evenements->getAction(s)) << "slot " << s;
    touche(b.touche, false, b.mod);
    touche(b.touche, true, b.mod);
    touche(b.touche, false, b.mod);
    lire();
    EXPECT_FALSE(pleinEcran()) << b.touche;
  }
  // A held key repeats: the window does not flicker between the two.
  touche(SDL_SCANCODE_F11, true);
  SDL_Event repetition{};
  repetition.type = SDL_KEYDOWN;
  repetition.key.windowID = SDL_GetWindowID(fenetre());
  repetition.key.keysym.scancode = SDL_SCANCODE_F11;
  repetition.key.repeat = 1;
  SDL_PushEvent(&repetition);
  lire();
  EXPECT_TRUE(pleinEcran());
  touche(SDL_SCANCODE_F11, false);
  touche(SDL_SCANCODE_F11, true);
  lire();
  EXPECT_FALSE(pleinEcran());
  // Enter alone is still a key a player can have.
  evenements->lierTouche(24 + HAUT, SDL_SCANCODE_RETURN);
  touche(SDL_SCANCODE_RETURN, true);
  lire();
  EXPECT_TRUE(evenements->getAction(24 + HAUT));
  EXPECT_FALSE(pleinEcran());
}

TEST_F(Presentation, F12EnregistreLaToileAuMomentOuElleEstMontree) {
  // Nothing asked: nothing saved.
  dessiner();
  toile.affichage->presenter(evenements.get());
  EXPECT_FALSE(fs::exists("captures"));

  touche(SDL_SCANCODE_F12, true);
  touche(SDL_SCANCODE_F12, false);
  lire();
  for (int s = 0; s < NB_LIAISONS; ++s)
    EXPECT_FALSE(evenements->getAction(s));
  std::vector<std::string> lignes;
  for (int n = 0; n < 2; ++n) {
    if (n == 1) {
      touche(SDL_SCANCODE_F12, true);
      lire();
    }
    dessiner();
    support::CaptureSortie capture;
    toile.affichage->presenter(evenements.get());
    lignes.push_back(capture.fin());
  }
  const std::regex ligne("Capture d'écran enregistrée : (captures/zalor-[0-9]{8}-[0-9]{6}"
                         "(-2)?\\.png)\n");
  std::vector<std::string> fichiers;
  for (const std::string& l : lignes) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, ligne)) << l;
    fichiers.push_back(m[1]);
  }
  // Two in the same second do not overwrite each other.
  EXPECT_NE(fichiers[0], fichiers[1]);
  for (const std::string& f : fichiers) {
    SDL_Surface* image = IMG_Load(f.c_str());
    ASSERT_NE(image, nullptr) << f << ": " << IMG_GetError();
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 480);
    EXPECT_EQ(pixel(image, 15, 15), 0xFF0000u);
    EXPECT_EQ(pixel(image, 300, 200), 0x0000FFu);
    SDL_FreeSurface(image);
  }
  // Asked once, saved once.
  support::CaptureSortie capture;
  toile.affichage->presenter(evenements.get());
  EXPECT_EQ(capture.fin(), "");
}

// F12 says "Capture enregistrée" at the top of the frames shown for a second
// of the clock, never in the picture it saves.
TEST_F(Presentation, F12LeDitPendantUneSecondeHorsDeLImageEnregistree) {
  support::HorlogeManuelle horloge;
  SDL_Renderer* r = toile.affichage->getRenderer();
  // A point of the notice's dark band, above its text.
  auto lu = [r] {
    Uint32 v = 0;
    const SDL_Rect un{320, 5, 1, 1};
    SDL_RenderReadPixels(r, &un, SDL_PIXELFORMAT_ARGB8888, &v, 4);
    return v & 0xFFFFFF;
  };
  auto montrer = [&] {
    dessiner();
    support::CaptureSortie silence;
    toile.affichage->presenter(evenements.get());
    return silence.fin();
  };
  montrer();
  EXPECT_EQ(lu(), 0x0000FFu) << "nothing said before";

  touche(SDL_SCANCODE_F12, true);
  touche(SDL_SCANCODE_F12, false);
  lire();
  const std::string ligne = montrer();
  const std::string prefixe = "Capture d'écran enregistrée : ";
  ASSERT_EQ(ligne.rfind(prefixe, 0), 0u) << ligne;
  const std::string fichier = ligne.substr(prefixe.size(), ligne.size() - prefixe.size() - 1);
  SDL_Surface* image = IMG_Load(fichier.c_str());
  ASSERT_NE(image, nullptr) << fichier;
  EXPECT_EQ(pixel(image, 320, 5), 0x0000FFu) << "not in the picture saved";
  SDL_FreeSurface(image);
  const Uint32 avis = lu();
  EXPECT_NE(avis, 0x0000FFu) << "said on the frame shown";
  EXPECT_LT(avis & 0xFF, 0x80u) << "on a dark band";

  horloge.avancer(990);
  montrer();
  EXPECT_EQ(lu(), avis) << "still said";
  horloge.avancer(10);
  montrer();
  EXPECT_EQ(lu(), 0x0000FFu) << "gone after a second";
}

TEST_F(Presentation, ImagesNettesEtEchelleEntiere) {
  // Every picture is scaled by nearest neighbour: no blur on a big window.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "nearest");
  const Image* image = toile.images->getImagePersonnage(0, 0);
  ASSERT_NE(image, nullptr);
  SDL_Texture* fond = image->texture;
  SDL_ScaleMode mode = SDL_ScaleModeBest;
  ASSERT_EQ(SDL_GetTextureScaleMode(fond, &mode), 0);
  EXPECT_EQ(mode, SDL_ScaleModeNearest);

  SDL_Renderer* r = toile.affichage->getRenderer();
  EXPECT_FALSE(SDL_RenderGetIntegerScale(r));
  SDL_SetWindowSize(fenetre(), 1000, 760);
  SDL_PumpEvents();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  if (w != 1000)
    GTEST_SKIP() << "this video driver keeps the window at " << w << " x " << h;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(r, &sx, &sy);
  EXPECT_GT(sx, 1.5f);
  toile.affichage->reglerEchelleEntiere(true);
  EXPECT_TRUE(SDL_RenderGetIntegerScale(r));
  SDL_RenderGetScale(r, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 1.0f);
  EXPECT_FLOAT_EQ(sy, 1.0f);
  SDL_SetWindowSize(fenetre(), 1300, 990);
  SDL_PumpEvents();
  SDL_RenderGetScale(r, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 2.0f);

  // A screenshot of a scaled window is still the 640 x 480 canvas, pixel for
  // pixel, at a whole scale (here 2) as at any other (1000 x 760).
  for (bool entiere : {true, false}) {
    toile.affichage->reglerEchelleEntiere(entiere);
    if (!entiere) {
      SDL_SetWindowSize(fenetre(), 1000, 760);
      SDL_PumpEvents();
    }
    dessiner();
    const std::string fichier = [&] {
      support::CaptureSortie silence;
      return toile.affichage->capturerEcran();
    }();
    SDL_Surface* image = IMG_Load(fichier.c_str());
    ASSERT_NE(image, nullptr) << fichier;
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 480);
    // At a whole scale every block is exact; at another, where a block ends
    // depends on how the renderer rounds: the edges are left out there.
    const std::vector<int> rouges = entiere ? std::vector<int>{10, 29} : std::vector<int>{12, 27};
    const std::vector<int> bleus = entiere ? std::vector<int>{9, 30} : std::vector<int>{7, 32};
    for (int v : rouges)
      EXPECT_EQ(pixel(image, v, v), 0xFF0000u) << v << (entiere ? " whole" : " any");
    for (int v : bleus)
      EXPECT_EQ(pixel(image, v, v), 0x0000FFu) << v << (entiere ? " whole" : " any");
    EXPECT_EQ(pixel(image, 639, 479), 0x0000FFu);
    SDL_FreeSurface(image);
  }
}

// Around a canvas scaled by whole factors (or on a wide screen) the bands
// are black when the frame is shown, whatever the window buffer held.
TEST_F(Presentation, LesBandesAutourDeLaToileSontNoires) {
  SDL_Renderer* r = toile.affichage->getRenderer();
  toile.affichage->reglerEchelleEntiere(true);
  SDL_SetWindowSize(fenetre(), 1300, 990);
  SDL_PumpEvents();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  if (w != 1300)
    GTEST_SKIP() << "this video driver keeps the window at " << w << " x " << h;
  auto fenetreEntiere = [&](auto faire) {
    SDL_RenderSetLogicalSize(r, 0, 0);
    faire();
    SDL_RenderSetLogicalSize(r, 640, 480);
  };
  fenetreEntiere([&] {
    SDL_SetRenderDrawColor(r, 200, 200, 200, 255); // what an old frame left
    SDL_RenderClear(r);
  });
  dessiner();
  SDL_SetRenderDrawColor(r, 1, 2, 3, 4);
  toile.affichage->presenter(evenements.get());
  Uint8 c[4] = {};
  SDL_GetRenderDrawColor(r, &c[0], &c[1], &c[2], &c[3]);
  EXPECT_EQ(c[0] + c[1] + c[2] + c[3], 1 + 2 + 3 + 4); // the drawing colour is kept
  float sx = 0, sy = 0;
  SDL_RenderGetScale(r, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 2.0f); // and the scaling of the canvas
  // Canvas 1280 x 960 in the middle: bands of 10 columns and 15 rows.
  const struct {
    int x, y;
    Uint32 attendu;
  } points[] = {{0, 0, 0}, {9, 500, 0}, {1290, 500, 0}, {650, 14, 0}, {650, 975, 0},
                {10 + 30, 15 + 30, 0xFF0000}, {10, 15, 0x0000FF}, {1289, 974, 0x0000FF}};
  fenetreEntiere([&] {
    for (const auto& p : points) {
      Uint32 v = 0;
      const SDL_Rect un{p.x, p.y, 1, 1};
      SDL_RenderReadPixels(r, &un, SDL_PIXELFORMAT_ARGB8888, &v, 4);
      EXPECT_EQ(v & 0xFFFFFF, p.attendu) << p.x << ", " << p.y;
    }
  });
}
