#pragma once
// The three walks over a state's fields. Each class of the world lists its
// fields once, in a template `champs(soi, archive)`; the same list feeds the
// full digest (ArchiveEmpreinte), writes the saved game (ArchiveEcriture) and
// reads it back (ArchiveLecture), so a field added to the list is digested,
// written and read alike.
//
// What a list calls on its archive:
//   a.partie("nom")               the values that follow belong to this part
//                                 of the digest (the files do not keep names)
//   a(champ)                      an int, unsigned, bool, Uint8, int32, float
//                                 or text field
//   a.intervalle(champ, min, max) a field the game uses as an index or a
//                                 count: a file holding anything else is
//                                 refused
//   a.liste(vecteur, max, f)      a list: its length (at most `max` when
//                                 read), then f(element) for each element
//   a.refuser("raison")           the values read do not fit together
// `A::LECTURE` tells the reader apart, for the few fields that are set
// through a function rather than assigned.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "base/EmpreinteComplete.h"

// Into a full digest.
class ArchiveEmpreinte {
public:
  static constexpr bool LECTURE = false;
  explicit ArchiveEmpreinte(EmpreinteComplete& e, bool cases = true, bool lieux = false)
      : e(e), avecCases(cases), avecLieux(lieux) {}

  void partie(std::string nom) { e.partie(std::move(nom)); }
  void operator()(int v) { e.ajouter(v); }
  void operator()(unsigned v) { e.ajouter(v); }
  void operator()(bool v) { e.ajouter(v); }
  void operator()(std::uint8_t v) { e.ajouter(static_cast<int>(v)); }
  void operator()(float v) { e.ajouter(v); }
  void operator()(const std::string& v) { e.ajouter(v); }
  // Where this machine keeps a file: not the game's state (two machines
  // with their data in other folders play the same game).
  void lieu(const std::string& v) {
    if (avecLieux)
      e.ajouter(v);
  }
  template <class T> void intervalle(const T& v, T, T) { (*this)(v); }
  template <class T, class F> void liste(const std::vector<T>& v, std::size_t, F&& f) {
    e.ajouter(static_cast<int>(v.size()));
    for (const T& x : v)
      f(x);
  }
  void refuser(const char*) {}

  EmpreinteComplete& e;
  // The cells of the 256 screens go in too (a self-check may leave them out).
  bool avecCases;
  bool avecLieux;
};

// Into bytes: whole numbers as variable-length groups of 7 bits (most
// fields are small), floats by their 4 bytes, lowest byte first.
class ArchiveEcriture {
public:
  static constexpr bool LECTURE = false;
  static constexpr bool avecCases = true;

  void partie(const std::string&) {}
  void entier(std::int64_t v) {
    // Zigzag: small negative numbers stay short too.
    std::uint64_t z = (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
    while (z >= 0x80) {
      octets.push_back(static_cast<char>((z & 0x7f) | 0x80));
      z >>= 7;
    }
    octets.push_back(static_cast<char>(z));
  }
  void operator()(int v) { entier(v); }
  void operator()(unsigned v) { entier(static_cast<std::int64_t>(v)); }
  void operator()(bool v) { entier(v ? 1 : 0); }
  void operator()(std::uint8_t v) { entier(v); }
  void operator()(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i)
      octets.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
  }
  void lieu(const std::string& v) { (*this)(v); }
  void operator()(const std::string& v) {
    entier(static_cast<std::int64_t>(v.size()));
    octets += v;
  }
  template <class T> void intervalle(const T& v, T, T) { (*this)(v); }
  template <class T, class F> void liste(const std::vector<T>& v, std::size_t, F&& f) {
    entier(static_cast<std::int64_t>(v.size()));
    for (const T& x : v)
      f(x);
  }
  void refuser(const char*) {}

  std::string octets;
};

// Out of bytes that may be anything: every read is bounded by what is left,
// every number by the range of its field, every length by its list's
// largest. The first fault stops the reading (the later reads give zeros)
// and is kept, in French, in `erreur`.
class ArchiveLecture {
public:
  static constexpr bool LECTURE = true;
  static constexpr bool avecCases = true;
  // The longest text a field may hold.
  static constexpr std::size_t TEXTE_MAX = 4096;

  ArchiveLecture(const char* debut, std::size_t taille) : p(debut), reste(taille) {}

  void partie(const std::string&) {}
  std::int64_t entier() {
    std::uint64_t z = 0;
    for (int decalage = 0; decalage < 64; decalage += 7) {
      if (reste == 0) {
        refuser("le fichier s'arrête avant la fin de la partie");
        return 0;
      }
      const auto o = static_cast<unsigned char>(*p++);
      --reste;
      z |= static_cast<std::uint64_t>(o & 0x7f) << decalage;
      if ((o & 0x80) == 0)
        return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
    }
    refuser("un nombre est trop long");
    return 0;
  }
  // A whole number that must fit [min, max].
  std::int64_t entierEntre(std::int64_t min, std::int64_t max) {
    const std::int64_t v = entier();
    if (v < min || v > max) {
      refuser("un nombre est hors de son intervalle");
      return min;
    }
    return v;
  }
  // A whole number of the game (a position, a count, a value, a kind) stays
  // far from the ends of an int, so the sums the game makes of them never
  // overflow; a field of another span says so with intervalle.
  static constexpr std::int64_t ENTIER_MAX = 1 << 24;
  void operator()(int& v) { v = static_cast<int>(entierEntre(-ENTIER_MAX, ENTIER_MAX)); }
  void operator()(unsigned& v) { v = static_cast<unsigned>(entierEntre(0, UINT32_MAX)); }
  void operator()(bool& v) { v = entierEntre(0, 1) == 1; }
  void operator()(std::uint8_t& v) { v = static_cast<std::uint8_t>(entierEntre(0, 255)); }
  void operator()(float& v) {
    v = 0;
    if (reste < 4) {
      refuser("le fichier s'arrête avant la fin de la partie");
      reste = 0;
      return;
    }
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    p += 4;
    reste -= 4;
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    // Every time, speed and position of the game is a finite number well
    // within what a whole number holds.
    if (!std::isfinite(f) || std::fabs(f) > 1e9f) {
      refuser("un nombre à virgule est hors de son intervalle");
      return;
    }
    v = f;
  }
  void lieu(std::string& v) { (*this)(v); }
  void operator()(std::string& v) {
    const auto n = static_cast<std::size_t>(entierEntre(0, TEXTE_MAX));
    v.clear();
    if (n > reste) {
      refuser("le fichier s'arrête avant la fin de la partie");
      reste = 0;
      return;
    }
    v.assign(p, n);
    p += n;
    reste -= n;
  }
  template <class T> void intervalle(T& v, T min, T max) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      v = static_cast<T>(entierEntre(min, max));
    } else {
      (*this)(v);
      if (v < min || v > max) {
        refuser("un nombre est hors de son intervalle");
        v = min;
      }
    }
  }
  template <class T, class F> void liste(std::vector<T>& v, std::size_t max, F&& f) {
    const auto n = static_cast<std::size_t>(entierEntre(0, static_cast<std::int64_t>(max)));
    v.clear();
    // Each element takes a byte at least: a length beyond what is left is
    // refused before anything is made.
    if (n > reste) {
      refuser("une liste est plus longue que le fichier");
      reste = 0;
      return;
    }
    v.resize(n);
    for (T& x : v) {
      if (!erreur.empty())
        return;
      f(x);
    }
  }
  void refuser(const char* raison) {
    if (erreur.empty())
      erreur = raison;
    reste = 0;
  }

  bool fini() const { return reste == 0; }
  std::size_t restant() const { return reste; }
  std::string erreur;

private:
  const char* p;
  std::size_t reste;
};
