/*
 * Cuts incoming UTF-8 into whole characters and appends those that the field's rule accepts and
 * the bytes left can hold. Text enters the field only through that filter, remplacer() included,
 * so effacer() can step back over continuation bytes to reach a character's start. texteNet()
 * trims a copy and leaves the field as typed.
 */
#include "menus/ChampTexte.h"

namespace {

// Bytes of the UTF-8 character that begins with `o`, 0 when `o` begins none.
std::size_t longueurCaractere(unsigned char o) {
  if (o < 0x80)
    return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they count as broken bytes.
  if (o >= 0xC2 && o <= 0xDF)
    return 2;
  if (o >= 0xE0 && o <= 0xEF)
    return 3;
  if (o >= 0xF0 && o <= 0xF4)
    return 4;
  return 0;
}

bool suite(unsigned char o) { return (o & 0xC0) == 0x80; }

} // namespace

bool ChampTexte::accepte(const std::string& c) const {
  const auto o = static_cast<unsigned char>(c[0]);
  if (c.size() == 1) {
    if (o < 0x20 || o == 0x7F)
      return false;
    return regle == Regle::NOM || o != ' ';
  }
  return regle == Regle::NOM;
}

bool ChampTexte::ajouter(const std::string& t) {
  bool ajoute = false;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t n = longueurCaractere(static_cast<unsigned char>(t[i]));
    bool entier = n > 0 && i + n <= t.size();
    for (std::size_t k = 1; entier && k < n; ++k)
      entier = suite(static_cast<unsigned char>(t[i + k]));
    if (!entier) {
      ++i; // a broken byte: skipped
      continue;
    }
    const std::string c = t.substr(i, n);
    i += n;
    // A character that does not fit is skipped and the loop goes on: with one byte left in a NOM
    // field, "éa" still adds "a".
    if (!accepte(c) || contenu.size() + c.size() > maxOctets)
      continue;
    contenu += c;
    ajoute = true;
  }
  return ajoute;
}

void ChampTexte::remplacer(const std::string& t) {
  contenu.clear();
  ajouter(t);
}

void ChampTexte::effacer(int n) {
  for (int k = 0; k < n && !contenu.empty(); ++k) {
    std::size_t fin = contenu.size() - 1;
    while (fin > 0 && suite(static_cast<unsigned char>(contenu[fin])))
      --fin;
    contenu.erase(fin);
  }
}

std::string ChampTexte::texteNet() const {
  const std::size_t debut = contenu.find_first_not_of(' ');
  if (debut == std::string::npos)
    return "";
  const std::size_t fin = contenu.find_last_not_of(' ');
  return contenu.substr(debut, fin - debut + 1);
}
