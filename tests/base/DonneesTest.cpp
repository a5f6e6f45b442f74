// Where the game reads its data and writes its settings.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Difficulte.h"
#include "base/Donnees.h"
#include "display/Affichage.h"
#include "input/Systeme.h"
#include "support/Support.h"

namespace fs = std::filesystem;

namespace {

// The data folder and the preference folder are put back after each test.
class DonneesTest : public testing::Test {
protected:
  void SetUp() override {
    prefs = dossier.chemin() / "prefs";
    const char* ancien = std::getenv("XDG_DATA_HOME");
    ancienXdg = ancien ? ancien : "";
    avaitXdg = ancien != nullptr;
    setenv("XDG_DATA_HOME", prefs.c_str(), 1);
  }
  void TearDown() override {
    Donnees::reglerDossier("data");
    if (avaitXdg)
      setenv("XDG_DATA_HOME", ancienXdg.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  std::string choisir(const std::string& demande, const std::string& executable, bool* ok) {
    support::CaptureSortie capture;
    *ok = Donnees::choisirDossier(demande, executable);
    return capture.fin();
  }
  std::string reglages(std::string* sortie) {
    support::CaptureSortie capture;
    const std::string chemin = Donnees::cheminReglages();
    *sortie = capture.fin();
    return chemin;
  }

  support::RepertoireTemporaire dossier; // works inside it, with an empty data/
  fs::path prefs;
  std::string ancienXdg;
  bool avaitXdg = false;
};

} // namespace

TEST_F(DonneesTest, ChaqueCheminDuJeuPasseParLeDossierChoisi) {
  EXPECT_EQ(cheminDonnees("data/font/0.ttf"), "data/font/0.ttf");
  Donnees::reglerDossier("/srv/jeu/mes-données//");
  EXPECT_EQ(Donnees::dossier(), "/srv/jeu/mes-données");
  const struct {
    const char* chemin;
    const char* attendu;
  } cas[] = {
      {"data/font/0.ttf", "/srv/jeu/mes-données/font/0.ttf"},
      {"data/level/0", "/srv/jeu/mes-données/level/0"},
      {"data/systeme", "/srv/jeu/mes-données/systeme"},
      {"database/0", "database/0"}, // not inside data/
      {"captures/a.png", "captures/a.png"},
      {"data", "data"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(cheminDonnees(c.chemin), c.attendu) << c.chemin;
}

TEST_F(DonneesTest, ChoixDuDossierDeDonnees) {
  fs::create_directories("autre/arbre");
  fs::create_directories("jeu/data");
  const std::string jeu = (dossier.chemin() / "jeu").string();
  bool ok = false;

  // The usual case: data/ here, nothing said.
  EXPECT_EQ(choisir("", jeu, &ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(Donnees::dossier(), "data");

  // --donnees wins, whatever the folder is called.
  EXPECT_EQ(choisir("autre/arbre", jeu, &ok), "Données lues dans autre/arbre\n");
  EXPECT_TRUE(ok);
  EXPECT_EQ(cheminDonnees("data/hud/0.bmp"), "autre/arbre/hud/0.bmp");

  // A --donnees folder that is not there stops the game.
  EXPECT_EQ(choisir("nulle-part", jeu, &ok), "Dossier de données introuvable : nulle-part\n");
  EXPECT_FALSE(ok);

  // Started from a folder without data/: the one beside the executable.
  fs::remove("data");
  EXPECT_EQ(choisir("", jeu, &ok), "Données lues dans " + jeu + "/data\n");
  EXPECT_TRUE(ok);
  EXPECT_EQ(cheminDonnees("data/level/0"), jeu + "/data/level/0");

  EXPECT_FALSE(Donnees::installees());

  // A system install: /usr/games/zalor reads /usr/share/games/zalor/data,
  // wherever that tree was unpacked; the beside-the-executable folder wins.
  fs::create_directories("racine/usr/games");
  fs::create_directories("racine/usr/share/games/zalor/data");
  const std::string partage = (dossier.chemin() / "racine/usr/share/games/zalor/data").string();
  EXPECT_EQ(choisir("", (dossier.chemin() / "racine/usr/games/").string(), &ok),
            "Données lues dans " + partage + "\n");
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Donnees::installees());
  EXPECT_EQ(cheminDonnees("data/level/0"), partage + "/level/0");
  fs::create_directories("racine/usr/games/data");
  choisir("", (dossier.chemin() / "racine/usr/games").string(), &ok);
  EXPECT_EQ(Donnees::dossier(), (dossier.chemin() / "racine/usr/games/data").string());
  EXPECT_FALSE(Donnees::installees());
  // --donnees on the shared tree itself is a tree like any other.
  choisir(partage, "", &ok);
  EXPECT_FALSE(Donnees::installees());

  // Neither: the game stops before its window, says where it looked and
  // writes nothing.
  const std::string autre = (dossier.chemin() / "autre").string();
  EXPECT_EQ(choisir("", autre, &ok),
            "Données du jeu introuvables : ni data/ dans le dossier courant, ni " + autre +
                "/data, ni " + (dossier.chemin() / "share/games/zalor/data").string() +
                " ; lancez le jeu depuis le dossier qui contient data/ (./play le fait) "
                "ou indiquez-le avec --donnees DOSSIER\n");
  EXPECT_FALSE(ok);
  EXPECT_FALSE(fs::exists("data"));
}

TEST_F(DonneesTest, LesReglagesVontAvecLesDonneesOuDansLesPreferences) {
  std::string sortie;
  // A folder that takes files: the settings stay beside the data.
  fs::create_directories("arbre");
  Donnees::reglerDossier("arbre");
  EXPECT_EQ(reglages(&sortie), "arbre/systeme");
  EXPECT_EQ(sortie, "");
  {
    Systeme systeme;
    EXPECT_EQ(systeme.chemin, "arbre/systeme");
    EXPECT_TRUE(systeme.ecrireSysteme());
    EXPECT_TRUE(fs::exists("arbre/systeme"));
  }

  // A folder that can take no file: here a path through a plain file, which
  // no one (not even root) can create anything in.
  dossier.ecrire("fichier", "pas un dossier");
  Donnees::reglerDossier("fichier/data");
  const std::string attendu = (prefs / "ZALOR" / "zalor" / "systeme").string();
  EXPECT_EQ(reglages(&sortie), attendu);
  EXPECT_EQ(sortie, "Dossier des données en lecture seule : réglages enregistrés dans " +
                        attendu + "\n");
  // Said once; every settings record then uses it, both ways.
  EXPECT_EQ(reglages(&sortie), attendu);
  EXPECT_EQ(sortie, "");
  {
    Systeme systeme;
    systeme.volumeSon = 42;
    ASSERT_TRUE(systeme.ecrireSysteme());
    Systeme relu;
    support::CaptureSortie silence;
    relu.chargerSysteme(nullptr, nullptr);
    EXPECT_EQ(relu.volumeSon, 42);
  }
  EXPECT_TRUE(fs::exists(attendu));

  // A folder without write permission, when the tests run as a plain user.
  if (geteuid() != 0) {
    fs::create_directories("lecture-seule");
    chmod("lecture-seule", 0555);
    Donnees::reglerDossier("lecture-seule");
    EXPECT_EQ(reglages(&sortie), attendu);
    chmod("lecture-seule", 0755);
  }
}

// An installed game keeps its settings in the player's folder even when the
// shared tree could be written (by root), and nowhere when there is no such
// folder: never beside its data.
TEST_F(DonneesTest, UnJeuInstalleNEcritJamaisDansSesDonnees) {
  fs::create_directories("usr/games");
  fs::create_directories("usr/share/games/zalor/data");
  const fs::path partage = dossier.chemin() / "usr/share/games/zalor/data";
  bool ok = false;
  fs::remove("data");
  choisir("", (dossier.chemin() / "usr/games").string(), &ok);
  ASSERT_TRUE(ok);
  std::string sortie;
  const std::string attendu = (prefs / "ZALOR" / "zalor" / "systeme").string();
  EXPECT_EQ(reglages(&sortie), attendu);
  EXPECT_EQ(sortie, "Jeu installé : réglages enregistrés dans " + attendu + "\n");
  {
    Systeme systeme;
    EXPECT_TRUE(systeme.ecrireSysteme());
  }
  EXPECT_TRUE(fs::exists(attendu));

  // No home folder at all.
  const char* home = std::getenv("HOME");
  const std::string ancienHome = home ? home : "";
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  choisir("", (dossier.chemin() / "usr/games").string(), &ok);
  EXPECT_EQ(reglages(&sortie), "");
  EXPECT_EQ(sortie, "Aucun dossier personnel où enregistrer les réglages : ils ne seront pas "
                    "gardés\n");
  {
    Systeme systeme;
    EXPECT_FALSE(systeme.ecrireSysteme());
  }
  EXPECT_FALSE(Donnees::ecrireAtomique(Donnees::cheminReglages(), "x"));
  EXPECT_EQ(Difficulte::chemin(), "");
  EXPECT_FALSE(Difficulte::enregistrer());
  if (home)
    setenv("HOME", ancienHome.c_str(), 1);
  EXPECT_TRUE(fs::is_empty(partage));
  EXPECT_TRUE(fs::is_empty(dossier.chemin() / "usr/games"));
}

TEST_F(DonneesTest, LAffichageLitSaPoliceDansLeDossierChoisi) {
  // No font under data/ here: only the chosen tree has one.
  fs::create_directories("arbre/font");
  fs::copy_file(support::racine() / "data" / "font" / "0.ttf", "arbre/font/0.ttf");
  Donnees::reglerDossier((dossier.chemin() / "arbre").string());
  support::CaptureSortie silence;
  Affichage affichage;
  EXPECT_TRUE(affichage.estPret());
  EXPECT_NE(affichage.getPoliceNormale(), nullptr);
  Donnees::reglerDossier("data");
}
