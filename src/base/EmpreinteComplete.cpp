/*
 * Folds values into one running 64-bit digest per named part, so two states can be compared as a
 * whole or part by part. partie opens an entry, every ajouter ends in the 64-bit one, which
 * updates the last entry, and valeur combines names and digests without changing them.
 */
#include "base/EmpreinteComplete.h"

#include <cstring>

namespace {

constexpr std::uint64_t DEPART = 0xcbf29ce484222325ull;
constexpr std::uint64_t PREMIER = 0x9e3779b97f4a7c15ull;

// One 64-bit value into the digest: a multiply and a shift, so that the
// hundreds of thousands of values of a world go in well within a frame.
std::uint64_t melanger(std::uint64_t h, std::uint64_t v) {
  h ^= v;
  h *= PREMIER;
  // Multiplying carries changes only upwards; the shift brings high bits back down for the next
  // value.
  return h ^ (h >> 29);
}

} // namespace

void EmpreinteComplete::partie(std::string nom) { liste.emplace_back(std::move(nom), DEPART); }

void EmpreinteComplete::ajouter(std::int64_t v) {
  if (liste.empty())
    partie("");
  liste.back().second = melanger(liste.back().second, static_cast<std::uint64_t>(v));
}

void EmpreinteComplete::ajouter(float v) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  // By bits, 0.0f and -0.0f differ though they compare equal.
  std::memcpy(&bits, &v, sizeof bits);
  ajouter(static_cast<std::int64_t>(bits));
}

void EmpreinteComplete::ajouter(const std::string& texte) {
  // The length first keeps "ab" then "c" apart from "a" then "bc".
  ajouter(static_cast<std::int64_t>(texte.size()));
  for (const char c : texte)
    ajouter(static_cast<std::int64_t>(static_cast<unsigned char>(c)));
}

std::uint64_t EmpreinteComplete::valeur() const {
  std::uint64_t h = DEPART;
  for (const auto& [nom, v] : liste) {
    for (const char c : nom)
      h = melanger(h, static_cast<unsigned char>(c));
    h = melanger(h, v);
  }
  return h;
}

std::vector<std::string> EmpreinteComplete::differences(const EmpreinteComplete& a,
                                                        const EmpreinteComplete& b) {
  std::vector<std::string> noms;
  auto chercher = [](const EmpreinteComplete& e, const std::string& nom) -> const std::uint64_t* {
    for (const auto& [n, v] : e.liste)
      if (n == nom)
        return &v;
    return nullptr;
  };
  for (const auto& [nom, v] : a.liste) {
    const std::uint64_t* autre = chercher(b, nom);
    if (autre == nullptr || *autre != v)
      noms.push_back(nom);
  }
  // Parts in both were settled above; only names missing from a are left.
  for (const auto& [nom, v] : b.liste)
    if (chercher(a, nom) == nullptr)
      noms.push_back(nom);
  return noms;
}
