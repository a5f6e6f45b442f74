#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// The textures of the text lines drawn lately, each line with its shadow, so
// that a line shown frame after frame (a coin count, a floating number, a
// menu entry) is rendered and uploaded once instead of every frame. A line is
// known by its text, its font, its colour and its shadow's colour.
//
// Bounded: past NB_LIGNES_MAX lines, or past PIXELS_MAX pixels of textures,
// the line unused for the longest time is dropped first.
class CacheTextes {
public:
  static constexpr size_t NB_LIGNES_MAX = 256;
  static constexpr long PIXELS_MAX = 1L << 20; // text and shadow counted both

  // The two textures of one line; either may be null when it could not be
  // made (nothing is then kept, the caller drops what it got).
  struct Paire {
    SDL_Texture* texte = nullptr;
    SDL_Texture* ombre = nullptr;
  };

  CacheTextes() = default;
  ~CacheTextes();
  CacheTextes(const CacheTextes&) = delete;
  CacheTextes& operator=(const CacheTextes&) = delete;

  // The textures of `ligne` (not empty) in `police`, made on `renderer` when
  // missing. `gardee` tells whether the pair belongs to the cache (false
  // when making one of its textures failed: the caller then destroys both).
  Paire obtenir(SDL_Renderer* renderer, TTF_Font* police, std::string_view ligne,
                SDL_Color couleur, SDL_Color couleurOmbre, bool* gardee);

  // Renders one line as a texture, the way every text of the game is made.
  static SDL_Texture* fabriquer(SDL_Renderer* renderer, TTF_Font* police, const char* ligne,
                                SDL_Color couleur);

  // Drops every texture kept.
  void vider();

  // Whether this line is kept (the lookup does not count as a use).
  bool contient(std::string_view ligne, TTF_Font* police, SDL_Color couleur,
                SDL_Color couleurOmbre) const;
  size_t nombre() const { return lignes.size(); }
  long pixels() const { return pixelsGardes; }

private:
  struct Cle {
    std::string texte;
    TTF_Font* police = nullptr;
    Uint32 couleur = 0;
    Uint32 ombre = 0;
  };
  struct VueCle {
    std::string_view texte;
    TTF_Font* police = nullptr;
    Uint32 couleur = 0;
    Uint32 ombre = 0;
  };
  // Lookups take a view of the line: no copy of the text for a line that is
  // already kept.
  struct Hachage {
    using is_transparent = void;
    size_t operator()(const VueCle& c) const;
    size_t operator()(const Cle& c) const {
      return (*this)(VueCle{c.texte, c.police, c.couleur, c.ombre});
    }
  };
  struct Egalite {
    using is_transparent = void;
    static bool memes(const VueCle& a, const VueCle& b) {
      return a.police == b.police && a.couleur == b.couleur && a.ombre == b.ombre &&
             a.texte == b.texte;
    }
    static VueCle vue(const Cle& c) { return VueCle{c.texte, c.police, c.couleur, c.ombre}; }
    bool operator()(const Cle& a, const Cle& b) const { return memes(vue(a), vue(b)); }
    bool operator()(const VueCle& a, const Cle& b) const { return memes(a, vue(b)); }
    bool operator()(const Cle& a, const VueCle& b) const { return memes(vue(a), b); }
  };
  struct Ligne {
    Paire paire;
    long pixels = 0;
    unsigned long long dernierUsage = 0;
  };

  // Drops the line unused for the longest time; false when none is left.
  bool retirerLaPlusAncienne();

  std::unordered_map<Cle, Ligne, Hachage, Egalite> lignes;
  long pixelsGardes = 0;
  unsigned long long usage = 0; // one tick per line asked for
};
