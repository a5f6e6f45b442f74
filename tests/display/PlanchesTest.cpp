// Sheets of the image bank: a picture drawn from its sheet gives the pixels
// it gave from a texture of its own, and the small pictures share few
// textures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "display/Toile.h"

namespace {

constexpr int LARGEUR = 640, HAUTEUR = 480;
constexpr Uint8 FOND_R = 30, FOND_G = 60, FOND_B = 90; // blue below 0x80: no texel

// Every opaque pixel of the test pictures names itself: red is x (low
// byte), green is y, blue is 0x80 + 16 x picture number + x / 256. So the
// pictures are gradients, all different, and a drawn pixel tells which
// texel of which picture it was sampled from. The top row and left column
// are opaque; the right column and the lower right corner are the key
// colour (a transparent edge and region).
bool estCle(int w, int h, int x, int y) { return x == w - 1 || (x >= w * 2 / 3 && y >= h / 2); }

struct Texel {
  bool opaque;
  int numero, x, y;
};

Texel texel(Uint32 argb) {
  const int r = static_cast<int>((argb >> 16) & 0xFF), g = static_cast<int>((argb >> 8) & 0xFF),
            b = static_cast<int>(argb & 0xFF);
  if (b < 0x80)
    return {false, 0, 0, 0};
  return {true, (b - 0x80) >> 4, r + 256 * (b & 0xF), g};
}

void ecrireMotif(const std::string& chemin, int numero, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ecrirePixel(s, x, y,
                  estCle(w, h, x, y)
                      ? SDL_MapRGB(s->format, CLE_R, CLE_G, CLE_B)
                      : SDL_MapRGB(s->format, static_cast<Uint8>(x & 0xFF), static_cast<Uint8>(y),
                                   static_cast<Uint8>(0x80 + 16 * numero + x / 256)));
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  ASSERT_EQ(SDL_SaveBMP(s, chemin.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

struct Motif {
  const char* chemin;
  int w, h;
  const Image* (*prendre)(const Images&);
};

// Four small pictures, side by side in one sheet, and one too wide for any.
const Motif motifs[] = {
    {"data/character/0/0.bmp", 7, 5,
     [](const Images& i) { return i.getImagePersonnage(0, 0); }},
    {"data/character/0/1.bmp", 32, 32,
     [](const Images& i) { return i.getImagePersonnage(0, 1); }},
    {"data/map/0/0.bmp", 40, 75, [](const Images& i) { return i.getImageCarte(0, 0); }},
    {"data/map/0/1.bmp", 13, 21, [](const Images& i) { return i.getImageCarte(0, 1); }},
    {"data/hud/0.bmp", 300, 20, [](const Images& i) { return i.getImageHud(0); }},
};

void ecrireMotifs() {
  int numero = 0;
  for (const Motif& m : motifs)
    ecrireMotif(m.chemin, numero++, m.w, m.h);
}

// The texture of one file as pictures were made before sheets.
SDL_Texture* textureSeule(SDL_Renderer* r, const char* chemin) {
  SDL_Surface* lue = SDL_LoadBMP(chemin);
  if (!lue)
    return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(lue, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(lue);
  if (!s)
    return nullptr;
  SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, CLE_R, CLE_G, CLE_B));
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

struct Trace {
  const char* nom;
  int echelle, angle;
  bool centre;
  SDL_RendererFlip retournement;
  int alpha;
};

const Trace traces[] = {
    {"copie", 1, 0, false, SDL_FLIP_NONE, 255},
    {"etiree", 2, 0, false, SDL_FLIP_NONE, 255},
    {"rotation 30", 1, 30, false, SDL_FLIP_NONE, 255},
    {"rotation 45 autour d'un point", 1, 45, true, SDL_FLIP_NONE, 255},
    {"rotation 90", 1, 90, false, SDL_FLIP_NONE, 255},
    {"rotation 200 autour d'un point", 1, 200, true, SDL_FLIP_NONE, 255},
    {"rotation 30 etiree", 2, 30, false, SDL_FLIP_NONE, 255},
    {"miroir horizontal", 1, 0, false, SDL_FLIP_HORIZONTAL, 255},
    {"miroir vertical", 1, 0, false, SDL_FLIP_VERTICAL, 255},
    {"miroir horizontal et rotation 45", 1, 45, false, SDL_FLIP_HORIZONTAL, 255},
    {"alpha 100", 1, 0, false, SDL_FLIP_NONE, 100},
    {"alpha 100 etiree", 2, 0, false, SDL_FLIP_NONE, 100},
};

// The whole canvas after one drawing over a solid background.
template <typename Dessin> std::vector<Uint32> toile(SDL_Renderer* r, Dessin dessiner) {
  SDL_SetRenderDrawColor(r, FOND_R, FOND_G, FOND_B, 255);
  SDL_RenderClear(r);
  dessiner();
  std::vector<Uint32> pixels(static_cast<size_t>(LARGEUR) * HAUTEUR);
  const SDL_Rect tout{0, 0, LARGEUR, HAUTEUR};
  if (SDL_RenderReadPixels(r, &tout, SDL_PIXELFORMAT_ARGB8888, pixels.data(), LARGEUR * 4) != 0)
    ADD_FAILURE() << SDL_GetError();
  return pixels;
}

// A point of a rotated copy that falls exactly between two texels is given
// either of them by OpenGL's nearest sampling, after the rounding of its
// texture coordinates, which are fractions of the sheet and not of the
// picture. So there, and there only, a pixel may come from the texel next to
// the one the lone texture gave, of the same picture (the sheet's border
// keeps every other picture out); when one of the two is transparent, the
// other is a texel next to the key colour.
bool voisinsAuPlusPres(const Motif& m, Uint32 planche, Uint32 seule) {
  const Texel a = texel(planche), b = texel(seule);
  auto voisins = [](int x1, int y1, int x2, int y2) {
    return std::max(std::abs(x1 - x2), std::abs(y1 - y2)) <= 1;
  };
  if (a.opaque && b.opaque)
    return a.numero == b.numero && voisins(a.x, a.y, b.x, b.y);
  const Texel& t = a.opaque ? a : b;
  for (int y = t.y - 1; y <= t.y + 1; ++y)
    for (int x = t.x - 1; x <= t.x + 1; ++x)
      if (x >= 0 && y >= 0 && x < m.w && y < m.h && estCle(m.w, m.h, x, y))
        return true;
  return false;
}

// "" when the canvases agree (or differ by ties alone, when allowed); the
// first other difference otherwise.
std::string comparer(const Motif& m, const std::vector<Uint32>& planche,
                     const std::vector<Uint32>& seule, bool egalites) {
  int differents = 0, ecartMax = 0;
  std::ostringstream premier;
  for (size_t k = 0; k < planche.size(); ++k) {
    if (planche[k] == seule[k] || (egalites && voisinsAuPlusPres(m, planche[k], seule[k])))
      continue;
    if (differents++ == 0)
      premier << "first at (" << k % LARGEUR << ", " << k / LARGEUR << "): sheet 0x" << std::hex
              << (planche[k] & 0xFFFFFF) << ", alone 0x" << (seule[k] & 0xFFFFFF) << std::dec;
    for (int decalage : {0, 8, 16}) {
      const int a = static_cast<int>((planche[k] >> decalage) & 0xFF),
                b = static_cast<int>((seule[k] >> decalage) & 0xFF);
      ecartMax = std::max(ecartMax, std::abs(a - b));
    }
  }
  if (differents == 0)
    return "";
  return std::to_string(differents) + " pixels differ (channel gap up to " +
         std::to_string(ecartMax) + "), " + premier.str();
}

bool estOpenGL(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr)
    return false;
  const std::string nom = info.name;
  return nom == "opengl" || nom == "opengles2";
}

// Every picture, every drawing: bank and lone texture give the same canvas.
void comparerSurLePilote(const char* pilote) {
  essai::Toile t;
  ecrireMotifs();
  essai::PiloteRendu choix(pilote); // after the canvas fixture, which pins software
  t.demarrer();
  SDL_Renderer* r = t.affichage->getRenderer();
  const bool gl = estOpenGL(r);
  if (gl != (std::string(pilote) != "software"))
    GTEST_SKIP() << "no " << pilote << " renderer here";

  for (const Motif& m : motifs) {
    const Image* image = m.prendre(*t.images);
    ASSERT_NE(image, nullptr) << m.chemin;
    SDL_Texture* seule = textureSeule(r, m.chemin);
    ASSERT_NE(seule, nullptr) << m.chemin << ": " << SDL_GetError();
    for (const Trace& c : traces) {
      const int w = m.w * c.echelle, h = m.h * c.echelle;
      const SDL_Point pivot{w / 3, h / 4};
      const SDL_Point* centre = c.centre ? &pivot : nullptr;
      const SDL_Rect place{(LARGEUR - w) / 2, (HAUTEUR - h) / 2, w, h};
      auto dessin = [&](auto source) {
        return toile(r, [&] {
          SDL_Rect dest = place;
          EXPECT_TRUE(t.affichage->dessinerTexture(source, &dest, centre, c.angle, c.alpha, false,
                                                   c.retournement));
        });
      };
      const bool egalites = gl && c.angle != 0 && c.alpha == 255;
      EXPECT_EQ(comparer(m, dessin(image), dessin(seule), egalites), "")
          << pilote << ", " << m.chemin << " (" << m.w << " x " << m.h << "), " << c.nom;
    }
    SDL_DestroyTexture(seule);
  }
}

} // namespace

TEST(Planches, MemesPixelsQuUneTextureSeuleSurLeRenduLogiciel) {
  comparerSurLePilote("software");
}

TEST(Planches, MemesPixelsQuUneTextureSeuleSurOpenGL) { comparerSurLePilote("opengl"); }

TEST(Planches, SurLeRenduLogicielChaqueImageGardeSaTexture) {
  essai::Toile t; // software renderer
  ecrireMotifs();
  t.demarrer();
  EXPECT_EQ(t.images->nombreTextures(), 7);
  const Image* image = t.images->getImagePersonnage(0, 1);
  ASSERT_NE(image, nullptr);
  const SDL_Rect entiere{0, 0, 32, 32};
  EXPECT_TRUE(SDL_RectEquals(&image->source, &entiere));
}

TEST(Planches, LesPetitesImagesPartagentPeuDeTextures) {
  essai::Toile t;
  ecrireMotifs();
  essai::PiloteRendu choix("opengl");
  t.demarrer();
  if (!estOpenGL(t.affichage->getRenderer()))
    GTEST_SKIP() << "sheets are made for OpenGL only, and there is none here";
  const Images& images = *t.images;

  // The five pictures and the red copies of the two character frames.
  constexpr int nombreImages = 7;
  ASSERT_EQ(images.nombreImagesPersonnage(0), 4);
  EXPECT_LT(images.nombreTextures(), nombreImages);
  EXPECT_EQ(images.nombreTextures(), 2); // one sheet, one picture alone

  std::vector<const Image*> petites;
  for (const Motif& m : motifs)
    if (m.w <= Images::COTE_MAX_PLANCHE && m.h <= Images::COTE_MAX_PLANCHE)
      petites.push_back(m.prendre(images));
  for (int i : {2, 3})
    petites.push_back(images.getImagePersonnage(0, i));

  SDL_Texture* planche = petites.front()->texture;
  ASSERT_NE(planche, nullptr);
  int largeur = 0, hauteur = 0;
  SDL_QueryTexture(planche, nullptr, nullptr, &largeur, &hauteur);
  for (size_t a = 0; a < petites.size(); ++a) {
    const SDL_Rect& s = petites[a]->source;
    EXPECT_EQ(petites[a]->texture, planche) << a;
    // Inside the sheet with its border, and no border over another picture.
    EXPECT_TRUE(s.x >= 1 && s.y >= 1 && s.x + s.w + 1 <= largeur && s.y + s.h + 1 <= hauteur)
        << a;
    const SDL_Rect bordee{s.x - 1, s.y - 1, s.w + 2, s.h + 2};
    for (size_t b = a + 1; b < petites.size(); ++b)
      EXPECT_FALSE(SDL_HasIntersection(&bordee, &petites[b]->source)) << a << " / " << b;
  }

  const Image* large = images.getImageHud(0);
  ASSERT_NE(large, nullptr);
  ASSERT_GT(large->source.w, Images::COTE_MAX_PLANCHE);
  EXPECT_NE(large->texture, planche);
  const SDL_Rect entiere{0, 0, 300, 20};
  EXPECT_TRUE(SDL_RectEquals(&large->source, &entiere));
  SDL_QueryTexture(large->texture, nullptr, nullptr, &largeur, &hauteur);
  EXPECT_EQ(largeur, 300);
  EXPECT_EQ(hauteur, 20);
}
