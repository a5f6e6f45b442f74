#pragma once
// The bare program: what the window, the renderer, the mixer and the
// driver cost with no game at all. A child process (this same executable
// with --nu FICHIER IMAGES) opens SDL as the game does (the same
// subsystems, window, renderer, logical size and mixer), makes a texture of
// the same size and format for every texture a surveyed play frame copies
// from, and draws that frame's copies (rotated, with their opacities and
// blending, after a clear when the frame began with one) as many times as
// the scene was drawn, handed to the driver in batches as the game does. Its peak resident memory is the
// floor the game's own memory stands on.
#include "Mesures.h"

namespace banc {

// One copy of the survey as the child reads it: the texture by its number.
struct CopieNue {
  int texture = -1; // -1: no texture
  SDL_Rect source{0, 0, 0, 0};
  SDL_Rect destination{0, 0, 0, 0};
  SDL_Point centre{0, 0};
  double angle = 0;
  int retournement = 0;
  Uint8 alpha = 255, rouge = 255, vert = 255, bleu = 255;
  int melange = SDL_BLENDMODE_BLEND;
  bool aSource = false, aDestination = false, aCentre = false, pivotee = false;
};
struct TextureNue {
  int w = 0, h = 0;
  Uint32 format = 0;
};

// Writes the survey for the child; false when the file cannot be written.
inline bool ecrireReleveNu(const std::vector<Copie>& copies, bool efface,
                           const std::string& chemin) {
  std::map<SDL_Texture*, int> numeros;
  std::vector<TextureNue> textures;
  std::vector<CopieNue> nues;
  for (const Copie& c : copies) {
    CopieNue n;
    if (c.texture) {
      auto [it, nouvelle] = numeros.emplace(c.texture, static_cast<int>(textures.size()));
      if (nouvelle) {
        TextureNue t;
        t.w = c.largeurTexture;
        t.h = c.hauteurTexture;
        t.format = c.format;
        textures.push_back(t);
      }
      n.texture = it->second;
    }
    n.source = c.source;
    n.destination = c.destination;
    n.centre = c.centre;
    n.angle = c.angle;
    n.retournement = c.retournement;
    n.alpha = c.alpha;
    n.rouge = c.rouge;
    n.vert = c.vert;
    n.bleu = c.bleu;
    n.melange = c.melange;
    n.aSource = c.aSource;
    n.aDestination = c.aDestination;
    n.aCentre = c.aCentre;
    n.pivotee = c.pivotee;
    nues.push_back(n);
  }
  FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f)
    return false;
  const size_t nt = textures.size(), nc = nues.size(), effacer = efface;
  bool ok = std::fwrite(&nt, sizeof nt, 1, f) == 1 && std::fwrite(&nc, sizeof nc, 1, f) == 1 &&
            std::fwrite(&effacer, sizeof effacer, 1, f) == 1 &&
            std::fwrite(textures.data(), sizeof(TextureNue), nt, f) == nt &&
            std::fwrite(nues.data(), sizeof(CopieNue), nc, f) == nc;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

// A texture of the size and format asked, holding a pattern with every
// opacity from clear to solid, so that blending does its whole work.
inline SDL_Texture* textureNue(SDL_Renderer* renderer, const TextureNue& t) {
  const int w = std::max(t.w, 1), h = std::max(t.h, 1);
  SDL_Texture* texture = SDL_CreateTexture(renderer, t.format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture)
    return nullptr;
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    Uint32* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels[y * (s->pitch / 4) + x] =
            (static_cast<Uint32>((x * 7 + y * 3) & 0xFF) << 24) | (static_cast<Uint32>(x) << 16) |
            (static_cast<Uint32>(y) << 8) | 0x40u;
    if (SDL_Surface* convertie = SDL_ConvertSurfaceFormat(s, t.format, 0)) {
      SDL_UpdateTexture(texture, nullptr, convertie->pixels, convertie->pitch);
      SDL_FreeSurface(convertie);
    }
    SDL_FreeSurface(s);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// The child. Prints its peak memory in MB once every frame is drawn.
inline int dessinerNu(const char* chemin, long images) {
  std::vector<TextureNue> textures;
  std::vector<CopieNue> copies;
  size_t effacer = 1;
  {
    FILE* f = std::fopen(chemin, "rb");
    if (!f)
      return 1;
    size_t nt = 0, nc = 0;
    bool ok = std::fread(&nt, sizeof nt, 1, f) == 1 && std::fread(&nc, sizeof nc, 1, f) == 1 &&
              std::fread(&effacer, sizeof effacer, 1, f) == 1 && nt < 100000 && nc < 1000000;
    if (ok) {
      textures.resize(nt);
      copies.resize(nc);
      ok = std::fread(textures.data(), sizeof(TextureNue), nt, f) == nt &&
           std::fread(copies.data(), sizeof(CopieNue), nc, f) == nc;
    }
    std::fclose(f);
    if (!ok)
      return 1;
  }
  // SDL as the game opens it (Affichage, then Son).
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER |
               SDL_INIT_TIMER) != 0)
    return 1;
  SDL_Window* fenetre = SDL_CreateWindow(
      "ZALOR", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
      SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  SDL_Renderer* renderer = fenetre ? SDL_CreateRenderer(fenetre, -1, 0) : nullptr;
  if (!renderer)
    return 1;
  SDL_RenderSetLogicalSize(renderer, 640, 480);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    return 1;
  Mix_AllocateChannels(256);

  std::vector<SDL_Texture*> faites;
  for (const TextureNue& t : textures)
    faites.push_back(textureNue(renderer, t));
  FileImages file(renderer);
  for (long k = 0; k < images; ++k) {
    if (effacer) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    for (const CopieNue& c : copies) {
      if (c.texture < 0 || static_cast<size_t>(c.texture) >= faites.size() ||
          !faites[static_cast<size_t>(c.texture)])
        continue;
      SDL_Texture* t = faites[static_cast<size_t>(c.texture)];
      const bool teinte = c.rouge != 255 || c.vert != 255 || c.bleu != 255;
      if (c.alpha != 255)
        SDL_SetTextureAlphaMod(t, c.alpha);
      if (teinte)
        SDL_SetTextureColorMod(t, c.rouge, c.vert, c.bleu);
      if (c.melange != SDL_BLENDMODE_BLEND)
        SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(c.melange));
      const SDL_Rect* src = c.aSource ? &c.source : nullptr;
      const SDL_Rect* dst = c.aDestination ? &c.destination : nullptr;
      if (c.pivotee)
        SDL_RenderCopyEx(renderer, t, src, dst, c.angle, c.aCentre ? &c.centre : nullptr,
                         static_cast<SDL_RendererFlip>(c.retournement));
      else
        SDL_RenderCopy(renderer, t, src, dst);
      if (c.alpha != 255)
        SDL_SetTextureAlphaMod(t, 255);
      if (teinte)
        SDL_SetTextureColorMod(t, 255, 255, 255);
      if (c.melange != SDL_BLENDMODE_BLEND)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      file.apresCopie();
    }
    SDL_RenderPresent(renderer);
    file.apresPresentation();
  }
  std::printf("%.3f\n", memoire("VmHWM:"));
  std::fflush(stdout);
  _exit(0); // as the SDL child: the window and the driver go with the process
}

} // namespace banc
