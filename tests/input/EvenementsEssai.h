#pragma once
// The input under test on SDL's event subsystem alone, and the events a
// test pushes into it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Donnees.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "support/Support.h"

namespace essai {

class EvenementsTest : public testing::Test {
protected:
  void SetUp() override {
    // A pad given to a player is kept in the settings file: it goes to the
    // test's own folder, never to the data tree the game plays from.
    Donnees::reglerDossier("data");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    support::CaptureSortie capture;
    ev = std::make_unique<Evenements>();
    construction = capture.fin();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    ev.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  static void pousser(const SDL_Event& e) {
    SDL_Event copie = e;
    ASSERT_EQ(SDL_PushEvent(&copie), 1);
  }
  static void touche(SDL_Scancode sc, bool bas, bool repetition = false) {
    SDL_Event e{};
    e.type = bas ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    e.key.repeat = repetition ? 1 : 0;
    pousser(e);
  }
  static void mouvementSouris(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    pousser(e);
  }
  // Processes every pending event the way play does; false on window close.
  bool pomper(bool sensible = true) {
    ev->debutLecture();
    bool continuer = true;
    while (SDL_PollEvent(&ev->getEvenement()))
      continuer = ev->traiterEvenement(sensible) && continuer;
    return continuer;
  }

  support::RepertoireTemporaire dossier; // the test's working folder
  std::unique_ptr<Evenements> ev;
  std::string construction;
};

} // namespace essai
