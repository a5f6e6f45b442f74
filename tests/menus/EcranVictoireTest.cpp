// The screen of a quest won: "Continuer" by mouse, keyboard or Escape ends it
// once the screen is black, the close box at once; the figures stand under
// its title.
#include <functional>
#include <string>
#include <vector>

#include "app/Boucle.h"
#include "menus/EcranEssai.h"
#include "menus/Ecrans.h"
#include "menus/TexteBilan.h"

namespace {

using essai::ESPACE;

constexpr int X_CONTINUER = 320, Y_CONTINUER = 196; // the one entry, centred at y 190

class Victoire : public essai::Ecran {};

TEST_F(Victoire, ContinuerParLaSourisLeClavierOuEchapApresLeFonduAuNoir) {
  const struct {
    const char* nom;
    std::function<void(scenario::Scenario&)> choisir;
  } cas[] = {
      {"clic", [](scenario::Scenario& s) { s.clic(2, X_CONTINUER, Y_CONTINUER); }},
      {"ESPACE", [](scenario::Scenario& s) { s.appui(2, ESPACE); }},
      {"Echap", [](scenario::Scenario& s) { s.appui(2, SDL_SCANCODE_ESCAPE); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    affichage()->arreterFondu();
    c.choisir(*script);
    script->limite(60);
    EcranVictoire ecran(ecrans(), ResultatPartie{});
    executerEcran(ecran, ecrans());
    EXPECT_EQ(ecran.issue(), IssueVictoire::CONTINUER);
    EXPECT_FALSE(script->limiteAtteinte());
    EXPECT_GE(script->trame() - 2, 10) << "it waits for the fade to black";
  }
}

TEST_F(Victoire, FermerLaFenetreLaQuitteAussitot) {
  script->fermer(3);
  EcranVictoire ecran(ecrans(), ResultatPartie{});
  executerEcran(ecran, ecrans());
  EXPECT_EQ(ecran.issue(), IssueVictoire::FERMEE);
  EXPECT_EQ(script->trame(), 3);
}

} // namespace
