// The options: cell labels, capture of a key, a pad button, a hat or a
// stick into the right slot, the prompt that waits for it while the frames
// go on, the two switches, and the settings file written however the
// screen closes.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Difficulte.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "input/Systeme.h"
#include "menus/OptionsEssai.h"

namespace {

using essai::ligne;
using essai::Manette;
using essai::Options;
using essai::X_MUSIQUE;
using essai::X_RETOUR;
using essai::X_SON;
using essai::xCase;
using essai::Y_BASCULE;
using essai::Y_RETOUR;
using essai::yCase;

TEST_F(Options, LibellesDesLiaisons) {
  Systeme s;
  struct Cas {
    int touche, sensAxe, bouton, chapeau, numeroAxe, idPad;
    const char* libelle;
  };
  const Cas cas[] = {
      {SDL_SCANCODE_W, -1, -1, -1, -1, -1, "W"},
      {SDL_SCANCODE_SPACE, -1, -1, -1, -1, -1, "Espace"},
      {SDL_SCANCODE_KP_ENTER, -1, -1, -1, -1, -1, "Pavé Entrée"}, // French and whole
      {SDL_SCANCODE_A, -1, 2, -1, -1, 0, "A"}, // the key comes first
      {-1, -1, 3, -1, -1, 0, "BOUTON-3 P0"},
      {-1, 25000, -1, -1, 0, 1, "AXE-DROIT P1"},
      {-1, -25000, -1, -1, 0, 1, "AXE-GAUCHE P1"},
      {-1, -25000, -1, -1, 1, 2, "AXE-HAUT P2"},
      {-1, 25000, -1, -1, 1, 2, "AXE-BAS P2"},
      {-1, 25000, 5, -1, 1, 2, "BOUTON-5 P2"}, // then the button, then the stick
      {-1, -1, -1, 1, -1, 0, "HAT-HAUT"},
      {-1, -1, -1, 8, -1, 0, "HAT-GAUCHE"},
      {-1, -1, -1, 2, -1, 0, "HAT-DROITE"},
      {-1, -1, -1, 4, -1, 0, "HAT-BAS"},
      {-1, -1, -1, -1, -1, -1, "Aucune"},   // nothing bound
      {0, -1, -1, -1, -1, -1, "Inconnu"}, // a key SDL has no name for
  };
  int slot = 0;
  for (const Cas& c : cas) {
    s.touches[slot] = c.touche;
    const int pad[5] = {c.sensAxe, c.bouton, c.chapeau, c.numeroAxe, c.idPad};
    for (int k = 0; k < 5; ++k)
      s.liaisonsPad[slot][k] = pad[k];
    ++slot;
  }
  ev()->appliquerSysteme(s);
  slot = 0;
  for (const Cas& c : cas)
    EXPECT_EQ(libelleLiaison(ev(), slot++), c.libelle);
  EXPECT_EQ(libelleLiaison(ev(), -1), "Inconnu");
  EXPECT_EQ(libelleLiaison(ev(), NB_LIAISONS), "Inconnu");
}

struct CasCapture {
  const char* nom;
  int joueur, action;
  std::function<void(Evenements*, const Manette&)> avant; // before the screen opens
  std::function<void(scenario::Scenario&, const Manette&)> geste; // the input, frame 1 on
  int touche, sensAxe, bouton, chapeau, numeroAxe;
  bool surLaManette;
  std::string libelle;
  const char* ligneFichier; // with the pad's id for %d
};

TEST_F(Options, ChaqueSorteDeSaisieVaDansSaCase) {
  Manette manette;
  ASSERT_NE(manette.joystick, nullptr) << SDL_GetError();
  const std::string p = " P" + std::to_string(manette.id);
  auto aucun = [](Evenements*, const Manette&) {};
  const CasCapture cas[] = {
      {"une touche pour le joueur 3", 2, ATTAQUE, aucun,
       [](scenario::Scenario& s, const Manette&) { s.appui(1, SDL_SCANCODE_K); },
       SDL_SCANCODE_K, -1, -1, -1, -1, false, "K", "ATTAQUE: 14 - -1 - -1 - -1 - -1 - -1"},
      {"un bouton remplace la touche", 0, HAUT, aucun,
       [](scenario::Scenario& s, const Manette& m) {
         s.action(1, [&m] { SDL_JoystickSetVirtualButton(m.joystick, 3, SDL_PRESSED); });
         s.action(4, [&m] { SDL_JoystickSetVirtualButton(m.joystick, 3, SDL_RELEASED); });
       },
       -1, -1, 3, -1, -1, true, "BOUTON-3" + p, "HAUT: -1 - -1 - 3 - -1 - -1 - %d"},
      {"le chapeau", 3, PAUSE, aucun,
       [](scenario::Scenario& s, const Manette& m) {
         s.action(1, [&m] { SDL_JoystickSetVirtualHat(m.joystick, 0, SDL_HAT_LEFT); });
         s.action(4, [&m] { SDL_JoystickSetVirtualHat(m.joystick, 0, SDL_HAT_CENTERED); });
       },
       -1, -1, -1, SDL_HAT_LEFT, -1, true, "HAT-GAUCHE", "PAUSE: -1 - -1 - -1 - 8 - -1 - %d"},
      {"le stick vers le bas", 1, BAS, aucun,
       [](scenario::Scenario& s, const Manette& m) {
         s.action(1, [&m] { SDL_JoystickSetVirtualAxis(m.joystick, 1, 25000); });
         s.action(4, [&m] { SDL_JoystickSetVirtualAxis(m.joystick, 1, 0); });
       },
       -1, 25000, -1, -1, 1, true, "AXE-BAS" + p, "BAS: -1 - 25000 - -1 - -1 - 1 - %d"},
      {"une touche réservée est refusée, la suivante est prise", 1, SECONDAIRE, aucun,
       [](scenario::Scenario& s, const Manette&) {
         s.appui(1, SDL_SCANCODE_F12);
         s.appui(3, SDL_SCANCODE_J);
       },
       SDL_SCANCODE_J, -1, -1, -1, -1, false, "J", "SECONDAIRE: 13 - -1 - -1 - -1 - -1 - -1"},
      {"une touche remplace le bouton", 0, DEFENSE,
       [](Evenements* e, const Manette& m) { e->lierPad(DEFENSE, 1, 2, m.id); },
       [](scenario::Scenario& s, const Manette&) { s.appui(1, SDL_SCANCODE_L); },
       SDL_SCANCODE_L, -1, -1, -1, -1, false, "L", "DEFENSE: 15 - -1 - -1 - -1 - -1 - -1"},
  };
  for (const CasCapture& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    const int slot = c.joueur * ACTIONS_PAR_JOUEUR + c.action;
    const int voisine = 8 * c.joueur + c.action; // what blocks of 8 would give
    c.avant(ev(), manette);
    script->clic(0, xCase(c.joueur), yCase(c.action));
    c.geste(*script, manette);
    script->clic(8, X_RETOUR, Y_RETOUR);
    script->limite(40);
    EXPECT_EQ(options(), 1);
    EXPECT_FALSE(script->limiteAtteinte());

    EXPECT_EQ(ev()->getTouche(slot), c.touche);
    EXPECT_EQ(ev()->getLiaisonPad(slot, 0), c.sensAxe);
    EXPECT_EQ(ev()->getLiaisonPad(slot, 1), c.bouton);
    EXPECT_EQ(ev()->getLiaisonPad(slot, 2), c.chapeau);
    EXPECT_EQ(ev()->getLiaisonPad(slot, 3), c.numeroAxe);
    EXPECT_EQ(ev()->getLiaisonPad(slot, 4), c.surLaManette ? manette.id : -1);
    EXPECT_EQ(libelleLiaison(ev(), slot), c.libelle);
    if (voisine != slot) {
      EXPECT_TRUE(c.touche == -1 || ev()->getTouche(voisine) != c.touche);
      EXPECT_EQ(ev()->getLiaisonPad(voisine, 4), -1);
    }

    char attendue[96];
    std::snprintf(attendue, sizeof attendue, c.ligneFichier, manette.id);
    static const char* const noms[NB_ACTIONS] = {"HAUT",    "GAUCHE",  "DROITE",     "BAS",
                                                 "ATTAQUE", "DEFENSE", "SECONDAIRE", "PAUSE"};
    EXPECT_EQ(ligne(fichier(), c.joueur, noms[c.action]), attendue);
  }
}

TEST_F(Options, LesBasculesSontEcritesDansLeFichier) {
  script->clic(0, X_MUSIQUE, Y_BASCULE);
  script->clic(2, X_SON, Y_BASCULE);
  script->clic(4, X_SON, Y_BASCULE); // off and on again
  script->clic(6, X_RETOUR, Y_RETOUR);
  script->limite(30);
  EXPECT_EQ(options(), 1);
  EXPECT_EQ(fichier().rfind("musique: 0 - volume: 100 \nson: 1 - volume: 100 \n\n", 0), 0u)
      << fichier();
  EXPECT_FALSE(son()->getMusiqueActive()); // read back: the switch takes effect
  EXPECT_TRUE(son()->getSonsActifs());
}

TEST_F(Options, FermerLaFenetreEcritQuandMemeLeFichier) {
  script->clic(0, xCase(0), yCase(GAUCHE));
  script->appui(1, SDL_SCANCODE_J);
  script->fermer(4);
  EXPECT_EQ(options(), 0);
  EXPECT_EQ(script->trame(), 4);
  EXPECT_EQ(ligne(fichier(), 0, "GAUCHE"), "GAUCHE: 13 - -1 - -1 - -1 - -1 - -1");
}

TEST_F(Options, FermerPendantLAttenteDUneToucheGardeLaLiaison) {
  script->clic(0, xCase(1), yCase(HAUT));
  script->fermer(1); // while "Entrez une touche" waits
  script->limite(20);
  EXPECT_EQ(options(), 0);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(script->trame(), 1); // the screen closed at once
  EXPECT_EQ(ev()->getTouche(ACTIONS_PAR_JOUEUR + HAUT), SDL_SCANCODE_UP);
  EXPECT_EQ(ligne(fichier(), 1, "HAUT"), "HAUT: 82 - -1 - -1 - -1 - -1 - -1");
}

// Keyboard only: the screen opens on player 1's HAUT; S goes down a row, D a
// column right, Space starts the capture and Escape leaves like "Retour".
TEST_F(Options, AuClavierSeulOnLieUneToucheEtOnSort) {
  script->appui(0, SDL_SCANCODE_S);      // player 1, GAUCHE
  script->appui(2, SDL_SCANCODE_D);      // player 2, GAUCHE
  script->appui(4, SDL_SCANCODE_SPACE);  // "Entrez une touche"
  script->appui(6, SDL_SCANCODE_K);
  script->appui(10, SDL_SCANCODE_ESCAPE);
  script->limite(30);
  EXPECT_EQ(options(), 1);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(ev()->getTouche(ACTIONS_PAR_JOUEUR + GAUCHE), SDL_SCANCODE_K);
  EXPECT_EQ(ligne(fichier(), 1, "GAUCHE"), "GAUCHE: 14 - -1 - -1 - -1 - -1 - -1");
}

// Escape at the prompt cancels and keeps the cell's key, but on a PAUSE
// cell, where Escape is what players bind; a pad's Start held a second
// cancels there.
TEST_F(Options, EchapAnnuleLaSaisieSaufSurUneCaseDePause) {
  Manette manette(7); // Start is button 6
  ASSERT_NE(manette.joystick, nullptr) << SDL_GetError();
  script->appui(0, SDL_SCANCODE_SPACE);   // player 1's HAUT
  script->appui(2, SDL_SCANCODE_ESCAPE);  // cancelled
  for (int k = 0; k < 7; ++k)
    script->appui(6 + 2 * k, SDL_SCANCODE_S); // down to player 1's PAUSE
  script->appui(22, SDL_SCANCODE_D);      // player 2's PAUSE
  script->appui(24, SDL_SCANCODE_SPACE);
  script->appui(26, SDL_SCANCODE_ESCAPE); // bound: Escape is a key like another
  script->appui(30, SDL_SCANCODE_SPACE);  // again, and the pad's Start held cancels
  script->action(32, [&manette] { SDL_JoystickSetVirtualButton(manette.joystick, 6, SDL_PRESSED); });
  script->action(100, [&manette] { SDL_JoystickSetVirtualButton(manette.joystick, 6, SDL_RELEASED); });
  script->fermer(110);
  script->limite(130);
  EXPECT_EQ(options(), 0);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(script->trame(), 110) << "Start let go leaves nothing that ends the screen";
  EXPECT_EQ(ev()->getTouche(HAUT), SDL_SCANCODE_W);
  EXPECT_EQ(ev()->getTouche(ACTIONS_PAR_JOUEUR + PAUSE), SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(ev()->getLiaisonPad(ACTIONS_PAR_JOUEUR + PAUSE, 1), -1);
}

// While "Entrez une touche" waits, the frame loop goes on frame after frame
// (each its own, with the network served and the picture shown), for longer
// than a host keeps a machine that hears nothing from it.
TEST_F(Options, PendantLInviteLesTramesContinuent) {
  constexpr int ATTENTE = 700; // frames of 16 ms: more than 11 s
  std::set<float> debuts;      // the tops of the frames the prompt was open in
  script->clic(0, xCase(1), yCase(HAUT));
  script->chaqueTrame([&](int t) {
    if (t >= 1 && t <= ATTENTE)
      debuts.insert(Temps::debutImage());
  });
  script->appui(ATTENTE, SDL_SCANCODE_K);
  script->clic(ATTENTE + 4, X_RETOUR, Y_RETOUR);
  script->limite(ATTENTE + 40);
  EXPECT_EQ(options(), 1);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(debuts.size(), static_cast<size_t>(ATTENTE));
  EXPECT_EQ(ev()->getTouche(ACTIONS_PAR_JOUEUR + HAUT), SDL_SCANCODE_K);
}

// The prompt stands over the screen as it was when it opened: the screen
// under it stands still (its backdrop, which turns over every 800 ms, too),
// and once it is gone the screen is as before, and runs on.
TEST_F(Options, LInviteSeTientSurLEcranQuiNeBougePlus) {
  repertoire.lierDonnees("background");
  services.reset();
  services = std::make_unique<support::Services>(true); // exact pixels
  EcranOptions ecran(ecrans());
  auto trame = [&](std::vector<SDL_Event> evenements) {
    for (SDL_Event& e : evenements)
      SDL_PushEvent(&e);
    Temps::debutTrame();
    ecran.mettreAJour();
    ecran.dessiner();
    Temps::cadencer();
    SDL_Renderer* r = affichage()->getRenderer();
    std::vector<Uint32> pixels(640 * 480);
    const SDL_Rect tout{0, 0, 640, 480};
    EXPECT_EQ(SDL_RenderReadPixels(r, &tout, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 640 * 4), 0);
    return pixels;
  };
  auto touche = [](Uint32 type, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    return e;
  };

  // How many pixels two pictures differ by.
  auto ecart = [](const std::vector<Uint32>& x, const std::vector<Uint32>& y) {
    size_t n = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
      n += x[i] != y[i];
    return n;
  };

  const std::vector<Uint32> avant = trame({});
  const std::vector<Uint32> ouverte = trame({touche(SDL_KEYDOWN, essai::ESPACE)}); // player 1's HAUT
  EXPECT_GT(ecart(ouverte, avant), 0u) << "the prompt shows";
  std::vector<Uint32> plusTard = trame({touche(SDL_KEYUP, essai::ESPACE)});
  for (int t = 0; t < 80; ++t) // 1.3 s
    plusTard = trame({});
  EXPECT_EQ(ecart(plusTard, ouverte), 0u);
  const std::vector<Uint32> apres = trame({touche(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
  EXPECT_EQ(ecart(apres, avant), 0u) << "cancelled: the screen as it was";
  EXPECT_GT(ecart(trame({touche(SDL_KEYUP, SDL_SCANCODE_ESCAPE)}), avant), 0u)
      << "its backdrop turns over";
  EXPECT_FALSE(ecran.termine());
  EXPECT_EQ(ev()->getTouche(HAUT), SDL_SCANCODE_W);
}

// A recording made while the prompt waits replays the same: the prompt reads
// each frame's events through the recorder, as every screen does.
TEST_F(Options, UnEnregistrementFaitPendantLInviteSeRejoueDeMeme) {
  const std::string chemin = (repertoire.chemin() / "options.zrec").string();
  const int slot = ACTIONS_PAR_JOUEUR + DROITE;
  std::string erreur;
  Magnetoscope enregistreur;
  ASSERT_TRUE(enregistreur.enregistrer(chemin, &erreur)) << erreur;
  enregistreur.demarrer(Partie(7));
  ev()->setMagnetoscope(&enregistreur);
  script->clic(0, xCase(1), yCase(DROITE));
  script->appui(20, SDL_SCANCODE_K);
  script->clic(24, X_RETOUR, Y_RETOUR);
  script->limite(60);
  ::Services avecEnregistreur = ecrans();
  avecEnregistreur.magnetoscope = &enregistreur;
  EXPECT_EQ(ecranOptions(avecEnregistreur), 1);
  enregistreur.terminer();
  EXPECT_EQ(ev()->getTouche(slot), SDL_SCANCODE_K);

  // Afresh, with no settings file: the recording alone binds the key.
  script.reset();
  services.reset();
  std::filesystem::remove(repertoire.chemin() / "data/systeme");
  services = std::make_unique<support::Services>();
  script = std::make_unique<scenario::Scenario>();
  script->limite(200);
  ASSERT_EQ(ev()->getTouche(slot), SDL_SCANCODE_RIGHT);
  Magnetoscope lecteur;
  ASSERT_TRUE(lecteur.rejouer(chemin, true, &erreur)) << erreur;
  lecteur.demarrer(Partie(1));
  ev()->setMagnetoscope(&lecteur);
  ::Services avecLecteur = ecrans();
  avecLecteur.magnetoscope = &lecteur;
  EXPECT_EQ(ecranOptions(avecLecteur), 1) << "\"Retour\" again, not the end of the recording";
  support::CaptureSortie sortie;
  lecteur.terminer();
  EXPECT_EQ(sortie.fin(), "Empreinte : aucune image de jeu rejouee\n") << "every frame played";
  EXPECT_EQ(ev()->getTouche(slot), SDL_SCANCODE_K);
}

// The difficulty switch: "Découverte" is kept in a file of its own beside
// the settings file, whose text stays as it was.
TEST_F(Options, LaDifficulteVaDansSonPropreFichier) {
  Difficulte::regler(false);
  script->clic(0, 480, Y_BASCULE);
  script->clic(4, X_RETOUR, Y_RETOUR);
  script->limite(30);
  EXPECT_EQ(options(), 1);
  EXPECT_TRUE(Difficulte::decouverte());
  EXPECT_EQ(repertoire.lire("data/difficulte"), "Découverte\n");
  EXPECT_EQ(fichier().find("ifficult"), std::string::npos);
  Difficulte::regler(false);
  Difficulte::charger();
  EXPECT_TRUE(Difficulte::decouverte()) << "read back";
  Difficulte::regler(false);
}

} // namespace
