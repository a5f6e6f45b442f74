// The game program itself, run as the player runs it.
#include <gtest/gtest.h>

#include <signal.h>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "display/Toile.h"
#include "support/Support.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char* const BANNIERE = "\n*******************************\n"
                             "Lancement du jeu ..., mode debug: 1\n";

// The game binary is built next to the test executables.
fs::path cheminJeu() {
  std::error_code ec;
  const fs::path moi = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : moi.parent_path() / "zalor";
}

// A running game whose standard output is read through a pipe.
class Partie {
public:
  Partie(const fs::path& jeu, const char* pilote, std::vector<std::string> arguments = {}) {
    int tube[2] = {-1, -1};
    if (pipe(tube) != 0)
      return;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("SDL_VIDEODRIVER=", 0) != 0)
        env.push_back(v);
    }
    env.push_back(std::string("SDL_VIDEODRIVER=") + pilote);
    std::vector<char*> envp;
    for (std::string& v : env)
      envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string chemin = jeu.string();
    std::vector<char*> argv{chemin.data()};
    for (std::string& a : arguments)
      argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    if (posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
      pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    lecture = tube[0];
  }
  ~Partie() {
    if (pid > 0 && !termine) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (lecture >= 0)
      close(lecture);
  }

  // Reads until `attendu` appears (or, empty, to the end of the output);
  // false if the game stays silent for a minute, so a hung game fails the
  // test instead of hanging the suite.
  bool lireJusqua(const std::string& attendu) {
    while (attendu.empty() || sortie.find(attendu) == std::string::npos) {
      pollfd p{lecture, POLLIN, 0};
      if (poll(&p, 1, 60000) <= 0)
        return false;
      char tampon[4096];
      const ssize_t n = read(lecture, tampon, sizeof tampon);
      if (n <= 0)
        return attendu.empty();
      sortie.append(tampon, static_cast<size_t>(n));
    }
    return true;
  }
  // Exit status once the output has ended (-1000 when it never ends).
  int attendreFin() {
    if (!lireJusqua(""))
      return -1000;
    int etat = 0;
    waitpid(pid, &etat, 0);
    termine = true;
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1000;
  }

  pid_t pid = -1;
  int lecture = -1;
  bool termine = false;
  std::string sortie;
};

} // namespace

TEST(Programme, SansAffichageRendMoinsUnSansBanniere) {
  const fs::path jeu = cheminJeu();
  if (!fs::exists(jeu))
    GTEST_SKIP() << "build the zalor target first: " << jeu;
  essai::Racine racine;
  support::RepertoireTemporaire dossier;
  dossier.lierDonnees("font");
  // The dummy video driver refuses OpenGL windows.
  Partie partie(jeu, "dummy");
  ASSERT_GT(partie.pid, 0);
  EXPECT_EQ(partie.attendreFin(), 255); // -1
  EXPECT_EQ(partie.sortie.rfind("Chargement de l'affichage ... SDL Error : ", 0), 0u)
      << partie.sortie;
  EXPECT_EQ(partie.sortie.find("*****"), std::string::npos) << partie.sortie;
  EXPECT_EQ(partie.sortie.find("Lancement du jeu"), std::string::npos);
  EXPECT_EQ(partie.sortie.find("Fin du jeu"), std::string::npos);
  EXPECT_EQ(partie.sortie.find("Chargement des images"), std::string::npos);
}

TEST(Programme, BanniereApresLeChargement) {
  const fs::path jeu = cheminJeu();
  if (!fs::exists(jeu))
    GTEST_SKIP() << "build the zalor target first: " << jeu;
  essai::Racine racine;
  support::RepertoireTemporaire dossier;
  dossier.lierDonnees("font");
  Partie partie(jeu, "offscreen");
  ASSERT_GT(partie.pid, 0);
  ASSERT_TRUE(partie.lireJusqua(BANNIERE)) << partie.sortie;
  // Start-up in its order: the display, the images, then the banner; the
  // title menu runs after it (the game is then stopped from outside).
  const size_t affichage = partie.sortie.find("Chargement de l'affichage ... OK\n");
  const size_t images = partie.sortie.find("Chargement des images ... \n");
  const size_t banniere = partie.sortie.find(BANNIERE);
  EXPECT_EQ(affichage, 0u) << partie.sortie;
  EXPECT_LT(affichage, images);
  EXPECT_LT(images, banniere);
  EXPECT_EQ(partie.sortie.find("Fin du jeu"), std::string::npos);
}

// --- The command line ------------------------------------------------------

TEST(Programme, AideVersionEtOptionInconnueSansOuvrirDeFenetre) {
  const fs::path jeu = cheminJeu();
  if (!fs::exists(jeu))
    GTEST_SKIP() << "build the zalor target first: " << jeu;
  const std::string aide = texteAide();
  const struct {
    std::vector<std::string> arguments;
    int etat;
    std::string sortie;
  } cas[] = {
      {{"--aide"}, 0, aide},
      {{"--help"}, 0, aide},
      {{"--version"}, 0, "ZALOR " ZALOR_VERSION "\n"},
      {{"--plein-ecran"}, 2, "Option inconnue : --plein-ecran\n" + aide},
      {{"--donnees"}, 2, "L'option --donnees attend une valeur\n" + aide},
      {{"--donnees", "/nulle/part"}, 1, "Dossier de données introuvable : /nulle/part\n"},
  };
  for (const auto& c : cas) {
    Partie partie(jeu, "offscreen", c.arguments);
    ASSERT_GT(partie.pid, 0);
    EXPECT_EQ(partie.attendreFin(), c.etat) << c.arguments[0];
    EXPECT_EQ(partie.sortie, c.sortie);
  }
}

// The game runs on a data tree named anything, from a folder without data/,
// writes its settings there, and a SIGTERM (what Ctrl+C does too) ends it the
// way closing the window does.
TEST(Programme, DonneesAilleursEtFinSurSigterm) {
  const fs::path jeu = cheminJeu();
  if (!fs::exists(jeu))
    GTEST_SKIP() << "build the zalor target first: " << jeu;
  essai::Racine racine;
  support::RepertoireTemporaire dossier;
  fs::remove("data");
  const fs::path arbre = dossier.chemin() / "mon arbre";
  fs::create_directories(arbre);
  for (const char* sous : {"font", "hud", "background", "ico"})
    fs::create_directory_symlink(support::racine() / "data" / sous, arbre / sous);
  Partie partie(jeu, "offscreen", {"--donnees", arbre.string(), "--echelle-entiere"});
  ASSERT_GT(partie.pid, 0);
  ASSERT_TRUE(partie.lireJusqua(BANNIERE)) << partie.sortie;
  EXPECT_EQ(partie.sortie.rfind("Données lues dans " + arbre.string() + "\n" +
                                    "Chargement de l'affichage ... OK\n",
                                0),
            0u)
      << partie.sortie;
  // The title menu loads the settings, creating them beside that data.
  ASSERT_TRUE(partie.lireJusqua("SYSTEME: Impossible d'ouvrir le fichier, création ... Ok !\n"))
      << partie.sortie;
  EXPECT_TRUE(fs::exists(arbre / "systeme"));
  EXPECT_FALSE(fs::exists("data"));
  kill(partie.pid, SIGTERM);
  EXPECT_EQ(partie.attendreFin(), 0) << partie.sortie;
  EXPECT_NE(partie.sortie.find("Fin du jeu\n"), std::string::npos) << partie.sortie;
}

// Started through a link or from elsewhere, an installed game finds the data
// beside its executable.
TEST(Programme, LesDonneesACoteDuJeu) {
  const fs::path jeu = cheminJeu();
  if (!fs::exists(jeu))
    GTEST_SKIP() << "build the zalor target first: " << jeu;
  essai::Racine racine;
  support::RepertoireTemporaire dossier;
  fs::remove("data");
  const fs::path installe = dossier.chemin() / "installe";
  fs::create_directories(installe / "data");
  fs::copy_file(jeu, installe / "zalor");
  for (const char* sous : {"font", "hud", "background"})
    fs::create_directory_symlink(support::racine() / "data" / sous, installe / "data" / sous);
  fs::create_directories("ailleurs");
  fs::current_path("ailleurs");
  Partie partie(installe / "zalor", "offscreen");
  ASSERT_GT(partie.pid, 0);
  ASSERT_TRUE(partie.lireJusqua(BANNIERE)) << partie.sortie;
  EXPECT_EQ(partie.sortie.rfind("Données lues dans " + (installe / "data").string() + "\n", 0),
            0u)
      << partie.sortie;
  kill(partie.pid, SIGTERM);
  EXPECT_EQ(partie.attendreFin(), 0) << partie.sortie;
  fs::current_path(dossier.chemin());
}
