// The desktop icons of an installed game: the window icon of the data tree
// (a BMP whose key colour is transparent), written as a square PNG of the
// size asked (128 unless told).
//   zalor-icone data/ico/ico.bmp zalor.png [TAILLE]
// The pixels grow by the largest whole factor that fits, so they stay
// crisp; a size that is no multiple of the picture leaves a transparent
// border around it (48 from 32: the picture as it is, centred).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

#include "display/Images.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::printf("Utilisation : zalor-icone ICONE.bmp ICONE.png [TAILLE]\n");
    return 2;
  }
  const int taille = argc == 4 ? std::atoi(argv[3]) : 128;
  if (taille < 1 || taille > 1024) {
    std::printf("Taille d'icône invalide : %s\n", argv[3]);
    return 2;
  }
  SDL_Surface* bmp = SDL_LoadBMP(argv[1]);
  if (bmp == nullptr) {
    std::printf("Icône illisible : %s\n", SDL_GetError());
    return 1;
  }
  const int facteur = taille / (bmp->w > bmp->h ? bmp->w : bmp->h);
  if (facteur < 1) {
    std::printf("Icône de %d x %d plus grande que %d\n", bmp->w, bmp->h, taille);
    SDL_FreeSurface(bmp);
    return 2;
  }
  SDL_SetColorKey(bmp, SDL_TRUE, SDL_MapRGB(bmp->format, CLE_R, CLE_G, CLE_B));
  SDL_Surface* net =
      SDL_CreateRGBSurfaceWithFormat(0, bmp->w, bmp->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* grand =
      SDL_CreateRGBSurfaceWithFormat(0, taille, taille, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect place{(taille - bmp->w * facteur) / 2, (taille - bmp->h * facteur) / 2,
                 bmp->w * facteur, bmp->h * facteur};
  int etat = 1;
  if (net && grand && SDL_FillRect(net, nullptr, 0) == 0 && SDL_FillRect(grand, nullptr, 0) == 0 &&
      SDL_BlitSurface(bmp, nullptr, net, nullptr) == 0) {
    SDL_SetSurfaceBlendMode(net, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(net, nullptr, grand, &place) == 0 && IMG_SavePNG(grand, argv[2]) == 0)
      etat = 0;
  }
  if (etat != 0)
    std::printf("Icône impossible à écrire : %s\n", SDL_GetError());
  SDL_FreeSurface(grand);
  SDL_FreeSurface(net);
  SDL_FreeSurface(bmp);
  return etat;
}
