#pragma once
// What the fuzzing targets share: a manual clock (nothing reads the real
// one), a reader of the input's bytes, and a check that stops the run with
// a message when a property of the game does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Temps.h"

// The targets' own checks need no coverage of their own: only the game's
// code guides the fuzzer, and the checks run faster without it.
#define FUZZ_SANS_COUVERTURE __attribute__((no_sanitize("coverage")))

namespace fuzz {

// A fixed game clock and frame step, the same for every input.
inline void preparerHorloge() {
  Temps::utiliserHorlogeManuelle(true);
  Temps::reglerTicks(100000);
  Temps::initialiser();
  Temps::reglerPasDeTemps(0.016f);
}

// A property that must hold whatever the input: a failure is a finding.
inline void verifier(bool condition, const char* quoi) {
  if (!condition) {
    std::fprintf(stderr, "Propriete violee : %s\n", quoi);
    std::abort();
  }
}

// Reads the input from its start as numbers; 0 once it is exhausted.
class Octets {
public:
  Octets(const uint8_t* d, size_t n) : donnees(d), taille(n) {}
  uint8_t u8() { return position < taille ? donnees[position++] : 0; }
  uint16_t u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
  uint32_t u32() { return static_cast<uint32_t>(u16()) | static_cast<uint32_t>(u16()) << 16; }
  int32_t i32() {
    const uint32_t v = u32();
    int32_t r;
    std::memcpy(&r, &v, sizeof r);
    return r;
  }
  bool fini() const { return position >= taille; }
  size_t restant() const { return taille - position; }

private:
  const uint8_t* donnees;
  size_t taille;
  size_t position = 0;
};

} // namespace fuzz
