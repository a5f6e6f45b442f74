#include "display/Images.h"

#include <SDL_image.h>

#include <cstdio>

#include "app/Donnees.h"

namespace {

constexpr size_t TAILLE_CHEMIN = 256;

// Pixels of whole bytes only: a 1- or 4-bit palette packs several pixels in
// one byte, and x bytes into such a row run past its end.
bool dansSurface(const SDL_Surface* surface, int x, int y) {
  return surface && surface->pixels && surface->format && surface->format->BitsPerPixel >= 8 &&
         x >= 0 && y >= 0 && x < surface->w && y < surface->h;
}

// The first byte of pixel (x, y), counted without int overflow.
size_t decalagePixel(const SDL_Surface* surface, int x, int y) {
  return static_cast<size_t>(y) * static_cast<size_t>(surface->pitch) +
         static_cast<size_t>(x) * surface->format->BytesPerPixel;
}

// A picture of absurd size (a damaged header: the renderer's copies overflow
// on such sizes) is treated as unreadable.
constexpr int COTE_MAX_IMAGE = 4096;

SDL_Surface* tailleRaisonnable(SDL_Surface* surface, const char* chemin) {
  if (!surface || (surface->w <= COTE_MAX_IMAGE && surface->h <= COTE_MAX_IMAGE))
    return surface;
  std::printf("Image trop grande, ignoree : %s (%d x %d)\n", chemin, surface->w, surface->h);
  SDL_FreeSurface(surface);
  return nullptr;
}

// Every picture is drawn from ARGB8888: the software renderer copies it
// several times faster than any other layout.
SDL_Surface* enArgb(SDL_Surface* surface) {
  if (!surface)
    return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
    return surface;
  SDL_Surface* convertie = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return convertie;
}

// The texture of a surface whose key colour is already set; frees the surface.
SDL_Texture* enTexture(SDL_Surface* surface, SDL_Renderer* renderer) {
  if (!surface)
    return nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture* dansListe(const ListeImages& table, int i) {
  if (i < 0 || static_cast<size_t>(i) >= table.size())
    return nullptr;
  return table[static_cast<size_t>(i)];
}

SDL_Texture* dansDossiers(const DossiersImages& table, int d, int i) {
  if (d < 0 || static_cast<size_t>(d) >= table.size())
    return nullptr;
  return dansListe(table[static_cast<size_t>(d)], i);
}

// Red silhouette of a picture: every pixel that is not the key colour turns
// pure red; the key stays transparent.
SDL_Texture* creerRouge(SDL_Surface* surface, SDL_Renderer* renderer) {
  surface = enArgb(surface);
  if (!surface)
    return nullptr;
  const Uint32 cle = SDL_MapRGB(surface->format, CLE_R, CLE_G, CLE_B);
  const Uint32 rouge = SDL_MapRGB(surface->format, 255, 0, 0);
  const Uint32 couleur = ~surface->format->Amask;
  SDL_SetColorKey(surface, SDL_TRUE, cle);
  if (SDL_LockSurface(surface) == 0) {
    for (int x = 0; x < surface->w; ++x)
      for (int y = 0; y < surface->h; ++y)
        if ((lirePixel(surface, x, y) & couleur) != (cle & couleur))
          ecrirePixel(surface, x, y, rouge);
    SDL_UnlockSurface(surface);
  }
  return enTexture(surface, renderer);
}

} // namespace

Uint32 lirePixel(SDL_Surface* surface, int x, int y) {
  if (!dansSurface(surface, x, y))
    return 0;
  const int octets = surface->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + decalagePixel(surface, x, y);
  switch (octets) {
  case 1:
    return *p;
  case 2: {
    Uint16 v;
    SDL_memcpy(&v, p, sizeof v);
    return v;
  }
  case 3:
    return static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 |
           static_cast<Uint32>(p[2]) << 16;
  case 4: {
    Uint32 v;
    SDL_memcpy(&v, p, sizeof v);
    return v;
  }
  default:
    return 0;
  }
}

void ecrirePixel(SDL_Surface* surface, int x, int y, Uint32 pixel) {
  if (!dansSurface(surface, x, y))
    return;
  const int octets = surface->format->BytesPerPixel;
  Uint8* p = static_cast<Uint8*>(surface->pixels) + decalagePixel(surface, x, y);
  switch (octets) {
  case 1:
    *p = static_cast<Uint8>(pixel);
    break;
  case 2: {
    const Uint16 v = static_cast<Uint16>(pixel);
    SDL_memcpy(p, &v, sizeof v);
    break;
  }
  case 3:
    p[0] = static_cast<Uint8>(pixel & 0xFF);
    p[1] = static_cast<Uint8>((pixel >> 8) & 0xFF);
    p[2] = static_cast<Uint8>((pixel >> 16) & 0xFF);
    break;
  case 4:
    SDL_memcpy(p, &pixel, sizeof pixel);
    break;
  default:
    break;
  }
}

SDL_Texture* chargerTexture(const char* chemin, SDL_Renderer* renderer) {
  SDL_Surface* surface =
      enArgb(tailleRaisonnable(IMG_Load(cheminDonnees(chemin).c_str()), chemin));
  if (!surface)
    return nullptr;
  SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, CLE_R, CLE_G, CLE_B));
  return enTexture(surface, renderer);
}

Images::Images(SDL_Renderer* r, SDL_Window*) : renderer(r) {
  std::printf("Chargement des images ... \n");
  chargerListe(imagesFond, "data/background/%d.bmp", renderer);
  chargerListe(imagesHud, "data/hud/%d.bmp", renderer);
  chargerListe(imagesParticule, "data/particle/%d.bmp", renderer);
  chargerDossiers(imagesBoite, "data/box/%d/%d.bmp", renderer);
  chargerDossiers(imagesSecondaire, "data/secondaire/%d/%d.bmp", renderer);
  chargerDossiers(imagesArme, "data/weapon/%d/%d.bmp", renderer);
  chargerDossiers(imagesButin, "data/butin/%d/%d.bmp", renderer);
  chargerDossiers(imagesAnim, "data/anim/%d/%d.bmp", renderer);
  chargerDossiers(imagesPersonnage, "data/character/%d/%d.bmp", renderer);
  chargerRouges(imagesPersonnage, "data/character/%d/%d.bmp", renderer);
  chargerDossiers(imagesProjectile, "data/projectile/%d/%d.bmp", renderer);
  chargerDossiers(imagesCarte, "data/map/%d/%d.bmp", renderer);
  std::printf("OK\n");
  std::fflush(stdout);
}

// The textures live as long as the renderer, that is until the process ends.
Images::~Images() {}

SDL_Texture* Images::getImageHud(int i) const { return dansListe(imagesHud, i); }
SDL_Texture* Images::getImageFond(int i) const { return dansListe(imagesFond, i); }
SDL_Texture* Images::getImageParticule(int i) const { return dansListe(imagesParticule, i); }
SDL_Texture* Images::getImageSecondaire(int d, int i) const {
  return dansDossiers(imagesSecondaire, d, i);
}
SDL_Texture* Images::getImageArme(int d, int i) const { return dansDossiers(imagesArme, d, i); }
SDL_Texture* Images::getImageButin(int d, int i) const { return dansDossiers(imagesButin, d, i); }
SDL_Texture* Images::getImageAnim(int d, int i) const { return dansDossiers(imagesAnim, d, i); }
SDL_Texture* Images::getImagePersonnage(int d, int i) const {
  return dansDossiers(imagesPersonnage, d, i);
}
SDL_Texture* Images::getImageBoite(int d, int i) const { return dansDossiers(imagesBoite, d, i); }
SDL_Texture* Images::getImageCarte(int d, int i) const { return dansDossiers(imagesCarte, d, i); }
SDL_Texture* Images::getImageProjectile(int d, int i) const {
  return dansDossiers(imagesProjectile, d, i);
}

int Images::nombreImagesPersonnage(int d) const {
  if (d < 0 || static_cast<size_t>(d) >= imagesPersonnage.size())
    return 0;
  return static_cast<int>(imagesPersonnage[static_cast<size_t>(d)].size());
}

int Images::nombreImagesCarte(int d) const {
  if (d < 0 || static_cast<size_t>(d) >= imagesCarte.size())
    return 0;
  return static_cast<int>(imagesCarte[static_cast<size_t>(d)].size());
}

void Images::chargerListe(ListeImages& table, const char* motif, SDL_Renderer* renderer) {
  char chemin[TAILLE_CHEMIN];
  int charges = 0;
  for (int n = 0;; ++n) {
    std::snprintf(chemin, sizeof chemin, motif, n);
    SDL_Texture* texture = chargerTexture(chemin, renderer);
    if (!texture)
      break;
    table.push_back(texture);
    ++charges;
  }
  std::printf("Nombre d'image chargee pour '%s' = [Indice1]: %d\n", chemin, charges);
}

void Images::chargerDossiers(DossiersImages& table, const char* motif, SDL_Renderer* renderer) {
  char chemin[TAILLE_CHEMIN];
  int d = 0;
  // File 0 of the next folder, already loaded by the test that decides
  // whether the walk goes on.
  SDL_Texture* premiere = nullptr;
  for (;;) {
    for (int n = 0;; ++n) {
      SDL_Texture* texture = nullptr;
      if (n == 0 && premiere) {
        texture = premiere;
        premiere = nullptr;
      } else {
        std::snprintf(chemin, sizeof chemin, motif, d, n);
        texture = chargerTexture(chemin, renderer);
      }
      if (!texture)
        break;
      if (n == 0)
        table.emplace_back();
      table.back().push_back(texture);
    }
    ++d;
    std::snprintf(chemin, sizeof chemin, motif, d, 0);
    premiere = chargerTexture(chemin, renderer);
    if (!premiere)
      break;
  }
  std::printf("Nombre d'image chargee pour '%s' = [Indice1]: %d[indice2]0\n", chemin, d);
}

void Images::chargerRouges(DossiersImages& table, const char* motif, SDL_Renderer* renderer) {
  char chemin[TAILLE_CHEMIN];
  // A surface of the picture, read as BMP first (the red copies are made from
  // that reading), by the image loader otherwise, so the walk stops exactly
  // where the normal load stopped.
  auto lire = [&chemin]() -> SDL_Surface* {
    const std::string fichier = cheminDonnees(chemin);
    SDL_Surface* s = SDL_LoadBMP(fichier.c_str());
    return tailleRaisonnable(s ? s : IMG_Load(fichier.c_str()), chemin);
  };
  int d = 0;
  int ligne = -1; // row of the table the current folder fills
  SDL_Surface* premiere = nullptr;
  for (;;) {
    for (int n = 0;; ++n) {
      SDL_Surface* surface = nullptr;
      if (n == 0 && premiere) {
        surface = premiere;
        premiere = nullptr;
      } else {
        std::snprintf(chemin, sizeof chemin, motif, d, n);
        surface = lire();
      }
      if (!surface)
        break;
      if (n == 0)
        ++ligne; // rows exist only for folders whose file 0 loads
      SDL_Texture* rouge = creerRouge(surface, renderer);
      if (ligne >= 0 && static_cast<size_t>(ligne) < table.size())
        table[static_cast<size_t>(ligne)].push_back(rouge);
    }
    ++d;
    std::snprintf(chemin, sizeof chemin, motif, d, 0);
    premiere = lire();
    if (!premiere)
      break;
  }
  std::printf("Chargement d'image rouge pour personnages\n");
}
