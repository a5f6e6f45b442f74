#pragma once
// What every screen test needs: a fresh data tree with the font and two
// silent music tracks, the manual clock, the real services and a frame script.
#include <gtest/gtest.h>

#include <memory>

#include "base/Partie.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "menus/Ecran.h"
#include "menus/Scenario.h"
#include "support/Support.h"

namespace essai {

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE;   // player 1's ATTAQUE
constexpr SDL_Scancode VERS_LE_BAS = SDL_SCANCODE_S;  // player 1's BAS

class Ecran : public ::testing::Test {
protected:
  void SetUp() override {
    scenario::donneesDEcran(repertoire);
    Temps::initialiser();
    services = std::make_unique<support::Services>();
    script = std::make_unique<scenario::Scenario>();
  }
  void TearDown() override {
    script.reset();
    services.reset();
    Temps::initialiser();
  }

  Affichage* affichage() { return services->affichage.get(); }
  Images* images() { return services->images.get(); }
  Evenements* ev() { return services->evenements.get(); }
  Son* son() { return services->son.get(); }
  // The services as the screens take them.
  ::Services ecrans() { return ::Services{affichage(), images(), ev(), son(), &partie}; }

  Partie partie{1};
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::Services> services;
  std::unique_ptr<scenario::Scenario> script;
};

} // namespace essai
