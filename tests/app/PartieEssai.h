#pragma once
// What the tests of whole games share: a fresh data tree with the font and
// two silent music tracks, the manual clock, the real services, a frame
// script, and the four characters a game borrows (storage and all) and gives
// back at its end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Deroulement.h"
#include "audio/Son.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "effects/Effets.h"
#include "input/Evenements.h"
#include "menus/Ecran.h"
#include "menus/Scenario.h"
#include "support/Support.h"

namespace essai {

class Partie : public ::testing::Test {
protected:
  void SetUp() override {
    scenario::donneesDEcran(repertoire);
    Temps::initialiser();
    services = std::make_unique<support::Services>();
    nouveauxPersonnages();
    script = std::make_unique<scenario::Scenario>();
  }
  void TearDown() override {
    script.reset();
    services.reset();
    Temps::initialiser();
  }

  void nouveauxPersonnages() {
    joueurs.clear();
    for (int i = 0; i < 4; ++i)
      joueurs.emplace_back(i, 320, 240, tempsJeu());
    personnages = joueurs.data();
  }
  // Games from the choice of the players, on the services of the test.
  int jouerPartie() {
    const ::Services ecrans{services->affichage.get(), services->images.get(),
                            services->evenements.get(), services->son.get()};
    return ::jouerPartie(ecrans, &joueurs, &effets);
  }
  // A character, whichever owns the vector now.
  Personnage& joueur(int i) { return personnages[i]; }
  Evenements* ev() { return services->evenements.get(); }
  Son* son() { return services->son.get(); }

  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::Services> services;
  Effets effets;
  std::vector<Personnage> joueurs;
  Personnage* personnages = nullptr;
  std::unique_ptr<scenario::Scenario> script;
};

} // namespace essai
