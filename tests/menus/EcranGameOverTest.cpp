// The game-over screen: "Retour" after the fade, "Recommencer" running a
// whole new game, the close box, and the music of the screen.
#include <algorithm>
#include <vector>

#include "characters/Personnage.h"
#include "effects/Effets.h"
#include "menus/EcranEssai.h"
#include "app/Deroulement.h"
#include "menus/Ecrans.h"

namespace {

using essai::ESPACE;

constexpr int X_RECOMMENCER = 260, Y_RECOMMENCER = 195; // (254, 190), 132 x 12
constexpr int X_RETOUR = 290, Y_RETOUR = 215;           // (281, 210), 72 x 12

class GameOver : public essai::Ecran {
protected:
  void SetUp() override {
    essai::Ecran::SetUp();
    for (int i = 0; i < 4; ++i)
      joueurs.emplace_back(i, 320, 240, tempsJeu());
    for (Personnage& p : joueurs) {
      p.choisirClasse(GUERRIER);
      p.vivant = false; // the game was lost
    }
  }
  int gameOver() { return ecranGameOver(ecrans(), &joueurs, &effets); }

  std::vector<Personnage> joueurs;
  Effets effets;
};

TEST_F(GameOver, RetourRendDeuxApresLeFonduAuNoir) {
  int musique = -2;
  bool fonduMusique = false;
  script->action(1, [&] { musique = son()->musiqueCourante(); });
  script->clic(2, X_RETOUR, Y_RETOUR);
  script->clic(6, X_RECOMMENCER, Y_RECOMMENCER); // during the fade: ignored
  script->action(8, [&] { fonduMusique = son()->getPauseDemandee(); });
  script->limite(60);
  EXPECT_EQ(gameOver(), 2);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(musique, 1);
  EXPECT_TRUE(fonduMusique);
  EXPECT_GE(script->trame() - 3, 25);
  // The title screen opens under a fade from black.
  EXPECT_TRUE(affichage()->estEnFondu());
  EXPECT_EQ(affichage()->getSensFondu(), 0);
}

TEST_F(GameOver, RecommencerRendLeResultatDeLaNouvellePartie) {
  // Keyboard: "Recommencer" is the entry selected first.
  script->appui(1, ESPACE);
  int debutPartie = -1;
  script->chaqueTrame([&](int t) {
    if (debutPartie < 0 && t > 2 && affichage()->estEnFondu() && affichage()->getSensFondu() == 0)
      debutPartie = t;
  });
  // The new game: one Guerrier, then the pause menu's "QUITTER".
  const int d = 35;
  script->appui(d, ESPACE);
  script->appui(d + 2, ESPACE);
  script->appui(d + 4, SDL_SCANCODE_ESCAPE);
  script->appui(d + 6, essai::VERS_LE_BAS);
  script->appui(d + 8, ESPACE);
  script->limite(d + 80);
  EXPECT_EQ(gameOver(), 1);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_GE(debutPartie, 27);
  EXPECT_LT(debutPartie, d);
  EXPECT_TRUE(joueurs[0].vivant); // standing again for the new game
  EXPECT_TRUE(joueurs[0].enJeu);
  EXPECT_FALSE(joueurs[1].enJeu);
}

TEST_F(GameOver, FermerLaFenetreRendZeroSansCouperLaMusique) {
  script->fermer(3);
  EXPECT_EQ(gameOver(), 0);
  EXPECT_EQ(script->trame(), 3);
  EXPECT_FALSE(son()->getPauseDemandee());
  EXPECT_EQ(affichage()->getSensFondu(), 0); // the fade-in is started anyway
}

// Under its title and its two entries the screen tells what felled the
// last player, in yellow, then the run's figures; the title and the entries
// stand as they were.
TEST_F(GameOver, CeQuiAVaincuEtLesChiffresSousLesEntrees) {
  services = std::make_unique<support::Services>(true); // exact pixels
  auto image = [&](const ResultatPartie& resultat) {
    EcranGameOver ecran(ecrans(), resultat);
    ecran.mettreAJour();
    SDL_Renderer* r = affichage()->getRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255); // no backdrop in this tree: a black one
    SDL_RenderClear(r);
    ecran.dessiner();
    std::vector<Uint32> pixels(640 * 480);
    const SDL_Rect tout{0, 0, 640, 480};
    EXPECT_EQ(SDL_RenderReadPixels(r, &tout, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 640 * 4), 0);
    return pixels;
  };
  // Pixels of the rows [y0, y1) that `choisir` picks.
  auto compter = [](const std::vector<Uint32>& p, int y0, int y1, bool (*choisir)(Uint32)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 640; ++x)
        n += choisir(p[static_cast<size_t>(y * 640 + x)]) ? 1 : 0;
    return n;
  };
  auto jaune = [](Uint32 c) {
    return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 180 && (c & 0xFF) < 80;
  };
  auto blanc = [](Uint32 c) { return (c & 0xFFFFFF) == 0xFFFFFF; };

  ResultatPartie inconnu; // nothing known felled the player: the figures alone
  inconnu.dureeMs = 83000;
  ResultatPartie chauveSouris = inconnu;
  chauveSouris.vaincuPar = Cause{Cause::CONTACT, 9};
  const std::vector<Uint32> sans = image(inconnu), avec = image(chauveSouris);
  EXPECT_TRUE(std::equal(sans.begin(), sans.begin() + 240 * 640, avec.begin()))
      << "the title and the entries";
  EXPECT_GT(compter(avec, 140, 240, blanc), 0) << "they are there";
  EXPECT_GT(compter(avec, 250, 266, jaune), 20) << "what felled the player";
  EXPECT_EQ(compter(sans, 250, 266, jaune), 0);
  EXPECT_GT(compter(sans, 250, 266, blanc), 20) << "the first figure takes its place";
  EXPECT_GT(compter(avec, 266, 330, blanc), compter(avec, 330, 480, blanc)) << "four figures";
}

} // namespace
