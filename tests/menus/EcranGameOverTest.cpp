// The game-over screen: "Retour" after the fade, "Recommencer" running a
// whole new game, the close box, and the music of the screen.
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

} // namespace
