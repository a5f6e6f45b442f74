// The network's lines over the screen: a band at the top for each line said,
// the newest lowest, fading out over its last second, and nothing once they
// are gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Annonces.h"
#include "display/Toile.h"

using namespace essai;

namespace {

constexpr Uint32 FOND = 0x808080; // the screen underneath

class AnnoncesEcran : public ::testing::Test {
protected:
  void SetUp() override {
    ecrireArbreJeu();
    toile.demarrer();
  }
  // The canvas grey, then the lines of `lignes` as seen at `maintenant`.
  void dessiner(const std::vector<Annonces::Annonce>& lignes, std::uint32_t maintenant) {
    SDL_Renderer* r = toile.affichage->getRenderer();
    SDL_SetRenderDrawColor(r, 0x80, 0x80, 0x80, 255);
    SDL_RenderClear(r);
    toile.affichage->dessinerAnnonces(lignes, maintenant);
  }
  // Pixels of row `y` between x 100 and 540 that are no longer the grey.
  int changes(int y) const {
    int n = 0;
    for (int x = 100; x < 540; ++x)
      if (toile.pixel(x, y) != FOND)
        ++n;
    return n;
  }
  Toile toile;
};

TEST_F(AnnoncesEcran, UneBandeParLigneQuiPalitAvantDePartir) {
  const std::vector<Annonces::Annonce> deux = {{"Joueur 2 : Max (127.0.0.1:40000)", 1000},
                                               {"L'hôte a quitté la partie", 3000}};
  dessiner(deux, 3000);
  const int premiere = changes(6), seconde = changes(26);
  EXPECT_GT(premiere, 100) << "the first line's band";
  EXPECT_GT(seconde, 100) << "the second, under it";
  EXPECT_EQ(changes(60), 0) << "nothing lower";
  // The band darkens the grey at full strength, less in the last second.
  const Uint32 plein = toile.pixel(320, 5);
  dessiner(deux, 1000 + Annonces::DUREE_MS - 200);
  const Uint32 pali = toile.pixel(320, 5);
  EXPECT_LT(plein & 0xFF, pali & 0xFF) << "fading";
  EXPECT_LT(pali & 0xFF, FOND & 0xFF);
  // Gone, or none: the screen as it was.
  dessiner(deux, 1000 + Annonces::DUREE_MS);
  EXPECT_GT(changes(6), 100) << "the second line moved up";
  EXPECT_EQ(changes(26), 0);
  dessiner({}, 0);
  EXPECT_EQ(changes(6), 0);
}

} // namespace
