#include "base/Difficulte.h"

#include <cstdio>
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
  const std::size_t barre = reglages.rfind('/');
  return (barre == std::string::npos ? std::string() : reglages.substr(0, barre + 1)) +
         "difficulte";
}

void charger() {
  std::ifstream f(chemin(), std::ios::binary);
  std::string ligne;
  enDecouverte = f && std::getline(f, ligne) && ligne == DECOUVERTE;
}

bool enregistrer() {
  const std::string cible = chemin();
  const std::string temporaire = cible + ".tmp";
  FILE* f = std::fopen(temporaire.c_str(), "wb");
  if (f == nullptr)
    return false;
  const bool ecrit = std::fprintf(f, "%s\n", nom(enDecouverte)) > 0;
  const bool ferme = std::fclose(f) == 0;
  if (!ecrit || !ferme || std::rename(temporaire.c_str(), cible.c_str()) != 0) {
    std::remove(temporaire.c_str());
    return false;
  }
  return true;
}

} // namespace Difficulte
