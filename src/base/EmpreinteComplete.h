#pragma once
// The digest of a whole state, in named parts: two states with the same
// digest hold the same value in every field, and two that differ can tell
// which parts differ. Numbers go in by value (a float by its bits), lowest
// byte first, so the digest does not depend on the machine.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class EmpreinteComplete {
public:
  // The values that follow belong to the part `nom` (until the next one).
  void partie(std::string nom);

  void ajouter(std::int64_t v);
  void ajouter(int v) { ajouter(static_cast<std::int64_t>(v)); }
  void ajouter(unsigned v) { ajouter(static_cast<std::int64_t>(v)); }
  void ajouter(bool v) { ajouter(static_cast<std::int64_t>(v ? 1 : 0)); }
  void ajouter(float v);
  void ajouter(const std::string& texte);
  template <class T> void ajouterListe(const std::vector<T>& liste) {
    ajouter(static_cast<std::int64_t>(liste.size()));
    for (const T& v : liste)
      ajouter(v);
  }

  // Over every part, in order.
  std::uint64_t valeur() const;
  const std::vector<std::pair<std::string, std::uint64_t>>& parties() const { return liste; }
  // The names of the parts whose digests differ, or that only one holds.
  static std::vector<std::string> differences(const EmpreinteComplete& a,
                                              const EmpreinteComplete& b);

private:
  std::vector<std::pair<std::string, std::uint64_t>> liste;
};
