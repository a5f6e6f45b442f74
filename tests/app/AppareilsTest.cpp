// Devices while playing: pads plugged in and pulled out mid-game, more pads
// than the game opens, the window resized and minimised. The game goes on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/Deroulement.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "input/Evenements.h"
#include "menus/Scenario.h"
#include "app/PartieEssai.h"
#include "support/Support.h"

namespace {

using scenario::Scenario;

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE;
constexpr SDL_Scancode DROITE_J1 = SDL_SCANCODE_D;
constexpr int SLOT_DROITE_J1 = DROITE;

// A pad of the kind SDL knows as a game controller: 6 axes, 15 buttons, a hat.
int brancher() { return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 1); }

// The device index of the virtual pad whose instance id is `id`, -1 if gone.
int indiceDe(SDL_JoystickID id) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id)
      return i;
  return -1;
}

class AppareilsTest : public essai::Partie {
protected:
  void TearDown() override {
    script.reset();
    for (SDL_Joystick* j : ouverts)
      SDL_JoystickClose(j);
    while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0))
      SDL_JoystickDetachVirtual(0);
    essai::Partie::TearDown();
  }

  int jouer() {
    const int code = jouerPartie();
    EXPECT_EQ(joueurs.data(), personnages) << "the characters come back in their own storage";
    return code;
  }
  // One player, a warrior, chosen with the keyboard; the first frame of play.
  int choisirUnGuerrier() {
    script->appui(0, ESPACE);
    script->appui(2, ESPACE);
    return 5;
  }
  // Player 1 while a game's world holds the vector (it borrows the storage too).
  Personnage& joueur1() { return personnages[0]; }
  SDL_Joystick* ouvrir(SDL_JoystickID id) {
    SDL_Joystick* j = SDL_JoystickOpen(indiceDe(id));
    if (j)
      ouverts.push_back(j);
    return j;
  }
  void debrancher(SDL_JoystickID id) {
    for (auto it = ouverts.begin(); it != ouverts.end(); ++it) {
      if (SDL_JoystickInstanceID(*it) == id) {
        SDL_JoystickClose(*it);
        ouverts.erase(it);
        break;
      }
    }
    SDL_JoystickDetachVirtual(indiceDe(id));
  }

  std::vector<SDL_Joystick*> ouverts;
};

TEST_F(AppareilsTest, UneManetteDebrancheeEnMarcheArretLeJoueurEtRebrancheeLeRelance) {
  const int jeu = choisirUnGuerrier();
  SDL_JoystickID pad = -1;
  SDL_Joystick* manette = nullptr;
  std::vector<int> x(200, -1);
  script->chaqueTrame([&](int t) {
    if (t < static_cast<int>(x.size()))
      x[static_cast<size_t>(t)] = joueur1().x;
  });
  script->action(jeu + 2, [&] { pad = SDL_JoystickGetDeviceInstanceID(brancher()); });
  // Player 1 walks right with button 0 of the new pad.
  script->action(jeu + 5, [&] {
    ev()->lierPad(SLOT_DROITE_J1, 1, 0, pad);
    manette = ouvrir(pad);
  });
  script->action(jeu + 7, [&] { SDL_JoystickSetVirtualButton(manette, 0, SDL_PRESSED); });
  // Pulled out with the button still down.
  script->action(jeu + 30, [&] { debrancher(pad); });
  // Plugged back in: the same pad, a new id.
  script->action(jeu + 50, [&] { pad = SDL_JoystickGetDeviceInstanceID(brancher()); });
  script->action(jeu + 55, [&] { manette = ouvrir(pad); });
  script->action(jeu + 57, [&] { SDL_JoystickSetVirtualButton(manette, 0, SDL_PRESSED); });
  script->fermer(jeu + 80);

  EXPECT_EQ(jouer(), 0);
  EXPECT_GT(x[static_cast<size_t>(jeu + 28)], x[static_cast<size_t>(jeu + 10)]) << "walks";
  EXPECT_EQ(x[static_cast<size_t>(jeu + 48)], x[static_cast<size_t>(jeu + 36)])
      << "stops when its pad is pulled out";
  EXPECT_GT(x[static_cast<size_t>(jeu + 78)], x[static_cast<size_t>(jeu + 62)])
      << "walks again on the pad plugged back in";
}

TEST_F(AppareilsTest, SeptManettesBrancheesEtDebrancheesDansLDesordre) {
  const int jeu = choisirUnGuerrier();
  std::vector<SDL_JoystickID> pads;
  support::CaptureSortie sortie;
  script->action(jeu + 2, [&] {
    for (int i = 0; i < 7; ++i)
      pads.push_back(SDL_JoystickGetDeviceInstanceID(brancher()));
  });
  script->appui(jeu + 4, DROITE_J1);
  script->action(jeu + 6, [&] {
    for (SDL_JoystickID id : pads)
      ouvrir(id);
  });
  // Every pad moves at once, then they leave in a muddled order, one is
  // plugged in again, and the rest leave.
  script->action(jeu + 8, [&] {
    for (SDL_Joystick* j : ouverts) {
      SDL_JoystickSetVirtualButton(j, 0, SDL_PRESSED);
      SDL_JoystickSetVirtualAxis(j, 0, -32768);
      SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_LEFT);
    }
  });
  const int ordre[] = {3, 0, 6, 1};
  for (int k = 0; k < 4; ++k)
    script->action(jeu + 10 + k, [&, k] { debrancher(pads[static_cast<size_t>(ordre[k])]); });
  script->action(jeu + 15, [&] { pads.push_back(SDL_JoystickGetDeviceInstanceID(brancher())); });
  script->action(jeu + 18, [&] {
    for (int i : {2, 4, 5, 7})
      debrancher(pads[static_cast<size_t>(i)]);
  });
  bool pointeursValides = true;
  script->chaqueTrame([&](int) {
    for (int i = 0; i < NB_PADS; ++i)
      if (SDL_GameController* m = ev()->getManette(i))
        pointeursValides = pointeursValides && SDL_GameControllerGetJoystick(m) != nullptr;
  });
  script->fermer(jeu + 30);

  EXPECT_EQ(jouer(), 0);
  const std::string texte = sortie.fin();
  EXPECT_NE(texte.find("Limite de pas atteinte\n"), std::string::npos) << texte;
  EXPECT_TRUE(pointeursValides);
  for (int i = 0; i < NB_PADS; ++i)
    EXPECT_EQ(ev()->getManette(i), nullptr) << "pad slot " << i << " still held";
}

TEST_F(AppareilsTest, LaFenetreRedimensionneeEtReduiteEnJeu) {
  const int jeu = choisirUnGuerrier();
  SDL_Window* fenetre = services->affichage->getFenetre();
  std::vector<int> x(200, -1);
  script->chaqueTrame([&](int t) {
    if (t < static_cast<int>(x.size()))
      x[static_cast<size_t>(t)] = joueur1().x;
  });
  script->touche(jeu + 1, DROITE_J1, true);
  script->action(jeu + 5, [&] { SDL_SetWindowSize(fenetre, 1280, 960); });
  script->action(jeu + 8, [&] { SDL_MinimizeWindow(fenetre); });
  script->action(jeu + 14, [&] { SDL_RestoreWindow(fenetre); });
  script->action(jeu + 17, [&] { SDL_SetWindowSize(fenetre, 100, 70); });
  script->action(jeu + 20, [&] { SDL_MaximizeWindow(fenetre); });
  script->action(jeu + 23, [&] { SDL_SetWindowSize(fenetre, 640, 480); });
  script->fermer(jeu + 30);

  EXPECT_EQ(jouer(), 0);
  for (int t = jeu + 4; t < jeu + 28; t += 3)
    EXPECT_GT(x[static_cast<size_t>(t + 3)], x[static_cast<size_t>(t)]) << "frame " << t;
}

} // namespace
