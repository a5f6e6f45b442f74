#include "display/Affichage.h"

SDL_Color creerCouleur(Uint8 r, Uint8 g, Uint8 b, Uint8 a) { return SDL_Color{r, g, b, a}; }

bool Affichage::dessinerTexture(SDL_Texture*, SDL_Rect*, const SDL_Point*, int, int, bool,
                                SDL_RendererFlip) {
  return false;
}
void Affichage::ecrire(const std::string&, SDL_Rect, int, SDL_Color, TTF_Font*, int) {}
void Affichage::ecrireNombre(int, int, int, int, int, int, SDL_Color, TTF_Font*, int) {}
void Affichage::ecrireCentre(const std::string&, int, int, int, int, SDL_Color, TTF_Font*, int) {}
std::vector<std::string> Affichage::couperLignes(const std::string&, int) { return {}; }
void Affichage::mesurerTexte(const std::string&, TTF_Font*, int* w, int* h) const {
  if (w) *w = 0;
  if (h) *h = 0;
}
void Affichage::lancerFondu(int, int) {}
void Affichage::arreterFondu() {}
bool Affichage::dessinerFondu(Images*) { return false; }
SDL_Color Affichage::getCouleur(int) const { return SDL_Color{0, 0, 0, 255}; }
