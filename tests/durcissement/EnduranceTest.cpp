// Long play: four players pressing at random (two on the keyboard, two on
// pads) for many thousands of frames, replayed by the game itself. It must
// end as usual, with no sanitizer report, and hold no more memory at the end
// than a fixed bound above what it held once the first game was running.
//
// ZALOR_ENDURANCE_TRAMES sets the number of frames (see the README for the
// full soak).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Enregistrement.h"
#include "durcissement/Programme.h"
#include "support/Support.h"

namespace fs = std::filesystem;

namespace {

constexpr int TRAMES_PAR_DEFAUT = 20000;
constexpr long CROISSANCE_MAX_KO = 48 * 1024;
constexpr int PAD_J3 = 0, PAD_J4 = 1;

// Players 1 and 2 on their usual keys, players 3 and 4 on pads 0 and 1:
// the hat and buttons 0 to 3, the two axes and buttons 0 to 2.
std::string reglages() {
  const char* actions[] = {"HAUT", "GAUCHE", "DROITE", "BAS", "ATTAQUE", "DEFENSE", "SECONDAIRE",
                           "PAUSE"};
  const int j1[] = {26, 4, 7, 22, 44, 20, 22, 41};
  const int j2[] = {82, 80, 79, 81, 98, 88, 34, 87};
  // touche, sensAxe, bouton, chapeau, numeroAxe, idPad
  const int j3[8][6] = {{-1, -1, -1, 1, -1, PAD_J3}, {-1, -1, -1, 8, -1, PAD_J3},
                        {-1, -1, -1, 2, -1, PAD_J3}, {-1, -1, -1, 4, -1, PAD_J3},
                        {-1, -1, 0, -1, -1, PAD_J3}, {-1, -1, 1, -1, -1, PAD_J3},
                        {-1, -1, 2, -1, -1, PAD_J3}, {-1, -1, 3, -1, -1, PAD_J3}};
  const int j4[8][6] = {{-1, -25000, -1, -1, 1, PAD_J4}, {-1, -25000, -1, -1, 0, PAD_J4},
                        {-1, 25000, -1, -1, 0, PAD_J4},  {-1, 25000, -1, -1, 1, PAD_J4},
                        {-1, -1, 0, -1, -1, PAD_J4},     {-1, -1, 1, -1, -1, PAD_J4},
                        {-1, -1, 2, -1, -1, PAD_J4},     {-1, -1, -1, -1, -1, -1}};
  std::string t = "musique: 1 - volume: 100 \nson: 1 - volume: 100 \n\n";
  auto ligne = [&](const char* a, const int* v) {
    t += std::string(a) + ": " + std::to_string(v[0]);
    for (int k = 1; k < 6; ++k)
      t += " - " + std::to_string(v[k]);
    t += "\n";
  };
  for (int p = 0; p < 4; ++p) {
    t += "P";
    t += std::to_string(p + 1);
    t += "\n";
    for (int a = 0; a < 8; ++a) {
      const int clavier[6] = {p == 0 ? j1[a] : j2[a], -1, -1, -1, -1, -1};
      ligne(actions[a], p < 2 ? clavier : (p == 2 ? j3[a] : j4[a]));
    }
    t += "\n";
  }
  return t;
}

// The random input, frame by frame, written as a recording.
class Hasard {
public:
  explicit Hasard(unsigned graine) : etat(graine) {}

  std::string enregistrement(int trames) {
    std::vector<std::vector<EvenementEnregistre>> parTrame(static_cast<size_t>(trames));
    // The title screen, four players, one class each: keys of player 1.
    const struct {
      int trame;
      int scancode;
    } debut[] = {{90, 44},  {170, 22}, {180, 22}, {190, 22}, {200, 44}, {260, 44},
                 {300, 22}, {310, 44}, {360, 22}, {370, 22}, {380, 44}, {430, 22},
                 {440, 22}, {450, 22}, {460, 44}};
    for (const auto& d : debut) {
      touche(&parTrame[static_cast<size_t>(d.trame)], d.scancode, true);
      touche(&parTrame[static_cast<size_t>(d.trame + 3)], d.scancode, false);
    }
    // Player 1 leads the party south, through the gardens into the wood,
    // where the bats and the archer are.
    const struct {
      int trame;
      int scancode;
      int duree;
    } marche[] = {{520, 22, 163}, {746, 22, 175}, {921, 4, 88}, {1009, 22, 138}};
    for (const auto& m : marche) {
      if (m.trame + m.duree >= trames)
        break;
      touche(&parTrame[static_cast<size_t>(m.trame)], m.scancode, true);
      touche(&parTrame[static_cast<size_t>(m.trame + m.duree)], m.scancode, false);
    }
    // Then every control is pressed and let go at random. Player 1 never
    // goes down a menu (its BAS is left alone), so no menu reaches
    // "QUITTER"; a pause ends with player 1's attack on "REPRENDRE".
    for (int t = 1200; t < trames; ++t) {
      auto* liste = &parTrame[static_cast<size_t>(t)];
      for (Controle& c : controles) {
        if (c.enfonce ? tirage(c.relache) : !tirage(c.appui))
          continue;
        c.enfonce = !c.enfonce;
        emettre(liste, c);
      }
    }
    std::string texte = texteEntete(Partie(12345), 100);
    for (size_t k = 0; k < parTrame.size(); ++k) {
      const Uint32 debutTrame = 116 + static_cast<Uint32>(k) * 16;
      texte += texteTrame(debutTrame, debutTrame + 16, parTrame[k].data(), parTrame[k].size());
    }
    texte += texteFin(parTrame.size());
    return texte;
  }

private:
  enum Genre { CLAVIER, BOUTON, CHAPEAU, AXE };
  struct Controle {
    Genre genre;
    int pad;
    int numero; // scancode, button or axis
    int appui;  // one chance in `appui` per frame to be pressed
    int relache;
    bool enfonce = false;
  };

  bool tirage(int sur) {
    etat = etat * 1664525u + 1013904223u;
    return (etat >> 8) % static_cast<unsigned>(sur) == 0;
  }
  int choix(int n) {
    etat = etat * 1664525u + 1013904223u;
    return static_cast<int>((etat >> 8) % static_cast<unsigned>(n));
  }
  static void touche(std::vector<EvenementEnregistre>* liste, int scancode, bool bas) {
    EvenementEnregistre e;
    e.type = bas ? SDL_KEYDOWN : SDL_KEYUP;
    e.valeurs[0] = scancode;
    liste->push_back(e);
  }
  void emettre(std::vector<EvenementEnregistre>* liste, const Controle& c) {
    EvenementEnregistre e;
    switch (c.genre) {
    case CLAVIER:
      touche(liste, c.numero, c.enfonce);
      return;
    case BOUTON:
      e.type = c.enfonce ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
      e.valeurs[0] = c.pad;
      e.valeurs[1] = c.numero;
      break;
    case CHAPEAU: {
      static const int directions[] = {1, 2, 4, 8, 3, 6, 12, 9};
      e.type = SDL_JOYHATMOTION;
      e.valeurs[0] = c.pad;
      e.valeurs[2] = c.enfonce ? directions[choix(8)] : 0;
      break;
    }
    case AXE: {
      static const int valeurs[] = {-32768, -20000, 20000, 32767, 9000};
      e.type = SDL_JOYAXISMOTION;
      e.valeurs[0] = c.pad;
      e.valeurs[1] = c.numero;
      e.valeurs[2] = c.enfonce ? valeurs[choix(5)] : 0;
      break;
    }
    }
    liste->push_back(e);
  }

  unsigned etat;
  std::vector<Controle> controles = {
      // Player 1: W A D, DEFENSE, ATTAQUE. Player 1 leads the party from
      // screen to screen: right far more than left and seldom up, so that it
      // drifts east along the street it starts on, into the enemies.
      {CLAVIER, 0, 26, 200, 10}, {CLAVIER, 0, 4, 80, 10}, {CLAVIER, 0, 7, 12, 15},
      {CLAVIER, 0, 20, 90, 10}, {CLAVIER, 0, 44, 25, 6},
      // Player 2: the arrows, ATTAQUE, DEFENSE, SECONDAIRE, and now and then PAUSE.
      {CLAVIER, 0, 82, 60, 10}, {CLAVIER, 0, 80, 30, 10}, {CLAVIER, 0, 79, 30, 10},
      {CLAVIER, 0, 81, 15, 8}, {CLAVIER, 0, 98, 25, 6}, {CLAVIER, 0, 88, 90, 10},
      {CLAVIER, 0, 34, 120, 10}, {CLAVIER, 0, 87, 4000, 3},
      // Player 3 on pad 0.
      {CHAPEAU, PAD_J3, 0, 20, 10}, {BOUTON, PAD_J3, 0, 25, 6}, {BOUTON, PAD_J3, 1, 90, 10},
      {BOUTON, PAD_J3, 2, 120, 10}, {BOUTON, PAD_J3, 3, 5000, 3},
      // Player 4 on pad 1.
      {AXE, PAD_J4, 0, 30, 10}, {AXE, PAD_J4, 1, 30, 10}, {BOUTON, PAD_J4, 0, 25, 6},
      {BOUTON, PAD_J4, 1, 90, 10}, {BOUTON, PAD_J4, 2, 120, 10},
  };
};

TEST(Endurance, QuatreJoueursAuHasardSansFuiteNiRapport) {
  if (!fs::exists(programme::cheminJeu()))
    GTEST_SKIP() << "build the zalor target first: " << programme::cheminJeu();
  int trames = TRAMES_PAR_DEFAUT;
  if (const char* n = std::getenv("ZALOR_ENDURANCE_TRAMES"))
    trames = std::max(5000, std::atoi(n));

  support::RepertoireTemporaire dossier;
  for (const auto& e : fs::directory_iterator(support::racine() / "data"))
    if (e.path().filename() != "systeme")
      fs::create_directory_symlink(e.path(), dossier.chemin() / "data" / e.path().filename());
  dossier.ecrire("data/systeme", reglages());
  const fs::path fichier = dossier.chemin() / "endurance.zrec";
  {
    std::ofstream f(fichier, std::ios::binary);
    f << Hasard(2024).enregistrement(trames);
  }

  programme::Lancement l;
  // Every frame drawn too: the drawing holds no more memory as it goes either.
  l.arguments = {"--rejouer", fichier.string(), "--rapide", "--toutes-les-images"};
  l.dossier = dossier.chemin();
  l.delaiSecondes = 3600;
  // Under the address sanitizer, freed memory waits in a quarantine that
  // fills for minutes: kept small, it does not pass for growth.
  const char* asan = std::getenv("ASAN_OPTIONS");
  l.environnement = {std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                     ":quarantine_size_mb=16:thread_local_quarantine_size_kb=64"};
  l.debutMesure = 15; // the first game is running by then
  const programme::Resultat r = programme::lancer(l);

  EXPECT_EQ(r.statut, 0) << r.erreurs.substr(0, 4000);
  EXPECT_EQ(r.erreurs.find("Sanitizer"), std::string::npos) << r.erreurs.substr(0, 4000);
  EXPECT_EQ(r.erreurs.find("runtime error"), std::string::npos) << r.erreurs.substr(0, 4000);
  EXPECT_NE(r.sortie.find("\n*******************************\nFin du jeu\n"), std::string::npos);
  // Every recorded frame was played: the game never left by a menu.
  EXPECT_EQ(r.sortie.find("\nRejeu"), std::string::npos);
  const size_t etat = r.sortie.find("\nEtat final : ");
  ASSERT_NE(etat, std::string::npos);
  const std::string resume = r.sortie.substr(etat + 1, r.sortie.find('\n', etat + 1) - etat - 1);
  ASSERT_GT(r.echantillons, 0);
  std::printf("endurance : %d trames, memoire %ld ko apres le depart, %ld ko au plus, pic %ld ko\n"
              "%s\n",
              trames, r.rssDebutKo, r.rssMaxKo, r.picKo, resume.c_str());
  RecordProperty("trames", trames);
  RecordProperty("rss_debut_ko", static_cast<int>(r.rssDebutKo));
  RecordProperty("rss_max_ko", static_cast<int>(r.rssMaxKo));
  EXPECT_LT(r.rssMaxKo - r.rssDebutKo, CROISSANCE_MAX_KO);
}

} // namespace
