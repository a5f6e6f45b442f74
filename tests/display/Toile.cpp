/*
 * Paints flat-colour surfaces, saves them as BMPs under a relative data/ tree, then builds the
 * display and image bank that tests draw with and read pixels from. The order matters: a Toile is
 * constructed first, the tree is written next, and demarrer comes last, since the bank is built
 * there. Drawing and reading share the display's renderer, so both need a started display.
 */
#include "display/Toile.h"

#include <cstdlib>
#include <filesystem>

namespace essai {

namespace {

SDL_Surface* surface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
}

// Takes ownership of the surface: it is freed here, so callers must not use it afterwards.
void enregistrer(SDL_Surface* s, const std::string& chemin) {
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  SDL_SaveBMP(s, chemin.c_str());
  SDL_FreeSurface(s);
}

Uint32 couleur(SDL_Surface* s, Uint32 rgb) {
  return SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

void ecrireBmp(const std::string& chemin, int w, int h, Uint32 rgb) {
  SDL_Surface* s = surface(w, h);
  SDL_FillRect(s, nullptr, couleur(s, rgb));
  enregistrer(s, chemin);
}

void ecrireBmpCle(const std::string& chemin, int w, int h, int gauche, Uint32 rgb) {
  SDL_Surface* s = surface(w, h);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, CLE_R, CLE_G, CLE_B));
  SDL_Rect r{0, 0, gauche, h};
  SDL_FillRect(s, &r, couleur(s, rgb));
  enregistrer(s, chemin);
}

void ecrireArbreJeu() {
  const Uint32 cle = (CLE_R << 16) | (CLE_G << 8) | CLE_B;
  for (int f = 0; f < 20; ++f)
    ecrireBmp("data/character/0/" + std::to_string(f) + ".bmp", 32, 32, VERT);
  ecrireBmp("data/map/0/0.bmp", 1, 1, cle);
  ecrireBmp("data/map/1/0.bmp", 32, 32, BLEU);
  ecrireBmp("data/map/2/0.bmp", 32, 64, ORANGE);

  struct Image {
    int n, w, h;
    Uint32 couleur;
  } hud[] = {
      {0, 16, 16, COEUR_VIDE}, {1, 16, 16, COEUR_1}, {2, 16, 16, COEUR_2},
      {3, 16, 16, COEUR_3},    {4, 16, 16, COEUR_4}, {5, 40, 6, JAUGE},
      {6, 40, 6, CADRE},       {8, 4, 4, GRIS},      {9, 4, 4, JAUNE},
      {10, 40, 6, PLEINE},     {13, 8, 8, MARQUEUR}, {14, 8, 8, MARQUEUR},
      {15, 8, 8, MARQUEUR},    {16, 8, 8, MARQUEUR}, {24, 4, 4, CURSEUR},
      {30, 4, 4, CYAN},
  };
  // Numbers missing from the table still get a file: 7 matches no entry, so hud/7.bmp stays one
  // key-coloured pixel.
  for (int n = 0; n <= 31; ++n) {
    Image im{n, 1, 1, cle};
    for (const Image& h : hud)
      if (h.n == n)
        im = h;
    ecrireBmp("data/hud/" + std::to_string(n) + ".bmp", im.w, im.h, im.couleur);
  }
  for (int n = 0; n <= 3; ++n)
    ecrireBmp("data/box/0/" + std::to_string(n) + ".bmp", 1, 1, cle);
  ecrireBmp("data/box/0/4.bmp", 4, 4, BOITE_OUI);
  ecrireBmp("data/box/0/5.bmp", 4, 4, BOITE_NON);
  ecrireBmp("data/box/0/6.bmp", 4, 4, PANNEAU);
}

Racine::Racine() {
  if (!std::getenv("ZALOR_RACINE"))
    setenv("ZALOR_RACINE", std::filesystem::current_path().c_str(), 1);
}

Toile::Toile() {
  dossier.lierDonnees("font");
  // SDL reads this variable when a renderer is created, so it must be set before the display is
  // built.
  setenv("SDL_RENDER_DRIVER", "software", 1);
}

Toile::~Toile() {
  // The bank was built on the display's renderer, so it is released while that renderer still
  // exists.
  images.reset();
  affichage.reset();
}

void Toile::demarrerAffichage() {
  support::CaptureSortie silence; // the loading lines are checked elsewhere
  affichage = std::make_unique<Affichage>();
}

void Toile::demarrer() {
  demarrerAffichage();
  {
    support::CaptureSortie silence;
    images = std::make_unique<Images>(affichage->getRenderer(), affichage->getFenetre());
  }
  effacer();
}

void Toile::effacer() {
  SDL_Renderer* r = affichage->getRenderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
}

Uint32 Toile::pixel(int x, int y) const {
  Uint32 p = 0;
  SDL_Rect r{x, y, 1, 1};
  // One ARGB pixel makes a row of 4 bytes; the mask below drops alpha so the result compares
  // directly with the 0xRRGGBB constants.
  SDL_RenderReadPixels(affichage->getRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
  return p & 0xFFFFFF;
}

} // namespace essai
