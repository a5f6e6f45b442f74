/*
 * Writes a world as lines of text and compares two such texts. Monde::champs drives ArchiveTexte,
 * whose overloads all end in its private ecrire, which either adds a line or, for the cells, folds
 * the value into a running digest. The comparison works on the texts alone: lire groups the values
 * by part, then differences pairs them by position.
 */
#include "app/EtatTexte.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <utility>

#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// The walk of Monde::champs that writes each value as a line.
class ArchiveTexte {
public:
  static constexpr bool LECTURE = false;
  static constexpr bool avecCases = true;

  // Ranks restart at 0 with each part, so an extra value in one part does not shift the ranks of
  // the next.
  void partie(const std::string& nom) {
    courante = nom;
    rang = 0;
    cases = nom == "niveau.cases";
  }
  void operator()(int v) { ecrire(std::to_string(v)); }
  void operator()(unsigned v) { ecrire(std::to_string(v)); }
  void operator()(bool v) { ecrire(v ? "1" : "0"); }
  void operator()(std::uint8_t v) { ecrire(std::to_string(static_cast<int>(v))); }
  void operator()(float v) {
    // Nine digits tell every float apart; the bits stand beside them.
    std::uint32_t bits = 0;
    // The bits tell apart what the decimals may not, such as two NaNs; 1.0f is written "1
    // (3f800000)".
    std::memcpy(&bits, &v, sizeof bits);
    char tampon[48];
    std::snprintf(tampon, sizeof tampon, "%.9g (%08x)", static_cast<double>(v), bits);
    ecrire(tampon);
  }
  // Where this machine keeps a file is no part of the state compared.
  void lieu(const std::string&) {}
  void operator()(const std::string& v) {
    // The escapes keep a value on one line, as lire needs. The backslash is doubled too, so a real
    // newline and a typed backslash followed by n stay different.
    std::string sur;
    for (char c : v) {
      if (c == '\n')
        sur += "\\n";
      else if (c == '\t')
        sur += "\\t";
      else if (c == '\\')
        sur += "\\\\";
      else
        sur += c;
    }
    ecrire("\"" + sur + "\"");
  }
  // The bounds are ignored: a value outside them is written as it stands.
  template <class T> void intervalle(const T& v, T, T) { (*this)(v); }
  template <class T, class F> void liste(const std::vector<T>& v, std::size_t, F&& f) {
    // The size takes a rank of its own ahead of the elements, so lists of different lengths differ
    // there first.
    if (!cases) {
      (*this)(static_cast<int>(v.size()));
      for (const T& x : v)
        f(x);
      return;
    }
    // One digest per screen of cells.
    constexpr std::size_t PAR_CARTE = static_cast<std::size_t>(COLONNES_CARTE) * LIGNES_CARTE;
    for (std::size_t debut = 0; debut < v.size(); debut += PAR_CARTE) {
      // Restarted for each screen, so a changed cell alters its own screen's digest only. The
      // calls to f below are expected to come back through ecrire, which updates it.
      hachage = 14695981039346656037ull;
      for (std::size_t k = debut; k < v.size() && k < debut + PAR_CARTE; ++k)
        f(v[k]);
      char tampon[32];
      std::snprintf(tampon, sizeof tampon, "%016llx", static_cast<unsigned long long>(hachage));
      texte += "niveau.cases[" + std::to_string(debut / PAR_CARTE) + "]\t0\t" + tampon + "\n";
    }
  }
  void refuser(const char*) {}

  std::string texte;

private:
  void ecrire(const std::string& valeur) {
    if (cases) {
      for (char c : valeur) {
        hachage ^= static_cast<unsigned char>(c);
        hachage *= 1099511628211ull;
      }
      // Closes each value, so that "1" then "23" does not feed the same characters as "12" then
      // "3".
      hachage ^= ';';
      hachage *= 1099511628211ull;
      return;
    }
    texte += courante + "\t" + std::to_string(rang++) + "\t" + valeur + "\n";
  }

  std::string courante;
  int rang = 0;
  bool cases = false;
  std::uint64_t hachage = 0;
};

// part -> its values in rank order; the parts in their order of first sight.
struct Lu {
  std::vector<std::string> ordre;
  std::map<std::string, std::vector<std::string>> valeurs;
};

Lu lire(const std::string& texte) {
  Lu lu;
  std::istringstream flux(texte);
  std::string ligne;
  while (std::getline(flux, ligne)) {
    const std::size_t t1 = ligne.find('\t');
    const std::size_t t2 = t1 == std::string::npos ? t1 : ligne.find('\t', t1 + 1);
    // A line with fewer than two tabs is skipped. The written rank is not read back: a value's
    // place in its part stands for it.
    if (t2 == std::string::npos)
      continue;
    const std::string nom = ligne.substr(0, t1);
    auto [it, nouveau] = lu.valeurs.try_emplace(nom);
    if (nouveau)
      lu.ordre.push_back(nom);
    it->second.push_back(ligne.substr(t2 + 1));
  }
  return lu;
}

} // namespace

std::string EtatTexte::ecrire(const Monde& monde) {
  ArchiveTexte a;
  Monde::champs(monde, a);
  return a.texte;
}

std::vector<std::string> EtatTexte::differences(const std::string& a, const std::string& b) {
  constexpr int MONTRES = 4;
  const Lu la = lire(a), lb = lire(b);
  std::vector<std::string> sortie;
  std::vector<std::string> ordre = la.ordre;
  for (const std::string& nom : lb.ordre)
    if (la.valeurs.count(nom) == 0)
      ordre.push_back(nom);
  // Stands in for a part found in one text only, whose values then all show against "(absent)".
  // Static, so the references below stay valid.
  static const std::vector<std::string> rien;
  for (const std::string& nom : ordre) {
    const auto ia = la.valeurs.find(nom), ib = lb.valeurs.find(nom);
    const std::vector<std::string>& va = ia == la.valeurs.end() ? rien : ia->second;
    const std::vector<std::string>& vb = ib == lb.valeurs.end() ? rien : ib->second;
    int montres = 0, autres = 0;
    for (std::size_t k = 0; k < std::max(va.size(), vb.size()); ++k) {
      const std::string x = k < va.size() ? va[k] : "(absent)";
      const std::string y = k < vb.size() ? vb[k] : "(absent)";
      if (x == y)
        continue;
      // With six differing values in a part, four get a line and the last line counts the other 2.
      if (montres < MONTRES) {
        sortie.push_back(nom + " #" + std::to_string(k) + " : " + x + " / " + y);
        ++montres;
      } else {
        ++autres;
      }
    }
    if (autres > 0)
      sortie.push_back(nom + " : " + std::to_string(autres) + " autres valeurs différentes");
  }
  return sortie;
}
