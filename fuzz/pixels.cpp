// Pixel reading and writing of the image bank (lirePixel, ecrirePixel) on
// surfaces of every pixel format SDL makes, of odd sizes and pitches, at
// coordinates taken from the input, inside and outside the picture. The
// pixels of the surfaces made here sit in buffers of exactly their size, so
// that a byte read or written beyond them is caught.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/Images.h"
#include "Commun.h"

namespace {

const Uint32 FORMATS[] = {
    SDL_PIXELFORMAT_INDEX1LSB,   SDL_PIXELFORMAT_INDEX1MSB,   SDL_PIXELFORMAT_INDEX4LSB,
    SDL_PIXELFORMAT_INDEX4MSB,   SDL_PIXELFORMAT_INDEX8,      SDL_PIXELFORMAT_RGB332,
    SDL_PIXELFORMAT_RGB444,      SDL_PIXELFORMAT_BGR444,      SDL_PIXELFORMAT_RGB555,
    SDL_PIXELFORMAT_BGR555,      SDL_PIXELFORMAT_ARGB4444,    SDL_PIXELFORMAT_RGBA4444,
    SDL_PIXELFORMAT_ABGR4444,    SDL_PIXELFORMAT_BGRA4444,    SDL_PIXELFORMAT_ARGB1555,
    SDL_PIXELFORMAT_RGBA5551,    SDL_PIXELFORMAT_ABGR1555,    SDL_PIXELFORMAT_BGRA5551,
    SDL_PIXELFORMAT_RGB565,      SDL_PIXELFORMAT_BGR565,      SDL_PIXELFORMAT_RGB24,
    SDL_PIXELFORMAT_BGR24,       SDL_PIXELFORMAT_RGB888,      SDL_PIXELFORMAT_RGBX8888,
    SDL_PIXELFORMAT_BGR888,      SDL_PIXELFORMAT_BGRX8888,    SDL_PIXELFORMAT_ARGB8888,
    SDL_PIXELFORMAT_RGBA8888,    SDL_PIXELFORMAT_ABGR8888,    SDL_PIXELFORMAT_BGRA8888,
    SDL_PIXELFORMAT_ARGB2101010, SDL_PIXELFORMAT_YV12,        SDL_PIXELFORMAT_YUY2,
};
constexpr size_t NB_FORMATS = sizeof FORMATS / sizeof FORMATS[0];

// The bytes of one row of w pixels, as SDL counts them at the least: whole
// bytes per pixel (32-bit RGBX has 24 bits of colour in 4 bytes), or bits
// packed into bytes for the palettes under 8 bits.
size_t ligneMinimale(Uint32 format, int w) {
  if (SDL_BITSPERPIXEL(format) >= 8)
    return static_cast<size_t>(w) * SDL_BYTESPERPIXEL(format);
  return (static_cast<size_t>(w) * SDL_BITSPERPIXEL(format) + 7) / 8;
}

struct Toile {
  SDL_Surface* surface = nullptr;
  std::vector<Uint8> copie; // the pixels before an operation
  void* tampon = nullptr;   // our own pixels, or null when SDL made them
  size_t taille = 0;

  ~Toile() {
    SDL_FreeSurface(surface);
    std::free(tampon);
  }
  Uint8* octets() const {
    return surface && surface->pixels ? static_cast<Uint8*>(surface->pixels) : nullptr;
  }
  void garder() {
    copie.assign(octets(), octets() + (octets() ? taille : 0));
  }
  bool inchangee() const {
    return !octets() || taille == 0 || std::memcmp(copie.data(), octets(), taille) == 0;
  }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Octets in(donnees, taille);
  const Uint32 format = FORMATS[in.u8() % NB_FORMATS];
  const int w = in.u8() % 41;
  const int h = in.u8() % 41;
  const int mode = in.u8() % 4;

  Toile t;
  if (mode == 0) {
    // SDL's own pixels and pitch, as IMG_Load and SDL_ConvertSurface make them.
    t.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format);
    if (t.surface)
      t.taille = static_cast<size_t>(t.surface->pitch) * static_cast<size_t>(h);
  } else {
    // Pixels of our own: the tightest rows, rows with a few spare bytes, or
    // a pitch of 0 (every row is the first one).
    const size_t minimale = ligneMinimale(format, w);
    const size_t pas = mode == 1 ? minimale : mode == 2 ? minimale + in.u8() % 8 : 0;
    t.taille = pas == 0 ? minimale : pas * static_cast<size_t>(h);
    t.tampon = std::malloc(t.taille == 0 ? 1 : t.taille);
    std::memset(t.tampon, 0xA5, t.taille);
    t.surface = SDL_CreateRGBSurfaceWithFormatFrom(t.tampon, w, h, 0, static_cast<int>(pas),
                                                   format);
  }
  if (!t.surface)
    return 0; // a format or a size SDL refuses

  const int octets = t.surface->format->BytesPerPixel;
  const bool entiers = t.surface->format->BitsPerPixel >= 8; // whole bytes
  const Uint32 masque = octets >= 4 ? 0xFFFFFFFFu : (1u << (8 * octets)) - 1u;

  for (int n = 0; n < 64 && !in.fini(); ++n) {
    const Uint8 operation = in.u8();
    int x = 0, y = 0;
    if (operation & 0x80) { // anywhere an int reaches
      x = in.i32();
      y = in.i32();
    } else { // around the picture
      x = static_cast<Sint8>(in.u8());
      y = static_cast<Sint8>(in.u8());
    }
    const Uint32 valeur = in.u32();
    const bool dedans = x >= 0 && y >= 0 && x < w && y < h;

    if (operation & 1) {
      t.garder();
      ecrirePixel(t.surface, x, y, valeur);
      if (!dedans || !entiers)
        fuzz::verifier(t.inchangee(), "ecriture hors de l'image");
      const Uint32 lu = lirePixel(t.surface, x, y);
      if (dedans && entiers)
        fuzz::verifier(lu == (valeur & masque), "le pixel ecrit ne se relit pas");
      else
        fuzz::verifier(lu == 0, "lecture hors de l'image");
    } else {
      const Uint32 lu = lirePixel(t.surface, x, y);
      fuzz::verifier((lu & ~masque) == 0, "pixel plus large que son format");
      if (!dedans || !entiers)
        fuzz::verifier(lu == 0, "lecture hors de l'image");
    }
  }
  return 0;
}
