// The desktop icon of an installed game: the window icon of the data tree
// (a BMP whose key colour is transparent), written as a 128 x 128 PNG.
//   zalor-icone data/ico/ico.bmp zalor.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "display/Images.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("Utilisation : zalor-icone ICONE.bmp ICONE.png\n");
    return 2;
  }
  SDL_Surface* bmp = SDL_LoadBMP(argv[1]);
  if (bmp == nullptr) {
    std::printf("Icône illisible : %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetColorKey(bmp, SDL_TRUE, SDL_MapRGB(bmp->format, CLE_R, CLE_G, CLE_B));
  // The key colour becomes transparent, then the pixels grow by four, crisp.
  SDL_Surface* net =
      SDL_CreateRGBSurfaceWithFormat(0, bmp->w, bmp->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* grand = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
  int etat = 1;
  if (net && grand && SDL_FillRect(net, nullptr, 0) == 0 &&
      SDL_BlitSurface(bmp, nullptr, net, nullptr) == 0) {
    SDL_SetSurfaceBlendMode(net, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(net, nullptr, grand, nullptr) == 0 && IMG_SavePNG(grand, argv[2]) == 0)
      etat = 0;
  }
  if (etat != 0)
    std::printf("Icône impossible à écrire : %s\n", SDL_GetError());
  SDL_FreeSurface(grand);
  SDL_FreeSurface(net);
  SDL_FreeSurface(bmp);
  return etat;
}
