// Keyboard, mouse and pads turned into action flags; menu navigation and
// the hidden sequence; capture of the next input.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "input/EvenementsEssai.h"
#include "support/Support.h"

namespace {

using essai::EvenementsTest;


TEST_F(EvenementsTest, ConstructionEtLiaisonsParDefaut) {
  EXPECT_EQ(construction,
            "Chargement des evenements ... \nIl y a 0 joystick(s) connecte(s)\nOK\n");
  const int joueur1[8] = {26, 4, 7, 22, 44, 20, 8, 41};
  const int joueur2[8] = {82, 80, 79, 81, 98, 88, 34, 87};
  for (int s = 0; s < NB_LIAISONS; s++) {
    const int a = s % ACTIONS_PAR_JOUEUR;
    int attendu = -1; // players 3 and 4, and the unused slots: no key
    if (s < 12 && a < 8)
      attendu = joueur1[a];
    else if (s >= 12 && s < 24 && a < 8)
      attendu = joueur2[a];
    EXPECT_EQ(ev->getTouche(s), attendu) << "slot " << s;
    for (int c = 0; c < 5; c++)
      EXPECT_EQ(ev->getLiaisonPad(s, c), -1);
    EXPECT_FALSE(ev->getAction(s));
  }
  EXPECT_EQ(ev->getTouche(-1), -1);
  EXPECT_EQ(ev->getTouche(NB_LIAISONS), -1);
  EXPECT_FALSE(ev->getAction(NB_LIAISONS));
  EXPECT_EQ(ev->getEtapeSequence(), 0);
}

// One key, one action of one player: a key on two slots would move and use
// an item at once, or act for two players.
TEST_F(EvenementsTest, AucuneToucheParDefautNeSertDeuxFois) {
  for (int s = 0; s < NB_LIAISONS; s++) {
    if (ev->getTouche(s) == -1)
      continue;
    for (int t = s + 1; t < NB_LIAISONS; t++)
      EXPECT_NE(ev->getTouche(s), ev->getTouche(t)) << "slots " << s << " et " << t;
  }
}

TEST_F(EvenementsTest, LesTouchesPosentEtLeventLesDrapeaux) {
  struct Cas {
    SDL_Scancode touche;
    std::vector<int> slots;
  } cas[] = {
      {SDL_SCANCODE_S, {BAS}},      // player 1's BAS alone
      {SDL_SCANCODE_E, {SECONDAIRE}}, // and the item on a key of its own
      {SDL_SCANCODE_A, {1}},        // player 1's GAUCHE only: never player 2's PAUSE
      {SDL_SCANCODE_KP_PLUS, {12 + PAUSE}},
      {SDL_SCANCODE_UP, {12 + HAUT}},
      {SDL_SCANCODE_RETURN, {}},    // players 3 and 4 have no key yet
  };
  for (const Cas& c : cas) {
    touche(c.touche, true);
    ASSERT_TRUE(pomper());
    int poses = 0;
    for (int s = 0; s < NB_LIAISONS; s++)
      poses += ev->getAction(s);
    EXPECT_EQ(poses, static_cast<int>(c.slots.size())) << "scancode " << c.touche;
    for (int s : c.slots)
      EXPECT_TRUE(ev->getAction(s)) << "scancode " << c.touche << " slot " << s;
    touche(c.touche, false);
    ASSERT_TRUE(pomper());
    for (int s = 0; s < NB_LIAISONS; s++)
      EXPECT_FALSE(ev->getAction(s)) << "scancode " << c.touche << " slot " << s;
  }
}

// A press and its release in the same drain (a quick tap, a slow frame) are
// seen as a press for that drain, and spent at the next one.
TEST_F(EvenementsTest, UnAppuiRelacheDansLaMemeTrameCompte) {
  touche(SDL_SCANCODE_ESCAPE, true);
  touche(SDL_SCANCODE_ESCAPE, false);
  ASSERT_TRUE(pomper());
  EXPECT_TRUE(ev->getAction(PAUSE));
  EXPECT_FALSE(ev->getAction(HAUT));
  ASSERT_TRUE(pomper());
  EXPECT_FALSE(ev->getAction(PAUSE));

  // Consumed in its drain, it is gone at once.
  touche(SDL_SCANCODE_SPACE, true);
  touche(SDL_SCANCODE_SPACE, false);
  ASSERT_TRUE(pomper());
  ev->setAction(ATTAQUE, false);
  EXPECT_FALSE(ev->getAction(ATTAQUE));
}

TEST_F(EvenementsTest, UneToucheRepeteeNEstPasUnNouvelAppui) {
  touche(SDL_SCANCODE_ESCAPE, true);
  pomper();
  ASSERT_TRUE(ev->getAction(PAUSE));
  ev->setAction(PAUSE, false); // the game consumed the press
  touche(SDL_SCANCODE_ESCAPE, true, true);
  touche(SDL_SCANCODE_ESCAPE, true, true);
  pomper();
  EXPECT_FALSE(ev->getAction(PAUSE));
  // The release still clears, even a flag already cleared.
  ev->setAction(PAUSE, true);
  touche(SDL_SCANCODE_ESCAPE, false);
  pomper();
  EXPECT_FALSE(ev->getAction(PAUSE));
}

TEST_F(EvenementsTest, SourisEtFermetureDeLaFenetre) {
  SDL_Event bas{};
  bas.type = SDL_MOUSEBUTTONDOWN;
  pousser(bas);
  pomper();
  EXPECT_TRUE(ev->getClic());
  EXPECT_TRUE(ev->getBoutonSourisEnfonce());
  mouvementSouris(33, 44);
  pomper();
  EXPECT_TRUE(ev->getClic()); // a motion right behind the press keeps it
  EXPECT_TRUE(ev->getBoutonSourisEnfonce());
  const SDL_Rect r = ev->getRectSouris();
  EXPECT_EQ(r.x, 33);
  EXPECT_EQ(r.y, 44);
  EXPECT_EQ(r.w, 1);
  EXPECT_EQ(r.h, 1);
  SDL_Event haut{};
  haut.type = SDL_MOUSEBUTTONUP;
  pousser(haut);
  pomper();
  EXPECT_FALSE(ev->getBoutonSourisEnfonce());

  SDL_Event fermeture{};
  fermeture.type = SDL_WINDOWEVENT;
  fermeture.window.event = SDL_WINDOWEVENT_CLOSE;
  pousser(fermeture);
  EXPECT_FALSE(pomper());
  SDL_Event autre{};
  autre.type = SDL_WINDOWEVENT;
  autre.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  pousser(autre);
  EXPECT_TRUE(pomper());
  // Ctrl+C or SIGTERM in a terminal: SDL sends its quit event alone.
  SDL_Event quitter{};
  quitter.type = SDL_QUIT;
  pousser(quitter);
  EXPECT_FALSE(pomper());
}

// A quick click: its button-up (or a motion) arrives in the same frame as
// the press. The menu still sees it on the next frame, however the events
// were ordered; a drain of a later frame, or an entry taking it, spends it.
TEST_F(EvenementsTest, UnClicRapideResteJusquALaFinDeSaTrame) {
  support::HorlogeManuelle horloge;
  SDL_Event bas{};
  bas.type = SDL_MOUSEBUTTONDOWN;
  bas.button.button = SDL_BUTTON_LEFT;
  SDL_Event haut = bas;
  haut.type = SDL_MOUSEBUTTONUP;
  SDL_Event mouvement{};
  mouvement.type = SDL_MOUSEMOTION;
  mouvement.motion.x = 10;
  mouvement.motion.y = 12;
  const std::vector<std::vector<SDL_Event>> suites = {
      {bas, haut}, {bas, mouvement}, {bas, haut, mouvement}, {mouvement, bas, haut}};
  for (const auto& suite : suites) {
    Temps::debutTrame();
    for (const SDL_Event& e : suite)
      pousser(e);
    ASSERT_TRUE(ev->gererMenu(nullptr, nullptr, nullptr, true));
    // The class screen drains twice in one frame: the second keeps it.
    ASSERT_TRUE(ev->gererMenu(nullptr, nullptr, nullptr, true));
    EXPECT_TRUE(ev->getClic()) << suite.size() << " events";
    horloge.avancer(16);
    Temps::debutTrame();
    ASSERT_TRUE(ev->gererMenu(nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(ev->getClic()) << "spent by the next frame";
  }
  // An entry under the mouse takes the click of the frame it arrived in.
  horloge.avancer(16);
  Temps::debutTrame();
  pousser(mouvement);
  pousser(bas);
  pousser(haut);
  ASSERT_TRUE(ev->gererMenu(nullptr, nullptr, nullptr, true));
  Bouton entree(0, 5, 5, 0, 0, "JOUER", BOUTON_SIMPLE);
  EXPECT_TRUE(entree.estActive(nullptr, ev.get(), true));
  EXPECT_FALSE(ev->getClic());
  // A click in the frame the window closes chooses nothing.
  pousser(bas);
  SDL_Event fermeture{};
  fermeture.type = SDL_WINDOWEVENT;
  fermeture.window.event = SDL_WINDOWEVENT_CLOSE;
  pousser(fermeture);
  EXPECT_FALSE(ev->gererMenu(nullptr, nullptr, nullptr, true));
  EXPECT_FALSE(ev->getClic());
}

TEST_F(EvenementsTest, LierToucheEtLierPad) {
  ev->lierPad(5, 1, 3, 7);
  EXPECT_EQ(ev->getTouche(5), -1);
  EXPECT_EQ(ev->getLiaisonPad(5, 1), 3);
  EXPECT_EQ(ev->getLiaisonPad(5, 4), 7);
  {
    support::CaptureSortie capture;
    ev->lierPad(5, 0, 25000, 2);
    ev->lierPad(5, 3, 1, 2);
    EXPECT_EQ(capture.fin(), "Un AXIS est entreeUn AXIS est entree");
  }
  EXPECT_EQ(ev->getLiaisonPad(5, 0), 25000); // kept by the second axis call
  EXPECT_EQ(ev->getLiaisonPad(5, 1), -1);
  EXPECT_EQ(ev->getLiaisonPad(5, 3), 1);
  EXPECT_EQ(ev->getLiaisonPad(5, 4), 2);
  ev->lierPad(5, 2, 4, 2); // a hat clears the axis
  EXPECT_EQ(ev->getLiaisonPad(5, 0), -1);
  EXPECT_EQ(ev->getLiaisonPad(5, 2), 4);
  ev->lierTouche(5, 30);
  EXPECT_EQ(ev->getTouche(5), 30);
  for (int c = 0; c < 5; c++)
    EXPECT_EQ(ev->getLiaisonPad(5, c), -1);
  ev->lierPad(99, 1, 3, 0);
  ev->lierPad(5, 7, 3, 0);
  ev->lierTouche(-3, 30);
  EXPECT_EQ(ev->getTouche(5), 30);
  EXPECT_EQ(ev->getLiaisonPad(5, 9), -1);
}

// --- Capture of the next input ----------------------------------------------

// The fields of a capture, in one order: bouton, chapeau, sensAxe, numeroAxe,
// idPad, touche.
std::vector<int> champs(const EntreeCapturee& e) {
  return {e.bouton, e.chapeau, e.sensAxe, e.numeroAxe, e.idPad, e.touche};
}

TEST_F(EvenementsTest, CapturerEntreePrendLaPremiereEntreeUtileDeLaTrame) {
  support::HorlogeManuelle horloge;
  auto evenement = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  SDL_Event petitAxe = evenement(SDL_JOYAXISMOTION);
  petitAxe.jaxis.which = 2;
  petitAxe.jaxis.axis = 0;
  petitAxe.jaxis.value = 7999;
  SDL_Event autreAxe = evenement(SDL_JOYAXISMOTION);
  autreAxe.jaxis.which = 2;
  autreAxe.jaxis.axis = 2;
  autreAxe.jaxis.value = 30000;
  SDL_Event axe = evenement(SDL_JOYAXISMOTION);
  axe.jaxis.which = 4;
  axe.jaxis.axis = 1;
  axe.jaxis.value = -8000;
  SDL_Event chapeau = evenement(SDL_JOYHATMOTION);
  chapeau.jhat.which = 6;
  chapeau.jhat.value = SDL_HAT_LEFT;
  SDL_Event bouton = evenement(SDL_JOYBUTTONDOWN);
  bouton.jbutton.which = 1;
  bouton.jbutton.button = 9;
  SDL_Event repetition = evenement(SDL_KEYDOWN);
  repetition.key.keysym.scancode = SDL_SCANCODE_SPACE;
  repetition.key.repeat = 1;
  SDL_Event clavier = evenement(SDL_KEYDOWN);
  clavier.key.keysym.scancode = SDL_SCANCODE_K;
  SDL_Event relache = evenement(SDL_KEYUP);
  relache.key.keysym.scancode = SDL_SCANCODE_K;
  // The keys the game keeps for itself are refused: the prompt reads on.
  SDL_Event f11 = clavier, f12 = clavier, altEntree = clavier, entree = clavier;
  f11.key.keysym.scancode = SDL_SCANCODE_F11;
  f12.key.keysym.scancode = SDL_SCANCODE_F12;
  altEntree.key.keysym.scancode = SDL_SCANCODE_RETURN;
  altEntree.key.keysym.mod = KMOD_LALT;
  entree.key.keysym.scancode = SDL_SCANCODE_RETURN;
  SDL_Event fermeture = evenement(SDL_WINDOWEVENT);
  fermeture.window.event = SDL_WINDOWEVENT_CLOSE;

  const std::vector<int> rien = {-1, -1, -1, -1, -1, -1};
  struct Cas {
    const char* nom;
    std::vector<SDL_Event> evenements;
    ResultatCapture resultat;
    std::vector<int> attendu; // bouton, chapeau, sensAxe, numeroAxe, idPad, touche
  } cas[] = {
      {"une touche", {clavier, relache}, ResultatCapture::PRISE, {-1, -1, -1, -1, -1, SDL_SCANCODE_K}},
      {"le premier axe assez poussé", {petitAxe, autreAxe, repetition, axe}, ResultatCapture::PRISE,
       {-1, -1, -25000, 1, 4, -1}},
      {"un chapeau", {chapeau}, ResultatCapture::PRISE, {-1, SDL_HAT_LEFT, -1, -1, 6, -1}},
      {"un bouton", {bouton}, ResultatCapture::PRISE, {9, -1, -1, -1, 1, -1}},
      {"la première entrée l'emporte", {bouton, clavier, chapeau}, ResultatCapture::PRISE,
       {9, -1, -1, -1, 1, -1}},
      {"rien d'utile", {petitAxe, autreAxe, repetition, relache}, ResultatCapture::ATTENTE, rien},
      {"rien du tout", {}, ResultatCapture::ATTENTE, rien},
      {"quitter", {evenement(SDL_QUIT), clavier}, ResultatCapture::FERMETURE, rien},
      {"la fenêtre fermée après une touche", {clavier, fermeture}, ResultatCapture::FERMETURE, rien},
      {"les touches réservées", {f11, f12, altEntree, clavier}, ResultatCapture::PRISE,
       {-1, -1, -1, -1, -1, SDL_SCANCODE_K}},
      {"Entrée sans Alt", {entree}, ResultatCapture::PRISE, {-1, -1, -1, -1, -1, SDL_SCANCODE_RETURN}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (const SDL_Event& e : c.evenements)
      pousser(e);
    EntreeCapturee lue;
    EXPECT_EQ(ev->capturerEntree(&lue), c.resultat);
    EXPECT_EQ(champs(lue), c.attendu);
    // The whole frame was the prompt's: nothing is left for the next one.
    if (c.resultat != ResultatCapture::FERMETURE) {
      EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::ATTENTE);
    }
  }
  EXPECT_TRUE(ev->prendreCapture()); // F12 still asked for its screenshot
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Nothing is pending: the prompt does not wait, and an input of a later
// frame is taken then.
TEST_F(EvenementsTest, CapturerEntreeNAttendPasEtPrendLEntreeDUneTrameSuivante) {
  support::HorlogeManuelle horloge;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EntreeCapturee lue;
  for (int trame = 0; trame < 3; ++trame) {
    EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::ATTENTE);
    horloge.avancer(16);
  }
  EXPECT_EQ(Temps::ticks(), 100000u + 3 * 16) << "the clock moved by the frames alone";
  SDL_Event axe{};
  axe.type = SDL_JOYAXISMOTION;
  axe.jaxis.which = 0;
  axe.jaxis.axis = 0;
  axe.jaxis.value = 12000;
  pousser(axe);
  EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::PRISE);
  EXPECT_EQ(champs(lue), (std::vector<int>{-1, -1, 25000, 0, 0, -1}));
}

// --- Menu navigation ---------------------------------------------------------

class MenuTest : public EvenementsTest {
protected:
  void SetUp() override {
    EvenementsTest::SetUp();
    support::CaptureSortie capture;
    son = std::make_unique<Son>(); // run from a folder without sounds
    ev->modeBonus = false;
    for (int i = 0; i < 3; i++)
      boutons.emplace_back(i, 100, 100 + 40 * i, 200, 30, "ENTREE", BOUTON_SIMPLE);
  }
  void TearDown() override {
    son.reset();
    ev->modeBonus = false;
    EvenementsTest::TearDown();
  }
  int selection() const {
    for (size_t i = 0; i < boutons.size(); i++)
      if (boutons[i].getSelectionne())
        return static_cast<int>(i);
    return -1;
  }
  bool menu(bool sansSequence = false) {
    support::CaptureSortie capture; // "Sound 20 is empty": no sound files here
    return ev->gererMenu(nullptr, son.get(), &boutons, sansSequence);
  }
  void appui(SDL_Scancode sc) {
    touche(sc, true);
    menu();
    touche(sc, false);
    menu();
  }

  support::RepertoireTemporaire dossier;
  std::unique_ptr<Son> son;
  std::vector<Bouton> boutons;
};

TEST_F(MenuTest, BasSansSelectionChoisitLaDeuxiemeEntree) {
  touche(SDL_SCANCODE_S, true);
  EXPECT_TRUE(menu());
  EXPECT_EQ(selection(), 1);
  EXPECT_FALSE(boutons[0].getSelectionne());
  EXPECT_FALSE(ev->getAction(BAS));
  EXPECT_EQ(son->sonsJoues(), std::vector<int>{20});
  EXPECT_TRUE(menu()); // still held: no second move
  EXPECT_EQ(selection(), 1);
  EXPECT_EQ(son->sonsJoues().size(), 1u);

  // A tap whose release comes in the same frame moves the cursor too.
  touche(SDL_SCANCODE_S, false);
  touche(SDL_SCANCODE_S, true);
  touche(SDL_SCANCODE_S, false);
  EXPECT_TRUE(menu());
  EXPECT_EQ(selection(), 2);
}

TEST_F(MenuTest, RegleDesEntrees) {
  struct Cas {
    int depart; // -1 none selected
    SDL_Scancode touche;
    int selection;
    bool sonJoue;
    int active; // entry activated, -1 none
  } cas[] = {
      {-1, SDL_SCANCODE_W, 0, false, -1}, // selects the first, the press is spent
      {0, SDL_SCANCODE_W, 0, false, -1},  // already first
      {2, SDL_SCANCODE_W, 1, true, -1},
      {2, SDL_SCANCODE_S, 2, false, -1},  // already last
      {1, SDL_SCANCODE_SPACE, 1, true, 1},
      {-1, SDL_SCANCODE_SPACE, 0, true, 0},
      {1, SDL_SCANCODE_A, 1, false, -1},
      {1, SDL_SCANCODE_Q, 1, false, -1},  // DEFENSE does nothing in menus
  };
  for (const Cas& c : cas) {
    for (size_t i = 0; i < boutons.size(); i++) {
      boutons[i].setSelectionne(static_cast<int>(i) == c.depart);
      boutons[i].setActive(false);
    }
    for (int s = 0; s < NB_LIAISONS; s++)
      ev->setAction(s, false);
    son->viderSonsJoues();
    touche(c.touche, true);
    EXPECT_TRUE(menu());
    EXPECT_EQ(selection(), c.selection) << "from " << c.depart << " key " << c.touche;
    EXPECT_EQ(son->sonsJoues().size(), c.sonJoue ? 1u : 0u)
        << "from " << c.depart << " key " << c.touche;
    for (size_t i = 0; i < boutons.size(); i++)
      EXPECT_EQ(boutons[i].getActive(), static_cast<int>(i) == c.active);
    touche(c.touche, false);
    menu();
  }
}

TEST_F(MenuTest, ListeVideEtFermeture) {
  std::vector<Bouton> vide;
  touche(SDL_SCANCODE_S, true);
  EXPECT_TRUE(ev->gererMenu(nullptr, son.get(), &vide, false));
  EXPECT_TRUE(ev->getAction(BAS)); // read, left for the caller
  SDL_Event fermeture{};
  fermeture.type = SDL_WINDOWEVENT;
  fermeture.window.event = SDL_WINDOWEVENT_CLOSE;
  pousser(fermeture);
  EXPECT_FALSE(menu());
}

TEST_F(MenuTest, UnFonduAuNoirBloqueLaSelection) {
  // Only the fade state matters here: on the dummy video driver the display
  // opens no window and loads no graphics driver.
  std::unique_ptr<Affichage> affichage;
  {
    support::CaptureSortie capture;
    const char* avant = getenv("SDL_VIDEODRIVER");
    const std::string pilote = avant ? avant : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    affichage = std::make_unique<Affichage>();
    if (avant)
      setenv("SDL_VIDEODRIVER", pilote.c_str(), 1);
    else
      unsetenv("SDL_VIDEODRIVER");
  }
  boutons[0].setSelectionne(true);
  affichage->lancerFondu(1, 5);
  ASSERT_TRUE(affichage->estEnFondu());
  touche(SDL_SCANCODE_S, true);
  {
    support::CaptureSortie capture;
    EXPECT_TRUE(ev->gererMenu(affichage.get(), son.get(), &boutons, false));
  }
  EXPECT_TRUE(ev->getAction(BAS)); // read but not acted on
  EXPECT_EQ(selection(), 0);
  affichage->lancerFondu(0, 5); // a fade from black does not block
  {
    support::CaptureSortie capture;
    EXPECT_TRUE(ev->gererMenu(affichage.get(), son.get(), &boutons, false));
  }
  EXPECT_EQ(selection(), 1);
  {
    support::CaptureSortie capture;
    affichage.reset();
  }
}

TEST_F(MenuTest, LaSequenceCacheeActiveLeModeBonus) {
  // Left, right, left, right, defence.
  const SDL_Scancode code[5] = {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_A, SDL_SCANCODE_D,
                                SDL_SCANCODE_Q};
  for (int i = 0; i < 4; i++) {
    appui(code[i]);
    mouvementSouris(10 * i, 5); // other events in between do not count as presses
    menu();
    EXPECT_EQ(ev->getEtapeSequence(), i + 1);
  }
  EXPECT_FALSE(ev->modeBonus);
  appui(code[4]);
  EXPECT_TRUE(ev->modeBonus);
  EXPECT_EQ(ev->getEtapeSequence(), 0);
  EXPECT_EQ(son->sonsJoues(), std::vector<int>{17});
}

TEST_F(MenuTest, UneSequenceFausseRepartDeZero) {
  struct Cas {
    std::vector<SDL_Scancode> touches;
    bool sansSequence;
  } cas[] = {
      {{SDL_SCANCODE_A, SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_A, SDL_SCANCODE_D},
       false}, // five recorded, not the sequence
      {{SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_Q, SDL_SCANCODE_A, SDL_SCANCODE_D,
        SDL_SCANCODE_Q},
       false}, // defence too early: five recorded, then a defence out of place
      {{SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_A, SDL_SCANCODE_Q, SDL_SCANCODE_D},
       false}, // defence not after right: starts over
      {{SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_Q}, true},
  };
  for (const Cas& c : cas) {
    for (SDL_Scancode sc : c.touches) {
      touche(sc, true);
      support::CaptureSortie capture;
      ev->gererMenu(nullptr, son.get(), &boutons, c.sansSequence);
      touche(sc, false);
      ev->gererMenu(nullptr, son.get(), &boutons, c.sansSequence);
    }
    EXPECT_FALSE(ev->modeBonus);
    EXPECT_TRUE(std::find(son->sonsJoues().begin(), son->sonsJoues().end(), 17) ==
                son->sonsJoues().end());
  }
  // The watch plays nothing else and leaves the flags alone.
  appui(SDL_SCANCODE_W);
  EXPECT_EQ(ev->getEtapeSequence(), 0);
}

} // namespace
