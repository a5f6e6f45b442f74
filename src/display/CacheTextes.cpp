/*
 * Renders text lines to textures and keeps the recent ones under a bound on both count and pixels.
 * A request looks the line up by text, font and packed colour: a hit only refreshes its use stamp,
 * while a miss renders the line, drops the oldest ones until it fits, and stores it. The running
 * pixel total must change with every insertion and removal, or the bound no longer holds.
 */
#include "display/CacheTextes.h"

#include <functional>

namespace {

Uint32 rgba(SDL_Color c) {
  return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | Uint32{c.a};
}

// Counts 0 for a null texture or a failed query; the width is widened first so that the product is
// computed as a long.
long pixelsDe(SDL_Texture* t) {
  int w = 0, h = 0;
  if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0)
    return static_cast<long>(w) * h;
  return 0;
}

} // namespace

CacheTextes::~CacheTextes() { vider(); }

// Stored keys hash through this same overload, so a view and the key it matches give the same
// hash; the two must not diverge.
size_t CacheTextes::Hachage::operator()(const VueCle& c) const {
  size_t h = std::hash<std::string_view>{}(c.texte);
  const size_t autres[] = {std::hash<const void*>{}(c.police), std::hash<Uint32>{}(c.couleur)};
  for (size_t a : autres)
    h ^= a + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

SDL_Texture* CacheTextes::fabriquer(SDL_Renderer* renderer, TTF_Font* police, const char* ligne,
                                    SDL_Color couleur) {
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(police, ligne, couleur)) {
    t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
  }
  return t;
}

SDL_Texture* CacheTextes::obtenir(SDL_Renderer* renderer, TTF_Font* police,
                                  std::string_view ligne, SDL_Color couleur, bool* gardee) {
  ++usage;
  const VueCle vue{ligne, police, rgba(couleur)};
  auto trouvee = lignes.find(vue);
  if (trouvee != lignes.end()) {
    trouvee->second.dernierUsage = usage;
    if (gardee)
      *gardee = true;
    return trouvee->second.texture;
  }

  // TTF wants a terminated string: the one copy of the text, kept as the key.
  Cle cle{std::string(ligne), police, vue.couleur};
  SDL_Texture* texture = fabriquer(renderer, police, cle.texte.c_str(), couleur);
  const long taille = pixelsDe(texture);
  // Past half the budget a line is never kept: the one asked for just before
  // (its shadow) is never dropped to make room for it.
  if (!texture || taille > PIXELS_MAX / 2) {
    if (gardee)
      *gardee = false;
    return texture;
  }
  // With 1,000,000 pixels kept and 60,000 to add, the sum passes the 1,048,576 allowed, so the
  // oldest lines go until 988,576 or fewer remain.
  while (!lignes.empty() &&
         (lignes.size() >= NB_LIGNES_MAX || pixelsGardes + taille > PIXELS_MAX))
    retirerLaPlusAncienne();
  Ligne l;
  l.texture = texture;
  l.pixels = taille;
  l.dernierUsage = usage;
  lignes.emplace(std::move(cle), l);
  pixelsGardes += taille;
  if (gardee)
    *gardee = true;
  return texture;
}

bool CacheTextes::contient(std::string_view ligne, TTF_Font* police, SDL_Color couleur) const {
  return lignes.find(VueCle{ligne, police, rgba(couleur)}) != lignes.end();
}

bool CacheTextes::retirerLaPlusAncienne() {
  if (lignes.empty())
    return false;
  auto ancienne = lignes.begin();
  for (auto it = lignes.begin(); it != lignes.end(); ++it)
    if (it->second.dernierUsage < ancienne->second.dernierUsage)
      ancienne = it;
  // The texture and its pixel count are read through the iterator, so both are settled before the
  // erase invalidates it.
  SDL_DestroyTexture(ancienne->second.texture);
  pixelsGardes -= ancienne->second.pixels;
  lignes.erase(ancienne);
  return true;
}

void CacheTextes::vider() {
  // Once video has stopped, the renderer may be gone: its textures are left
  // to it.
  const bool videoActive = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  for (auto& [cle, l] : lignes) {
    if (!videoActive)
      break;
    SDL_DestroyTexture(l.texture);
  }
  lignes.clear();
  pixelsGardes = 0;
}
