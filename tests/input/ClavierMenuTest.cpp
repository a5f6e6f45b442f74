// The menus' keyboard: the menu keys beside player 1's bindings (arrows,
// Enter, keypad Enter, Escape) and when they give way to a binding; a press
// held when a screen opens; one read of the queue for two steps.
#include <string>
#include <vector>

#include "input/EvenementsEssai.h"

namespace {

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE; // player 1's ATTAQUE

class MenuAuClavier : public essai::EvenementsTest {
protected:
  void SetUp() override {
    EvenementsTest::SetUp();
    support::CaptureSortie capture;
    son = std::make_unique<Son>(); // run from a folder without sounds
    for (int i = 0; i < 3; i++)
      boutons.emplace_back(i, 100, 100 + 40 * i, 200, 30, "ENTREE", BOUTON_SIMPLE);
  }
  void TearDown() override {
    son.reset();
    EvenementsTest::TearDown();
  }
  int selection() const {
    for (size_t i = 0; i < boutons.size(); i++)
      if (boutons[i].getSelectionne())
        return static_cast<int>(i);
    return -1;
  }
  int activee() const {
    for (size_t i = 0; i < boutons.size(); i++)
      if (boutons[i].getActive())
        return static_cast<int>(i);
    return -1;
  }
  void menu(int joueur = 0) {
    support::CaptureSortie capture; // no sound files here
    ASSERT_TRUE(ev->gererMenu(nullptr, son.get(), &boutons, true, joueur));
  }
  void placer(int depart) {
    for (size_t i = 0; i < boutons.size(); i++) {
      boutons[i].setSelectionne(static_cast<int>(i) == depart);
      boutons[i].setActive(false);
    }
  }

  support::RepertoireTemporaire dossier;
  std::unique_ptr<Son> son;
  std::vector<Bouton> boutons;
};

// Each menu key, on a screen that reads them and on one that does not, and
// over a game where the keys of the players in play stay theirs.
TEST_F(MenuAuClavier, LesTouchesDeMenuMenentACoteDesLiaisons) {
  constexpr unsigned J1 = 1u, J1_J2 = 3u;
  struct Cas {
    const char* nom;
    SDL_Scancode touche;
    ClavierMenu clavier;
    unsigned gardes;
    int depart, selection, activee;
  } cas[] = {
      {"flèche bas", SDL_SCANCODE_DOWN, ClavierMenu::AVEC_TOUCHES_MENU, 0, 0, 1, -1},
      {"flèche haut", SDL_SCANCODE_UP, ClavierMenu::AVEC_TOUCHES_MENU, 0, 2, 1, -1},
      {"Entrée", SDL_SCANCODE_RETURN, ClavierMenu::AVEC_TOUCHES_MENU, 0, 1, 1, 1},
      {"Pavé Entrée", SDL_SCANCODE_KP_ENTER, ClavierMenu::AVEC_TOUCHES_MENU, 0, 2, 2, 2},
      {"flèche gauche: rien", SDL_SCANCODE_LEFT, ClavierMenu::AVEC_TOUCHES_MENU, 0, 1, 1, -1},
      {"l'écran des classes n'en a pas", SDL_SCANCODE_DOWN, ClavierMenu::TOUCHES_DES_JOUEURS,
       0, 0, 0, -1},
      {"ni d'Entrée", SDL_SCANCODE_RETURN, ClavierMenu::TOUCHES_DES_JOUEURS, 0, 1, 1, -1},
      {"en pause à un joueur, les flèches", SDL_SCANCODE_DOWN, ClavierMenu::AVEC_TOUCHES_MENU,
       J1, 0, 1, -1},
      {"en pause à deux, la flèche est au joueur 2", SDL_SCANCODE_DOWN,
       ClavierMenu::AVEC_TOUCHES_MENU, J1_J2, 0, 0, -1},
      {"et Pavé Entrée, sa défense", SDL_SCANCODE_KP_ENTER, ClavierMenu::AVEC_TOUCHES_MENU,
       J1_J2, 0, 0, -1},
      {"Entrée reste au menu", SDL_SCANCODE_RETURN, ClavierMenu::AVEC_TOUCHES_MENU, J1_J2, 0, 0,
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ev->ouvrirEcran(c.clavier, c.gardes);
    placer(c.depart);
    touche(c.touche, true);
    menu();
    EXPECT_EQ(selection(), c.selection);
    EXPECT_EQ(activee(), c.activee);
    touche(c.touche, false);
    menu();
  }
}

TEST_F(MenuAuClavier, UneToucheDeMenuLieeAuJoueur1SuitSaLiaison) {
  ev->ouvrirEcran();
  ev->lierTouche(ATTAQUE, SDL_SCANCODE_UP); // player 1 chooses with the up arrow
  placer(1);
  touche(SDL_SCANCODE_UP, true);
  menu();
  EXPECT_EQ(selection(), 1) << "not a move";
  EXPECT_EQ(activee(), 1);
  touche(SDL_SCANCODE_UP, false);
  // A held arrow repeats: one move only.
  placer(0);
  touche(SDL_SCANCODE_DOWN, true);
  menu();
  touche(SDL_SCANCODE_DOWN, true, true);
  menu();
  EXPECT_EQ(selection(), 1);
  // Escape goes back whatever player 1's PAUSE is.
  ev->lierTouche(PAUSE, SDL_SCANCODE_P);
  touche(SDL_SCANCODE_ESCAPE, true);
  pomper(false);
  EXPECT_TRUE(ev->prendreMenu(PAUSE));
  EXPECT_FALSE(ev->appuiMenu(PAUSE)) << "spent";
}

// A press held when a screen opens does nothing there until it is let go;
// the game still reads the key as held. A tap of the drain before, the
// pads' presses and the click were the screen before's.
TEST_F(MenuAuClavier, UnAppuiTenuALOuvertureNAgitQuApresRelache) {
  touche(ESPACE, true);            // player 1's ATTAQUE, held
  touche(SDL_SCANCODE_KP_0, true); // player 2's ATTAQUE, held
  touche(SDL_SCANCODE_S, true);    // a tap of player 1's BAS
  touche(SDL_SCANCODE_S, false);
  pomper(false);
  ASSERT_TRUE(ev->getAction(ATTAQUE));
  ASSERT_TRUE(ev->appuiMenu(BAS));
  ev->ouvrirEcran();
  EXPECT_TRUE(ev->getAction(ATTAQUE)) << "the game reads what is held";
  EXPECT_FALSE(ev->appuiMenu(ATTAQUE));
  EXPECT_FALSE(ev->appuiMenu(BAS));
  EXPECT_FALSE(ev->appuiJoueur(1, ATTAQUE));
  placer(0);
  menu();
  touche(ESPACE, true, true); // the key repeats: still the same press
  menu();
  EXPECT_EQ(activee(), -1);
  EXPECT_EQ(selection(), 0);

  touche(ESPACE, false);
  menu();
  touche(ESPACE, true); // pressed again
  menu();
  EXPECT_EQ(activee(), 0);
  touche(SDL_SCANCODE_KP_0, false);
  touche(SDL_SCANCODE_KP_0, true);
  pomper(false);
  EXPECT_TRUE(ev->appuiJoueur(1, ATTAQUE));
}

// Two steps on one read of the queue (the class screen): a move and a choice
// that both came and went within the frame both count.
TEST_F(MenuAuClavier, DeuxPasSurUneLectureGardentLesAppuisBrefs) {
  ev->ouvrirEcran(ClavierMenu::TOUCHES_DES_JOUEURS);
  placer(0);
  for (SDL_Scancode sc : {SDL_SCANCODE_S, ESPACE}) {
    touche(sc, true);
    touche(sc, false);
  }
  ASSERT_TRUE(ev->lireMenu(son.get(), true));
  support::CaptureSortie capture;
  ev->naviguerMenu(nullptr, son.get(), &boutons);
  ev->naviguerMenu(nullptr, son.get(), &boutons);
  EXPECT_EQ(selection(), 1);
  EXPECT_EQ(activee(), 1);
}

} // namespace
