#include "display/CacheTextes.h"

#include <functional>

namespace {

Uint32 rgba(SDL_Color c) {
  return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | Uint32{c.a};
}

long pixelsDe(SDL_Texture* t) {
  int w = 0, h = 0;
  if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0)
    return static_cast<long>(w) * h;
  return 0;
}

} // namespace

CacheTextes::~CacheTextes() { vider(); }

size_t CacheTextes::Hachage::operator()(const VueCle& c) const {
  size_t h = std::hash<std::string_view>{}(c.texte);
  const size_t autres[] = {std::hash<const void*>{}(c.police), std::hash<Uint32>{}(c.couleur),
                           std::hash<Uint32>{}(c.ombre)};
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

CacheTextes::Paire CacheTextes::obtenir(SDL_Renderer* renderer, TTF_Font* police,
                                        std::string_view ligne, SDL_Color couleur,
                                        SDL_Color couleurOmbre, bool* gardee) {
  ++usage;
  const VueCle vue{ligne, police, rgba(couleur), rgba(couleurOmbre)};
  auto trouvee = lignes.find(vue);
  if (trouvee != lignes.end()) {
    trouvee->second.dernierUsage = usage;
    if (gardee)
      *gardee = true;
    return trouvee->second.paire;
  }

  // TTF wants a terminated string: the one copy of the text, kept as the key.
  Cle cle{std::string(ligne), police, vue.couleur, vue.ombre};
  Paire paire;
  paire.texte = fabriquer(renderer, police, cle.texte.c_str(), couleur);
  paire.ombre = fabriquer(renderer, police, cle.texte.c_str(), couleurOmbre);
  if (!paire.texte || !paire.ombre) {
    if (gardee)
      *gardee = false;
    return paire;
  }

  const long taille = pixelsDe(paire.texte) + pixelsDe(paire.ombre);
  if (taille > PIXELS_MAX) { // a line larger than the whole budget is never kept
    if (gardee)
      *gardee = false;
    return paire;
  }
  while (!lignes.empty() &&
         (lignes.size() >= NB_LIGNES_MAX || pixelsGardes + taille > PIXELS_MAX))
    retirerLaPlusAncienne();
  Ligne l;
  l.paire = paire;
  l.pixels = taille;
  l.dernierUsage = usage;
  lignes.emplace(std::move(cle), l);
  pixelsGardes += taille;
  if (gardee)
    *gardee = true;
  return paire;
}

bool CacheTextes::contient(std::string_view ligne, TTF_Font* police, SDL_Color couleur,
                           SDL_Color couleurOmbre) const {
  return lignes.find(VueCle{ligne, police, rgba(couleur), rgba(couleurOmbre)}) != lignes.end();
}

bool CacheTextes::retirerLaPlusAncienne() {
  if (lignes.empty())
    return false;
  auto ancienne = lignes.begin();
  for (auto it = lignes.begin(); it != lignes.end(); ++it)
    if (it->second.dernierUsage < ancienne->second.dernierUsage)
      ancienne = it;
  SDL_DestroyTexture(ancienne->second.paire.texte);
  SDL_DestroyTexture(ancienne->second.paire.ombre);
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
    SDL_DestroyTexture(l.paire.texte);
    SDL_DestroyTexture(l.paire.ombre);
  }
  lignes.clear();
  pixelsGardes = 0;
}
