#pragma once
// The game program itself, started from a test: its arguments, the folder
// it runs in, its standard output and error, its exit status, and the
// memory it holds while it runs.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace programme {

// The game binary, built next to the test executables.
std::filesystem::path cheminJeu();

// The repository's tests/replays folder.
std::filesystem::path dossierRejeux();

struct Resultat {
  int statut = -1000;        // exit status; -1000 when killed, hung or not started
  std::string sortie;        // standard output
  std::string erreurs;       // standard error (the sanitizers' reports go there)
  long rssDebutKo = 0;       // resident memory at the first sample after `debutMesure`
  long rssMaxKo = 0;         // highest resident memory sampled after that
  long picKo = 0;            // the kernel's high-water mark (VmHWM) at the last sample
  int echantillons = 0;
};

struct Lancement {
  std::vector<std::string> arguments;  // after the program name
  std::filesystem::path dossier;       // working folder
  std::vector<std::string> environnement; // NAME=VALUE, added to (or replacing) ours
  bool sansPrivileges = false; // run as the user "nobody" (tests run as root)
  int delaiSecondes = 240;     // killed after this long
  double debutMesure = 0;      // seconds: memory samples start then
  // Once this text has appeared on the output, wait `delaiSignal` seconds
  // and send `signal` (as Ctrl+C or a window manager would).
  std::string signalerApres;
  int signal = 15; // SIGTERM
  double delaiSignal = 0.5;
};

// Runs the game to its end. SDL runs headless (offscreen video, software
// renderer, dummy audio) unless the environment given says otherwise.
Resultat lancer(const Lancement& l);

// Whether running as "nobody" is possible here (root, and the user exists).
bool sansPrivilegesPossible();

} // namespace programme
