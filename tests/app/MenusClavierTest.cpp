// The menus of a whole game at the keyboard: the count screen with the menu
// keys and the class screens with each player's own, the pause menu with
// the arrows and Enter (but the keys of a player in play stay theirs), a
// press held as a menu opens, and a class chosen by taps within one frame.
#include <gtest/gtest.h>

#include <memory>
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
#include "app/PartieEssai.h"
#include "support/Support.h"

namespace {

using scenario::Scenario;

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE; // player 1's ATTAQUE
constexpr SDL_Scancode ECHAP = SDL_SCANCODE_ESCAPE; // player 1's PAUSE
constexpr SDL_Scancode BAS_J1 = SDL_SCANCODE_S;
constexpr SDL_Scancode FLECHE_BAS = SDL_SCANCODE_DOWN;    // player 2's BAS
constexpr SDL_Scancode PAVE_ENTREE = SDL_SCANCODE_KP_ENTER; // player 2's DEFENSE

class MenusClavier : public essai::Partie {
protected:
  int jouer() { return jouerPartie(); }
  // One Guerrier chosen with player 1's keys from frame 0; the first frame
  // of play.
  int unGuerrier() {
    script->appui(0, ESPACE); // 1 J, chosen on the next frame
    script->appui(2, ESPACE); // Guerrier
    return 4;
  }
};

// The count screen answers the arrows and keypad Enter; a class screen only
// its player's keys: player 1's arrows and Enter there are player 2's keys.
TEST_F(MenusClavier, LeCompteAuxFlechesEtLesClassesAuxTouchesDeChacun) {
  script->appui(0, FLECHE_BAS);
  script->appui(2, PAVE_ENTREE); // 2 J
  script->appui(5, FLECHE_BAS); // on player 1's class screen: not player 1's
  script->appui(7, FLECHE_BAS);
  script->appui(9, SDL_SCANCODE_RETURN);
  script->appui(11, BAS_J1);
  script->appui(13, ESPACE);     // player 1: Mage
  script->appui(16, FLECHE_BAS); // player 2, on their own keys
  script->appui(18, FLECHE_BAS);
  script->appui(20, SDL_SCANCODE_KP_0); // Voleur
  script->fermer(26);
  EXPECT_EQ(jouer(), 0);
  EXPECT_EQ(script->trame(), 26);
  EXPECT_TRUE(joueur(1).enJeu);
  EXPECT_FALSE(joueur(2).enJeu);
  EXPECT_EQ(joueur(0).classe, MAGE);
  EXPECT_EQ(joueur(1).classe, VOLEUR);
}

TEST_F(MenusClavier, UnJoueurQuitteLaPauseAuxFlechesEtAEntree) {
  const int jeu = unGuerrier();
  script->appui(jeu + 1, ECHAP);
  script->appui(jeu + 3, FLECHE_BAS); // "QUITTER"
  script->appui(jeu + 5, SDL_SCANCODE_RETURN);
  script->limite(jeu + 80);
  EXPECT_EQ(jouer(), 1);
  EXPECT_FALSE(script->limiteAtteinte());
}

// Two players: on the pause screen keypad Enter is player 2's DEFENSE, for
// the duel gesture, and does not choose; Enter does.
TEST_F(MenusClavier, ADeuxLaPauseLaisseSesTouchesAuJoueur2) {
  script->appui(0, BAS_J1);
  script->appui(2, ESPACE);               // 2 J
  script->appui(4, ESPACE);               // player 1: Guerrier
  script->appui(6, SDL_SCANCODE_KP_0);    // player 2: Guerrier
  const int jeu = 8;
  script->appui(jeu + 1, ECHAP);
  script->touche(jeu + 3, SDL_SCANCODE_5, true); // player 2's SECONDAIRE
  script->touche(jeu + 3, PAVE_ENTREE, true);
  script->touche(jeu + 8, SDL_SCANCODE_5, false);
  script->touche(jeu + 8, PAVE_ENTREE, false);
  bool enPauseApresLeGeste = false, repris = false;
  int camp = -1;
  script->action(jeu + 10, [&] {
    enPauseApresLeGeste = ev()->estEnPause();
    camp = joueur(1).camp;
  });
  script->appui(jeu + 11, SDL_SCANCODE_RETURN); // "REPRENDRE"
  script->action(jeu + 14, [&] { repris = !ev()->estEnPause(); });
  script->fermer(jeu + 15);
  EXPECT_EQ(jouer(), 0);
  EXPECT_TRUE(enPauseApresLeGeste);
  EXPECT_NE(camp, Camp::JOUEURS) << "player 2 marked for the duel";
  EXPECT_TRUE(repris);
}

// BAS held as the pause opens does not move its cursor: ATTAQUE then
// resumes the game rather than leaving it.
TEST_F(MenusClavier, UneToucheTenueALaPauseNeBougePasLeCurseur) {
  const int jeu = unGuerrier();
  script->touche(jeu, BAS_J1, true);
  script->appui(jeu + 2, ECHAP);
  bool enPause = false, repris = false;
  script->action(jeu + 6, [&] { enPause = ev()->estEnPause(); });
  script->appui(jeu + 8, ESPACE);
  script->action(jeu + 11, [&] { repris = !ev()->estEnPause(); });
  script->fermer(jeu + 14);
  EXPECT_EQ(jouer(), 0) << "not \"QUITTER\"";
  EXPECT_EQ(script->trame(), jeu + 14);
  EXPECT_TRUE(enPause);
  EXPECT_TRUE(repris);
}

// An attack held while the last player falls does not skip the game-over
// screen: it waits there, its music on, nothing chosen.
TEST_F(MenusClavier, UneAttaqueTenueEnMourantNeSautePasLeGameOver) {
  const int jeu = unGuerrier();
  script->touche(jeu + 1, ESPACE, true); // held to the end
  script->action(jeu + 2, [&] {
    Personnage& p = joueur(0);
    p.vivant = false;
    p.pointsDeVie = 0;
    p.momentMort = tempsJeu();
    p.delaiResurrection = 1e9f;
  });
  int musique = -2;
  bool fondu = true;
  script->action(jeu + 420, [&] {
    musique = son()->musiqueCourante();
    fondu = son()->getPauseDemandee() || services->affichage->estEnFondu();
  });
  script->fermer(jeu + 420);
  EXPECT_EQ(jouer(), 0);
  EXPECT_EQ(musique, 1) << "the game-over screen";
  EXPECT_FALSE(fondu) << "nothing chosen";
}

// A move and a choice tapped within one frame on a class screen both count.
TEST_F(MenusClavier, LaClasseSeChoisitParDeuxAppuisBrefsDansUneTrame) {
  script->appui(0, ESPACE); // 1 J
  for (SDL_Scancode sc : {BAS_J1, ESPACE}) {
    script->touche(3, sc, true);
    script->touche(3, sc, false);
  }
  script->fermer(6);
  EXPECT_EQ(jouer(), 0);
  EXPECT_EQ(joueur(0).classe, MAGE);
  EXPECT_TRUE(joueur(0).enJeu);
}

} // namespace
