/*
 * Holds one flag for the run and stores it as a word in a file whose place follows the settings
 * file.
 */
#include "base/Difficulte.h"

#include <fstream>
#include <string>

#include "base/Donnees.h"

namespace {

bool enDecouverte = false;

const char* const NORMALE = "Normale";
const char* const DECOUVERTE = "Découverte";

} // namespace

namespace Difficulte {

bool decouverte() { return enDecouverte; }
void regler(bool d) { enDecouverte = d; }

const char* nom(bool d) { return d ? DECOUVERTE : NORMALE; }

std::string chemin() {
  const std::string& reglages = Donnees::cheminReglages();
  if (reglages.empty())
    return reglages; // nowhere to keep it
  // "data/systeme" gives "data/difficulte"; without a slash the name stands alone.
  const std::size_t barre = reglages.rfind('/');
  return (barre == std::string::npos ? std::string() : reglages.substr(0, barre + 1)) +
         "difficulte";
}

void charger() {
  std::ifstream f(chemin(), std::ios::binary);
  std::string ligne;
  // A missing or empty file sets the flag to false rather than leaving the earlier choice.
  enDecouverte = f && std::getline(f, ligne) && ligne == DECOUVERTE;
}

bool enregistrer() {
  return Donnees::ecrireAtomique(chemin(), std::string(nom(enDecouverte)) + "\n");
}

} // namespace Difficulte
