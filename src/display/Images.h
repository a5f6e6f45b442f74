#pragma once
#include <SDL.h>

#include <string>
#include <vector>

// Transparent colour of every picture.
constexpr Uint8 CLE_R = 125, CLE_G = 25, CLE_B = 125;

using ListeImages = std::vector<SDL_Texture*>;
using DossiersImages = std::vector<std::vector<SDL_Texture*>>;

// Reads and writes one pixel of a surface of 1 to 4 bytes per pixel; other
// sizes (the 1- and 4-bit palettes too) read 0 and write nothing.
Uint32 lirePixel(SDL_Surface* surface, int x, int y);
void ecrirePixel(SDL_Surface* surface, int x, int y, Uint32 pixel);

// Loads one picture with the key colour transparent; null on failure.
SDL_Texture* chargerTexture(const char* chemin, SDL_Renderer* renderer);

// Every picture of the data tree, loaded once at start and handed out by
// number. Accessors return null for any index out of range.
class Images {
public:
  Images(SDL_Renderer* renderer, SDL_Window* fenetre);
  ~Images();
  Images(const Images&) = delete;
  Images& operator=(const Images&) = delete;

  SDL_Texture* getImageHud(int i) const;
  SDL_Texture* getImageFond(int i) const;
  SDL_Texture* getImageParticule(int i) const;
  SDL_Texture* getImageSecondaire(int d, int i) const;
  SDL_Texture* getImageArme(int d, int i) const;
  SDL_Texture* getImageButin(int d, int i) const;
  SDL_Texture* getImageAnim(int d, int i) const;
  SDL_Texture* getImagePersonnage(int d, int i) const;
  SDL_Texture* getImageBoite(int d, int i) const;
  SDL_Texture* getImageCarte(int d, int i) const;
  SDL_Texture* getImageProjectile(int d, int i) const;

  // Counts, for tests and for the data-tree checks.
  int nombreHud() const { return static_cast<int>(imagesHud.size()); }
  int nombreFonds() const { return static_cast<int>(imagesFond.size()); }
  int nombreParticules() const { return static_cast<int>(imagesParticule.size()); }
  int nombreDossiersPersonnage() const { return static_cast<int>(imagesPersonnage.size()); }
  int nombreImagesPersonnage(int d) const;
  int nombreDossiersCarte() const { return static_cast<int>(imagesCarte.size()); }
  int nombreImagesCarte(int d) const;

  static void chargerListe(ListeImages& table, const char* motif, SDL_Renderer* renderer);
  static void chargerDossiers(DossiersImages& table, const char* motif, SDL_Renderer* renderer);
  static void chargerRouges(DossiersImages& table, const char* motif, SDL_Renderer* renderer);

private:
  SDL_Renderer* renderer = nullptr;
  ListeImages imagesHud;
  ListeImages imagesFond;
  ListeImages imagesParticule;
  DossiersImages imagesSecondaire;
  DossiersImages imagesArme;
  DossiersImages imagesButin;
  DossiersImages imagesAnim;
  DossiersImages imagesPersonnage;
  DossiersImages imagesBoite;
  DossiersImages imagesCarte;
  DossiersImages imagesProjectile;
};
