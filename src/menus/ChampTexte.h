#pragma once
// A line of text a player types: on the keyboard, or one character at a time
// from the characters a screen shows (with a pad or the mouse). It keeps
// what fits its rule and its length, and erases by whole characters.
#include <cstddef>
#include <string>

class ChampTexte {
public:
  enum class Regle {
    NOM,    // any printable character, accented ones too
    ADRESSE // printable ASCII, no space (a name, an IPv4 or IPv6 address, a port)
  };

  ChampTexte(Regle regle, std::size_t maxOctets) : regle(regle), maxOctets(maxOctets) {}

  const std::string& texte() const { return contenu; }
  // The text replaced by what of `t` fits.
  void remplacer(const std::string& t);
  // Adds what fits of `t` (UTF-8): characters the rule refuses are skipped,
  // and nothing past the length. Whether anything was added.
  bool ajouter(const std::string& t);
  // The last `n` characters (not bytes) go.
  void effacer(int n);
  void vider() { contenu.clear(); }
  // The text with the spaces around it gone.
  std::string texteNet() const;

private:
  bool accepte(const std::string& caractere) const;

  Regle regle;
  std::size_t maxOctets;
  std::string contenu;
};
