#include "display/Toile.h"

#include <cstdlib>
#include <filesystem>

namespace essai {

namespace {

SDL_Surface* surface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
}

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

Toile::Toile() {
  dossier.lierDonnees("font");
  setenv("SDL_RENDER_DRIVER", "software", 1);
}

Toile::~Toile() {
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
  SDL_RenderReadPixels(affichage->getRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
  return p & 0xFFFFFF;
}

} // namespace essai
