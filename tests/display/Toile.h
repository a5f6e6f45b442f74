#pragma once
// Fixtures of the display tests: a small picture tree written on the spot,
// the display on the software renderer, pixels read back.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "display/Affichage.h"
#include "display/Images.h"
#include "support/Support.h"

namespace essai {

constexpr Uint32 NOIR = 0x000000;

// A w x h picture of one colour, as a 24-bit BMP (parents created).
void ecrireBmp(const std::string& chemin, int w, int h, Uint32 rgb);
// The same, whose columns from `gauche` on are the key colour.
void ecrireBmpCle(const std::string& chemin, int w, int h, int gauche, Uint32 rgb);

// Colours of the small picture tree of the drawing tests.
constexpr Uint32 VERT = 0x00C800, ROUGE = 0xFF0000, BLEU = 0x0000FF, ORANGE = 0xFF8000,
                 GRIS = 0x808080, JAUNE = 0xFFFF00, CYAN = 0x00FFFF;
constexpr Uint32 COEUR_VIDE = 0x404040, COEUR_1 = 0x110000, COEUR_2 = 0x220000,
                 COEUR_3 = 0x330000, COEUR_4 = 0x440000, JAUGE = 0x00FF00, CADRE = 0x0000AA,
                 PLEINE = 0xAA00AA, MARQUEUR = 0xEEEEEE, CURSEUR = 0xDDDDDD;
constexpr Uint32 BOITE_OUI = 0x00AA00, BOITE_NON = 0xAA0000, PANNEAU = 0x0000AB;

// The tree of the drawing tests: character folder 0 of 20 green 32 x 32
// frames; tiles 1 (a blue wall) and 2 (orange, 32 x 64); hud pictures for
// hearts (16 x 16), the energy bar (40 x 6), the enemy bar, the markers
// (8 x 8) and the cursor (4 x 4); boxes 4, 5, 6. Every other picture of a
// run is one transparent pixel.
void ecrireArbreJeu();

// Pins the repository root (the working folder the tests start in) for
// lierDonnees, before a temporary tree moves the working folder away.
struct Racine {
  Racine();
};

// A temporary data tree with the shipped font, then the display and the
// image bank built on it with the software renderer.
class Toile {
public:
  Toile();
  ~Toile();
  // Builds the display and the bank once the tree is written.
  void demarrer();
  void demarrerAffichage(); // the display alone
  void effacer(); // the canvas in black
  Uint32 pixel(int x, int y) const; // 0xRRGGBB

  Racine racine;
  support::RepertoireTemporaire dossier;
  std::unique_ptr<Affichage> affichage;
  std::unique_ptr<Images> images;
};

// Sets SDL_RENDER_DRIVER for the life of the object (after a Toile, which
// pins the software renderer).
class PiloteRendu {
public:
  explicit PiloteRendu(const char* nom) {
    if (const char* v = std::getenv("SDL_RENDER_DRIVER")) {
      avait = true;
      ancien = v;
    }
    setenv("SDL_RENDER_DRIVER", nom, 1);
  }
  ~PiloteRendu() {
    if (avait)
      setenv("SDL_RENDER_DRIVER", ancien.c_str(), 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
  }
  PiloteRendu(const PiloteRendu&) = delete;
  PiloteRendu& operator=(const PiloteRendu&) = delete;

private:
  bool avait = false;
  std::string ancien;
};

} // namespace essai
