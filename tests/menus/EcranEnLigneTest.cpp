// EN LIGNE with real events: the name asked the first time and typed on the
// keyboard (player 1's letters type, they do not move), with a pad on the
// characters shown, or with the mouse; hosting; joining a game found or an
// address typed; the page a game across machines shows; and the title left
// for the game asked for.
#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/Boucle.h"
#include "app/Deroulement.h"
#include "menus/EcranEnLigne.h"
#include "menus/EcranEssai.h"
#include "menus/Ecrans.h"

namespace {

using essai::ESPACE;

// The program's side, as the screen sees it.
class EnLigneEssai : public EnLigne {
public:
  std::string nomJoueur() const override { return nom; }
  bool garderNom(const std::string& n) override {
    gardes.push_back(n);
    nom = n;
    return true;
  }
  bool enSession() const override { return session; }
  std::vector<std::string> etatSession() const override { return {"Vous hébergez la partie"}; }
  std::uint16_t portHote() const override { return 24680; }
  std::vector<std::string> adressesMachine() const override { return {"192.168.1.20"}; }
  void chercher() override { ++recherches; }
  std::vector<PartieVue> parties() override { return recherches > 0 ? trouvees : std::vector<PartieVue>{}; }
  void demander(const DemandeEnLigne& d) override { demandes.push_back(d); }

  std::string nom;
  bool session = false;
  std::vector<std::string> gardes;
  int recherches = 0;
  std::vector<PartieVue> trouvees;
  std::vector<DemandeEnLigne> demandes;
};

class EnLigneEcran : public essai::Ecran {
protected:
  ::Services avecEnLigne() {
    ::Services s = ecrans();
    s.enLigne = &enLigne;
    return s;
  }
  // Text typed as the system gives it: the key, then its character.
  void taper(int trame, SDL_Scancode sc, const char* texte) {
    script->appui(trame, sc);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, texte, sizeof e.text.text - 1);
    script->evenement(trame, e);
  }
  // A click, on frame `trame`, in the middle of the entry of the screen now
  // showing `texte` (found when frame `trame` - 1 runs).
  void cliquerSur(EcranEnLigne& ecran, int trame, const std::string& texte) {
    script->action(trame - 1, [this, &ecran, trame, texte] {
      for (const Bouton& b : ecran.entrees())
        if (b.getTexte() == texte) {
          const SDL_Rect r = b.getRect();
          script->clic(trame, r.x + r.w / 2, r.y + r.h / 2);
          return;
        }
      ADD_FAILURE() << "no entry " << texte;
    });
  }
  std::string selection(const EcranEnLigne& ecran) {
    for (const Bouton& b : ecran.entrees())
      if (b.getSelectionne())
        return b.getTexte();
    return "";
  }

  EnLigneEssai enLigne;
};

TEST_F(EnLigneEcran, LeNomSeDemandeUneFoisEtSeTapeAuClavier) {
  EcranEnLigne ecran(avecEnLigne());
  ASSERT_EQ(ecran.page(), EcranEnLigne::Page::NOM);
  const std::string avant = selection(ecran);
  // S, A and D are player 1's BAS, GAUCHE and DROITE: here they type.
  taper(0, SDL_SCANCODE_S, "S");
  taper(2, SDL_SCANCODE_A, "a");
  taper(4, SDL_SCANCODE_D, "d");
  taper(6, SDL_SCANCODE_SPACE, " ");
  taper(8, SDL_SCANCODE_E, "é");
  script->appui(10, SDL_SCANCODE_BACKSPACE); // the é, whole
  std::string tape, apres;
  script->action(11, [&] {
    tape = ecran.texteChamp();
    apres = selection(ecran);
  });
  script->appui(12, SDL_SCANCODE_RETURN);
  EcranEnLigne::Page page = EcranEnLigne::Page::NOM;
  script->action(14, [&] { page = ecran.page(); });
  script->appui(16, SDL_SCANCODE_ESCAPE); // the choice page: back to the title
  script->limite(60);
  EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::RETOUR);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(tape, "Sad ");
  EXPECT_EQ(apres, avant) << "typing moved the selection";
  EXPECT_EQ(enLigne.gardes, std::vector<std::string>{"Sad"}) << "kept without the spaces around";
  EXPECT_EQ(page, EcranEnLigne::Page::CHOIX);
  EXPECT_TRUE(enLigne.demandes.empty());

  // Given once, the name is not asked again.
  script = std::make_unique<scenario::Scenario>();
  EcranEnLigne encore(avecEnLigne());
  EXPECT_EQ(encore.page(), EcranEnLigne::Page::CHOIX);
}

TEST_F(EnLigneEcran, UnNomVideNeSeGardePasEtRetourSansNomRevientAuTitre) {
  EcranEnLigne ecran(avecEnLigne());
  taper(0, SDL_SCANCODE_SPACE, " ");
  script->appui(2, SDL_SCANCODE_RETURN);
  std::string avis;
  script->action(4, [&] { avis = ecran.avis(); });
  script->appui(6, SDL_SCANCODE_ESCAPE);
  script->limite(40);
  EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::RETOUR);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_TRUE(enLigne.gardes.empty());
  EXPECT_NE(avis.find("au moins une lettre"), std::string::npos) << avis;
}

TEST_F(EnLigneEcran, UneManetteEcritLeNomAvecLesCaracteresMontres) {
  SDL_Joystick* pad = nullptr;
  script->action(0, [&pad] {
    const int d = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 11, 1);
    pad = d >= 0 ? SDL_JoystickOpen(d) : nullptr;
  });
  auto bouton = [&pad](int b, bool bas) {
    return [&pad, b, bas] { SDL_JoystickSetVirtualButton(pad, b, bas ? 1 : 0); };
  };
  auto chapeau = [&pad](Uint8 v) { return [&pad, v] { SDL_JoystickSetVirtualHat(pad, 0, v); }; };
  EcranEnLigne ecran(avecEnLigne());
  // A on the first character, right, A, down, A: "A", "B", then the one
  // under B.
  int t = 4;
  auto presser = [&](std::function<void()> bas, std::function<void()> haut) {
    script->action(t, std::move(bas));
    script->action(t + 2, std::move(haut));
    t += 4;
  };
  presser(bouton(0, true), bouton(0, false));
  presser(chapeau(SDL_HAT_RIGHT), chapeau(SDL_HAT_CENTERED));
  presser(bouton(0, true), bouton(0, false));
  presser(chapeau(SDL_HAT_DOWN), chapeau(SDL_HAT_CENTERED));
  presser(bouton(0, true), bouton(0, false));
  std::string tape;
  script->action(t, [&] { tape = ecran.texteChamp(); });
  cliquerSur(ecran, t + 2, "Valider"); // the mouse ends it
  script->action(t + 6, bouton(1, true)); // B: back to the title
  script->action(t + 8, bouton(1, false));
  script->limite(t + 40);
  EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::RETOUR);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(tape, "ABR");
  EXPECT_EQ(enLigne.gardes, std::vector<std::string>{"ABR"});
  if (pad)
    SDL_JoystickClose(pad);
  while (SDL_NumJoysticks() > 0)
    SDL_JoystickDetachVirtual(0);
}

TEST_F(EnLigneEcran, HebergerMontreLePortPuisLanceLaPartie) {
  enLigne.nom = "Zoé";
  EcranEnLigne ecran(avecEnLigne());
  ASSERT_EQ(ecran.page(), EcranEnLigne::Page::CHOIX);
  script->appui(0, SDL_SCANCODE_RETURN); // "Héberger une partie", selected first
  EcranEnLigne::Page page = EcranEnLigne::Page::CHOIX;
  script->action(2, [&] { page = ecran.page(); });
  cliquerSur(ecran, 4, "Lancer la partie en ligne");
  script->limite(40);
  EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::DEMANDE);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(page, EcranEnLigne::Page::HEBERGER);
  ASSERT_EQ(enLigne.demandes.size(), 1u);
  EXPECT_EQ(enLigne.demandes[0].genre, DemandeEnLigne::HEBERGER);
}

TEST_F(EnLigneEcran, RejoindreUnePartieTrouveeOuUneAdresseTapee) {
  struct Cas {
    const char* nom;
    bool parLaListe;
    const char* attendue;
  };
  const Cas cas[] = {
      {"la partie trouvée, à la souris", true, "192.168.1.20:24680"},
      {"l'adresse tapée, espaces laissés", false, "127.0.0.1:24999"},
  };
  // And with the keys alone: up from the characters to the game, Enter.
  {
    enLigne.nom = "Max";
    enLigne.trouvees = {PartieVue{"10.0.0.7:24680", "", 1, 4, true}};
    EcranEnLigne ecran(avecEnLigne());
    script->appui(0, SDL_SCANCODE_DOWN);
    script->appui(2, SDL_SCANCODE_RETURN); // "Rejoindre une partie"
    taper(6, SDL_SCANCODE_1, "1");         // something typed in the field already
    script->appui(8, SDL_SCANCODE_UP);     // "Actualiser"
    script->appui(10, SDL_SCANCODE_UP);    // the game
    std::string choisie;
    script->action(12, [&] { choisie = selection(ecran); });
    script->appui(12, SDL_SCANCODE_RETURN);
    script->limite(60);
    EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::DEMANDE);
    EXPECT_EQ(choisie, "Partie - 1/4 joueurs - 10.0.0.7:24680");
    ASSERT_EQ(enLigne.demandes.size(), 1u);
    EXPECT_EQ(enLigne.demandes[0].adresse, "10.0.0.7:24680") << "Enter chose the game";
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    script = std::make_unique<scenario::Scenario>();
    enLigne = EnLigneEssai{};
    enLigne.nom = "Max";
    enLigne.trouvees = {PartieVue{"192.168.1.20:24680", "Zoé", 2, 4, true}};
    EcranEnLigne ecran(avecEnLigne());
    cliquerSur(ecran, 1, "Rejoindre une partie");
    int recherches = 0;
    script->action(4, [&] { recherches = enLigne.recherches; });
    if (c.parLaListe) {
      cliquerSur(ecran, 6, "Zoé - 2/4 joueurs - 192.168.1.20:24680");
    } else {
      const char* const morceaux[] = {"127", ".", "0", " ", ".0", ".1", ":", "24999"};
      int t = 6;
      for (const char* m : morceaux) {
        taper(t, SDL_SCANCODE_1, m);
        t += 2;
      }
      script->appui(t, SDL_SCANCODE_KP_ENTER);
    }
    script->limite(60);
    EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::DEMANDE);
    EXPECT_FALSE(script->limiteAtteinte());
    EXPECT_GE(recherches, 1) << "the local network asked on opening";
    ASSERT_EQ(enLigne.demandes.size(), 1u);
    EXPECT_EQ(enLigne.demandes[0].genre, DemandeEnLigne::REJOINDRE);
    EXPECT_EQ(enLigne.demandes[0].adresse, c.attendue);
  }
}

TEST_F(EnLigneEcran, UnePartieEnReseauNeMontreQueSonEtat) {
  enLigne.session = true; // and no name: never asked there
  EcranEnLigne ecran(avecEnLigne());
  EXPECT_EQ(ecran.page(), EcranEnLigne::Page::SESSION);
  ASSERT_EQ(ecran.entrees().size(), 1u);
  EXPECT_EQ(ecran.entrees()[0].getTexte(), "Retour");
  script->appui(0, ESPACE);
  script->limite(30);
  EXPECT_EQ(executerEcran(ecran, avecEnLigne()), EcranEnLigne::RETOUR);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_TRUE(enLigne.demandes.empty());
}

// The title, then EN LIGNE's hosting: the menus of this run end (0) and the
// game asked for waits for the program.
TEST_F(EnLigneEcran, LeTitreSeQuittePourLaPartieDemandee) {
  enLigne.nom = "Zoé";
  for (int t = 0; t < 8; t += 2)
    script->appui(t, essai::VERS_LE_BAS); // down to "EN LIGNE"
  script->appui(8, ESPACE);
  script->appui(12, SDL_SCANCODE_RETURN); // "Héberger une partie"
  script->appui(16, SDL_SCANCODE_RETURN); // "Lancer la partie en ligne"
  script->limite(60);
  EXPECT_EQ(menuPrincipal(avecEnLigne()), 0);
  EXPECT_FALSE(script->limiteAtteinte());
  ASSERT_EQ(enLigne.demandes.size(), 1u);
  EXPECT_EQ(enLigne.demandes[0].genre, DemandeEnLigne::HEBERGER);
}

} // namespace
