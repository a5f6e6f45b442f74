// The bench's own SDL_RenderCopy, SDL_RenderCopyEx, SDL_RenderClear, texture
// and text calls:
// the game's calls land here first, are written down while a survey runs,
// and go on to SDL's own.
#include "Releve.h"

using namespace banc;

extern "C" {

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
  // Looked up once, on the first call, and kept. RTLD_NEXT inside fonctionSdl skips this
  // executable's own definition; a plain call by name would come back here and recurse without
  // end.
  static const banc::FnCopie reelle = banc::fonctionSdl<banc::FnCopie>("SDL_RenderCopy");
  if (banc::releve.actif)
    banc::noterCopie(texture, srcrect, dstrect, false, 0, nullptr, SDL_FLIP_NONE);
  return reelle(renderer, texture, srcrect, dstrect);
}

int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                     const SDL_Rect* dstrect, const double angle, const SDL_Point* center,
                     const SDL_RendererFlip flip) {
  static const banc::FnCopieEx reelle = banc::fonctionSdl<banc::FnCopieEx>("SDL_RenderCopyEx");
  // The true marks the copy as pivotee even when angle is 0 and flip is none, so a replay of the
  // list goes through SDL_RenderCopyEx again rather than SDL_RenderCopy.
  if (banc::releve.actif)
    banc::noterCopie(texture, srcrect, dstrect, true, angle, center, flip);
  return reelle(renderer, texture, srcrect, dstrect, angle, center, flip);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static const banc::FnEffacer reelle = banc::fonctionSdl<banc::FnEffacer>("SDL_RenderClear");
  if (banc::releve.actif)
    ++banc::releve.effacements;
  return reelle(renderer);
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  static const banc::FnCreer reelle =
      banc::fonctionSdl<banc::FnCreer>("SDL_CreateTextureFromSurface");
  if (!banc::releve.actif)
    return reelle(renderer, surface);
  // Counted before the call, so a creation that fails and gives null is counted too.
  ++banc::releve.texturesCreees;
  const banc::Horloge::time_point a = banc::Horloge::now();
  SDL_Texture* t = reelle(renderer, surface);
  // Adds to the same total as TTF_RenderUTF8_Blended below: a line rendered in 300 us and made a
  // texture in 200 us adds 500.
  banc::releve.tempsTexteUs += banc::microsecondes(a, banc::Horloge::now());
  return t;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
  static const banc::FnDetruire reelle = banc::fonctionSdl<banc::FnDetruire>("SDL_DestroyTexture");
  if (!banc::releve.actif) {
    reelle(texture);
    return;
  }
  const banc::Horloge::time_point a = banc::Horloge::now();
  reelle(texture);
  banc::releve.tempsAbandonUs += banc::microsecondes(a, banc::Horloge::now());
}

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
  static const banc::FnRendreTexte reelle =
      banc::fonctionSdl<banc::FnRendreTexte>("TTF_RenderUTF8_Blended");
  if (banc::releve.sansTexte)
    return nullptr;
  if (!banc::releve.actif)
    return reelle(font, text, fg);
  const banc::Horloge::time_point a = banc::Horloge::now();
  SDL_Surface* s = reelle(font, text, fg);
  banc::releve.tempsTexteUs += banc::microsecondes(a, banc::Horloge::now());
  return s;
}

} // extern "C"
