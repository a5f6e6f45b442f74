#pragma once
// The survey of the texture copies, shared by the bench and its detours of
// SDL's copy calls (Releve.cpp).
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <numbers>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <unordered_set>
#include <vector>
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "display/Affichage.h"
#include "display/FileImages.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace banc {

using Horloge = std::chrono::steady_clock;

inline double microsecondes(Horloge::time_point a, Horloge::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}
inline double millisecondes(Horloge::time_point a, Horloge::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// ---------------------------------------------------------------------------
// Survey of the texture copies. The bench defines SDL_RenderCopy and
// SDL_RenderCopyEx itself (below, outside this namespace): the game's calls,
// linked into this executable, land there first and go on to SDL's own.
// While a survey runs, every copy is written down with what it costs: the
// texture, its size and format, the destination, the angle, the opacity.
// Outside a survey the detour is one test and one indirect call, paid alike
// by the scene and by the floor.

struct Copie {
  SDL_Texture* texture = nullptr;
  int largeurTexture = 0, hauteurTexture = 0;
  Uint32 format = 0;
  SDL_Rect source{0, 0, 0, 0};
  bool aSource = false;
  SDL_Rect destination{0, 0, 0, 0};
  bool aDestination = false;
  bool pivotee = false; // drawn with SDL_RenderCopyEx
  double angle = 0;
  SDL_Point centre{0, 0};
  bool aCentre = false;
  SDL_RendererFlip retournement = SDL_FLIP_NONE;
  Uint8 alpha = 255;
  Uint8 rouge = 255, vert = 255, bleu = 255; // the texture's colour modulation
  SDL_BlendMode melange = SDL_BLENDMODE_BLEND; // the texture's, at the copy
};

struct Releve {
  bool actif = false;
  std::vector<Copie> copies;
  long texturesCreees = 0; // SDL_CreateTextureFromSurface calls while active
  long effacements = 0;    // SDL_RenderClear calls while active
  // Time spent rendering text lines and making their textures, and time
  // spent dropping them again (on the OpenGL renderer, dropping a texture
  // that is still to be drawn first waits for all the drawing queued so far).
  double tempsTexteUs = 0;
  double tempsAbandonUs = 0;
  // --sans-texte: text lines render to nothing (a diagnostic run telling
  // what the frame costs without its text).
  bool sansTexte = false;
};
inline Releve releve;

inline void noterCopie(SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst, bool pivotee,
                double angle, const SDL_Point* centre, SDL_RendererFlip flip) {
  Copie c;
  c.texture = t;
  if (t) {
    SDL_QueryTexture(t, &c.format, nullptr, &c.largeurTexture, &c.hauteurTexture);
    SDL_GetTextureAlphaMod(t, &c.alpha);
    SDL_GetTextureColorMod(t, &c.rouge, &c.vert, &c.bleu);
    SDL_GetTextureBlendMode(t, &c.melange);
  }
  if (src) {
    c.source = *src;
    c.aSource = true;
  }
  if (dst) {
    c.destination = *dst;
    c.aDestination = true;
  }
  c.pivotee = pivotee;
  c.angle = angle;
  if (centre) {
    c.centre = *centre;
    c.aCentre = true;
  }
  c.retournement = flip;
  releve.copies.push_back(c);
}

using FnCopie = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
using FnCopieEx = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double,
                          const SDL_Point*, SDL_RendererFlip);
using FnEffacer = int (*)(SDL_Renderer*);
using FnCreer = SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*);
using FnDetruire = void (*)(SDL_Texture*);
using FnRendreTexte = SDL_Surface* (*)(TTF_Font*, const char*, SDL_Color);

template <typename F> inline F fonctionSdl(const char* nom) {
  void* f = dlsym(RTLD_NEXT, nom);
  if (!f) {
    std::fprintf(stderr, "zalor-bench: %s introuvable dans SDL\n", nom);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

} // namespace banc
