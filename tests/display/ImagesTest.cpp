// The image bank: numbered runs, folders, red copies, pixel access.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/Toile.h"

using essai::ecrireBmp;
using essai::ecrireBmpCle;

namespace {

using essai::BLEU;
using essai::ROUGE;
using essai::VERT;

// A drawn picture, read back at two points over a blue canvas.
void dessinerSurBleu(essai::Toile& t, const Image* image) {
  SDL_Renderer* r = t.affichage->getRenderer();
  SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
  SDL_RenderClear(r);
  SDL_Rect dest{0, 0, 0, 0};
  ASSERT_TRUE(t.affichage->dessinerTexture(image, &dest, nullptr, 0, 255, true, SDL_FLIP_NONE));
}

} // namespace

TEST(Images, ChargementSuitLesNumerosSansTrou) {
  essai::Toile t;
  // hud: 0, 1 and 3 (the gap at 2 hides 3); no background at all.
  for (int n : {0, 1, 3})
    ecrireBmp("data/hud/" + std::to_string(n) + ".bmp", 4, 4, VERT);
  // box: folders 0, 1 and 3 (folder 2 missing ends the table).
  for (int d : {0, 1, 3})
    ecrireBmp("data/box/" + std::to_string(d) + "/0.bmp", 4, 4, VERT);
  ecrireBmp("data/box/1/1.bmp", 4, 4, VERT);
  // characters: folder 0 without its file 0, folder 1 with two frames.
  ecrireBmp("data/character/0/1.bmp", 4, 4, VERT);
  ecrireBmpCle("data/character/1/0.bmp", 4, 4, 2, VERT);
  ecrireBmpCle("data/character/1/1.bmp", 4, 4, 2, VERT);

  t.demarrerAffichage();
  support::CaptureSortie capture;
  Images images(t.affichage->getRenderer(), t.affichage->getFenetre());
  const std::string sortie = capture.fin();

  EXPECT_EQ(sortie, "Chargement des images ... \n"
                    "Nombre d'image chargee pour 'data/background/0.bmp' = [Indice1]: 0\n"
                    "Nombre d'image chargee pour 'data/hud/2.bmp' = [Indice1]: 2\n"
                    "Nombre d'image chargee pour 'data/particle/0.bmp' = [Indice1]: 0\n"
                    "Nombre d'image chargee pour 'data/box/2/0.bmp' = [Indice1]: 2[indice2]0\n"
                    "Nombre d'image chargee pour 'data/secondaire/1/0.bmp' = [Indice1]: "
                    "1[indice2]0\n"
                    "Nombre d'image chargee pour 'data/weapon/1/0.bmp' = [Indice1]: 1[indice2]0\n"
                    "Nombre d'image chargee pour 'data/butin/1/0.bmp' = [Indice1]: 1[indice2]0\n"
                    "Nombre d'image chargee pour 'data/anim/1/0.bmp' = [Indice1]: 1[indice2]0\n"
                    "Nombre d'image chargee pour 'data/character/2/0.bmp' = [Indice1]: "
                    "2[indice2]0\n"
                    "Chargement d'image rouge pour personnages\n"
                    "Nombre d'image chargee pour 'data/projectile/1/0.bmp' = [Indice1]: "
                    "1[indice2]0\n"
                    "Nombre d'image chargee pour 'data/map/1/0.bmp' = [Indice1]: 1[indice2]0\n"
                    "OK\n");

  EXPECT_EQ(images.nombreHud(), 2);
  EXPECT_EQ(images.getImageHud(2), nullptr);
  EXPECT_EQ(images.getImageHud(3), nullptr);
  EXPECT_EQ(images.nombreFonds(), 0);
  EXPECT_EQ(images.getImageFond(0), nullptr);
  EXPECT_NE(images.getImageBoite(1, 1), nullptr);
  EXPECT_EQ(images.getImageBoite(2, 0), nullptr); // folder 3 never loaded
  EXPECT_EQ(images.getImageBoite(-1, 0), nullptr);
  EXPECT_EQ(images.getImageBoite(0, -1), nullptr);

  // Folder 1 is row 0: two frames, then their two red copies, then nothing.
  ASSERT_EQ(images.nombreDossiersPersonnage(), 1);
  EXPECT_EQ(images.nombreImagesPersonnage(0), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(images.getImagePersonnage(0, i), nullptr) << i;
  EXPECT_EQ(images.getImagePersonnage(0, 4), nullptr);
  EXPECT_EQ(images.getImagePersonnage(1, 0), nullptr);
}

TEST(Images, CopieRougeGardeLaCleTransparente) {
  essai::Toile t;
  // Frame 0: green left half, key right half; frame 1 one step off the key.
  ecrireBmpCle("data/character/0/0.bmp", 8, 8, 4, VERT);
  ecrireBmp("data/character/0/1.bmp", 8, 8, (CLE_R << 16) | (CLE_G << 8) | (CLE_B - 1));
  t.demarrer();
  Images* im = t.images.get();
  ASSERT_EQ(im->nombreImagesPersonnage(0), 4);

  struct Cas {
    int indice;
    Uint32 gauche, droite;
  } cas[] = {
      {0, VERT, BLEU},  // the frame itself: key transparent
      {2, ROUGE, BLEU}, // its red copy: key still transparent
      {3, ROUGE, ROUGE}, // a colour next to the key is not the key
  };
  for (const Cas& c : cas) {
    dessinerSurBleu(t, im->getImagePersonnage(0, c.indice));
    EXPECT_EQ(t.pixel(1, 1), c.gauche) << c.indice;
    EXPECT_EQ(t.pixel(6, 6), c.droite) << c.indice;
  }
}

TEST(Images, LirePixelEtEcrirePixelSelonLaTaille) {
  struct Cas {
    Uint32 format;
    int octets;
    Uint32 valeur;
  } cas[] = {
      {SDL_PIXELFORMAT_INDEX8, 1, 0xAB},
      {SDL_PIXELFORMAT_RGB565, 2, 0xBEEF},
      {SDL_PIXELFORMAT_RGB24, 3, 0x123456},
      {SDL_PIXELFORMAT_ARGB8888, 4, 0x89ABCDEF},
  };
  for (const Cas& c : cas) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 0, c.format);
    ASSERT_NE(s, nullptr) << c.octets;
    ASSERT_EQ(s->format->BytesPerPixel, c.octets);
    std::memset(s->pixels, 0, static_cast<size_t>(s->pitch * s->h));

    ecrirePixel(s, 2, 1, c.valeur);
    EXPECT_EQ(lirePixel(s, 2, 1), c.valeur) << c.octets;
    EXPECT_EQ(lirePixel(s, 1, 1), 0u) << c.octets; // the neighbours are untouched
    EXPECT_EQ(lirePixel(s, 2, 0), 0u) << c.octets;
    const Uint8* octet = static_cast<const Uint8*>(s->pixels) + s->pitch + 2 * c.octets;
    EXPECT_EQ(octet[0], c.valeur & 0xFF) << "low byte first, " << c.octets;

    // Outside the surface: reads 0, writes nothing.
    std::vector<Uint8> avant(static_cast<const Uint8*>(s->pixels),
                             static_cast<const Uint8*>(s->pixels) + s->pitch * s->h);
    for (SDL_Point p : {SDL_Point{3, 0}, SDL_Point{-1, 0}, SDL_Point{0, 2}, SDL_Point{0, -1}}) {
      ecrirePixel(s, p.x, p.y, 0xFFFFFFFF);
      EXPECT_EQ(lirePixel(s, p.x, p.y), 0u);
    }
    EXPECT_EQ(std::memcmp(avant.data(), s->pixels, avant.size()), 0) << c.octets;
    SDL_FreeSurface(s);
  }
  EXPECT_EQ(lirePixel(nullptr, 0, 0), 0u);
}

TEST(Images, PixelsPlusPetitsQuUnOctetNiLusNiEcrits) {
  // A 1- or 4-bit palette packs several pixels in a byte: reading x bytes
  // into the row ran past its end. Rows of exactly their size, so that the
  // sanitizer build sees a byte beyond them.
  struct Cas {
    Uint32 format;
    int largeur;
  } cas[] = {
      {SDL_PIXELFORMAT_INDEX1LSB, 9},
      {SDL_PIXELFORMAT_INDEX1MSB, 17},
      {SDL_PIXELFORMAT_INDEX4LSB, 5},
      {SDL_PIXELFORMAT_INDEX4MSB, 7},
  };
  for (const Cas& c : cas) {
    const int pas = (c.largeur * SDL_BITSPERPIXEL(c.format) + 7) / 8;
    std::vector<Uint8> pixels(static_cast<size_t>(pas) * 2, 0x5A);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), c.largeur, 2, 0, pas, c.format);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    for (SDL_Point p : {SDL_Point{0, 0}, SDL_Point{c.largeur - 1, 1}}) {
      ecrirePixel(s, p.x, p.y, 0xFFFFFFFF);
      EXPECT_EQ(lirePixel(s, p.x, p.y), 0u) << c.largeur;
    }
    EXPECT_EQ(pixels, std::vector<Uint8>(pixels.size(), 0x5A)) << c.largeur;
    SDL_FreeSurface(s);
  }
}

TEST(Images, LesFondsSontRelusQuandIlsReviennent) {
  essai::Toile t;
  // Six backgrounds of six colours, more than the bank keeps ready.
  const Uint32 couleurs[] = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x336699};
  for (int n = 0; n < 6; ++n)
    ecrireBmp("data/background/" + std::to_string(n) + ".bmp", 16, 16, couleurs[n]);
  t.demarrer();
  Images* im = t.images.get();
  ASSERT_EQ(im->nombreFonds(), 6);
  EXPECT_EQ(im->nombreFondsPrets(), 0) << "nothing is uploaded before it is shown";

  // Shown twice over in turn: each one draws its own colour, and no more
  // than FONDS_GARDES wait in textures.
  for (int tour = 0; tour < 2; ++tour)
    for (int n = 0; n < 6; ++n) {
      dessinerSurBleu(t, im->getImageFond(n));
      EXPECT_EQ(t.pixel(3, 3), couleurs[n]) << n;
      EXPECT_LE(im->nombreFondsPrets(), Images::FONDS_GARDES);
    }
  EXPECT_EQ(im->nombreFondsPrets(), Images::FONDS_GARDES);
  EXPECT_EQ(im->getImageFond(6), nullptr);
}
