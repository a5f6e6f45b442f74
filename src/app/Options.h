#pragma once
// The command line of the game. Without any option the game behaves as it
// always has: the window, the data tree under data/, the settings file there.
#include <string>

struct Options {
  bool aide = false;            // --aide, --help: print the help and stop
  bool version = false;         // --version: print the version and stop
  bool echelleEntiere = false;  // --echelle-entiere: scale the canvas by whole factors only
  std::string donnees;          // --donnees DOSSIER: the data tree to run on ("" = the usual one)
  std::string enregistrer;      // --enregistrer FICHIER: record the inputs of the run
  std::string rejouer;          // --rejouer FICHIER: replay recorded inputs
  bool rapide = false;          // --rapide: replay without waiting, a picture every 16 ms
  bool toutesLesImages = false; // --toutes-les-images: with --rapide, every frame drawn
  bool heberger = false;        // --heberger [PORT]: host a game across machines
  int port = 24680;             //   its UDP port (1 to 65535)
  std::string rejoindre;        // --rejoindre ADRESSE[:PORT]: follow a hosted game
  std::string pilote;           // --pilote FICHIER: scripted key presses (tests)
  std::string mesuresReseau;    // --mesures-reseau FICHIER: a client's figures, written at the end
  std::string journalSons;      // --journal-sons FICHIER: every effect played, with its play frame
  long long sansAttente = 0;    // --sans-attente N: (tests) the first N frames without waits
  int delaiEntree = 0;          // --delai-entree N: in play across machines, this machine's
                                //   keys act N frames later (0 to 4)
  bool flux = false;            // --flux: a host plays alone and streams its frames (no rollback)
  bool malPredire = false;      // --mal-predire: (tests) every guess of another player is wrong
  int verifierRetour = 0;       // --verifier-retour N: with --rejouer, each frame played again
                                //   from a copy N frames back (1 to 60)
  long long verifierSauvegarde = -1; // --verifier-sauvegarde T: with --rejouer, the game saved
                                     //   at frame T, read back and played on from there
};

// The most frames --sans-attente runs ahead (a day of play).
constexpr long long MAX_SANS_ATTENTE = 60LL * 60 * 60 * 24;

// The longest stretch --verifier-retour plays again.
constexpr int MAX_VERIFIER_RETOUR = 60;

// "ADRESSE[:PORT]" split as Reseau::lireAdresse reads it (spaces around
// left out, IPv4 or a name): false when it is not one.
bool lireAdresse(const std::string& texte, std::string* adresse, int* port);

// What the parser gives back: the options, or a French error line when the
// command line is not understood (the game then prints the help and exits 2).
struct LectureOptions {
  Options options;
  std::string erreur; // empty when the command line is valid
  bool valide() const { return erreur.empty(); }
};

// Reads argv[1..argc-1]. Options taking a value accept "--opt VALEUR" and
// "--opt=VALEUR". Nothing is read beyond argc, and no value is ever used as a
// format string.
LectureOptions lireOptions(int argc, const char* const* argv);

// The help text, several lines ending with a line end.
std::string texteAide();

// "ZALOR <version>", without a line end.
std::string texteVersion();
