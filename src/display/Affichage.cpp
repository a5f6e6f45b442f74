#include "display/Affichage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Donnees.h"
#include "base/Temps.h"
#include "display/Images.h"

namespace {

const char* const CHEMIN_POLICE = "data/font/0.ttf";
const char* const CHEMIN_ICONE = "data/ico/ico.bmp";

TTF_Font* ouvrirPolice(int taille, bool soulignee) {
  TTF_Font* police = TTF_OpenFont(cheminDonnees(CHEMIN_POLICE).c_str(), taille);
  if (police && soulignee)
    TTF_SetFontStyle(police, TTF_STYLE_UNDERLINE);
  return police;
}

void fermerPolice(TTF_Font*& police) {
  if (police)
    TTF_CloseFont(police);
  police = nullptr;
}

} // namespace

Affichage::Affichage() {
  std::printf("Chargement de l'affichage ... ");
  std::fflush(stdout);
  pret = true;

  // Mesa's software rasteriser (llvmpipe) starts a drawing thread per core
  // and keeps them all in step for each batch: the more threads, the more
  // processor time for the same picture. Two draw the bench's crowded frame
  // in about 5 ms of its 16 ms (four in about 4, one in 10): well inside the
  // budget, for less processor time than more threads. Read when the driver
  // starts, so set before the window; a value the user set stays.
  setenv("LP_NUM_THREADS", "2", 0);
  // Pads must keep talking to the game even when the window has no focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The canvas is scaled to the window: keep the pixels crisp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER |
               SDL_INIT_TIMER) != 0) {
    std::printf("SDL Error : %s\n", SDL_GetError());
    pret = false;
  }

  fenetre = SDL_CreateWindow("ZALOR", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE |
                                 SDL_WINDOW_MAXIMIZED);
  if (!fenetre) {
    std::printf("SDL Error : %s\n", SDL_GetError());
    pret = false;
  }

  // Vertical sync where the driver offers it: a picture waits for the
  // screen instead of tearing. Without a screen (the offscreen driver)
  // there is nothing to wait for.
  const char* pilote = SDL_GetCurrentVideoDriver();
  const bool ecran = pilote != nullptr && std::strcmp(pilote, "offscreen") != 0 &&
                     std::strcmp(pilote, "dummy") != 0;
  renderer = SDL_CreateRenderer(fenetre, -1, ecran ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) {
    std::printf("SDL Error : %s\n", SDL_GetError());
    pret = false;
  }

  if (TTF_Init() == -1) {
    std::printf("TTF_Init: %s", SDL_GetError());
    pret = false;
  } else {
    ttfDemarre = true;
  }

  // Only renderers made from now on; a driver chosen in the environment
  // still wins over this.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");

  if (renderer) {
    SDL_RendererInfo info{};
    melangeExact = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                   std::strcmp(info.name, "software") != 0;
    // The frame pacing keeps in step with the screen (60 Hz when it does
    // not say).
    SDL_DisplayMode mode{};
    const int hertz = SDL_GetWindowDisplayMode(fenetre, &mode) == 0 ? mode.refresh_rate : 0;
    if ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0) {
      hertzEcran = hertz > 0 ? hertz : 60;
      synchroActive = true;
    }
    Temps::reglerSynchroEcran(hertzEcran);
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    fileImages = std::make_unique<FileImages>(renderer);
  }

  if (ttfDemarre) {
    policeNormale = ouvrirPolice(15, false);
    policePetite = ouvrirPolice(12, false);
    policePetiteSoulignee = ouvrirPolice(12, true);
    policeMini = ouvrirPolice(8, false);
    policeMiniSoulignee = ouvrirPolice(8, true);
    policeTitre = ouvrirPolice(35, false);
    policeTitreBis = ouvrirPolice(35, false);
  }

  if (renderer)
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  couleurs[COULEUR_NOIRE] = creerCouleur(0, 0, 0, 255);
  couleurs[COULEUR_OMBRE] = creerCouleur(0, 0, 0, 255);
  couleurs[COULEUR_BLANCHE] = creerCouleur(255, 255, 255, 255);
  couleurs[COULEUR_ROUGE] = creerCouleur(255, 0, 0, 255);
  couleurs[COULEUR_JAUNE] = creerCouleur(255, 243, 0, 255);
  couleurs[COULEUR_MAGENTA] = creerCouleur(CLE_R, CLE_G, CLE_B, 255);

  if (fenetre) {
    SDL_Surface* icone =
        SDL_LoadBMP_RW(SDL_RWFromFile(cheminDonnees(CHEMIN_ICONE).c_str(), "rb"), 1);
    if (icone) {
      SDL_SetColorKey(icone, SDL_TRUE, SDL_MapRGB(icone->format, CLE_R, CLE_G, CLE_B));
      SDL_SetWindowIcon(fenetre, icone);
      SDL_FreeSurface(icone);
    }
  }

  fonduActif = false;

  std::printf("OK\n");
  std::fflush(stdout);
}

Affichage::~Affichage() {
  std::printf("Destruction de l'affichage...");
  fermerPolice(policeNormale);
  fermerPolice(policeTitre);
  fermerPolice(policePetite);
  fermerPolice(policePetiteSoulignee);
  fermerPolice(policeTitreBis);
  fermerPolice(policeMini);
  fermerPolice(policeMiniSoulignee);
  if (ttfDemarre)
    TTF_Quit();
  ttfDemarre = false;
  std::printf(" OK\n");
  std::fflush(stdout);
  // The window and the renderer (with every texture made on it) end with the
  // process.
}
