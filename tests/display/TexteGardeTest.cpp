// Text lines kept from frame to frame: the same pixels as lines made afresh
// for every drawing, with a cache that stays within its bounds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Affichage.h"
#include "display/CacheTextes.h"
#include "support/Support.h"

namespace {

class TexteGarde : public testing::Test {
protected:
  void SetUp() override {
    support::CaptureSortie silence;
    services = std::make_unique<support::Services>(true);
  }
  void TearDown() override {
    support::CaptureSortie silence;
    services.reset();
  }
  Affichage& a() { return *services->affichage; }

  // A grey canvas, so that the shadows show as well as the text.
  void effacer() {
    SDL_Renderer* r = a().getRenderer();
    SDL_SetRenderDrawColor(r, 90, 110, 130, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  }
  std::vector<Uint32> lire() {
    SDL_Renderer* r = a().getRenderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    const SDL_Rect tout{0, 0, w, h};
    EXPECT_EQ(SDL_RenderReadPixels(r, &tout, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
    return pixels;
  }
  static size_t differences(const std::vector<Uint32>& x, const std::vector<Uint32>& y) {
    if (x.size() != y.size())
      return x.size() + y.size();
    size_t n = 0;
    for (size_t i = 0; i < x.size(); ++i)
      n += x[i] != y[i];
    return n;
  }
  static size_t allumes(const std::vector<Uint32>& x, const std::vector<Uint32>& fond) {
    return differences(x, fond);
  }

  std::unique_ptr<support::Services> services;
};

struct Cas {
  const char* texte;
  int longueurMax;
  int police; // 0 normal, 1 small, 2 small underlined, 3 mini, 4 title
  SDL_Color couleur;
  int alpha;
};

TTF_Font* police(const Affichage& a, int n) {
  switch (n) {
  case 1:
    return a.getPolicePetite();
  case 2:
    return a.getPolicePetiteSoulignee();
  case 3:
    return a.getPoliceMini();
  case 4:
    return a.getPoliceTitre();
  default:
    return a.getPoliceNormale();
  }
}

const Cas CAS[] = {
    {"17", 256, 1, {255, 0, 0, 255}, 255},
    {"17", 256, 1, {255, 0, 0, 255}, 120}, // the same line at another opacity
    {"17", 256, 1, {255, 243, 0, 255}, 35},
    {"Chargement ...", 256, 0, {255, 255, 255, 255}, 255},
    {"ZALOR", 256, 4, {125, 25, 125, 255}, 200},
    {"Recommencer", 256, 2, {255, 255, 255, 255}, 255},
    {"BOUTON-3", 256, 3, {255, 243, 0, 255}, 255},
    {"Épée légère, cœur", 256, 0, {255, 255, 255, 255}, 90},
    // Cut texts: several lines, a newline inside the window, an empty line.
    {"aaa bbb ccc ddd", 4, 0, {255, 255, 255, 255}, 255},
    {"Le marchand\nvous salue bien bas", 12, 1, {255, 0, 0, 255}, 180},
    {"ab\n\ncd", 3, 0, {255, 255, 255, 255}, 255},
    // Odd opacities: only the low byte counts, the shadow takes half.
    {"300", 256, 0, {255, 255, 255, 255}, 300},
    {"1", 256, 0, {255, 255, 255, 255}, 1},
    {"0", 256, 0, {255, 255, 255, 255}, 0},
    {"", 256, 0, {255, 255, 255, 255}, 255},
};

// Every case of the table drawn at its own place, in one frame.
void toutEcrire(Affichage& a) {
  int y = 4;
  for (const Cas& c : CAS) {
    a.ecrire(c.texte, SDL_Rect{8 + (y % 3) * 5, y, 0, 0}, c.longueurMax, c.couleur,
             police(a, c.police), c.alpha);
    y += 28;
  }
}

TEST_F(TexteGarde, ChaqueLigneGardeeDonneLesMemesPixels) {
  effacer();
  const std::vector<Uint32> fond = lire();
  int n = 0;
  for (const Cas& c : CAS) {
    SCOPED_TRACE(std::string("\"") + c.texte + "\" alpha " + std::to_string(c.alpha));
    const SDL_Rect ou{20 + n % 7, 30 + 11 * n, 0, 0};
    TTF_Font* f = police(a(), c.police);
    ++n;
    a().garderTextes(false);
    effacer();
    a().ecrire(c.texte, ou, c.longueurMax, c.couleur, f, c.alpha);
    const std::vector<Uint32> afresh = lire();
    EXPECT_EQ(a().getCacheTextes().nombre(), 0u);

    a().garderTextes(true);
    for (int fois = 0; fois < 3; ++fois) { // made, then taken from the cache
      effacer();
      a().ecrire(c.texte, ou, c.longueurMax, c.couleur, f, c.alpha);
      EXPECT_EQ(differences(lire(), afresh), 0u) << "drawing " << fois;
    }
    if (c.texte[0] != '\0' && c.alpha % 256 > 1) {
      EXPECT_GT(allumes(afresh, fond), 0u) << "the case draws something";
    }
  }
}

TEST_F(TexteGarde, UneImageEntiereGardeeEstIdentique) {
  a().garderTextes(false);
  effacer();
  toutEcrire(a());
  const std::vector<Uint32> afresh = lire();

  a().garderTextes(true);
  effacer();
  toutEcrire(a());
  const size_t gardees = a().getCacheTextes().nombre();
  EXPECT_EQ(differences(lire(), afresh), 0u);
  effacer();
  toutEcrire(a());
  EXPECT_EQ(differences(lire(), afresh), 0u);
  // "17" in red twice, the empty lines never: nothing new the second time.
  const SDL_Color blanc{255, 255, 255, 255};
  EXPECT_EQ(a().getCacheTextes().nombre(), gardees);
  EXPECT_TRUE(a().getCacheTextes().contient("17", a().getPolicePetite(),
                                            SDL_Color{255, 0, 0, 255}));
  for (const std::string& ligne : Affichage::couperLignes("aaa bbb ccc ddd", 4))
    EXPECT_TRUE(a().getCacheTextes().contient(ligne, a().getPoliceNormale(), blanc)) << '"' << ligne << '"';
  EXPECT_FALSE(a().getCacheTextes().contient("", a().getPoliceNormale(), blanc));
}

TEST_F(TexteGarde, LeCacheResteBorneEtGardeLesLignesServies) {
  const CacheTextes& cache = a().getCacheTextes();
  const SDL_Color blanc{255, 255, 255, 255};
  TTF_Font* petite = a().getPolicePetite();
  // A line shown every frame among a stream of numbers that never come back.
  for (int k = 0; k < 3 * static_cast<int>(CacheTextes::NB_LIGNES_MAX); ++k) {
    a().ecrire("Pièces", SDL_Rect{4, 4, 0, 0}, 256, blanc, petite, 255);
    a().ecrireNombre(k, SDL_Rect{40, 40, 0, 0}, 256, blanc, petite, 255);
    ASSERT_LE(cache.nombre(), CacheTextes::NB_LIGNES_MAX);
  }
  EXPECT_EQ(cache.nombre(), CacheTextes::NB_LIGNES_MAX);
  EXPECT_TRUE(cache.contient("Pièces", petite, blanc));
  EXPECT_TRUE(cache.contient(std::to_string(3 * CacheTextes::NB_LIGNES_MAX - 1), petite, blanc));
  EXPECT_FALSE(cache.contient("0", petite, blanc)) << "the oldest number went first";
  // The same text in another font is another line; in another colour too,
  // its shadow being the white line.
  EXPECT_FALSE(cache.contient("Pièces", a().getPoliceNormale(), blanc));
  a().ecrire("Pièces", SDL_Rect{4, 4, 0, 0}, 256, SDL_Color{255, 0, 0, 255}, petite, 255);
  EXPECT_TRUE(cache.contient("Pièces", petite, SDL_Color{255, 0, 0, 255}));
  EXPECT_TRUE(cache.contient("Pièces", petite, blanc));

  // Long lines in the title font: the pixel budget holds too.
  for (int k = 0; k < 200; ++k) {
    a().ecrire("Ligne de titre assez longue " + std::to_string(k), SDL_Rect{0, 100, 0, 0}, 256,
               blanc, a().getPoliceTitre(), 255);
    ASSERT_LE(cache.pixels(), CacheTextes::PIXELS_MAX);
  }
  EXPECT_GT(cache.pixels(), CacheTextes::PIXELS_MAX / 2);
  // A line larger than the whole budget is drawn and dropped, the others stay.
  const std::string enorme(500, 'M');
  int w = 0, h = 0;
  a().mesurerTexte(enorme, a().getPoliceTitre(), &w, &h);
  ASSERT_GT(2L * w * h, CacheTextes::PIXELS_MAX);
  const size_t avant = cache.nombre();
  a().ecrire(enorme, SDL_Rect{0, 200, 0, 0}, 1000, blanc, a().getPoliceTitre(), 255);
  EXPECT_EQ(cache.nombre(), avant);
  EXPECT_FALSE(cache.contient(enorme, a().getPoliceTitre(), blanc));

  a().garderTextes(false);
  EXPECT_EQ(cache.nombre(), 0u);
  EXPECT_EQ(cache.pixels(), 0);
}

} // namespace
