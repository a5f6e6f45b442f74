// The objective in whole games: shown at the bottom for five seconds of
// play as the game starts and again when one is reached, on the pause
// screen always, never once all are reached.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/PartieEssai.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Scenario.h"
#include "support/Support.h"

namespace {

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE;
constexpr SDL_Scancode ECHAP = SDL_SCANCODE_ESCAPE;
constexpr SDL_Scancode DROITE_J1 = SDL_SCANCODE_D;
// Five seconds of frames of 16 ms, and a little more.
constexpr int TRAMES_OBJECTIF = 5000 / 16 + 4;

class ObjectifsJeu : public essai::Partie {
protected:
  void SetUp() override {
    essai::Partie::SetUp();
    services.reset();
    services = std::make_unique<support::Services>(true); // pixels read back as drawn
  }

  // Yellow pixels (the objective's text) in the band of rows [haut, bas) of
  // the picture last shown.
  int jaunes(int haut, int bas) {
    std::vector<Uint32> p(static_cast<size_t>(640 * (bas - haut)));
    SDL_Rect zone{0, haut, 640, bas - haut};
    SDL_RenderReadPixels(services->affichage->getRenderer(), &zone, SDL_PIXELFORMAT_RGB888,
                         p.data(), 640 * 4);
    int n = 0;
    for (Uint32 v : p)
      n += ((v >> 16) & 0xFF) > 0xC0 && ((v >> 8) & 0xFF) > 0xC0 && (v & 0xFF) < 0x60;
    return n;
  }
  int enBas() { return jaunes(396, 440); }      // the line over the game
  int enPause() { return jaunes(342, 386); }    // the line of the pause
};

TEST_F(ObjectifsJeu, AuDebutPuisAChaqueEtapeEtEnPause) {
  // The first step is to reach screen 1, east of the start; the second one
  // is far away.
  repertoire.ecrire("data/level/0O", "objectif(1, visite, -1, \"Allez à l'est\");\n"
                                     "objectif(200, visite, -1, \"Allez au bout du monde\");\n");
  script->appui(0, ESPACE);
  script->appui(2, ESPACE);
  const int jeu = 6;
  struct Vu {
    int trame;
    int bas = -1, pause = -1;
  };
  std::vector<Vu> vus = {{jeu + 10},                         // the game starts
                         {jeu + 10 + TRAMES_OBJECTIF},       // five seconds later
                         {jeu + 10 + TRAMES_OBJECTIF + 90},  // screen 1 reached
                         {jeu + 10 + 2 * TRAMES_OBJECTIF + 90},
                         {jeu + 10 + 2 * TRAMES_OBJECTIF + 100}}; // paused
  for (Vu& v : vus)
    script->action(v.trame, [this, &v] {
      v.bas = enBas();
      v.pause = enPause();
    });
  const int depart = vus[1].trame + 2;
  script->action(depart, [this] { joueur(0).setPosition(610, 240); });
  script->appui(depart, DROITE_J1); // against the right edge: to screen 1
  script->appui(vus[3].trame + 2, ECHAP);
  script->fermer(vus[4].trame + 2);
  EXPECT_EQ(jouerPartie(), 0);

  EXPECT_GT(vus[0].bas, 20) << "the first objective, as the game starts";
  EXPECT_EQ(vus[1].bas, 0) << "gone after five seconds";
  EXPECT_GT(vus[2].bas, 20) << "the next one, once screen 1 is reached";
  EXPECT_EQ(vus[3].bas, 0) << "gone again";
  EXPECT_GT(vus[4].pause, 20) << "on the pause screen";
  EXPECT_EQ(vus[4].bas, 0) << "and only there";
}

// A world without objectives, or whose objectives are all reached, shows
// none, in play or in the pause.
TEST_F(ObjectifsJeu, RienQuandIlNYEnAPasOuPlus) {
  for (const char* quete : {"", "objectif(0, visite, -1, \"Restez ici\");\n"}) {
    SCOPED_TRACE(quete);
    repertoire.ecrire("data/level/0O", quete);
    script = std::make_unique<scenario::Scenario>();
    script->appui(0, ESPACE);
    script->appui(2, ESPACE);
    int bas = -1, pause = -1;
    script->action(16, [&] { bas = enBas(); });
    script->appui(18, ECHAP);
    script->action(24, [&] { pause = enPause(); });
    script->fermer(26);
    EXPECT_EQ(jouerPartie(), 0);
    EXPECT_EQ(bas, 0);
    EXPECT_EQ(pause, 0);
    nouveauxPersonnages();
  }
}

} // namespace
