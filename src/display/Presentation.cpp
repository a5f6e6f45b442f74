// Showing a frame, the screenshots of F12 and the scaling of the canvas.
#include "display/Affichage.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Temps.h"
#include "input/Evenements.h"

namespace {

constexpr int LARGEUR_TOILE = 640;
constexpr int HAUTEUR_TOILE = 480;
const char* const DOSSIER_CAPTURES = "captures";
constexpr Uint32 DUREE_AVIS_CAPTURE = 1000; // ms
const char* const AVIS_CAPTURE = "Capture enregistrée";

// A name not taken yet: captures/zalor-AAAAMMJJ-HHMMSS.png, then -2, -3...
std::string nomCapture() {
  const std::string base = std::string(DOSSIER_CAPTURES) + "/zalor-" + Temps::horodatage();
  std::error_code ec;
  std::string nom = base + ".png";
  for (int n = 2; std::filesystem::exists(nom, ec) && n < 1000; ++n)
    nom = base + "-" + std::to_string(n) + ".png";
  return nom;
}

// Where the canvas sits in the window (physical pixels): in the middle,
// scaled by the renderer. False when the renderer has no size.
bool placeToile(SDL_Renderer* renderer, int* w, int* h, SDL_Rect* toile) {
  if (SDL_GetRendererOutputSize(renderer, w, h) != 0 || *w <= 0 || *h <= 0)
    return false;
  float echelleX = 1, echelleY = 1;
  SDL_RenderGetScale(renderer, &echelleX, &echelleY);
  int largeur = static_cast<int>(std::lround(LARGEUR_TOILE * echelleX));
  int hauteur = static_cast<int>(std::lround(HAUTEUR_TOILE * echelleY));
  if (largeur <= 0 || hauteur <= 0 || largeur > *w || hauteur > *h) {
    largeur = *w;
    hauteur = *h;
  }
  *toile = SDL_Rect{(*w - largeur) / 2, (*h - hauteur) / 2, largeur, hauteur};
  return true;
}

// The bands around the canvas (a wide screen in full screen, whole-factor
// scaling) are never drawn by the game: they are painted black so that
// nothing left in the window's buffer shows there.
void peindreBandes(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_Rect toile{0, 0, 0, 0};
  if (!placeToile(renderer, &w, &h, &toile) || (toile.w == w && toile.h == h))
    return;
  int logiqueW = 0, logiqueH = 0;
  SDL_RenderGetLogicalSize(renderer, &logiqueW, &logiqueH);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_Rect clip{0, 0, 0, 0};
  const bool decoupe = SDL_RenderIsClipEnabled(renderer);
  if (decoupe)
    SDL_RenderGetClipRect(renderer, &clip);
  SDL_RenderSetLogicalSize(renderer, 0, 0); // window pixels for a moment
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  const SDL_Rect bandes[4] = {{0, 0, w, toile.y},
                              {0, toile.y + toile.h, w, h - toile.y - toile.h},
                              {0, toile.y, toile.x, toile.h},
                              {toile.x + toile.w, toile.y, w - toile.x - toile.w, toile.h}};
  for (const SDL_Rect& bande : bandes)
    if (bande.w > 0 && bande.h > 0)
      SDL_RenderFillRect(renderer, &bande);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  SDL_RenderSetLogicalSize(renderer, logiqueW, logiqueH);
  if (decoupe)
    SDL_RenderSetClipRect(renderer, &clip);
}

} // namespace

void Affichage::presenter(Evenements* evenements) {
  if (evenements != nullptr && evenements->prendreCapture() && !capturerEcran().empty()) {
    avisCapture = true;
    finAvisCapture = Temps::ticks() + DUREE_AVIS_CAPTURE;
  }
  // Drawn after the picture was saved, over the frame shown only.
  if (avisCapture && static_cast<Sint32>(Temps::ticks() - finAvisCapture) >= 0)
    avisCapture = false;
  if (avisCapture)
    dessinerAvisCapture();
  if (hertzEcran > 0) {
    // A minimised or hidden window waits for no screen: the game's own
    // pacing then, as without vertical sync.
    const bool visible =
        (SDL_GetWindowFlags(fenetre) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    if (visible != synchroActive) {
      if (SDL_RenderSetVSync(renderer, visible ? 1 : 0) == 0) {
        synchroActive = visible;
        Temps::reglerSynchroEcran(visible ? hertzEcran : 0);
      } else {
        hertzEcran = 0; // the driver cannot switch it: left as it is
      }
    }
  }
  peindreBandes(renderer);
  SDL_RenderPresent(renderer);
  if (fileImages)
    fileImages->apresPresentation();
}

void Affichage::dessinerAvisCapture() {
  int w = 0, h = 0;
  mesurerTexte(AVIS_CAPTURE, policePetite, &w, &h);
  // In the middle at the top, between the panels of players 1 and 2.
  voiler(SDL_Rect{320 - w / 2 - 10, 4, w + 20, h + 8}, 200);
  ecrire(AVIS_CAPTURE, SDL_Rect{320 - w / 2, 8, 0, 0}, 256, couleurs[COULEUR_BLANCHE], policePetite,
         255);
}

std::string Affichage::capturerEcran() {
  if (renderer == nullptr)
    return "";
  int w = 0, h = 0;
  SDL_Rect toile{0, 0, 0, 0};
  if (!placeToile(renderer, &w, &h, &toile))
    return "";

  SDL_Surface* fenetreEntiere =
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, LARGEUR_TOILE, HAUTEUR_TOILE, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  std::string nom;
  bool ok = fenetreEntiere != nullptr && image != nullptr;
  if (ok) {
    const SDL_Rect tout{0, 0, w, h};
    ok = SDL_RenderReadPixels(renderer, &tout, SDL_PIXELFORMAT_ARGB8888, fenetreEntiere->pixels,
                              fenetreEntiere->pitch) == 0;
  }
  if (ok) {
    // Each pixel of the canvas is read at the middle of the block the
    // renderer scaled it to: exact at any scale, whole or not.
    const Uint32* depuis = static_cast<const Uint32*>(fenetreEntiere->pixels);
    Uint32* vers = static_cast<Uint32*>(image->pixels);
    const int pasDepuis = fenetreEntiere->pitch / 4, pasVers = image->pitch / 4;
    for (int y = 0; y < HAUTEUR_TOILE; ++y) {
      const int sy = toile.y + (2 * y + 1) * toile.h / (2 * HAUTEUR_TOILE);
      for (int x = 0; x < LARGEUR_TOILE; ++x) {
        const int sx = toile.x + (2 * x + 1) * toile.w / (2 * LARGEUR_TOILE);
        vers[y * pasVers + x] = depuis[sy * pasDepuis + sx] | 0xFF000000u;
      }
    }
  }
  if (ok) {
    std::error_code ec;
    std::filesystem::create_directories(DOSSIER_CAPTURES, ec);
    nom = nomCapture();
    ok = IMG_SavePNG(image, nom.c_str()) == 0;
  }
  if (ok)
    std::printf("Capture d'écran enregistrée : %s\n", nom.c_str());
  else
    std::printf("Capture d'écran impossible : %s\n", SDL_GetError());
  std::fflush(stdout);
  if (fenetreEntiere)
    SDL_FreeSurface(fenetreEntiere);
  if (image)
    SDL_FreeSurface(image);
  return ok ? nom : "";
}

void Affichage::reglerEchelleEntiere(bool entiere) {
  if (renderer != nullptr)
    SDL_RenderSetIntegerScale(renderer, entiere ? SDL_TRUE : SDL_FALSE);
}
