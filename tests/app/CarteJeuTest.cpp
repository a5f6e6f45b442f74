// The world map of the pause, in whole games: opened from the pause's
// "CARTE" and closed again with the keyboard, a pad or the mouse, the game
// staying paused under it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "app/PartieEssai.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Scenario.h"
#include "support/Support.h"

namespace {

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE; // player 1's ATTAQUE
constexpr SDL_Scancode ECHAP = SDL_SCANCODE_ESCAPE; // player 1's PAUSE
constexpr SDL_Scancode BAS_J1 = SDL_SCANCODE_S;
// Inside the pause's "CARTE" and the map's "Retour".
constexpr int X_CENTRE = 320, Y_CARTE = 315, Y_RETOUR = 453;
constexpr int PAD_A = 0, PAD_B = 1, PAD_START = 6;

class CarteJeu : public essai::Partie {
protected:
  void SetUp() override {
    essai::Partie::SetUp();
    // The software renderer: the last picture shown reads back as drawn.
    services.reset();
    services = std::make_unique<support::Services>(true);
  }
  void TearDown() override {
    script.reset();
    if (pad != nullptr)
      SDL_JoystickClose(pad);
    while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0))
      SDL_JoystickDetachVirtual(0);
    essai::Partie::TearDown();
  }

  // Whether the picture last shown is the map: a screen nobody has seen
  // (the world's last) in its dark colour, where the game shows grass.
  bool carteMontree() {
    const SDL_Rect c = Affichage::caseCarteMonde(255);
    SDL_Rect p{c.x + c.w / 2, c.y + c.h / 2, 1, 1};
    Uint32 v = 0;
    SDL_RenderReadPixels(services->affichage->getRenderer(), &p, SDL_PIXELFORMAT_RGB888, &v, 4);
    return (v & 0xFFFFFF) == 0x222034;
  }
  std::function<void()> bouton(int b, bool bas) {
    return [this, b, bas] { SDL_JoystickSetVirtualButton(pad, b, bas ? 1 : 0); };
  }
  std::function<void()> chapeau(Uint8 v) {
    return [this, v] { SDL_JoystickSetVirtualHat(pad, 0, v); };
  }
  void appuiPad(int trame, int b) {
    script->action(trame, bouton(b, true));
    script->action(trame + 2, bouton(b, false));
  }

  SDL_Joystick* pad = nullptr;
};

struct Etats {
  bool pauseAvant = false, carteAvant = true, carteOuverte = false, encoreEnPause = false,
       carteFermee = false, repris = false;
};

// Observes the picture and the pause at the frames of a script: before the
// map is asked for (`avant`), once open (`ouverte`), once closed (`fermee`)
// and after the game is resumed (`reprise`).
void observer(scenario::Scenario& s, Evenements* ev, int avant, int ouverte, int fermee,
              int reprise, Etats* e, const std::function<bool()>& carte) {
  s.action(avant, [=] {
    e->pauseAvant = ev->estEnPause();
    e->carteAvant = carte();
  });
  s.action(ouverte, [=] { e->carteOuverte = carte(); });
  s.action(fermee, [=] {
    e->carteFermee = !carte();
    e->encoreEnPause = ev->estEnPause();
  });
  s.action(reprise, [=] { e->repris = !ev->estEnPause(); });
}

void verifier(const Etats& e) {
  EXPECT_TRUE(e.pauseAvant) << "the game was paused";
  EXPECT_FALSE(e.carteAvant) << "the pause is not the map";
  EXPECT_TRUE(e.carteOuverte) << "CARTE opens the map";
  EXPECT_TRUE(e.carteFermee) << "the map closes";
  EXPECT_TRUE(e.encoreEnPause) << "back on the pause, still paused";
  EXPECT_TRUE(e.repris) << "the game resumes from the pause";
}

// The arrows to "CARTE" and ATTAQUE open it; Escape closes it, or ATTAQUE
// on its "Retour".
TEST_F(CarteJeu, AuClavier) {
  for (const SDL_Scancode fermer : {ECHAP, ESPACE}) {
    SCOPED_TRACE(fermer);
    script = std::make_unique<scenario::Scenario>();
    script->appui(0, ESPACE); // 1 J
    script->appui(2, ESPACE); // Guerrier
    const int jeu = 6;
    script->appui(jeu, ECHAP);
    for (int k = 0; k < 3; ++k)
      script->appui(jeu + 4 + 2 * k, BAS_J1); // COMMANDES, then CARTE
    script->appui(jeu + 12, ESPACE);
    script->appui(jeu + 20, fermer);
    script->appui(jeu + 26, ECHAP); // the pause's PAUSE: the game goes on
    Etats e;
    observer(*script, ev(), jeu + 11, jeu + 18, jeu + 24, jeu + 30, &e,
             [this] { return carteMontree(); });
    script->fermer(jeu + 32);
    EXPECT_EQ(jouerPartie(), 0);
    verifier(e);
    nouveauxPersonnages();
  }
}

// A pad plugged in during the game (player 1's from then on): Start pauses,
// the cross goes down to "CARTE", A opens it, B closes it, Start resumes.
TEST_F(CarteJeu, ALaManette) {
  script->appui(0, ESPACE);
  script->appui(2, ESPACE);
  script->action(7, [this] {
    const int d = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 11, 1);
    pad = d >= 0 ? SDL_JoystickOpen(d) : nullptr;
  });
  // As the title does once the settings are read: pads go to players.
  script->action(10, [this] { ev()->attribuerManettes(); });
  const int jeu = 14;
  appuiPad(jeu, PAD_START);
  for (int k = 0; k < 3; ++k) {
    script->action(jeu + 6 + 4 * k, chapeau(SDL_HAT_DOWN));
    script->action(jeu + 8 + 4 * k, chapeau(SDL_HAT_CENTERED));
  }
  appuiPad(jeu + 20, PAD_A);
  appuiPad(jeu + 30, PAD_B);
  appuiPad(jeu + 40, PAD_START);
  Etats e;
  observer(*script, ev(), jeu + 19, jeu + 27, jeu + 36, jeu + 46, &e,
           [this] { return carteMontree(); });
  script->fermer(jeu + 48);
  EXPECT_EQ(jouerPartie(), 0);
  verifier(e);
}

// The mouse: a click on "CARTE", then one on "Retour".
TEST_F(CarteJeu, ALaSouris) {
  script->appui(0, ESPACE);
  script->appui(2, ESPACE);
  const int jeu = 6;
  script->appui(jeu, ECHAP);
  script->clic(jeu + 6, X_CENTRE, Y_CARTE);
  script->clic(jeu + 16, X_CENTRE, Y_RETOUR);
  script->souris(jeu + 20, 10, 10);
  script->appui(jeu + 24, ECHAP);
  Etats e;
  observer(*script, ev(), jeu + 5, jeu + 14, jeu + 22, jeu + 28, &e,
           [this] { return carteMontree(); });
  script->fermer(jeu + 30);
  EXPECT_EQ(jouerPartie(), 0);
  verifier(e);
}

} // namespace
