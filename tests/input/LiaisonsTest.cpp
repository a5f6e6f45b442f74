// Bindings: what a prompt took put in its slot and swapped with the slot
// that held it, the keys of a first start put back, and a pad's Start at the
// prompt (taken when let go, held a second it cancels).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "base/Donnees.h"
#include "input/Evenements.h"
#include "input/EvenementsEssai.h"
#include "input/Systeme.h"
#include "support/Support.h"

namespace {

using essai::EvenementsTest;

int slot(int joueur, int action) { return joueur * ACTIONS_PAR_JOUEUR + action; }

// The six values of a slot: key, then the pad's five fields.
std::vector<int> valeurs(const Evenements& e, int s) {
  std::vector<int> v{e.getTouche(s)};
  for (int champ = 0; champ < 5; ++champ)
    v.push_back(e.getLiaisonPad(s, champ));
  return v;
}

EntreeCapturee cle(int sc) {
  EntreeCapturee e;
  e.touche = sc;
  return e;
}
EntreeCapturee bouton(int b, int pad) {
  EntreeCapturee e;
  e.bouton = b;
  e.idPad = pad;
  return e;
}
EntreeCapturee stick(int axe, int sens, int pad) {
  EntreeCapturee e;
  e.numeroAxe = axe;
  e.sensAxe = sens;
  e.idPad = pad;
  return e;
}
EntreeCapturee chapeau(int valeur, int pad) {
  EntreeCapturee e;
  e.chapeau = valeur;
  e.idPad = pad;
  return e;
}

using Valeurs = std::vector<int>;
const Valeurs RIEN(6, -1);

// On the keys of a first start, with a few pad inputs: the chosen slot
// takes the input alone; the slot that held it, if any, takes what the
// chosen one had of that kind, or all of it when nothing would be left.
TEST_F(EvenementsTest, LierEntreeEchangeAvecLaCaseQuiLaTenait) {
  struct Cas {
    const char* nom;
    int slot;
    EntreeCapturee entree;
    int autre;          // the slot returned
    Valeurs lie, tenu;  // the two slots then (tenu: slot `autre`)
  };
  const Cas cas[] = {
      {"la touche d'un autre joueur", slot(0, HAUT), cle(SDL_SCANCODE_UP), slot(1, HAUT),
       {SDL_SCANCODE_UP, -1, -1, -1, -1, -1}, {SDL_SCANCODE_W, -1, -1, -1, -1, -1}},
      {"une touche de la même case", slot(0, BAS), cle(SDL_SCANCODE_S), -1,
       {SDL_SCANCODE_S, -1, -1, -1, -1, -1}, {}},
      {"une touche libre", slot(2, ATTAQUE), cle(SDL_SCANCODE_K), -1,
       {SDL_SCANCODE_K, -1, -1, -1, -1, -1}, {}},
      {"une touche des emplacements hors des huit actions", slot(2, HAUT), cle(SDL_SCANCODE_J),
       -1, {SDL_SCANCODE_J, -1, -1, -1, -1, -1}, {}},
      {"le bouton d'un joueur qui garde sa touche", slot(1, DEFENSE), bouton(1, 7), slot(0, DEFENSE),
       {-1, -1, 1, -1, -1, 7}, {SDL_SCANCODE_Q, -1, -1, -1, -1, -1}},
      {"le bouton d'un joueur sans touche: il prend la touche", slot(1, ATTAQUE), bouton(0, 8),
       slot(3, ATTAQUE), {-1, -1, 0, -1, -1, 8}, {SDL_SCANCODE_KP_0, -1, -1, -1, -1, -1}},
      {"une touche prise à une case qui a aussi un bouton", slot(1, PAUSE),
       cle(SDL_SCANCODE_ESCAPE), slot(0, PAUSE), {SDL_SCANCODE_ESCAPE, -1, -1, -1, -1, -1},
       {SDL_SCANCODE_KP_PLUS, -1, 6, -1, -1, 7}},
      {"un bouton pris par un bouton: les boutons s'échangent", slot(0, PAUSE), bouton(0, 8),
       slot(3, ATTAQUE), {-1, -1, 0, -1, -1, 8}, {-1, -1, 6, -1, -1, 7}},
      {"le même bouton d'une autre manette", slot(2, GAUCHE), bouton(1, 8), -1,
       {-1, -1, 1, -1, -1, 8}, {}},
      {"le stick dans le même sens", slot(2, DROITE), stick(0, 25000, 7), slot(0, DROITE),
       {-1, 25000, -1, -1, 0, 7}, {SDL_SCANCODE_D, -1, -1, -1, -1, -1}},
      {"le stick dans l'autre sens", slot(2, DROITE), stick(0, -25000, 7), -1,
       {-1, -25000, -1, -1, 0, 7}, {}},
      {"une direction du chapeau", slot(0, GAUCHE), chapeau(SDL_HAT_UP, 7), slot(3, HAUT),
       {-1, -1, -1, SDL_HAT_UP, -1, 7}, {SDL_SCANCODE_A, -1, -1, -1, -1, -1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ev->remettreParDefaut();
    ev->lierTouche(slot(2, 8), SDL_SCANCODE_J); // beyond a player's eight actions
    // Player 1's pad 7 beside the keys, as a pad handed to a player leaves
    // them, and player 4 on pad 8 alone.
    Systeme s;
    s.prendreLiaisons(*ev);
    s.liaisonsPad[slot(0, DEFENSE)][1] = 1;
    s.liaisonsPad[slot(0, DEFENSE)][4] = 7;
    s.liaisonsPad[slot(0, PAUSE)][1] = 6;
    s.liaisonsPad[slot(0, PAUSE)][4] = 7;
    s.liaisonsPad[slot(0, DROITE)][0] = 25000;
    s.liaisonsPad[slot(0, DROITE)][3] = 0;
    s.liaisonsPad[slot(0, DROITE)][4] = 7;
    s.liaisonsPad[slot(3, ATTAQUE)][1] = 0;
    s.liaisonsPad[slot(3, ATTAQUE)][4] = 8;
    s.liaisonsPad[slot(3, HAUT)][2] = SDL_HAT_UP;
    s.liaisonsPad[slot(3, HAUT)][4] = 7;
    ev->appliquerSysteme(s);
    ev->setAction(c.slot, true);
    support::CaptureSortie sortie; // a stick says so as it is bound
    EXPECT_EQ(ev->lierEntree(c.slot, c.entree), c.autre);
    sortie.fin();
    EXPECT_EQ(valeurs(*ev, c.slot), c.lie);
    EXPECT_FALSE(ev->getAction(c.slot)) << "a new binding starts released";
    if (c.autre >= 0) {
      EXPECT_EQ(valeurs(*ev, c.autre), c.tenu);
    }
    EXPECT_EQ(ev->getTouche(slot(2, 8)), SDL_SCANCODE_J);
  }
  EXPECT_EQ(ev->lierEntree(NB_LIAISONS, cle(SDL_SCANCODE_K)), -1);
  EXPECT_EQ(ev->lierEntree(0, EntreeCapturee{}), -1);
  EXPECT_EQ(ev->getTouche(0), SDL_SCANCODE_W) << "nothing taken, nothing bound";
}

// A real pad, as SDL gives one with Back and Start (buttons 4 and 6).
class ManetteComplete : public EvenementsTest {
protected:
  void SetUp() override {
    EvenementsTest::SetUp();
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 7, 1);
    ASSERT_GE(device, 0) << SDL_GetError();
    support::CaptureSortie capture;
    pomper(); // the pad arrives and is opened as a game controller
    capture.fin();
    SDL_GameController* m = ev->getManette(device);
    ASSERT_NE(m, nullptr);
    joystick = SDL_GameControllerGetJoystick(m);
    id = SDL_JoystickInstanceID(joystick);
  }
  void TearDown() override {
    ev.reset();
    while (SDL_NumJoysticks() > 0)
      SDL_JoystickDetachVirtual(0);
    EvenementsTest::TearDown();
  }
  // One state change of the pad, then one frame of the prompt.
  ResultatCapture appuyer(int b, bool bas, EntreeCapturee* lue) {
    SDL_JoystickSetVirtualButton(joystick, b, bas ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();
    return ev->capturerEntree(lue);
  }

  int device = -1;
  SDL_Joystick* joystick = nullptr;
  int id = -1;
  support::HorlogeManuelle horloge;
};

TEST_F(ManetteComplete, StartEstPrisRelacheEtAnnuleTenuUneSeconde) {
  EntreeCapturee lue;
  // B and Back are taken as they go down, like any button.
  for (int b : {1, 4}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(appuyer(b, true, &lue), ResultatCapture::PRISE);
    EXPECT_EQ(lue.bouton, b);
    EXPECT_EQ(lue.idPad, id);
    EXPECT_EQ(appuyer(b, false, &lue), ResultatCapture::ATTENTE);
  }

  // Start let go within the second: taken then.
  lue = EntreeCapturee{};
  EXPECT_EQ(appuyer(6, true, &lue), ResultatCapture::ATTENTE);
  horloge.avancer(999);
  EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::ATTENTE);
  EXPECT_EQ(appuyer(6, false, &lue), ResultatCapture::PRISE);
  EXPECT_EQ(lue.bouton, 6);
  EXPECT_EQ(lue.idPad, id);

  // Held a second: cancelled while held, and its release takes nothing.
  EXPECT_EQ(appuyer(6, true, &lue), ResultatCapture::ATTENTE);
  horloge.avancer(1000);
  EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::ANNULEE);
  EXPECT_EQ(appuyer(6, false, &lue), ResultatCapture::ATTENTE);
  horloge.avancer(2000);
  EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::ATTENTE);

  // Another input while Start is held is taken, and Start forgotten.
  EXPECT_EQ(appuyer(6, true, &lue), ResultatCapture::ATTENTE);
  EXPECT_EQ(appuyer(2, true, &lue), ResultatCapture::PRISE);
  EXPECT_EQ(lue.bouton, 2);
  horloge.avancer(1500);
  EXPECT_EQ(ev->capturerEntree(&lue), ResultatCapture::ATTENTE);
  EXPECT_EQ(appuyer(6, false, &lue), ResultatCapture::ATTENTE);
}

// The keys of a first start come back, every held action is let go, and
// the pad is handed out again as on arrival (to player 1, beside the keys),
// and kept in the settings file.
TEST_F(ManetteComplete, RemettreParDefautRendLesTouchesEtRedonneLaManette) {
  support::RepertoireTemporaire dossier;
  Donnees::reglerDossier("data");
  ev->lierTouche(slot(0, HAUT), SDL_SCANCODE_K);
  ev->lierTouche(slot(2, ATTAQUE), SDL_SCANCODE_L);
  ev->lierPad(slot(3, PAUSE), 1, 6, id); // the pad is player 4's
  ev->setAction(slot(2, ATTAQUE), true);
  support::CaptureSortie sortie;
  ev->remettreParDefaut();
  EXPECT_EQ(sortie.fin(), "Manette attribuée au joueur 1\n");
  const int joueur1[NB_ACTIONS] = {26, 4, 7, 22, 44, 20, 8, 41};
  const int joueur2[NB_ACTIONS] = {82, 80, 79, 81, 98, 88, 34, 87};
  for (int a = 0; a < NB_ACTIONS; ++a) {
    EXPECT_EQ(ev->getTouche(slot(0, a)), joueur1[a]);
    EXPECT_EQ(valeurs(*ev, slot(1, a)), (Valeurs{joueur2[a], -1, -1, -1, -1, -1}));
    EXPECT_EQ(valeurs(*ev, slot(2, a)), RIEN);
    EXPECT_EQ(valeurs(*ev, slot(3, a)), RIEN);
  }
  EXPECT_FALSE(ev->getAction(slot(2, ATTAQUE)));
  EXPECT_EQ(valeurs(*ev, slot(0, ATTAQUE)), (Valeurs{SDL_SCANCODE_SPACE, -1, 0, -1, -1, id}));
  EXPECT_EQ(valeurs(*ev, slot(0, PAUSE)), (Valeurs{SDL_SCANCODE_ESCAPE, -1, 6, -1, -1, id}));
  const std::string fichier = dossier.lire("data/systeme");
  EXPECT_NE(fichier.find("P4\nHAUT: -1 - -1 - -1 - -1 - -1 - -1\n"), std::string::npos) << fichier;
}

} // namespace
