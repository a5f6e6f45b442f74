// The frame queue: fences on OpenGL, nothing at all elsewhere.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display/FileImages.h"
#include "display/Toile.h"

namespace {

// A null renderer makes SDL_GetRendererInfo fail, so it gives "" here; the name is tested too,
// since a std::string can't be built from a null pointer.
std::string nomRendu(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr)
    return "";
  return info.name;
}

// Reads back one pixel, hence a pitch of 4 bytes. The mask drops alpha, so results compare with
// plain 0xRRGGBB values; p stays 0, black, if the read fails.
Uint32 lire(SDL_Renderer* r, int x, int y) {
  Uint32 p = 0;
  const SDL_Rect ou{x, y, 1, 1};
  SDL_RenderReadPixels(r, &ou, SDL_PIXELFORMAT_ARGB8888, &p, 4);
  return p & 0xFFFFFF;
}

} // namespace

TEST(FileImages, SurOpenGLChaqueImageSuitLaPrecedenteSansBloquer) {
  essai::Toile t;
  essai::PiloteRendu choix("opengl"); // after the canvas fixture, which pins software
  t.demarrerAffichage();
  SDL_Renderer* r = t.affichage->getRenderer();
  const std::string nom = nomRendu(r);
  if (nom != "opengl" && nom != "opengles2")
    GTEST_SKIP() << "renderer " << nom << ", no OpenGL here";

  FileImages file(r);
  ASSERT_TRUE(file.active());
  // Each frame its own background and a square that moves; every other one
  // is read back, the others go to the driver unread.
  for (int tour = 0; tour < 8; ++tour) {
    // At most 20 * 7 = 140, so both this and 255 - fond fit a byte.
    const Uint8 fond = static_cast<Uint8>(20 * tour);
    SDL_SetRenderDrawColor(r, fond, 0, 255 - fond, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 0, 255, fond, 255);
    const SDL_Rect carre{40 * tour, 100, 30, 30};
    SDL_RenderFillRect(r, &carre);
    if (tour % 2 == 1) {
      // On turn 3, fond is 60: the square covers x 120 to 149, is read at x 135 and gives
      // 0x00FF3C, over a background of 0x3C00C3. The last square ends at x 309, well short of the
      // point at x 600.
      EXPECT_EQ(lire(r, carre.x + 15, 115), 0x00FF00u | fond) << tour;
      EXPECT_EQ(lire(r, 600, 400), (Uint32{fond} << 16) | (255u - fond)) << tour;
    }
    SDL_RenderPresent(r);
    file.apresPresentation();
  }
  EXPECT_TRUE(file.active()); // every wait was answered: fences still set
}

TEST(FileImages, SansOpenGLRienNEstFait) {
  essai::Toile t;
  t.demarrerAffichage(); // software renderer on the window
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* surSurface = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(surSurface, nullptr) << SDL_GetError();

  const struct {
    const char* nom;
    SDL_Renderer* renderer;
  } cas[] = {
      {"no renderer", nullptr},
      {"window", t.affichage->getRenderer()},
      {"surface", surSurface},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.renderer) {
      EXPECT_EQ(nomRendu(c.renderer), "software");
      SDL_SetRenderDrawColor(c.renderer, 10, 20, 30, 255);
      SDL_RenderClear(c.renderer);
      SDL_RenderPresent(c.renderer);
    }
    // Taken before the queue exists, so that the comparison below covers its constructor as well
    // as its calls.
    const SDL_GLContext contexte = SDL_GL_GetCurrentContext();
    FileImages file(c.renderer);
    EXPECT_FALSE(file.active());
    for (int tour = 0; tour < 3; ++tour)
      file.apresPresentation();
    EXPECT_FALSE(file.active());
    EXPECT_EQ(SDL_GL_GetCurrentContext(), contexte);
    if (c.renderer) {
      EXPECT_EQ(lire(c.renderer, 1, 1), 0x0A141Eu);
    }
  }
  // Read straight from the surface's memory, without the mask of lire, so the opaque alpha 0xFF is
  // part of the value.
  EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0], 0xFF0A141Eu);

  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(surSurface);
  SDL_FreeSurface(surface);
}
