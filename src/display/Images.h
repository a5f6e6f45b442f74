#pragma once
#include <SDL.h>

#include <string>
#include <vector>

// Transparent colour of every picture.
constexpr Uint8 CLE_R = 125, CLE_G = 25, CLE_B = 125;

// One picture: the texture it is drawn from and where it lies in it. The
// small pictures share a few large textures (sheets), so that a crowded
// frame seldom makes the renderer change textures: each change costs the
// OpenGL driver a copy of its whole drawing state (the software renderer
// keeps a texture per picture). A sheet keeps a border
// of one pixel around each picture, repeating its edge, so that a rotated
// or stretched copy samples what the picture alone would give: the same
// pixels on the software renderer; on OpenGL, where a rotated copy samples
// exactly between two texels, the neighbouring texel of the same picture
// may be taken (never one of another picture).
struct Image {
  SDL_Texture* texture = nullptr;
  SDL_Rect source{0, 0, 0, 0};
  // No pixel of the key colour: laid at full opacity, the picture hides
  // whatever lay under it.
  bool opaque = false;
};

using ListeImages = std::vector<Image>;
using DossiersImages = std::vector<std::vector<Image>>;

// Reads and writes one pixel of a surface of 1 to 4 bytes per pixel; other
// sizes (the 1- and 4-bit palettes too) read 0 and write nothing.
Uint32 lirePixel(SDL_Surface* surface, int x, int y);
void ecrirePixel(SDL_Surface* surface, int x, int y, Uint32 pixel);

// Every picture of the data tree, loaded once at start and handed out by
// number. Accessors return null for any index out of range; an image stays
// where it is for the life of the bank.
class Images {
public:
  Images(SDL_Renderer* renderer, SDL_Window* fenetre);
  ~Images();
  Images(const Images&) = delete;
  Images& operator=(const Images&) = delete;

  const Image* getImageHud(int i) const;
  const Image* getImageFond(int i) const;
  const Image* getImageParticule(int i) const;
  const Image* getImageSecondaire(int d, int i) const;
  const Image* getImageArme(int d, int i) const;
  const Image* getImageButin(int d, int i) const;
  const Image* getImageAnim(int d, int i) const;
  const Image* getImagePersonnage(int d, int i) const;
  const Image* getImageBoite(int d, int i) const;
  const Image* getImageCarte(int d, int i) const;
  const Image* getImageProjectile(int d, int i) const;

  // Counts, for tests and for the data-tree checks.
  int nombreHud() const { return static_cast<int>(imagesHud.size()); }
  int nombreFonds() const { return static_cast<int>(imagesFond.size()); }
  int nombreParticules() const { return static_cast<int>(imagesParticule.size()); }
  int nombreDossiersPersonnage() const { return static_cast<int>(imagesPersonnage.size()); }
  int nombreImagesPersonnage(int d) const;
  int nombreDossiersCarte() const { return static_cast<int>(imagesCarte.size()); }
  int nombreImagesCarte(int d) const;

  // The widest picture of a map cell, in pixels.
  int largeurMaxCarte() const { return largeurCartes; }

  // Textures the bank made (sheets and pictures of their own).
  int nombreTextures() const { return static_cast<int>(textures.size()); }

  // Pictures larger than this on a side keep a texture of their own.
  static constexpr int COTE_MAX_PLANCHE = 256;
  // Backgrounds (a whole canvas each) are read again from their file when
  // shown; this many stay ready, the least lately shown go first.
  static constexpr int FONDS_GARDES = 4;
  int nombreFondsPrets() const;
  // Background i if its texture is ready (not counted as shown), or null.
  const Image* getImageFondPrete(int i) const;

private:
  using ListeSurfaces = std::vector<SDL_Surface*>;
  using DossiersSurfaces = std::vector<ListeSurfaces>;

  void chargerListe(ListeImages& table, const char* motif,
                    std::vector<std::string>* chemins = nullptr);
  void chargerDossiers(DossiersImages& table, const char* motif);
  void chargerRouges(DossiersImages& table, const char* motif);
  struct Attente;
  // A picture read: a large one gets its texture now, a small one waits
  // for its sheet.
  void attendre(const Attente& a);
  // Puts every waiting picture into its sheet, then frees the surfaces.
  void placer();
  // A texture of its own for one picture (kept in `textures`).
  Image imageSeule(SDL_Surface* surface);

  SDL_Renderer* renderer = nullptr;
  // Whether small pictures go into sheets (not on the software renderer).
  bool planches = false;
  // Pictures read and not yet placed, with the image each one becomes
  // (the tables are complete before anything is placed).
  struct Attente {
    SDL_Surface* surface;
    DossiersImages* dossiers;
    ListeImages* liste;
    size_t d, i;
    Image& image() const;
  };
  std::vector<Attente> attentes;
  std::vector<SDL_Texture*> textures;
  int largeurCartes = 0;
  ListeImages imagesHud;
  // Backgrounds: their files, and the textures of those shown lately.
  std::vector<std::string> cheminsFond;
  mutable ListeImages imagesFond;
  mutable std::vector<long> dernierUsageFond;
  mutable long usagesFond = 0;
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
