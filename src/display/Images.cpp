#include "display/Images.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/Donnees.h"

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

// The texture of a surface whose key colour is already set.
SDL_Texture* enTexture(SDL_Surface* surface, SDL_Renderer* renderer) {
  if (!surface || !renderer)
    return nullptr;
  return SDL_CreateTextureFromSurface(renderer, surface);
}

const Image* dansListe(const ListeImages& table, int i) {
  if (i < 0 || static_cast<size_t>(i) >= table.size())
    return nullptr;
  return &table[static_cast<size_t>(i)];
}

const Image* dansDossiers(const DossiersImages& table, int d, int i) {
  if (d < 0 || static_cast<size_t>(d) >= table.size())
    return nullptr;
  return dansListe(table[static_cast<size_t>(d)], i);
}

// Red silhouette of a picture: every pixel that is not the key colour turns
// pure red; the key stays transparent. The surface is kept (key set).
SDL_Surface* creerRouge(SDL_Surface* surface) {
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
  return surface;
}

// One picture as ARGB8888 with the key colour set; null on failure.
SDL_Surface* chargerSurface(const char* chemin) {
  SDL_Surface* surface =
      enArgb(tailleRaisonnable(IMG_Load(cheminDonnees(chemin).c_str()), chemin));
  if (surface)
    SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, CLE_R, CLE_G, CLE_B));
  return surface;
}

// Whether no pixel of an ARGB8888 surface is of the key colour.
bool sansCle(SDL_Surface* surface) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  const Uint32 cle = SDL_MapRGB(surface->format, CLE_R, CLE_G, CLE_B) & 0x00FFFFFFu;
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* ligne = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((ligne[x] & 0x00FFFFFFu) == cle)
        return false;
  }
  return true;
}

// Width of a sheet, and the most rows one may have (a sheet is rounded up
// to a power of two: a second sheet costs less than a doubled one).
constexpr int LARGEUR_PLANCHE = 1024;
constexpr int HAUTEUR_MAX_PLANCHE = 1024;

// Repeats the edge of the picture at (x, y, w, h) of a sheet into its
// border of one pixel, corners included.
void prolongerBords(SDL_Surface* planche, int x, int y, int w, int h) {
  auto ligne = [planche](int j) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(planche->pixels) +
                                     static_cast<size_t>(j) * static_cast<size_t>(planche->pitch));
  };
  for (int j = y; j < y + h; ++j) {
    Uint32* l = ligne(j);
    l[x - 1] = l[x];
    l[x + w] = l[x + w - 1];
  }
  const size_t octets = static_cast<size_t>(w + 2) * sizeof(Uint32);
  std::memcpy(ligne(y - 1) + x - 1, ligne(y) + x - 1, octets);
  std::memcpy(ligne(y + h) + x - 1, ligne(y + h - 1) + x - 1, octets);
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

Images::Images(SDL_Renderer* r, SDL_Window*) : renderer(r) {
  std::printf("Chargement des images ... \n");
  // The software renderer changes textures for nothing, and copies a part
  // of a large texture slower than a small texture: there, every picture
  // keeps its own.
  SDL_RendererInfo info{};
  planches = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
             std::strcmp(info.name, "software") != 0;
  chargerListe(imagesFond, "data/background/%d.bmp", &cheminsFond);
  dernierUsageFond.assign(imagesFond.size(), 0);
  chargerListe(imagesHud, "data/hud/%d.bmp");
  chargerListe(imagesParticule, "data/particle/%d.bmp");
  chargerDossiers(imagesBoite, "data/box/%d/%d.bmp");
  chargerDossiers(imagesSecondaire, "data/secondaire/%d/%d.bmp");
  chargerDossiers(imagesArme, "data/weapon/%d/%d.bmp");
  chargerDossiers(imagesButin, "data/butin/%d/%d.bmp");
  chargerDossiers(imagesAnim, "data/anim/%d/%d.bmp");
  chargerDossiers(imagesPersonnage, "data/character/%d/%d.bmp");
  chargerRouges(imagesPersonnage, "data/character/%d/%d.bmp");
  chargerDossiers(imagesProjectile, "data/projectile/%d/%d.bmp");
  chargerDossiers(imagesCarte, "data/map/%d/%d.bmp");
  placer();
  for (const ListeImages& dossier : imagesCarte)
    for (const Image& image : dossier)
      largeurCartes = std::max(largeurCartes, image.source.w);
  std::printf("OK\n");
  std::fflush(stdout);
}

// The textures live as long as the renderer, that is until the process ends.
Images::~Images() {
  for (Attente& a : attentes)
    SDL_FreeSurface(a.surface);
}

const Image* Images::getImageHud(int i) const { return dansListe(imagesHud, i); }
const Image* Images::getImageFond(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= imagesFond.size())
    return nullptr;
  const size_t k = static_cast<size_t>(i);
  dernierUsageFond[k] = ++usagesFond;
  if (imagesFond[k].texture != nullptr)
    return &imagesFond[k];
  // Read again (a file gone since start draws nothing, and is tried again
  // next time).
  SDL_Surface* surface = chargerSurface(cheminsFond[k].c_str());
  if (surface == nullptr)
    return &imagesFond[k];
  imagesFond[k].texture = enTexture(surface, renderer);
  imagesFond[k].opaque = sansCle(surface);
  SDL_FreeSurface(surface);
  if (nombreFondsPrets() > FONDS_GARDES) {
    size_t vieux = k;
    for (size_t j = 0; j < imagesFond.size(); ++j)
      if (j != k && imagesFond[j].texture != nullptr &&
          (vieux == k || dernierUsageFond[j] < dernierUsageFond[vieux]))
        vieux = j;
    SDL_DestroyTexture(imagesFond[vieux].texture);
    imagesFond[vieux].texture = nullptr;
  }
  return &imagesFond[k];
}

const Image* Images::getImageFondPrete(int i) const {
  const Image* fond = dansListe(imagesFond, i);
  return fond != nullptr && fond->texture != nullptr ? fond : nullptr;
}

int Images::nombreFondsPrets() const {
  return static_cast<int>(std::count_if(imagesFond.begin(), imagesFond.end(),
                                        [](const Image& f) { return f.texture != nullptr; }));
}
const Image* Images::getImageParticule(int i) const { return dansListe(imagesParticule, i); }
const Image* Images::getImageSecondaire(int d, int i) const {
  return dansDossiers(imagesSecondaire, d, i);
}
const Image* Images::getImageArme(int d, int i) const { return dansDossiers(imagesArme, d, i); }
const Image* Images::getImageButin(int d, int i) const { return dansDossiers(imagesButin, d, i); }
const Image* Images::getImageAnim(int d, int i) const { return dansDossiers(imagesAnim, d, i); }
const Image* Images::getImagePersonnage(int d, int i) const {
  return dansDossiers(imagesPersonnage, d, i);
}
const Image* Images::getImageBoite(int d, int i) const { return dansDossiers(imagesBoite, d, i); }
const Image* Images::getImageCarte(int d, int i) const { return dansDossiers(imagesCarte, d, i); }
const Image* Images::getImageProjectile(int d, int i) const {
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

// Without a renderer nothing can be drawn: no picture is read (every table
// stays empty, as when no file loads). With `chemins` (the backgrounds)
// every picture is read once now, so the run ends where a file fails as for
// any picture, and its pixels wait for the first time it is shown.
void Images::chargerListe(ListeImages& table, const char* motif,
                          std::vector<std::string>* chemins) {
  char chemin[TAILLE_CHEMIN];
  int charges = 0;
  for (int n = 0;; ++n) {
    std::snprintf(chemin, sizeof chemin, motif, n);
    SDL_Surface* surface = renderer ? chargerSurface(chemin) : nullptr;
    if (!surface)
      break;
    if (chemins) {
      table.push_back(Image{nullptr, {0, 0, surface->w, surface->h}});
      chemins->emplace_back(chemin);
      SDL_FreeSurface(surface);
    } else {
      table.emplace_back();
      attendre({surface, nullptr, &table, 0, table.size() - 1});
    }
    ++charges;
  }
  std::printf("Nombre d'image chargee pour '%s' = [Indice1]: %d\n", chemin, charges);
}

void Images::chargerDossiers(DossiersImages& table, const char* motif) {
  char chemin[TAILLE_CHEMIN];
  int d = 0;
  // File 0 of the next folder, already read by the test that decides
  // whether the walk goes on.
  SDL_Surface* premiere = nullptr;
  for (;;) {
    for (int n = 0;; ++n) {
      SDL_Surface* surface = nullptr;
      if (n == 0 && premiere) {
        surface = premiere;
        premiere = nullptr;
      } else {
        std::snprintf(chemin, sizeof chemin, motif, d, n);
        surface = renderer ? chargerSurface(chemin) : nullptr;
      }
      if (!surface)
        break;
      if (n == 0)
        table.emplace_back();
      table.back().emplace_back();
      attendre({surface, &table, nullptr, table.size() - 1, table.back().size() - 1});
    }
    ++d;
    std::snprintf(chemin, sizeof chemin, motif, d, 0);
    premiere = renderer ? chargerSurface(chemin) : nullptr;
    if (!premiere)
      break;
  }
  std::printf("Nombre d'image chargee pour '%s' = [Indice1]: %d[indice2]0\n", chemin, d);
}

void Images::chargerRouges(DossiersImages& table, const char* motif) {
  char chemin[TAILLE_CHEMIN];
  // A surface of the picture, read as BMP first (the red copies are made from
  // that reading), by the image loader otherwise, so the walk stops exactly
  // where the normal load stopped.
  auto lire = [&chemin, this]() -> SDL_Surface* {
    if (!renderer)
      return nullptr;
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
      SDL_Surface* rouge = creerRouge(surface);
      if (rouge && ligne >= 0 && static_cast<size_t>(ligne) < table.size()) {
        std::vector<Image>& rangee = table[static_cast<size_t>(ligne)];
        rangee.emplace_back();
        attendre({rouge, &table, nullptr, static_cast<size_t>(ligne), rangee.size() - 1});
      } else {
        SDL_FreeSurface(rouge);
      }
    }
    ++d;
    std::snprintf(chemin, sizeof chemin, motif, d, 0);
    premiere = lire();
    if (!premiere)
      break;
  }
  std::printf("Chargement d'image rouge pour personnages\n");
}

Image& Images::Attente::image() const {
  return liste ? (*liste)[i] : (*dossiers)[d][i];
}

namespace {

bool seule(const SDL_Surface* s) {
  return s->w > Images::COTE_MAX_PLANCHE || s->h > Images::COTE_MAX_PLANCHE;
}

} // namespace

void Images::attendre(const Attente& a) {
  if (planches && !seule(a.surface)) {
    attentes.push_back(a);
    return;
  }
  // A picture alone gets its texture at once, and its pixels go.
  a.image() = imageSeule(a.surface);
  SDL_FreeSurface(a.surface);
}

Image Images::imageSeule(SDL_Surface* surface) {
  SDL_Texture* texture = enTexture(surface, renderer);
  if (texture)
    textures.push_back(texture);
  return Image{texture, {0, 0, surface->w, surface->h}, sansCle(surface)};
}

void Images::placer() {
  // Tallest first, then widest: rows and their columns waste little.
  std::vector<const Attente*> restantes;
  for (const Attente& a : attentes)
    restantes.push_back(&a);
  std::stable_sort(restantes.begin(), restantes.end(), [](const Attente* a, const Attente* b) {
    if (a->surface->h != b->surface->h)
      return a->surface->h > b->surface->h;
    return a->surface->w > b->surface->w;
  });
  SDL_RendererInfo info{};
  int hauteurMax = HAUTEUR_MAX_PLANCHE;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_height > 0)
    hauteurMax = std::min(hauteurMax, info.max_texture_height);
  const int largeur =
      info.max_texture_width > 0 ? std::min(LARGEUR_PLANCHE, info.max_texture_width)
                                 : LARGEUR_PLANCHE;

  while (!restantes.empty()) {
    // One sheet: rows (shelves) as high as their first picture, split in
    // columns as wide as theirs, where lower pictures stack while they fit.
    // Each picture with its border; what does not fit waits for the next
    // sheet.
    struct Colonne {
      int x, largeur, hauteurPrise;
    };
    struct Rangee {
      int y, hauteur, largeurPrise;
      std::vector<Colonne> colonnes;
    };
    std::vector<Rangee> rangees;
    std::vector<std::pair<const Attente*, SDL_Point>> places;
    std::vector<const Attente*> suivantes;
    int hauteurPrise = 0;
    for (const Attente* a : restantes) {
      const int w = a->surface->w + 2, h = a->surface->h + 2;
      bool place = false;
      for (Rangee& r : rangees) {
        for (Colonne& c : r.colonnes)
          if (w <= c.largeur && c.hauteurPrise + h <= r.hauteur) {
            places.push_back({a, {c.x + 1, r.y + c.hauteurPrise + 1}});
            c.hauteurPrise += h;
            place = true;
            break;
          }
        if (!place && h <= r.hauteur && r.largeurPrise + w <= largeur) {
          places.push_back({a, {r.largeurPrise + 1, r.y + 1}});
          r.colonnes.push_back({r.largeurPrise, w, h});
          r.largeurPrise += w;
          place = true;
        }
        if (place)
          break;
      }
      if (!place && w <= largeur && hauteurPrise + h <= hauteurMax) {
        rangees.push_back({hauteurPrise, h, w, {{0, w, h}}});
        places.push_back({a, {1, hauteurPrise + 1}});
        hauteurPrise += h;
        place = true;
      }
      if (!place)
        suivantes.push_back(a);
    }
    if (places.empty()) // cannot happen with these sizes; never loop forever
      break;
    // A power of two each way: every edge of a picture then falls on a
    // texture coordinate a float holds exactly.
    int hauteur = 1;
    while (hauteur < hauteurPrise)
      hauteur *= 2;
    SDL_Surface* planche =
        SDL_CreateRGBSurfaceWithFormat(0, largeur, hauteur, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (planche) {
      SDL_FillRect(planche, nullptr, 0); // transparent
      for (const auto& [a, ou] : places) {
        SDL_Rect rect{ou.x, ou.y, a->surface->w, a->surface->h};
        // Copied as they are; the key colour stays out (transparent).
        SDL_SetSurfaceBlendMode(a->surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(a->surface, nullptr, planche, &rect);
      }
      if (SDL_LockSurface(planche) == 0) {
        for (const auto& [a, ou] : places)
          prolongerBords(planche, ou.x, ou.y, a->surface->w, a->surface->h);
        SDL_UnlockSurface(planche);
      }
      texture = SDL_CreateTextureFromSurface(renderer, planche);
      if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
      }
      SDL_FreeSurface(planche);
    }
    for (const auto& [a, ou] : places)
      a->image() = texture ? Image{texture, {ou.x, ou.y, a->surface->w, a->surface->h},
                                   sansCle(a->surface)}
                           : imageSeule(a->surface); // no sheet (out of memory)
    restantes = std::move(suivantes);
  }

  for (Attente& a : attentes)
    SDL_FreeSurface(a.surface);
  attentes.clear();
}
