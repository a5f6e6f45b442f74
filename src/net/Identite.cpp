/*
 * Keeps one random 64-bit number as sixteen hexadecimal digits in a text file, reading it back
 * before ever drawing another.
 */
#include "net/Identite.h"

#include <cstdio>
#include <random>

#include "base/Donnees.h"

namespace Reseau {

namespace {

// Only the first sixteen characters count, so the newline written after them does no harm.
// Upper-case digits are refused, and so is zero, which means no identity.
bool lireHexa(const std::string& texte, std::uint64_t* valeur) {
  if (texte.size() < 16)
    return false;
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    const char c = texte[i];
    int chiffre = -1;
    if (c >= '0' && c <= '9')
      chiffre = c - '0';
    else if (c >= 'a' && c <= 'f')
      chiffre = c - 'a' + 10;
    if (chiffre < 0)
      return false;
    v = (v << 4) | static_cast<std::uint64_t>(chiffre);
  }
  if (v == 0)
    return false;
  *valeur = v;
  return true;
}

} // namespace

std::uint64_t identiteMachine(const std::string& chemin) {
  std::uint64_t v = 0;
  std::string texte;
  if (!chemin.empty() && Donnees::lireDebut(chemin, 64, &texte) && lireHexa(texte, &v))
    return v;
  std::random_device hasard;
  // Two draws fill the high and low halves; a zero result is drawn again.
  while (v == 0)
    v = (static_cast<std::uint64_t>(hasard()) << 32) ^ hasard();
  char hexa[20];
  std::snprintf(hexa, sizeof hexa, "%016llx\n", static_cast<unsigned long long>(v));
  if (!chemin.empty())
    Donnees::ecrireAtomique(chemin, hexa);
  return v;
}

std::string cheminIdentite() {
  const std::string& reglages = Donnees::cheminReglages();
  return reglages.empty() ? std::string() : reglages + "-reseau";
}

} // namespace Reseau
