// The play screen copies its opaque pictures without blending and leaves
// the background out under opaque cells: on both renderers, over the
// shipped world, the same pixels as a cleared canvas with every copy
// blended.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/Affichage.h"
#include "display/Images.h"
#include "display/Toile.h"
#include "support/Support.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

std::vector<Uint32> lire(SDL_Renderer* r) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  const SDL_Rect tout{0, 0, w, h};
  EXPECT_EQ(SDL_RenderReadPixels(r, &tout, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
  for (Uint32& p : pixels)
    p |= 0xFF000000u;
  return pixels;
}

size_t differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  if (a.size() != b.size())
    return a.size() + b.size();
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i)
    n += a[i] != b[i];
  return n;
}

void comparerSurLePilote(const char* pilote) {
  essai::PiloteRendu choix(pilote);
  std::unique_ptr<support::Services> services;
  {
    support::CaptureSortie silence;
    services = std::make_unique<support::Services>();
  }
  Affichage& a = *services->affichage;
  SDL_Renderer* r = a.getRenderer();
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(r, &info), 0);
  if (std::string(info.name) != pilote)
    GTEST_SKIP() << "no " << pilote << " renderer here";
  std::unique_ptr<Monde> leMonde;
  {
    support::CaptureSortie silence;
    leMonde = std::make_unique<Monde>();
    leMonde->charger();
  }
  Monde& monde = *leMonde;
  monde.joueurs.clear(); // the ground alone: cells, background, draw list
  Niveau& niveau = monde.niveau;
  // Some screens of the world, each still and in the middle of a scroll
  // (the background is then laid off square and copied whole).
  struct Cas {
    int colonne, ligne, dx, dy;
  };
  const Cas cas[] = {{0, 0, 0, 0},  {0, 1, 0, 0}, {1, 0, 0, 0},  {0, 2, 0, 0},
                     {1, 1, 0, 0},  {2, 1, 0, 0}, {1, 2, 0, 0},  {0, 1, 0, -120},
                     {1, 0, 200, 0}};
  int vues = 0;
  for (const Cas& c : cas) {
    niveau.setCarte(c.colonne, c.ligne);
    niveau.setDecalage(c.dx, c.dy);
    SCOPED_TRACE(std::string(pilote) + ", screen " + std::to_string(c.colonne) + "," +
                 std::to_string(c.ligne) + " shifted " + std::to_string(c.dx) + "," +
                 std::to_string(c.dy));
    // Stale pixels under the canvas: a copy left out must not show them.
    SDL_SetRenderDrawColor(r, 200, 30, 60, 255);
    SDL_RenderClear(r);
    a.couvrirSansMelange(true);
    a.dessinerScene(monde, services->images.get(), false);
    const std::vector<Uint32> vite = lire(r);
    a.couvrirSansMelange(false);
    a.dessinerScene(monde, services->images.get(), false);
    const std::vector<Uint32> reference = lire(r);
    a.couvrirSansMelange(true);
    EXPECT_EQ(differences(vite, reference), 0u);
    // A cell that changes (a bush cut, a block broken) shows at once: the
    // ground kept of the screen follows it.
    const int code = niveau.getCode(10, 7);
    niveau.setCase(10, 7, code == 1 ? 2 : 1, niveau.getColision(10, 7));
    a.dessinerScene(monde, services->images.get(), false);
    const std::vector<Uint32> apres = lire(r);
    a.couvrirSansMelange(false);
    a.dessinerScene(monde, services->images.get(), false);
    a.couvrirSansMelange(true);
    EXPECT_EQ(differences(apres, lire(r)), 0u) << "after a cell changed";
    EXPECT_NE(differences(apres, reference), 0u) << "the cell shows";
    ++vues;
  }
  niveau.setDecalage(0, 0);
  EXPECT_EQ(vues, static_cast<int>(sizeof cas / sizeof cas[0]));
}

} // namespace

TEST(Recouvrement, MemesPixelsSurLeRenduLogiciel) { comparerSurLePilote("software"); }
TEST(Recouvrement, MemesPixelsSurOpenGL) { comparerSurLePilote("opengl"); }
