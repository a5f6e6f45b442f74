#include "display/Images.h"

Uint32 lirePixel(SDL_Surface*, int, int) { return 0; }
void ecrirePixel(SDL_Surface*, int, int, Uint32) {}
SDL_Texture* chargerTexture(const char*, SDL_Renderer*) { return nullptr; }

Images::Images(SDL_Renderer* r, SDL_Window*) : renderer(r) {}
Images::~Images() {}
SDL_Texture* Images::getImageHud(int) const { return nullptr; }
SDL_Texture* Images::getImageFond(int) const { return nullptr; }
SDL_Texture* Images::getImageParticule(int) const { return nullptr; }
SDL_Texture* Images::getImageSecondaire(int, int) const { return nullptr; }
SDL_Texture* Images::getImageArme(int, int) const { return nullptr; }
SDL_Texture* Images::getImageButin(int, int) const { return nullptr; }
SDL_Texture* Images::getImageAnim(int, int) const { return nullptr; }
SDL_Texture* Images::getImagePersonnage(int, int) const { return nullptr; }
SDL_Texture* Images::getImageBoite(int, int) const { return nullptr; }
SDL_Texture* Images::getImageCarte(int, int) const { return nullptr; }
SDL_Texture* Images::getImageProjectile(int, int) const { return nullptr; }
int Images::nombreImagesPersonnage(int) const { return 0; }
int Images::nombreImagesCarte(int) const { return 0; }
void Images::chargerListe(ListeImages&, const char*, SDL_Renderer*) {}
void Images::chargerDossiers(DossiersImages&, const char*, SDL_Renderer*) {}
void Images::chargerRouges(DossiersImages&, const char*, SDL_Renderer*) {}
