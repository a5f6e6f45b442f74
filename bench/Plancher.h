#pragma once
#include "Mesures.h"

namespace banc {

// ---------------------------------------------------------------------------
// The floor: the surveyed copies replayed on the same renderer with nothing
// of the game around them. Pictures of the bank are the bank's own textures;
// a text line's texture (made and dropped within its frame by the game) is
// stood in for by a lasting texture of the same size and format holding
// anti-aliased glyphs, which is what a perfect text cache would draw.

class Plancher {
public:
  Plancher(SDL_Renderer* r, const std::unordered_set<SDL_Texture*>* b, TTF_Font* p)
      : renderer(r), banque(b), police(p), file(r) {}
  ~Plancher() {
    for (auto& [cle, t] : doublures)
      SDL_DestroyTexture(t);
  }
  Plancher(const Plancher&) = delete;
  Plancher& operator=(const Plancher&) = delete;

  // Takes a survey (whether its frame began with a clear); textures of its
  // text lines get their stand-ins now.
  void prendre(const std::vector<Copie>& copies, bool efface) {
    liste = copies;
    effacer = efface;
    for (Copie& c : liste) {
      if (!c.texture || banque->count(c.texture))
        continue;
      c.texture = doublure(c.largeurTexture, c.hauteurTexture, c.format);
    }
  }

  // One bare frame: clear (when the scene did), the copies, present, handed
  // to the driver in batches as the game does.
  void image() {
    if (effacer) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    }
    for (const Copie& c : liste) {
      if (!c.texture)
        continue;
      if (c.alpha != 255)
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
      if (c.melange != SDL_BLENDMODE_BLEND)
        SDL_SetTextureBlendMode(c.texture, c.melange);
      const SDL_Rect* src = c.aSource ? &c.source : nullptr;
      const SDL_Rect* dst = c.aDestination ? &c.destination : nullptr;
      if (c.pivotee)
        SDL_RenderCopyEx(renderer, c.texture, src, dst, c.angle, c.aCentre ? &c.centre : nullptr,
                         c.retournement);
      else
        SDL_RenderCopy(renderer, c.texture, src, dst);
      if (c.alpha != 255)
        SDL_SetTextureAlphaMod(c.texture, 255);
      if (c.melange != SDL_BLENDMODE_BLEND)
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      file.apresCopie();
    }
    SDL_RenderPresent(renderer);
    file.apresPresentation();
  }

private:
  SDL_Texture* doublure(int w, int h, Uint32 format) {
    const auto cle = std::make_tuple(w, h, format);
    auto it = doublures.find(cle);
    if (it != doublures.end())
      return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (s) {
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
      if (police) {
        if (SDL_Surface* glyphes =
                TTF_RenderUTF8_Blended(police, "0123456789", SDL_Color{255, 255, 255, 255})) {
          SDL_SetSurfaceBlendMode(glyphes, SDL_BLENDMODE_NONE);
          SDL_BlitScaled(glyphes, nullptr, s, nullptr);
          SDL_FreeSurface(glyphes);
        }
      }
      t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
      if (t) {
        SDL_Surface* convertie = SDL_ConvertSurfaceFormat(s, format, 0);
        if (convertie) {
          SDL_UpdateTexture(t, nullptr, convertie->pixels, convertie->pitch);
          SDL_FreeSurface(convertie);
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      }
      SDL_FreeSurface(s);
    }
    doublures[cle] = t;
    return t;
  }

  SDL_Renderer* renderer;
  const std::unordered_set<SDL_Texture*>* banque;
  TTF_Font* police;
  FileImages file;
  std::vector<Copie> liste;
  bool effacer = true;
  std::map<std::tuple<int, int, Uint32>, SDL_Texture*> doublures;
};

} // namespace banc
