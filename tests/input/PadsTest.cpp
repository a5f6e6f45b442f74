// Pads through SDL's virtual joysticks: buttons, hats, axes, unplugging and
// plugging back in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Donnees.h"
#include "input/Evenements.h"
#include "input/EvenementsEssai.h"
#include "input/Systeme.h"
#include "support/Support.h"

namespace {

using essai::EvenementsTest;

// --- Pads, with SDL's virtual joysticks ------------------------------------

class PadsTest : public EvenementsTest {
protected:
  struct Pad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
  };

  Pad brancher() {
    Pad p;
    p.device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    EXPECT_GE(p.device, 0) << SDL_GetError();
    support::CaptureSortie capture;
    pomper();
    EXPECT_EQ(capture.fin(),
              "Pad connectee et reconnu a l'id " + std::to_string(p.device) + "\n");
    SDL_GameController* m = ev->getManette(p.device);
    EXPECT_NE(m, nullptr);
    if (m) {
      p.joystick = SDL_GameControllerGetJoystick(m);
      p.id = SDL_JoystickInstanceID(p.joystick);
    }
    return p;
  }
  void TearDown() override {
    ev.reset();
    while (SDL_NumJoysticks() > 0)
      SDL_JoystickDetachVirtual(0);
    EvenementsTest::TearDown();
  }
  void bouton(const Pad& p, int b, bool bas) {
    SDL_JoystickSetVirtualButton(p.joystick, b, bas ? 1 : 0);
    pomper();
  }
};

TEST_F(PadsTest, UnBoutonLiePoseEtLeveSonDrapeau) {
  const Pad p = brancher();
  ASSERT_NE(p.joystick, nullptr);
  ev->lierPad(12 + ATTAQUE, 1, 2, p.id);
  ev->lierPad(12 + DEFENSE, 1, 3, p.id + 100); // another pad
  bouton(p, 2, true);
  EXPECT_TRUE(ev->getAction(12 + ATTAQUE));
  bouton(p, 3, true);
  EXPECT_FALSE(ev->getAction(12 + DEFENSE));
  bouton(p, 2, false);
  EXPECT_FALSE(ev->getAction(12 + ATTAQUE));
}

TEST_F(PadsTest, LeChapeauEnDiagonalePoseDeuxDirections) {
  const Pad p = brancher();
  ASSERT_NE(p.joystick, nullptr);
  const int directions[4] = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};
  for (int a = 0; a < 4; a++)
    ev->lierPad(24 + a, 2, directions[a], p.id);
  ev->lierPad(24 + 4, 2, 3, p.id); // not one direction: never changes
  ev->setAction(24 + 4, true);

  struct Cas {
    Uint8 valeur;
    bool attendu[4];
  } cas[] = {
      {SDL_HAT_RIGHTUP, {true, true, false, false}},
      {SDL_HAT_LEFTDOWN, {false, false, true, true}},
      {SDL_HAT_UP, {true, false, false, false}},
      {SDL_HAT_CENTERED, {false, false, false, false}},
  };
  for (const Cas& c : cas) {
    SDL_JoystickSetVirtualHat(p.joystick, 0, c.valeur);
    pomper();
    for (int a = 0; a < 4; a++)
      EXPECT_EQ(ev->getAction(24 + a), c.attendu[a]) << "hat " << int(c.valeur) << " slot " << a;
    EXPECT_TRUE(ev->getAction(24 + 4));
  }
}

// Unplugged and plugged back in, a pad comes back under a new instance id:
// its bindings, and those the settings file gives to its old id, follow it.
// Another kind of pad arriving meanwhile takes nothing.
TEST_F(PadsTest, UnPadRebrancheGardeSesLiaisons) {
  const Pad a = brancher();
  ASSERT_NE(a.joystick, nullptr);
  ev->lierPad(12 + ATTAQUE, 1, 2, a.id);
  ev->lierPad(24 + HAUT, 2, SDL_HAT_UP, a.id);
  ev->lierPad(36 + ATTAQUE, 1, 2, a.id + 50); // some other pad, not seen
  Systeme fichier;
  fichier.liaisonsPad[ATTAQUE][1] = 2;
  fichier.liaisonsPad[ATTAQUE][4] = a.id;

  SDL_JoystickDetachVirtual(a.device);
  pomper();
  SDL_VirtualJoystickDesc autreSorte{};
  autreSorte.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  autreSorte.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  autreSorte.naxes = 2;
  autreSorte.nbuttons = 4;
  autreSorte.nhats = 1;
  autreSorte.vendor_id = 0x1234;
  autreSorte.product_id = 0x5678;
  const int autre = SDL_JoystickAttachVirtualEx(&autreSorte);
  ASSERT_GE(autre, 0) << SDL_GetError();
  {
    support::CaptureSortie capture;
    pomper();
  }
  EXPECT_EQ(ev->getLiaisonPad(12 + ATTAQUE, 4), a.id);

  const Pad b = brancher();
  ASSERT_NE(b.joystick, nullptr);
  ASSERT_NE(b.id, a.id);
  EXPECT_EQ(ev->getLiaisonPad(12 + ATTAQUE, 4), b.id);
  EXPECT_EQ(ev->getLiaisonPad(12 + ATTAQUE, 1), 2);
  EXPECT_EQ(ev->getLiaisonPad(24 + HAUT, 4), b.id);
  EXPECT_EQ(ev->getLiaisonPad(36 + ATTAQUE, 4), a.id + 50);
  bouton(b, 2, true);
  EXPECT_TRUE(ev->getAction(12 + ATTAQUE));
  bouton(b, 2, false);

  // The settings loaded again (a new game) still name the old id.
  ev->appliquerSysteme(fichier);
  EXPECT_EQ(ev->getLiaisonPad(ATTAQUE, 4), b.id);
  bouton(b, 2, true);
  EXPECT_TRUE(ev->getAction(ATTAQUE));
  bouton(b, 2, false);
}

TEST_F(PadsTest, LesAxesSuiventLeSeuilDuJeuOuDesMenus) {
  const Pad p = brancher();
  ASSERT_NE(p.joystick, nullptr);
  {
    support::CaptureSortie capture;
    ev->lierPad(GAUCHE, 0, -25000, p.id);
    ev->lierPad(GAUCHE, 3, 0, p.id);
    ev->lierPad(DROITE, 0, 25000, p.id);
    ev->lierPad(DROITE, 3, 0, p.id);
    ev->lierPad(BAS, 0, 25000, p.id);
    ev->lierPad(BAS, 3, 1, p.id);
  }

  struct Cas {
    Sint16 valeur;
    bool sensible;
    bool gauche, droite;
  } cas[] = {
      {20000, true, false, true},   // between the thresholds: pressed in play
      {0, true, false, false},
      {20000, false, false, false}, // ...but not in menus
      {32767, false, false, true},
      {-20000, true, true, false},
      {-25000, false, false, false}, // one change per pump: a new value
      {-32768, false, true, false},
      {100, true, false, false},
  };
  for (const Cas& c : cas) {
    SDL_JoystickSetVirtualAxis(p.joystick, 0, c.valeur);
    ev->debutLecture();
    while (SDL_PollEvent(&ev->getEvenement()))
      ev->traiterEvenement(c.sensible);
    EXPECT_EQ(ev->getAction(GAUCHE), c.gauche) << c.valeur << " sensible " << c.sensible;
    EXPECT_EQ(ev->getAction(DROITE), c.droite) << c.valeur << " sensible " << c.sensible;
    EXPECT_FALSE(ev->getAction(BAS)); // bound to the other axis
  }
  SDL_JoystickSetVirtualAxis(p.joystick, 1, 30000);
  pomper();
  EXPECT_TRUE(ev->getAction(BAS));
}

TEST_F(PadsTest, LeRetraitFermeLaManetteDeCetIdentifiant) {
  // A pad plugged and unplugged first, so that instance ids no longer match
  // device indices.
  SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
  SDL_JoystickDetachVirtual(0);
  {
    support::CaptureSortie capture;
    pomper();
  }
  const Pad premier = brancher();
  const Pad second = brancher();
  ASSERT_EQ(premier.device, 0);
  ASSERT_EQ(second.device, 1);
  ASSERT_NE(premier.id, 0);

  SDL_JoystickDetachVirtual(0);
  pomper();
  EXPECT_EQ(ev->getManette(0), nullptr);
  ASSERT_NE(ev->getManette(1), nullptr);
  EXPECT_EQ(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(ev->getManette(1))), second.id);
  ev->lierPad(4, 1, 0, second.id);
  bouton(second, 0, true);
  EXPECT_TRUE(ev->getAction(4));
}

TEST_F(PadsTest, DesNumerosDeManetteHorsLimitesSontRefuses) {
  struct Cas {
    Uint32 type;
    Sint32 which;
    std::string attendu;
  } cas[] = {
      {SDL_CONTROLLERDEVICEADDED, 5, "Limite de pas atteinte\n"},
      {SDL_CONTROLLERDEVICEADDED, 1000, "Limite de pas atteinte\n"},
      {SDL_CONTROLLERDEVICEADDED, -1, "Limite de pas atteinte\n"},
      {SDL_CONTROLLERDEVICEADDED, 3, "Pad connectee et reconnu a l'id 3\n"}, // no such device
      {SDL_CONTROLLERDEVICEREMOVED, 1000000, ""},
      {SDL_CONTROLLERDEVICEREMOVED, -7, ""},
  };
  for (const Cas& c : cas) {
    SDL_Event e{};
    e.type = c.type;
    e.cdevice.which = c.which;
    pousser(e);
    support::CaptureSortie capture;
    EXPECT_TRUE(pomper());
    EXPECT_EQ(capture.fin(), c.attendu) << c.which;
  }
  for (int i = 0; i < NB_PADS; i++)
    EXPECT_EQ(ev->getManette(i), nullptr);
  EXPECT_EQ(ev->getManette(-1), nullptr);
  EXPECT_EQ(ev->getManette(NB_PADS), nullptr);
}

// Any pad drives the menus, bound or not: the cross moves, A chooses, B
// goes back; each press counts once, for the drain that saw it.
TEST_F(PadsTest, NImporteQuelPadMeneLesMenus) {
  const Pad p = brancher();
  ASSERT_NE(p.joystick, nullptr);
  SDL_JoystickSetVirtualHat(p.joystick, 0, SDL_HAT_DOWN);
  pomper();
  EXPECT_TRUE(ev->appuiMenu(BAS));
  EXPECT_FALSE(ev->getAction(BAS)); // no binding was touched
  ev->consommerMenu(BAS);
  EXPECT_FALSE(ev->appuiMenu(BAS));
  SDL_JoystickSetVirtualHat(p.joystick, 0, SDL_HAT_CENTERED);
  pomper();
  bouton(p, 0, true); // A
  EXPECT_TRUE(ev->appuiMenu(ATTAQUE));
  bouton(p, 0, false);
  EXPECT_FALSE(ev->appuiMenu(ATTAQUE)); // spent with the next drain
  bouton(p, 1, true); // B
  EXPECT_TRUE(ev->appuiMenu(PAUSE));
  bouton(p, 1, false);
  // The left stick, once each time it leaves the middle.
  SDL_JoystickSetVirtualAxis(p.joystick, 1, -32000);
  pomper();
  EXPECT_TRUE(ev->appuiMenu(HAUT));
  SDL_JoystickSetVirtualAxis(p.joystick, 1, -31000);
  pomper();
  EXPECT_FALSE(ev->appuiMenu(HAUT));
}

// A pad no binding names goes to the first player without a pad, beside
// that player's keys, with the usual layout; said and written down. A second
// pad goes to the next player; a pad already named stays where it is.
TEST_F(PadsTest, UnPadInconnuVaAuPremierJoueurSansPad) {
  support::RepertoireTemporaire dossier; // the settings file is written there
  Donnees::reglerDossier("data");
  const Pad p = brancher();
  ASSERT_NE(p.joystick, nullptr);
  ev->lierPad(2 * ACTIONS_PAR_JOUEUR + ATTAQUE, 1, 3, 999); // player 3 has a pad (unplugged)
  support::CaptureSortie capture;
  ev->attribuerManettes();
  EXPECT_EQ(capture.fin(), "Manette attribuée au joueur 1\n");
  const struct {
    int slot, champ, valeur;
  } attendus[] = {
      {HAUT, 3, 1},      {HAUT, 0, -25000},  {BAS, 0, 25000},     {GAUCHE, 3, 0},
      {DROITE, 0, 25000}, {ATTAQUE, 1, 0},   {DEFENSE, 1, 1},     {SECONDAIRE, 1, 2},
  };
  for (const auto& a : attendus) {
    EXPECT_EQ(ev->getLiaisonPad(a.slot, a.champ), a.valeur) << a.slot << " " << a.champ;
    EXPECT_EQ(ev->getLiaisonPad(a.slot, 4), p.id);
  }
  EXPECT_EQ(ev->getTouche(ATTAQUE), SDL_SCANCODE_SPACE); // the keys stay
  // The stick moves the player, and so does the cross of the same pad.
  SDL_JoystickSetVirtualAxis(p.joystick, 0, 30000);
  pomper();
  EXPECT_TRUE(ev->getAction(DROITE));
  SDL_JoystickSetVirtualAxis(p.joystick, 0, 0);
  pomper();
  SDL_Event croix{};
  croix.type = SDL_CONTROLLERBUTTONDOWN;
  croix.cbutton.which = p.id;
  croix.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
  pousser(croix);
  pomper();
  EXPECT_TRUE(ev->getAction(HAUT));
  croix.type = SDL_CONTROLLERBUTTONUP;
  pousser(croix);
  pomper();
  EXPECT_FALSE(ev->getAction(HAUT));
  const std::string fichier = dossier.lire("data/systeme");
  EXPECT_NE(fichier.find("ATTAQUE: 44 - -1 - 0 - -1 - -1 - " + std::to_string(p.id) + "\n"),
            std::string::npos)
      << fichier;

  // Named now: nothing more. A pad plugged in from now on gets its player at
  // once: player 2 (player 3 has one).
  support::CaptureSortie rien;
  ev->attribuerManettes();
  EXPECT_EQ(rien.fin(), "");
  const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
  ASSERT_GE(second, 0) << SDL_GetError();
  support::CaptureSortie arrivee;
  pomper();
  EXPECT_EQ(arrivee.fin(), "Pad connectee et reconnu a l'id " + std::to_string(second) +
                               "\nManette attribuée au joueur 2\n");
  const int idSecond = SDL_JoystickGetDeviceInstanceID(second);
  EXPECT_EQ(ev->getLiaisonPad(ACTIONS_PAR_JOUEUR + ATTAQUE, 4), idSecond);
  EXPECT_EQ(ev->getLiaisonPad(2 * ACTIONS_PAR_JOUEUR + ATTAQUE, 4), 999);
  EXPECT_EQ(ev->getLiaisonPad(ATTAQUE, 4), p.id);
}

} // namespace
