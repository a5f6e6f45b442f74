#pragma once
// Fixtures of the display tests: a small picture tree written on the spot,
// the display on the software renderer, pixels read back.
#include <SDL.h>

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

  support::RepertoireTemporaire dossier;
  std::unique_ptr<Affichage> affichage;
  std::unique_ptr<Images> images;
};

} // namespace essai
