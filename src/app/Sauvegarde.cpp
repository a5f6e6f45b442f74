/*
 * Keeps one saved world in a file beside the settings file, behind two switches set by regler, one
 * for writing and one for resuming. ecrire turns the world into bytes on the caller's thread and
 * leaves the disk to ecrivain. disponible and charger both read through lireFichier, which moves a
 * file it refuses out of the way. Apart from these, apresTrame runs a single self-check that saves
 * the world to a temporary folder, reads it back and compares the digests.
 */
#include "app/Sauvegarde.h"

#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include "base/Donnees.h"
#include "base/EmpreinteDonnees.h"
#include "base/Temps.h"
#include "world/FormatSauvegarde.h"
#include "world/Monde.h"

namespace Sauvegarde {

namespace {

bool ecritureOn = false;
bool repriseOn = false;
// Atomic because the writing thread sets it.
std::atomic<bool> ecritureRatee{false}; // said once a run

// The file is written beside the game: the world's bytes are made in the
// frame, the disk (the temporary file, its flush, the rename) takes its time
// on a thread of its own, one write at a time. Anything that reads or
// removes the file waits for it first.
struct Ecrivain {
  std::thread fil;
  void attendre() {
    if (fil.joinable())
      fil.join();
  }
  // Destroying a std::thread that is still joinable ends the program, so the last write is joined
  // here.
  ~Ecrivain() { attendre(); }
};
Ecrivain ecrivain;
long long trameVerification = -1;
bool verifiee = false;
bool echec = false;

void ligne(const std::string& texte) {
  std::printf("%s\n", texte.c_str());
  std::fflush(stdout);
}

// The data tree's digest, computed once for each data folder.
std::uint64_t donnees() {
  static std::string dossier;
  static std::uint64_t valeur = 0;
  static bool calculee = false;
  if (!calculee || dossier != Donnees::dossier()) {
    dossier = Donnees::dossier();
    valeur = empreinteDonnees(dossier);
    calculee = true;
  }
  return valeur;
}

// A free name beside the file for a refused one.
std::string nomDeCote(const std::string& fichier) {
  const std::string base = fichier + ".refusee-" + Temps::horodatage();
  std::error_code ec;
  std::string nom = base;
  // When the plain name is taken the suffixes start at "-2" and stop at "-999".
  for (int n = 2; std::filesystem::exists(nom, ec) && n < 1000; ++n)
    nom = base + "-" + std::to_string(n);
  return nom;
}

// The rename keeps the refused file for the player and frees the save's path, so the next read
// finds no file instead of refusing the same one again. If the rename fails, the file stays where
// it is.
void refuser(const std::string& fichier, const std::string& raison) {
  const std::string cote = nomDeCote(fichier);
  std::error_code ec;
  std::filesystem::rename(fichier, cote, ec);
  if (ec)
    ligne("Sauvegarde illisible : " + raison + " (elle n'a pas pu être mise de côté : " +
          ec.message() + ")");
  else
    ligne("Sauvegarde illisible : " + raison + " (gardée sous " + cote + ")");
}

// Reads the file into *monde: false when there is none or it is refused.
bool lireFichier(Monde* monde) {
  ecrivain.attendre();
  const std::string fichier = chemin();
  std::error_code ec;
  if (fichier.empty() || !std::filesystem::is_regular_file(fichier, ec))
    return false;
  std::string octets;
  // One byte past the limit is asked for, so that a file too long can be told from one exactly at
  // the limit.
  if (!Donnees::lireDebut(fichier, FormatSauvegarde::TAILLE_MAX + 1, &octets)) {
    refuser(fichier, "le fichier ne s'ouvre pas");
    return false;
  }
  std::string erreur;
  if (!FormatSauvegarde::lire(octets, donnees(), monde, &erreur)) {
    refuser(fichier, erreur);
    return false;
  }
  return true;
}

} // namespace

void regler(bool ecriture, bool reprise) {
  ecritureOn = ecriture;
  repriseOn = reprise;
}
bool ecritureActive() { return ecritureOn; }
bool repriseOfferte() { return repriseOn; }

std::string chemin() {
  const std::string& reglages = Donnees::cheminReglages();
  if (reglages.empty())
    return "";
  return (std::filesystem::path(reglages).parent_path() / "sauvegarde").string();
}

bool ecrire(const Monde& monde) {
  // Writing switched off counts as success: false is kept for a save that was wanted but has no
  // path.
  if (!ecritureOn)
    return true;
  const std::string fichier = chemin();
  if (fichier.empty())
    return false;
  // The world and the data digest are read before the thread starts; the thread works on its own
  // path and bytes, so the game can change the world at once.
  std::string octets = FormatSauvegarde::ecrire(monde, donnees());
  // Assigning to a std::thread that is still joinable would end the program, so a second save soon
  // after the first blocks here until that one is written.
  ecrivain.attendre();
  ecrivain.fil = std::thread([fichier, octets = std::move(octets)] {
    if (!Donnees::ecrireAtomique(fichier, octets) && !ecritureRatee.exchange(true))
      ligne("Sauvegarde impossible : " + fichier + " ne peut pas être écrit");
  });
  // True means the write has been handed over, not that it worked: a failure shows only as a
  // printed line, the first time.
  return true;
}

void attendre() { ecrivain.attendre(); }

bool disponible() {
  if (!repriseOn)
    return false;
  // The whole file is read into a throwaway world, so a damaged save is not offered; it is already
  // set aside by this call.
  Monde essai;
  return lireFichier(&essai);
}

bool charger(Monde* monde) {
  if (!repriseOn)
    return false;
  return lireFichier(monde);
}

void effacer() {
  if (!ecritureOn)
    return;
  // Without this wait, a write still under way could put the file back after its removal.
  ecrivain.attendre();
  const std::string fichier = chemin();
  std::error_code ec;
  if (!fichier.empty())
    std::filesystem::remove(fichier, ec);
}

// A negative frame leaves the check off; any other arms it afresh.
void verifierALaTrame(long long trame) {
  trameVerification = trame;
  verifiee = echec = false;
}
bool verificationFaite() { return verifiee; }
bool verificationEchouee() { return echec; }

bool apresTrame(Monde& monde, long long trame) {
  // The check runs at the first frame at or past the one asked for; true also covers the frames
  // where nothing is checked.
  if (trameVerification < 0 || verifiee || trame < trameVerification)
    return true;
  verifiee = true;
  // A folder of its own, so the player's file is never read nor written.
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string modele = (fs::temp_directory_path(ec) / "zalor-sauvegarde-XXXXXX").string();
  // mkdtemp fills in the X's inside modele and returns a pointer to that same buffer, so modele
  // must outlive dossier.
  const char* dossier = mkdtemp(modele.data());
  const std::string fichier = dossier != nullptr ? std::string(dossier) + "/sauvegarde" : "";
  std::string octets, erreur;
  const EmpreinteComplete avant = monde.empreinteComplete();
  Monde relu;
  const bool ecrit = !fichier.empty() &&
                     Donnees::ecrireAtomique(fichier, FormatSauvegarde::ecrire(monde, donnees()));
  const bool lu = ecrit && Donnees::lireDebut(fichier, FormatSauvegarde::TAILLE_MAX + 1, &octets) &&
                  FormatSauvegarde::lire(octets, donnees(), &relu, &erreur);
  const std::size_t taille = octets.size();
  if (dossier != nullptr)
    fs::remove_all(dossier, ec);
  if (!lu) {
    ligne("Sauvegarde differente a la trame " + std::to_string(trame) + " : " +
          (ecrit ? erreur : std::string("le fichier n'a pas pu etre ecrit")));
    echec = true;
    return false;
  }
  const EmpreinteComplete apres = relu.empreinteComplete();
  if (apres.valeur() != avant.valeur()) {
    std::string champs;
    for (const std::string& nom : EmpreinteComplete::differences(avant, apres))
      champs += (champs.empty() ? "" : ", ") + nom;
    ligne("Sauvegarde differente a la trame " + std::to_string(trame) + " : " + champs);
    echec = true;
    return false;
  }
  // Play goes on from the world read back, so a difference the digest does not cover can still
  // show in later frames.
  monde = std::move(relu);
  ligne("Verification de la sauvegarde : reprise a la trame " + std::to_string(trame) + " (" +
        std::to_string(taille) + " octets) sans difference");
  return true;
}

} // namespace Sauvegarde
