#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// The textures of the text lines drawn lately, so that a line shown frame
// after frame (a coin count, a floating number, a menu entry) is rendered
// and uploaded once instead of every frame. A line is known by its text, its
// font and its colour. Its shadow is the line in white, tinted: a white text
// (most of them) is one texture for the text and its shadow.
//
// Bounded: past NB_LIGNES_MAX lines, or past PIXELS_MAX pixels of textures,
// the line unused for the longest time is dropped first; a line of more than
// half the pixels is never kept (a text and its shadow always fit).
class CacheTextes {
public:
  static constexpr size_t NB_LIGNES_MAX = 256;
  static constexpr long PIXELS_MAX = 1L << 20;

  CacheTextes() = default;
  ~CacheTextes();
  CacheTextes(const CacheTextes&) = delete;
  CacheTextes& operator=(const CacheTextes&) = delete;

  // The texture of `ligne` (not empty) in `police` and `couleur`, made on
  // `renderer` when missing; null when it cannot be made. `gardee` tells
  // whether it belongs to the cache (false for a line too large to keep: the
  // caller then destroys it). A line asked for stays while the next one is
  // made.
  SDL_Texture* obtenir(SDL_Renderer* renderer, TTF_Font* police, std::string_view ligne,
                       SDL_Color couleur, bool* gardee);

  // Renders one line as a texture, the way every text of the game is made.
  static SDL_Texture* fabriquer(SDL_Renderer* renderer, TTF_Font* police, const char* ligne,
                                SDL_Color couleur);

  // Drops every texture kept.
  void vider();

  // Whether this line is kept (the lookup does not count as a use).
  bool contient(std::string_view ligne, TTF_Font* police, SDL_Color couleur) const;
  size_t nombre() const { return lignes.size(); }
  long pixels() const { return pixelsGardes; }

private:
  struct Cle {
    std::string texte;
    TTF_Font* police = nullptr;
    Uint32 couleur = 0;
  };
  struct VueCle {
    std::string_view texte;
    TTF_Font* police = nullptr;
    Uint32 couleur = 0;
  };
  // Lookups take a view of the line: no copy of the text for a line that is
  // already kept.
  struct Hachage {
    using is_transparent = void;
    size_t operator()(const VueCle& c) const;
    size_t operator()(const Cle& c) const {
      return (*this)(VueCle{c.texte, c.police, c.couleur});
    }
  };
  struct Egalite {
    using is_transparent = void;
    static bool memes(const VueCle& a, const VueCle& b) {
      return a.police == b.police && a.couleur == b.couleur && a.texte == b.texte;
    }
    static VueCle vue(const Cle& c) { return VueCle{c.texte, c.police, c.couleur}; }
    bool operator()(const Cle& a, const Cle& b) const { return memes(vue(a), vue(b)); }
    bool operator()(const VueCle& a, const Cle& b) const { return memes(a, vue(b)); }
    bool operator()(const Cle& a, const VueCle& b) const { return memes(vue(a), b); }
  };
  struct Ligne {
    SDL_Texture* texture = nullptr;
    long pixels = 0;
    unsigned long long dernierUsage = 0;
  };

  // Drops the line unused for the longest time; false when none is left.
  bool retirerLaPlusAncienne();

  std::unordered_map<Cle, Ligne, Hachage, Egalite> lignes;
  long pixelsGardes = 0;
  unsigned long long usage = 0; // one tick per line asked for
};
