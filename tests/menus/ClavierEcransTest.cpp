// The menu keys on the title, credits, COMMANDES, options and game-over
// screens (arrows, Enter, keypad Enter, Escape), and a press held from the
// screen before that does nothing on a screen until it is let go.
#include <memory>
#include <vector>

#include "app/Boucle.h"
#include "effects/Particules.h"
#include "world/ResultatPartie.h"
#include "menus//EcranEssai.h"
#include "menus/Ecrans.h"

namespace {

using essai::ESPACE;

class ClavierEcrans : public essai::Ecran {
protected:
  // Player 1's ATTAQUE pressed on the screen before and still held as this
  // one opens (frame 0 of the script is the screen's first).
  void tenirAttaqueAvant() {
    script.reset();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = ESPACE;
    SDL_PushEvent(&e);
    ASSERT_TRUE(ev()->gererMenu(nullptr, son(), nullptr, true));
    ASSERT_TRUE(ev()->getAction(ATTAQUE));
    script = std::make_unique<scenario::Scenario>();
  }
  // Its key repeats, as a held key does.
  void repeter(int trame, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = 1;
    e.key.keysym.scancode = sc;
    script->evenement(trame, e);
  }
  // One key a press, every other frame from frame 0; the frame of the last.
  int taper(const std::vector<SDL_Scancode>& touches) {
    int t = 0;
    for (SDL_Scancode sc : touches) {
      script->appui(t, sc);
      t += 2;
    }
    return t - 2;
  }
};

TEST_F(ClavierEcrans, LeTitreAuxFlechesEtAEntree) {
  struct Cas {
    const char* nom;
    std::vector<SDL_Scancode> touches;
    IssueTitre attendue;
  };
  const Cas cas[] = {
      {"Entrée", {SDL_SCANCODE_RETURN}, IssueTitre::JOUER},
      {"bas, Entrée", {SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN}, IssueTitre::OPTIONS},
      {"bas, bas, bas, haut, Pavé Entrée",
       {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP,
        SDL_SCANCODE_KP_ENTER},
       IssueTitre::CREDITS},
      {"quatre fois bas, Entrée",
       {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN,
        SDL_SCANCODE_RETURN},
       IssueTitre::EN_LIGNE},
      {"cinq fois bas, Entrée",
       {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN,
        SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN},
       IssueTitre::QUITTER},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    taper(c.touches);
    script->fermer(80); // past the fade of "JOUER"
    Particules particules;
    EcranTitre titre(ecrans(), &particules);
    executerEcran(titre, ecrans());
    EXPECT_EQ(titre.issue(), c.attendue);
    EXPECT_LT(script->trame(), 80) << "left by the choice, not by the close box";
  }
}

// CRÉDITS and COMMANDES are left by Escape as by "Retour", whatever player
// 1's PAUSE is bound to, in the frame of the press.
TEST_F(ClavierEcrans, CreditsEtCommandesSeQuittentParEchapOuEntree) {
  ev()->lierTouche(PAUSE, SDL_SCANCODE_P);
  struct Cas {
    const char* nom;
    bool credits;
    SDL_Scancode touche;
  };
  const Cas cas[] = {
      {"crédits, Échap", true, SDL_SCANCODE_ESCAPE},
      {"crédits, Entrée", true, SDL_SCANCODE_RETURN},
      {"crédits, Pavé Entrée", true, SDL_SCANCODE_KP_ENTER},
      {"crédits, la PAUSE du joueur 1", true, SDL_SCANCODE_P},
      {"commandes, Échap", false, SDL_SCANCODE_ESCAPE},
      {"commandes, Entrée", false, SDL_SCANCODE_RETURN},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    script->appui(3, c.touche);
    script->limite(30);
    Particules particules;
    std::unique_ptr<::Ecran> ecran;
    if (c.credits)
      ecran = std::make_unique<EcranCredits>(ecrans(), &particules);
    else
      ecran = std::make_unique<EcranCommandes>(ecrans(), nullptr);
    EXPECT_EQ(executerEcran(*ecran, ecrans()), 1);
    EXPECT_EQ(script->trame(), 3);
  }
}

// Options without a mouse or player 1's keys: the arrows move over the
// table, keypad Enter opens the prompt, Escape leaves.
TEST_F(ClavierEcrans, LesOptionsAuxFlechesEtAuPaveEntree) {
  taper({SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_K,
         SDL_SCANCODE_ESCAPE});
  script->limite(30);
  EcranOptions options(ecrans());
  EXPECT_EQ(executerEcran(options, ecrans()), 1);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(ev()->getTouche(ACTIONS_PAR_JOUEUR + GAUCHE), SDL_SCANCODE_K);
  EXPECT_EQ(ev()->getTouche(ACTIONS_PAR_JOUEUR + DROITE), SDL_SCANCODE_RIGHT) << "unchanged";
}

// The press that was held as OPTIONS opened opens no prompt, even as its key
// repeats; once let go, a new press opens it on player 1's HAUT.
TEST_F(ClavierEcrans, UnAppuiTenuNOuvrePasLInviteDesOptions) {
  tenirAttaqueAvant();
  repeter(1, ESPACE);
  repeter(2, ESPACE);
  script->touche(4, ESPACE, false);
  script->appui(6, ESPACE); // the prompt
  script->appui(8, SDL_SCANCODE_K);
  script->appui(10, SDL_SCANCODE_ESCAPE);
  script->limite(40);
  EcranOptions options(ecrans());
  EXPECT_EQ(executerEcran(options, ecrans()), 1);
  EXPECT_EQ(script->trame(), 10);
  EXPECT_EQ(ev()->getTouche(HAUT), SDL_SCANCODE_K);
}

// The game-over screen: its two entries with the arrows and Enter; an
// attack still held from the last fight chooses nothing, until pressed anew.
TEST_F(ClavierEcrans, LeGameOverAuxFlechesEtSansLAttaqueTenue) {
  {
    taper({SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN});
    script->limite(60);
    EcranGameOver fin(ecrans(), ResultatPartie{});
    executerEcran(fin, ecrans());
    EXPECT_EQ(fin.issue(), IssueGameOver::RETOUR);
    EXPECT_FALSE(script->limiteAtteinte());
  }
  affichage()->arreterFondu();
  tenirAttaqueAvant();
  bool choisiTenu = true;
  script->action(40, [&] { choisiTenu = affichage()->estEnFondu(); });
  script->touche(42, ESPACE, false);
  script->appui(44, ESPACE); // "Recommencer", once pressed again
  script->limite(120);
  EcranGameOver fin(ecrans(), ResultatPartie{});
  executerEcran(fin, ecrans());
  EXPECT_FALSE(choisiTenu) << "no fade to black while the attack is held";
  EXPECT_EQ(fin.issue(), IssueGameOver::RECOMMENCER);
  EXPECT_GE(script->trame(), 44 + 25);
  EXPECT_FALSE(script->limiteAtteinte());
}

} // namespace
