// The options: an input another cell holds is swapped with it and the
// screen says so, "Touches par défaut" puts the first keys back after a
// question, a pad's B, Back and Start can be bound, and the prompt says how
// to cancel it.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Boucle.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "input/Systeme.h"
#include "menus/OptionsEssai.h"

namespace {

using essai::ligne;
using essai::Manette;
using essai::xCase;
using essai::yCase;

constexpr int X_DEFAUT = 110, Y_DEFAUT = 410; // "Touches par défaut", (103, 405)
constexpr int X_OUI = 295, X_NON = 340, Y_REPONSE = 310;
const char* const NOMS[NB_ACTIONS] = {"HAUT",    "GAUCHE",  "DROITE",     "BAS",
                                      "ATTAQUE", "DEFENSE", "SECONDAIRE", "PAUSE"};

int slot(int joueur, int action) { return joueur * ACTIONS_PAR_JOUEUR + action; }

// A caption as a binding cell shows it.
std::string couperCase(const std::string& t) {
  Bouton b(0, 0, 0, 0, 0, t, BOUTON_CASE);
  return b.getTexte();
}

class OptionsLiaisons : public essai::Options {
protected:
  // The screen through the game's frame loop; `pendant` runs at the top of
  // every frame with its number. Its result.
  int jouer(EcranOptions& ecran, std::function<void(int)> pendant = nullptr) {
    if (pendant)
      script->chaqueTrame(std::move(pendant));
    return executerEcran(ecran, ecrans());
  }
  // The six values of a slot, as the settings file lists them.
  std::vector<int> valeurs(int s) {
    std::vector<int> v{ev()->getTouche(s)};
    for (int champ = 0; champ < 5; ++champ)
      v.push_back(ev()->getLiaisonPad(s, champ));
    return v;
  }
};

// The pad's buttons and the stick, pressed on a frame and let go a few later.
void bouton(scenario::Scenario& s, const Manette& m, int trame, int b, int duree = 3) {
  s.action(trame, [&m, b] { SDL_JoystickSetVirtualButton(m.joystick, b, SDL_PRESSED); });
  s.action(trame + duree, [&m, b] { SDL_JoystickSetVirtualButton(m.joystick, b, SDL_RELEASED); });
}

constexpr int PAD = -2; // in a table: the id of the test's pad

// The six values of a slot as a line of the settings file.
std::string ligneDe(int action, const std::vector<int>& v) {
  std::string t = NOMS[action];
  for (size_t k = 0; k < v.size(); ++k)
    t += (k == 0 ? ": " : " - ") + std::to_string(v[k]);
  return t;
}

// The services afresh, a pad plugged in, and a settings file (so the pad is
// handed out as it arrives: to player 1 unless a binding names it, stick,
// A, B, X and Start beside the keys). `avant` binds what the case needs,
// before the file is written.
class OptionsEchange : public OptionsLiaisons {
protected:
  void afresh(const std::function<void(Evenements*, int pad)>& avant = nullptr) {
    script.reset();
    manette.reset();
    services.reset();
    services = std::make_unique<support::Services>();
    manette = std::make_unique<Manette>(7);
    if (avant)
      avant(ev(), manette->id);
    Systeme systeme;
    systeme.prendreLiaisons(*ev());
    systeme.ecrireSysteme();
    script = std::make_unique<scenario::Scenario>();
  }
  void TearDown() override {
    script.reset();
    manette.reset();
    OptionsLiaisons::TearDown();
  }
  std::vector<int> avecPad(std::vector<int> v) const {
    for (int& x : v)
      if (x == PAD)
        x = manette->id;
    return v;
  }
  std::unique_ptr<Manette> manette;
};

// Whatever the input, the cell that held it takes what the chosen cell had
// (a player keeps the key beside a pad input taken away), both cells show
// it, the screen names the other cell, and the file keeps both.
TEST_F(OptionsEchange, UneEntreeTenueAilleursEstEchangeeEtLeDit) {
  struct Cas {
    const char* nom;
    int joueur, action; // the cell chosen
    std::function<void(scenario::Scenario&, const Manette&)> geste; // from frame 4 on
    std::vector<int> lie;         // the chosen slot then
    int autreJoueur, autreAction; // the cell that held the input (-1: none)
    std::vector<int> autre;       // that slot then
    const char* avis;
    std::function<void(Evenements*, int)> avant = nullptr;
  };
  const Cas cas[] = {
      {"la touche d'un autre joueur", 0, HAUT,
       [](scenario::Scenario& s, const Manette&) { s.appui(4, SDL_SCANCODE_UP); },
       {SDL_SCANCODE_UP, -1, -1, -1, -1, -1}, 1, HAUT,
       {SDL_SCANCODE_W, -1, -1, -1, -1, -1}, "Échangée avec Joueur 2 – Haut"},
      {"une touche du même joueur", 1, ATTAQUE,
       [](scenario::Scenario& s, const Manette&) { s.appui(4, SDL_SCANCODE_RIGHT); },
       {SDL_SCANCODE_RIGHT, -1, -1, -1, -1, -1}, 1, DROITE,
       {SDL_SCANCODE_KP_0, -1, -1, -1, -1, -1}, "Échangée avec Joueur 2 – Droite"},
      {"le B de la manette", 1, DEFENSE,
       [](scenario::Scenario& s, const Manette& m) { bouton(s, m, 4, 1); },
       {-1, -1, 1, -1, -1, PAD}, 0, DEFENSE,
       {SDL_SCANCODE_Q, -1, -1, -1, -1, -1}, "Échangée avec Joueur 1 – Défense"},
      {"le stick vers le haut", 2, HAUT,
       [](scenario::Scenario& s, const Manette& m) {
         s.action(4, [&m] { SDL_JoystickSetVirtualAxis(m.joystick, 1, -30000); });
         s.action(7, [&m] { SDL_JoystickSetVirtualAxis(m.joystick, 1, 0); });
       },
       {-1, -25000, -1, -1, 1, PAD}, 0, HAUT,
       {SDL_SCANCODE_W, -1, -1, -1, -1, -1}, "Échangée avec Joueur 1 – Haut"},
      {"le bouton d'un joueur qui n'a que la manette: il prend la touche", 0, ATTAQUE,
       [](scenario::Scenario& s, const Manette& m) { bouton(s, m, 4, 3); },
       {-1, -1, 3, -1, -1, PAD}, 2, ATTAQUE,
       {SDL_SCANCODE_SPACE, -1, -1, -1, -1, -1}, "Échangée avec Joueur 3 – Attaque",
       [](Evenements* e, int pad) { e->lierPad(slot(2, ATTAQUE), 1, 3, pad); }},
      {"une touche que nul ne tient", 0, HAUT,
       [](scenario::Scenario& s, const Manette&) { s.appui(4, SDL_SCANCODE_K); },
       {SDL_SCANCODE_K, -1, -1, -1, -1, -1}, -1, -1, {}, ""},
      {"la touche que la case tient déjà", 1, BAS,
       [](scenario::Scenario& s, const Manette&) { s.appui(4, SDL_SCANCODE_DOWN); },
       {SDL_SCANCODE_DOWN, -1, -1, -1, -1, -1}, -1, -1, {}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    afresh(c.avant);
    ASSERT_NE(manette->joystick, nullptr) << SDL_GetError();
    EcranOptions ecran(ecrans());
    std::string vu; // the message, a few frames after the input
    script->clic(1, xCase(c.joueur), yCase(c.action));
    c.geste(*script, *manette);
    script->action(12, [&] { vu = ecran.getAvis(); });
    script->fermer(14);
    script->limite(40);
    EXPECT_EQ(jouer(ecran), 0);
    EXPECT_FALSE(script->limiteAtteinte());
    EXPECT_EQ(vu, c.avis);
    const int s = slot(c.joueur, c.action);
    EXPECT_EQ(valeurs(s), avecPad(c.lie));
    EXPECT_EQ(ecran.texteCase(c.joueur, c.action), couperCase(libelleLiaison(ev(), s)));
    if (c.autreJoueur < 0)
      continue;
    const int a = slot(c.autreJoueur, c.autreAction);
    EXPECT_EQ(valeurs(a), avecPad(c.autre));
    EXPECT_EQ(ecran.texteCase(c.autreJoueur, c.autreAction), couperCase(libelleLiaison(ev(), a)));
    EXPECT_EQ(ligne(fichier(), c.autreJoueur, NOMS[c.autreAction]),
              ligneDe(c.autreAction, avecPad(c.autre)));
  }
}

// The message of a swap is drawn over the screen under the switches, and
// goes after four seconds; the screen is then as it was.
TEST_F(OptionsLiaisons, LEchangeSeLitALEcranPuisSEfface) {
  // The backdrop and the screen's panel, which lie under the message.
  repertoire.lierDonnees("background");
  repertoire.lierDonnees("hud");
  services.reset();
  services = std::make_unique<support::Services>(true); // exact pixels
  EcranOptions ecran(ecrans());
  constexpr int FIN = 8 + 4000 / 16 + 4;
  script->clic(1, xCase(0), yCase(GAUCHE));
  script->appui(4, SDL_SCANCODE_D); // player 1's DROITE
  // The band the message is written in, as each frame draws it.
  std::vector<std::vector<Uint32>> bandes;
  for (int t = 0; t <= FIN && !ecran.termine(); ++t) {
    Temps::debutTrame();
    ecran.mettreAJour();
    ecran.dessiner();
    std::vector<Uint32> pixels(440 * 24);
    const SDL_Rect zone{100, 188, 440, 24};
    EXPECT_EQ(SDL_RenderReadPixels(affichage()->getRenderer(), &zone, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), 440 * 4),
              0);
    bandes.push_back(pixels);
    Temps::cadencer();
  }
  ASSERT_EQ(bandes.size(), static_cast<size_t>(FIN + 1));
  EXPECT_EQ(ev()->getTouche(GAUCHE), SDL_SCANCODE_D);
  EXPECT_EQ(ev()->getTouche(DROITE), SDL_SCANCODE_A);
  EXPECT_EQ(bandes[3], bandes[0]) << "the prompt leaves the band alone";
  EXPECT_NE(bandes[8], bandes[0]) << "the message shows";
  EXPECT_EQ(bandes[FIN - 12], bandes[8]) << "for four seconds";
  EXPECT_EQ(bandes[FIN], bandes[0]) << "and is gone";
}

// "Touches par défaut" asks first; "Oui" (by the keys or the mouse) puts the
// keys of a first start back, hands the pad out again as on arrival, and
// the file keeps them; "Non", PAUSE or the window closing leave every key.
TEST_F(OptionsEchange, ToucheParDefautDemandeAvantDeRemettreLesTouches) {
  struct Cas {
    const char* nom;
    std::function<void(scenario::Scenario&)> geste;
    int question; // a frame the question stands on
    int resultat;
    bool remises;
  };
  const Cas cas[] = {
      {"au clavier: Non d'abord, puis Oui",
       [](scenario::Scenario& s) {
         // Down the first column to "Retour", left to "Touches par défaut".
         for (int k = 0; k < 8; ++k)
           s.appui(1 + 2 * k, essai::VERS_LE_BAS);
         s.appui(17, SDL_SCANCODE_A);
         s.appui(19, essai::ESPACE);
         s.appui(22, essai::ESPACE);  // "Non", chosen first
         s.appui(24, essai::ESPACE);  // the question again
         s.appui(26, SDL_SCANCODE_D); // "Oui"
         s.appui(28, essai::ESPACE);
         s.appui(32, SDL_SCANCODE_ESCAPE); // leaves, with the keys put back
       },
       20, 1, true},
      {"à la souris: Oui",
       [](scenario::Scenario& s) {
         s.clic(2, X_DEFAUT, Y_DEFAUT);
         s.clic(4, X_OUI, Y_REPONSE);
         s.clic(8, essai::X_RETOUR, essai::Y_RETOUR);
       },
       3, 1, true},
      {"à la souris: Non",
       [](scenario::Scenario& s) {
         s.clic(2, X_DEFAUT, Y_DEFAUT);
         s.clic(4, X_NON, Y_REPONSE);
         s.clic(8, essai::X_RETOUR, essai::Y_RETOUR);
       },
       3, 1, false},
      {"PAUSE répond Non, et l'écran reste",
       [](scenario::Scenario& s) {
         s.clic(2, X_DEFAUT, Y_DEFAUT);
         s.appui(4, SDL_SCANCODE_ESCAPE);
         s.fermer(10);
       },
       3, 0, false},
      {"la fenêtre fermée pendant la question",
       [](scenario::Scenario& s) {
         s.clic(2, X_DEFAUT, Y_DEFAUT);
         s.fermer(5);
       },
       3, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Keys moved, and the pad named by player 4: it is nobody's new pad.
    afresh([](Evenements* e, int pad) {
      e->lierTouche(HAUT, SDL_SCANCODE_K);
      e->lierTouche(slot(1, ATTAQUE), SDL_SCANCODE_L);
      e->lierTouche(slot(2, BAS), SDL_SCANCODE_M);
      e->lierPad(slot(3, SECONDAIRE), 1, 3, pad);
    });
    ASSERT_NE(manette->joystick, nullptr) << SDL_GetError();
    EcranOptions ecran(ecrans());
    bool ouverte = false;
    c.geste(*script);
    script->action(c.question, [&] { ouverte = ecran.confirmationOuverte(); });
    script->limite(80);
    EXPECT_EQ(jouer(ecran), c.resultat);
    EXPECT_FALSE(script->limiteAtteinte());
    EXPECT_TRUE(ouverte) << "asked first";
    const int joueur1[NB_ACTIONS] = {26, 4, 7, 22, 44, 20, 8, 41};
    const int joueur2[NB_ACTIONS] = {82, 80, 79, 81, 98, 88, 34, 87};
    for (int a = 0; a < NB_ACTIONS; ++a) {
      SCOPED_TRACE(NOMS[a]);
      if (c.remises) {
        EXPECT_EQ(ev()->getTouche(slot(0, a)), joueur1[a]);
        EXPECT_EQ(ev()->getTouche(slot(1, a)), joueur2[a]);
        EXPECT_EQ(valeurs(slot(2, a)), std::vector<int>(6, -1));
        EXPECT_EQ(valeurs(slot(3, a)), std::vector<int>(6, -1));
        EXPECT_EQ(ecran.texteCase(1, a), couperCase(libelleLiaison(ev(), slot(1, a))));
      }
    }
    if (c.remises) {
      // The pad went to player 1, its A beside Space, and into the file.
      EXPECT_EQ(valeurs(ATTAQUE), (std::vector<int>{SDL_SCANCODE_SPACE, -1, 0, -1, -1, manette->id}));
      EXPECT_EQ(ligne(fichier(), 0, "ATTAQUE"),
                "ATTAQUE: 44 - -1 - 0 - -1 - -1 - " + std::to_string(manette->id));
      EXPECT_EQ(ligne(fichier(), 2, "BAS"), "BAS: -1 - -1 - -1 - -1 - -1 - -1");
      EXPECT_EQ(ecran.getAvis(), "Touches par défaut remises");
    } else {
      EXPECT_EQ(ev()->getTouche(HAUT), SDL_SCANCODE_K);
      EXPECT_EQ(ev()->getTouche(slot(2, BAS)), SDL_SCANCODE_M);
      EXPECT_EQ(ev()->getLiaisonPad(slot(3, SECONDAIRE), 1), 3);
      EXPECT_EQ(ligne(fichier(), 1, "ATTAQUE"), "ATTAQUE: 15 - -1 - -1 - -1 - -1 - -1");
    }
  }
}

// Every button of a pad can be bound, B and Back too; Start is taken when
// let go, and held a second it cancels the prompt while still held (its
// release then binds nothing).
TEST_F(OptionsEchange, BEtRetourSeLientStartTenuUneSecondeAnnule) {
  struct Cas {
    const char* nom;
    int bouton, duree; // held for that many frames of 16 ms, from frame 4
    int lie;           // the button the slot then holds (-1: none)
  };
  const Cas cas[] = {
      {"B", 1, 3, 1},
      {"Retour (Back)", 4, 3, 4},
      {"Start tapé", 6, 3, 6},
      {"Start tenu une demi-seconde", 6, 31, 6},
      {"Start tenu une seconde", 6, 70, -1},
  };
  const int s = slot(2, HAUT);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Named by player 4, the pad goes to nobody else: its buttons are free.
    afresh([](Evenements* e, int pad) { e->lierPad(slot(3, SECONDAIRE), 1, 3, pad); });
    ASSERT_NE(manette->joystick, nullptr) << SDL_GetError();
    EcranOptions ecran(ecrans());
    std::string invite, apresUneSeconde;
    script->clic(1, xCase(2), yCase(HAUT));
    bouton(*script, *manette, 4, c.bouton, c.duree);
    script->action(3, [&] { invite = ecran.texteInvite(); });
    script->action(4 + 1000 / 16 + 4, [&] { apresUneSeconde = ecran.texteInvite(); });
    script->fermer(4 + c.duree + 4);
    script->limite(120);
    EXPECT_EQ(jouer(ecran), 0);
    EXPECT_FALSE(script->limiteAtteinte());
    EXPECT_EQ(script->trame(), 4 + c.duree + 4) << "no button ends the screen";
    EXPECT_EQ(invite, "Entrez une touche\nou un bouton\nAnnuler : Échap\nou Start tenu 1 s");
    if (c.duree > 63) {
      EXPECT_EQ(apresUneSeconde, "") << "cancelled with Start still held";
    }
    EXPECT_EQ(ev()->getLiaisonPad(s, 1), c.lie);
    EXPECT_EQ(ev()->getLiaisonPad(s, 4), c.lie == -1 ? -1 : manette->id);
    EXPECT_EQ(ev()->getTouche(s), -1);
    EXPECT_EQ(ligne(fichier(), 2, "HAUT"),
              ligneDe(HAUT, {-1, -1, c.lie, -1, -1, c.lie == -1 ? -1 : manette->id}));
  }
}

// The prompt says how to cancel it: Escape, or a pad's Start held; on a
// PAUSE cell, where Escape is bound like any key, Start held only.
TEST_F(OptionsLiaisons, LInviteDitCommentLAnnuler) {
  struct Cas {
    int joueur, action;
    const char* texte;
    int touche; // the slot's key after Escape
  };
  const Cas cas[] = {
      {0, HAUT, "Entrez une touche\nou un bouton\nAnnuler : Échap\nou Start tenu 1 s",
       SDL_SCANCODE_W},
      {1, PAUSE, "Entrez une touche\nou un bouton\nÉchap se lie ici.\nAnnuler : Start\ntenu 1 s",
       SDL_SCANCODE_ESCAPE},
      {3, DEFENSE, "Entrez une touche\nou un bouton\nAnnuler : Échap\nou Start tenu 1 s", -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    script = std::make_unique<scenario::Scenario>();
    EcranOptions ecran(ecrans());
    std::string avant, pendant, apres;
    script->action(1, [&] { avant = ecran.texteInvite(); });
    script->clic(1, xCase(c.joueur), yCase(c.action));
    script->action(3, [&] { pendant = ecran.texteInvite(); });
    script->appui(4, SDL_SCANCODE_ESCAPE);
    script->action(7, [&] { apres = ecran.texteInvite(); });
    script->fermer(8);
    script->limite(30);
    EXPECT_EQ(jouer(ecran), 0);
    EXPECT_EQ(avant, "");
    EXPECT_EQ(pendant, c.texte);
    EXPECT_EQ(apres, "") << "closed by Escape, bound or not";
    EXPECT_EQ(ev()->getTouche(slot(c.joueur, c.action)), c.touche);
  }
}

}  // namespace
