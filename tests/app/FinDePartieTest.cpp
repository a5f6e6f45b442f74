// A game lost to a real enemy, played as a player would, and the game-over
// screen that follows: it says what felled the player and the run's figures,
// which the world counted and handed on once it was gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Deroulement.h"
#include "audio/Son.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "input/Evenements.h"
#include "menus/Scenario.h"
#include "menus/TexteBilan.h"
#include "support/Support.h"

namespace {

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE;  // player 1's ATTAQUE
constexpr SDL_Scancode VERS_LE_BAS = SDL_SCANCODE_S; // player 1's BAS
constexpr int X_RETOUR = 290, Y_RETOUR = 215;        // the game-over screen's "Retour"

TEST(FinDePartie, LeGameOverDitCeQuiAVaincuEtLesChiffresDeLaPartie) {
  support::RepertoireTemporaire repertoire;
  scenario::donneesDEcran(repertoire);
  // A bat beside the place where the party stands at first.
  repertoire.ecrire("data/level/0M", "pnj(9, 0, 330, 245);\n");
  Temps::initialiser();
  support::HorlogeManuelle horloge;
  auto services = std::make_unique<support::Services>();
  std::vector<Personnage> joueurs;
  for (int i = 0; i < 4; ++i)
    joueurs.emplace_back(i, 320, 240, tempsJeu());
  Effets effets;
  auto script = std::make_unique<scenario::Scenario>();
  Affichage* affichage = services->affichage.get();
  Son* son = services->son.get();

  // One Mage, who stands still and falls to the bat.
  script->appui(0, ESPACE);      // 1 J
  script->appui(2, VERS_LE_BAS); // Mage
  script->appui(4, ESPACE);
  struct Vu {
    bool vaincu = false, ecrans = false, ennemis = false, pieces = false;
    int secondes = -1; // the time played the screen shows
  } vu;
  int gameOver = -1;
  script->chaqueTrame([&](int t) {
    if (gameOver < 0 && t > 6 && son->musiqueCourante() == 1)
      gameOver = t;
    if (gameOver < 0 || t != gameOver + 3)
      return;
    // Lines drawn on the screen are kept by the display's text cache.
    const CacheTextes& cache = affichage->getCacheTextes();
    TTF_Font* police = affichage->getPolicePetite();
    const SDL_Color blanc = affichage->getCouleur(COULEUR_BLANCHE);
    vu.vaincu = cache.contient("Vaincu par une chauve-souris", police,
                               affichage->getCouleur(COULEUR_JAUNE));
    vu.ecrans = cache.contient("Écrans visités : 1", police, blanc);
    vu.ennemis = cache.contient("Ennemis vaincus : 0", police, blanc);
    vu.pieces = cache.contient("Pièces ramassées : 0", police, blanc);
    for (int n = 0; n < 600 && vu.secondes < 0; ++n)
      if (cache.contient("Temps de jeu : " + texteDuree(n * 1000), police, blanc))
        vu.secondes = n;
    script->clic(t + 1, X_RETOUR, Y_RETOUR);
  });
  script->limite(4000);

  const Services ecrans{affichage, services->images.get(), services->evenements.get(), son};
  EXPECT_EQ(jouerPartie(ecrans, &joueurs, &effets), 2);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(joueurs[0].classe, MAGE);
  ASSERT_GT(gameOver, 0);
  EXPECT_TRUE(vu.vaincu);
  EXPECT_TRUE(vu.ecrans);
  EXPECT_TRUE(vu.ennemis);
  EXPECT_TRUE(vu.pieces);
  // The Mage stood a few seconds; the end sequence and the game-over screen
  // do not count.
  EXPECT_GE(vu.secondes, 1);
  EXPECT_LT(vu.secondes * 1000, (gameOver - 6) * 16);

  script.reset();
  services.reset();
  Temps::initialiser();
}

} // namespace
