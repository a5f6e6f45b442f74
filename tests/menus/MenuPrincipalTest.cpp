// The title screen: how each entry ends it and what it leads to, the fade
// before a game, the drifting leaf every five seconds and the hidden
// sequence.
#include <cstdlib>
#include <vector>

#include "menus/EcranEssai.h"
#include "support/Support.h"
#include "app/Boucle.h"
#include "app/Deroulement.h"
#include "effects/Particules.h"
#include "menus/Ecrans.h"

namespace {

using essai::ESPACE;
using essai::VERS_LE_BAS;

// Points inside "JOUER", "OPTIONS", "CRÉDITS", "COMMANDES", "EN LIGNE",
// "QUITTER" (x 266, y 339 + 20 k).
int yEntree(int k) { return 344 + 20 * k; }
constexpr int X_ENTREE = 282;
constexpr int X_RETOUR = 290, Y_RETOUR_CREDITS = 405, Y_RETOUR_OPTIONS = 410,
              Y_RETOUR_COMMANDES = 453, Y_RETOUR_EN_LIGNE = 453;
constexpr int QUITTER = 5;

class MenuPrincipal : public essai::Ecran {
protected:
  int menu() { return menuPrincipal(ecrans()); }
};

TEST_F(MenuPrincipal, ChaqueEntreeRendSonCode) {
  struct Cas {
    const char* nom;
    int entree;
    int trameRetour; // a click on the Retour of the screen it opens
    int yRetour;
    int attendu;
  };
  const Cas cas[] = {
      {"QUITTER", QUITTER, -1, 0, 0},
      {"EN LIGNE", 4, 3, Y_RETOUR_EN_LIGNE, 1},
      {"COMMANDES", 3, 3, Y_RETOUR_COMMANDES, 1},
      {"CREDITS", 2, 3, Y_RETOUR_CREDITS, 1},
      {"OPTIONS", 1, 3, Y_RETOUR_OPTIONS, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    int fondu = -1;
    script->clic(0, X_ENTREE, yEntree(c.entree));
    // Left in the frame it is chosen: the next screen polls on frame 2.
    script->action(2, [&] { fondu = affichage()->estEnFondu() ? affichage()->getSensFondu() : -1; });
    if (c.trameRetour >= 0)
      script->clic(c.trameRetour, X_RETOUR, c.yRetour);
    script->limite(50);
    EXPECT_EQ(menu(), c.attendu);
    EXPECT_FALSE(script->limiteAtteinte());
    EXPECT_EQ(script->trame(), c.trameRetour >= 0 ? c.trameRetour : 1);
    EXPECT_EQ(fondu, -1); // no fade to black on the way
  }
}

// The title alone: each entry, and the close box, end it with their own
// name ("JOUER" once the screen is black).
TEST_F(MenuPrincipal, LeTitreFinitSurLEntreeChoisie) {
  struct Cas {
    const char* nom;
    int entree; // -1: the window is closed
    IssueTitre attendue;
  };
  const Cas cas[] = {
      {"JOUER", 0, IssueTitre::JOUER},         {"OPTIONS", 1, IssueTitre::OPTIONS},
      {"CREDITS", 2, IssueTitre::CREDITS},     {"COMMANDES", 3, IssueTitre::COMMANDES},
      {"EN LIGNE", 4, IssueTitre::EN_LIGNE},   {"QUITTER", QUITTER, IssueTitre::QUITTER},
      {"la fenêtre fermée", -1, IssueTitre::QUITTER},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    if (c.entree >= 0)
      script->clic(0, X_ENTREE, yEntree(c.entree));
    else
      script->fermer(2);
    script->limite(60);
    Particules particules;
    EcranTitre titre(ecrans(), &particules);
    executerEcran(titre, ecrans());
    EXPECT_EQ(titre.issue(), c.attendue);
    EXPECT_FALSE(script->limiteAtteinte());
  }
}

TEST_F(MenuPrincipal, AuClavierQuitterEtFermerLaFenetre) {
  for (int t = 0; t < 2 * QUITTER; t += 2)
    script->appui(t, VERS_LE_BAS);
  script->appui(2 * QUITTER, ESPACE);
  EXPECT_EQ(menu(), 0);
  EXPECT_EQ(script->trame(), 2 * QUITTER + 1);

  script = std::make_unique<scenario::Scenario>();
  script->fermer(4);
  EXPECT_EQ(menu(), 0);
  EXPECT_EQ(script->trame(), 4);
}

TEST_F(MenuPrincipal, JouerAttendLaFinDuFonduEtRienNeSeChoisitPendant) {
  script->clic(0, X_ENTREE, yEntree(0));
  script->clic(5, X_ENTREE, yEntree(QUITTER)); // "QUITTER" during the fade: ignored
  int debutPartie = -1;
  script->chaqueTrame([&](int t) {
    // The player-count screen opens with its own fade from black.
    if (debutPartie < 0 && t > 1 && affichage()->estEnFondu() && affichage()->getSensFondu() == 0)
      debutPartie = t;
  });
  script->action(3, [&] {
    EXPECT_TRUE(affichage()->estEnFondu());
    EXPECT_EQ(affichage()->getSensFondu(), 1);
  });
  script->fermer(40);
  EXPECT_EQ(menu(), 0);
  EXPECT_GE(debutPartie, 26);
  EXPECT_LT(debutPartie, 40);
  EXPECT_EQ(script->trame(), 40); // the window was closed on the count screen
}

TEST_F(MenuPrincipal, UneFeuilleToutesLesCinqSecondesDeTempsDeJeu) {
  // Only the leaf draws random numbers here: see in which frames the run's
  // generator moved on.
  std::vector<int> feuilles;
  Hasard avant = partie.hasard;
  script->chaqueTrame([&](int t) {
    if (t > 0 && !(partie.hasard == avant))
      feuilles.push_back(t - 1);
    avant = partie.hasard;
  });
  script->fermer(700);
  EXPECT_EQ(menu(), 0);
  // 16 ms frames: more than 5000 ms have passed on frame 313, then 626.
  EXPECT_EQ(feuilles, (std::vector<int>{313, 626}));
}

TEST_F(MenuPrincipal, LaSequenceCacheeEstReconnue) {
  ev()->modeBonus = false;
  const SDL_Scancode sequence[5] = {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_A,
                                    SDL_SCANCODE_D, SDL_SCANCODE_Q};
  for (int k = 0; k < 5; ++k)
    script->appui(2 * k, sequence[k]);
  script->fermer(12);
  EXPECT_EQ(menu(), 0);
  EXPECT_TRUE(ev()->modeBonus);
  ev()->modeBonus = false;
}

// With a pad and nothing else: the pad plugged in at the title is given to
// player 1; A goes through the title, the count and the class screens, the
// stick walks, Start pauses and A resumes.
TEST_F(MenuPrincipal, UneManetteSeuleMeneJusquAuJeu) {
  SDL_Joystick* pad = nullptr;
  auto bouton = [&pad](int b, bool bas) {
    return [&pad, b, bas] { SDL_JoystickSetVirtualButton(pad, b, bas ? 1 : 0); };
  };
  script->action(1, [&pad] {
    // Eleven buttons: A, B, X, Y, back, guide, start, … as SDL maps a pad.
    const int d = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 11, 1);
    pad = d >= 0 ? SDL_JoystickOpen(d) : nullptr;
  });
  const int appuis[] = {6, 46, 56};  // JOUER, 1 J, Guerrier
  for (int t : appuis) {
    script->action(t, bouton(0, true));
    script->action(t + 2, bouton(0, false));
  }
  bool droite = false, enPause = false, repris = false;
  script->action(70, [&pad] { SDL_JoystickSetVirtualAxis(pad, 0, 30000); });
  script->action(80, [&] { droite = ev()->getAction(DROITE); });
  script->action(90, [&pad] { SDL_JoystickSetVirtualAxis(pad, 0, 0); });
  script->action(100, bouton(6, true)); // Start
  script->action(102, bouton(6, false));
  script->action(110, [&] { enPause = ev()->estEnPause(); });
  script->action(112, bouton(0, true)); // REPRENDRE
  script->action(114, bouton(0, false));
  script->action(124, [&] { repris = !ev()->estEnPause(); });
  script->fermer(130);
  script->limite(200);
  support::CaptureSortie sortie;
  EXPECT_EQ(menu(), 0);
  const std::string lignes = sortie.fin();
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_NE(lignes.find("Manette attribuée au joueur 1\n"), std::string::npos) << lignes;
  EXPECT_TRUE(droite) << "the stick walks player 1";
  EXPECT_TRUE(enPause) << "Start pauses: the game was reached with the pad alone";
  EXPECT_TRUE(repris) << "A on REPRENDRE";
  if (pad)
    SDL_JoystickClose(pad);
  while (SDL_NumJoysticks() > 0)
    SDL_JoystickDetachVirtual(0);
}

} // namespace
