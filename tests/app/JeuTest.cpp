// A whole game driven as players would: the count and class screens, play,
// pause, "QUITTER", the end of the game and the game-over screen.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Deroulement.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "input/Evenements.h"
#include "menus/Scenario.h"
#include "app/PartieEssai.h"
#include "support/Support.h"

// The bytes held through new, counted for the whole program: the game's own
// objects live there, while the graphics driver keeps its (lazily freed)
// memory with malloc. The sanitizers bring their own allocator.
#if defined(__SANITIZE_ADDRESS__)
#define SANS_COMPTE_DU_TAS
#endif
std::atomic<long long> octetsVivants{0};
#ifndef SANS_COMPTE_DU_TAS
void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p)
    throw std::bad_alloc();
  octetsVivants += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
  if (!p)
    return;
  octetsVivants -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
#endif

namespace {

using scenario::Scenario;

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE; // player 1's ATTAQUE
constexpr SDL_Scancode VERS_LE_BAS = SDL_SCANCODE_S; // player 1's BAS
constexpr SDL_Scancode ECHAP = SDL_SCANCODE_ESCAPE;   // player 1's PAUSE
constexpr SDL_Scancode DROITE_J1 = SDL_SCANCODE_D;

// Points inside the entries: count "1 J".."4 J" and classes start at y 200,
// one every 20 px; the pause entries and the game-over entries.
int yLigne(int k) { return 205 + 20 * k; }
constexpr int X_NOMBRE = 305, X_CLASSE = 260;
constexpr int X_REPRENDRE = 270, Y_REPRENDRE = 255;
constexpr int X_RETOUR = 290, Y_RETOUR = 215;

class JeuTest : public essai::Partie {
protected:
  int jouer() {
    const int code = jouerPartie();
    EXPECT_EQ(joueurs.data(), personnages) << "the characters come back in their own storage";
    return code;
  }
  bool fichierSysteme() const {
    return std::filesystem::exists(repertoire.chemin() / "data" / "systeme");
  }

  // n players chosen with the keyboard from frame t, then each one's class
  // clicked; returns the first frame of play.
  int choisir(int n, const std::vector<int>& classes, int t = 0) {
    for (int k = 1; k < n; ++k, t += 2)
      script->appui(t, VERS_LE_BAS);
    script->appui(t, ESPACE); // chosen on the next frame
    t += 2;
    for (int c : classes)
      script->clic(t++, X_CLASSE, yLigne(c));
    return t;
  }
  // Down for good: no revival within the test.
  void tuer(int trame, int i) {
    script->action(trame, [this, i] {
      Personnage& p = joueur(i);
      p.vivant = false;
      p.pointsDeVie = 0;
      p.momentMort = tempsJeu();
      p.delaiResurrection = 1e9f;
    });
  }
};

TEST_F(JeuTest, TroisJoueursAuClavierPuisLeursClassesALaSouris) {
  joueur(3).enJeu = true; // left over from an earlier game
  const int jeu = choisir(3, {1, 2, 3});
  int musique = -2;
  script->action(jeu, [&] { musique = son()->musiqueCourante(); });
  script->fermer(jeu + 2);

  EXPECT_EQ(jouer(), 0);
  EXPECT_FALSE(script->limiteAtteinte());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(joueur(i).enJeu) << i;
    EXPECT_EQ(joueur(i).classe, i + 1) << i;
  }
  EXPECT_FALSE(joueur(3).enJeu);
  EXPECT_EQ(musique, 0);
  EXPECT_TRUE(fichierSysteme());
}

// PAUSE is the way back: from a class screen to the count screen, from the
// count screen to the title (the game's result then shows the title again).
TEST_F(JeuTest, EchapRevientDUnEcranDeChoixAuPrecedent) {
  script->appui(0, VERS_LE_BAS);
  script->appui(2, ESPACE);                   // 2 J
  script->appui(4, SDL_SCANCODE_ESCAPE);      // player 1's class screen: back
  script->appui(6, ESPACE);                   // the count screen again: 1 J
  script->appui(8, SDL_SCANCODE_ESCAPE);      // class screen: back
  script->appui(10, SDL_SCANCODE_ESCAPE);     // count screen: back to the title
  EXPECT_EQ(jouer(), 1);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_FALSE(fichierSysteme()); // no game began
  EXPECT_FALSE(joueur(0).enJeu);  // back on the count screen, nobody is in play
}

// Each player picks their class with their own keys: player 1's keys do
// nothing on player 2's screen; a player with no key at all (player 3 at
// first) uses player 1's.
TEST_F(JeuTest, ChacunChoisitSaClasseAvecSesTouches) {
  for (int k = 0; k < 2; ++k)
    script->appui(2 * k, VERS_LE_BAS);
  script->appui(4, ESPACE);              // 3 J
  script->appui(6, VERS_LE_BAS);         // player 1: Mage
  script->appui(8, ESPACE);
  script->appui(10, ESPACE);             // player 1's key on player 2's screen: nothing
  script->appui(12, SDL_SCANCODE_DOWN);  // player 2's own keys: Voleur
  script->appui(14, SDL_SCANCODE_DOWN);
  script->appui(16, SDL_SCANCODE_KP_0);
  for (int k = 0; k < 3; ++k)
    script->appui(18 + 2 * k, VERS_LE_BAS); // player 3, on player 1's keys: Conjurateur
  script->appui(24, ESPACE);
  script->fermer(28);
  EXPECT_EQ(jouer(), 0);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(joueur(0).classe, MAGE);
  EXPECT_EQ(joueur(1).classe, VOLEUR);
  EXPECT_EQ(joueur(2).classe, CONJURATEUR);
  EXPECT_TRUE(fichierSysteme()); // the game began
}

struct CasMemeTrame {
  const char* nom;
  std::function<int(Scenario&)> script; // returns the first frame of play
  int joueursAttendus;
  int classeAttendue;
};

TEST_F(JeuTest, ChoixSourisEtClavierDansLaMemeTrame) {
  // Entries are asked in list order, and the first that reports a choice
  // spends the click: a keyboard choice on an earlier entry takes it.
  const CasMemeTrame cas[] = {
      {"compte: souris 2 J, clavier 4 J",
       [](Scenario& s) {
         for (int t = 0; t < 6; t += 2)
           s.appui(t, VERS_LE_BAS);
         s.appui(6, ESPACE);
         s.clic(6, X_NOMBRE, yLigne(1));
         for (int t = 8; t < 12; ++t)
           s.clic(t, X_CLASSE, yLigne(0));
         return 12;
       },
       4, GUERRIER},
      {"compte: clavier 1 J avant la souris sur 3 J",
       [](Scenario& s) {
         s.appui(0, ESPACE);
         s.clic(0, X_NOMBRE, yLigne(2));
         s.clic(2, X_CLASSE, yLigne(0));
         return 3;
       },
       1, GUERRIER},
      {"classe: souris Mage, clavier Conjurateur",
       [](Scenario& s) {
         s.appui(0, ESPACE);
         for (int t = 2; t < 8; t += 2)
           s.appui(t, VERS_LE_BAS);
         s.appui(8, ESPACE);
         s.clic(8, X_CLASSE, yLigne(MAGE));
         return 9;
       },
       1, CONJURATEUR},
      {"classe: clavier Guerrier avant la souris sur Voleur",
       [](Scenario& s) {
         s.appui(0, ESPACE);
         s.appui(2, ESPACE);
         s.clic(2, X_CLASSE, yLigne(VOLEUR));
         return 3;
       },
       1, GUERRIER},
  };
  for (const CasMemeTrame& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauxPersonnages();
    script = std::make_unique<Scenario>();
    const int jeu = c.script(*script);
    script->fermer(jeu + 1);
    EXPECT_EQ(jouer(), 0);
    EXPECT_EQ(script->trame(), jeu + 1);
    int enJeu = 0;
    for (const Personnage& p : joueurs)
      enJeu += p.enJeu ? 1 : 0;
    EXPECT_EQ(enJeu, c.joueursAttendus);
    EXPECT_EQ(joueur(0).classe, c.classeAttendue);
  }
}

TEST_F(JeuTest, BasEtAttaqueEnsembleSurLEcranDesClasses) {
  ev()->lierTouche(SECONDAIRE, SDL_SCANCODE_E); // S is then BAS alone
  script->appui(0, ESPACE);
  // One frame: down to "Mage" and chosen at once. A click on "Voleur" one
  // frame later must find the class screen gone.
  script->touche(2, VERS_LE_BAS, true);
  script->touche(2, ESPACE, true);
  script->clic(3, X_CLASSE, yLigne(VOLEUR));
  script->fermer(5);
  EXPECT_EQ(jouer(), 0);
  EXPECT_EQ(joueur(0).classe, MAGE);
}

TEST_F(JeuTest, FermerPendantLesEcransDeChoixRendZeroSansLireLeReglage) {
  struct Cas {
    const char* nom;
    int joueurs;
    int classesChoisies;
  };
  const Cas cas[] = {{"sur le compte", 0, 0}, {"sur la 2e classe", 2, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauxPersonnages();
    script = std::make_unique<Scenario>();
    int fermeture = 1;
    if (c.joueurs > 0) {
      std::vector<int> classes(static_cast<size_t>(c.classesChoisies), MAGE);
      fermeture = choisir(c.joueurs, classes);
      script->clic(fermeture, X_CLASSE, yLigne(VOLEUR)); // the close arrives first
    }
    script->fermer(fermeture);
    EXPECT_EQ(jouer(), 0);
    EXPECT_EQ(script->trame(), fermeture);
    EXPECT_FALSE(fichierSysteme());
    if (c.joueurs > 0) {
      EXPECT_EQ(joueur(0).classe, MAGE);
      EXPECT_EQ(joueur(1).classe, GUERRIER); // given before its screen opened
    }
  }
}

TEST_F(JeuTest, UnReglageManquantEstCreeAuDebutDeLaPartieAvecLesTouchesDuMoment) {
  ev()->lierTouche(HAUT, SDL_SCANCODE_I);
  const int jeu = choisir(1, {GUERRIER});
  bool creeAvant = true;
  script->action(jeu - 1, [&] { creeAvant = fichierSysteme(); });
  script->fermer(jeu + 1);
  EXPECT_EQ(jouer(), 0);
  EXPECT_FALSE(creeAvant);
  const std::string texte = repertoire.lire("data/systeme");
  EXPECT_EQ(texte.rfind("musique: 1 - volume: 100 \nson: 1 - volume: 100 \n\nP1\n"
                        "HAUT: 12 - -1 - -1 - -1 - -1 - -1\n",
                        0),
            0u)
      << texte;
}

TEST_F(JeuTest, LaPauseNAvancePasLeTempsDeJeu) {
  const int a = choisir(1, {GUERRIER}) + 2;
  float avant = 0, pendant = 0, apres = 0;
  bool blesseApres = false, blesseBienPlusTard = true;
  script->action(a, [&] {
    avant = tempsJeu();
    joueur(0).setBlesse(true, tempsJeu()); // 400 ms of hurt from now
  });
  script->appui(a, ECHAP);
  script->action(a + 30, [&] { pendant = tempsJeu(); });
  script->appui(a + 60, ECHAP); // about a second later
  script->action(a + 60, [&] { apres = tempsJeu(); });
  script->action(a + 62, [&] { blesseApres = joueur(0).blesse; });
  script->action(a + 90, [&] { blesseBienPlusTard = joueur(0).blesse; });
  script->fermer(a + 91);

  EXPECT_EQ(jouer(), 0);
  // Sixty frames of pause cost the game one frame of time.
  EXPECT_FLOAT_EQ(pendant - avant, 16);
  EXPECT_FLOAT_EQ(apres - avant, 16);
  EXPECT_TRUE(blesseApres);
  EXPECT_FALSE(blesseBienPlusTard);
}

TEST_F(JeuTest, PasDePausePendantUnChangementDEcran) {
  const int jeu = choisir(1, {GUERRIER});
  script->action(jeu, [&] { joueur(0).setPosition(610, 240); });
  script->appui(jeu, DROITE_J1); // against the right edge: the scroll starts
  script->touche(jeu + 5, ECHAP, true); // held through the scroll
  int premierePause = -1;
  script->chaqueTrame([&](int t) {
    if (premierePause < 0 && ev()->estEnPause())
      premierePause = t;
  });
  script->fermer(jeu + 90);

  EXPECT_EQ(jouer(), 0);
  // A right scroll lasts 64 frames; the held key pauses right after it.
  EXPECT_GT(premierePause, jeu + 60);
  EXPECT_LT(premierePause, jeu + 70);
}

TEST_F(JeuTest, QuitterNeRendUnQuApresLeFonduEtReprendreDansLaMemeTrameReprend) {
  const int jeu = choisir(1, {GUERRIER});
  script->appui(jeu + 1, ECHAP);
  script->appui(jeu + 3, VERS_LE_BAS); // the selection on "QUITTER"
  const int q = jeu + 5;
  script->appui(q, ESPACE);              // "QUITTER" from the keyboard...
  script->clic(q, X_REPRENDRE, Y_REPRENDRE); // ... and "REPRENDRE" with the mouse
  bool enPauseApres = true;
  script->action(q + 2, [&] { enPauseApres = ev()->estEnPause(); });

  EXPECT_EQ(jouer(), 1);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_FALSE(enPauseApres);
  EXPECT_GE(script->trame() - q, 25); // the whole fade to black
  EXPECT_TRUE(services->affichage->estEnFondu());
  EXPECT_EQ(services->affichage->getSensFondu(), 0);
}

TEST_F(JeuTest, LaFinMetEnSceneLeDernierChangementPuisLeGameOverRend) {
  const int jeu = choisir(3, {GUERRIER, MAGE, VOLEUR});
  tuer(jeu + 2, 1);
  tuer(jeu + 3, 2);
  script->action(jeu + 4, [&] { joueur(1).vivant = true; }); // revived
  tuer(jeu + 5, 0);
  tuer(jeu + 6, 1); // everybody down: the end begins
  std::set<int> orientations[3];
  int musiqueFin = -2;
  script->chaqueTrame([&](int t) {
    if (t > jeu + 6)
      for (int i = 0; i < 3; ++i)
        orientations[i].insert(joueur(i).orientation);
    if (musiqueFin == -2 && t > jeu + 6 && son()->musiqueCourante() == 1)
      musiqueFin = t;
  });
  for (int t = jeu + 250; t < jeu + 700; t += 10)
    script->clic(t, X_RETOUR, Y_RETOUR);
  script->limite(jeu + 800);

  EXPECT_EQ(jouer(), 2);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_EQ(orientations[1], (std::set<int>{0, 1, 2, 3})); // the spinning one
  EXPECT_EQ(orientations[0].size(), 1u);
  EXPECT_EQ(orientations[2].size(), 1u);
  const std::vector<int>& sons = son()->sonsJoues();
  EXPECT_EQ(std::count(sons.begin(), sons.end(), 19), 1);
  EXPECT_EQ(std::count(sons.begin(), sons.end(), 4), 1);
  EXPECT_GT(musiqueFin, jeu + 200); // the game-over track, once the sequence is over
}

// The world only notes its sounds; the play screen plays each frame's list
// once, at that frame: a swing is heard as it is struck, and once only.
TEST_F(JeuTest, LeCoupDEpeeNoteParLeMondeEstEntenduUneFoisASaTrame) {
  const int jeu = choisir(1, {GUERRIER});
  script->touche(jeu + 3, ESPACE, true);
  script->touche(jeu + 9, ESPACE, false);
  std::vector<int> epees; // the frames at which a swing was heard
  std::size_t vus = 0;
  script->chaqueTrame([&](int t) {
    const std::vector<int>& h = son()->sonsJoues();
    for (; vus < h.size(); ++vus)
      if (h[vus] <= static_cast<int>(SonJeu::EPEE_3))
        epees.push_back(t);
  });
  script->fermer(jeu + 14);
  EXPECT_EQ(jouer(), 0);
  ASSERT_EQ(epees.size(), 1u);
  EXPECT_GE(epees[0], jeu + 3);
  EXPECT_LE(epees[0], jeu + 4);
}

TEST_F(JeuTest, FermerLaFenetreRendZeroAToutMoment) {
  struct Cas {
    const char* nom;
    int apresDebut; // frames after the first frame of play
    bool pause;
    bool mort;
  };
  const Cas cas[] = {
      {"en jeu", 3, false, false},
      {"en pause", 4, true, false},
      {"pendant la fin", 40, false, true},
      {"sur le game over", 420, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauxPersonnages();
    script = std::make_unique<Scenario>();
    const int jeu = choisir(1, {GUERRIER});
    if (c.pause)
      script->appui(jeu + 1, ECHAP);
    if (c.mort)
      tuer(jeu + 1, 0);
    int musique = -2;
    script->action(jeu + c.apresDebut, [&] { musique = son()->musiqueCourante(); });
    script->fermer(jeu + c.apresDebut);
    EXPECT_EQ(jouer(), 0);
    EXPECT_EQ(script->trame(), jeu + c.apresDebut);
    EXPECT_EQ(musique, c.apresDebut > 400 ? 1 : 0);
  }
}

// "Recommencer" starts the next game from the game-over screen; the lost
// game's world must be gone by then, and its fallen characters back up.
TEST_F(JeuTest, CentRecommencementsNeGardentRienDesPartiesPerdues) {
  constexpr int PARTIES = 100;
  int parties = 0;
  bool dansUnePartie = false;
  std::vector<std::uintptr_t> piles;
  std::vector<long long> tas;
  std::vector<bool> debout;
  script->chaqueTrame([&](int t) {
    Personnage& p = joueur(0);
    if (p.enJeu && !dansUnePartie) {
      // The class screen of a new game.
      dansUnePartie = true;
      ++parties;
      volatile char repere = 0;
      piles.push_back(reinterpret_cast<std::uintptr_t>(&repere));
      tas.push_back(octetsVivants.load());
      debout.push_back(p.vivant);
    } else if (!p.enJeu) {
      dansUnePartie = false;
    }
    if (parties > PARTIES) {
      script->fermer(t + 1);
      return;
    }
    // Space every other frame: "1 J", "Guerrier", then "Recommencer".
    script->touche(t + 1, ESPACE, t % 2 == 1);
    if (p.enJeu && p.vivant && parties > 0 && !p.blesse) {
      p.vivant = false;
      p.momentMort = tempsJeu();
      p.delaiResurrection = 1e9f;
    }
    Temps::avancer(700); // the end sequence steps once a frame
  });
  script->limite(PARTIES * 200);

  EXPECT_EQ(jouer(), 0);
  ASSERT_EQ(parties, PARTIES + 1);
  for (size_t i = 0; i < debout.size(); ++i)
    EXPECT_TRUE(debout[i]) << "partie " << i + 1;
  // Compare the second game with the last: the first one pays for what is
  // made once (textures, caches).
  const double pileParPartie =
      static_cast<double>(piles[1] - piles.back()) / static_cast<double>(PARTIES - 1);
  EXPECT_LT(pileParPartie, 4096.0);
#ifndef SANS_COMPTE_DU_TAS
  EXPECT_LT(tas.back() - tas[1], 1 << 20); // one lost world alone is over 2 MB
#endif
}

} // namespace
