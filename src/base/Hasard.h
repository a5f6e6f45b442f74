#pragma once
// The game's own random generator: the additive feedback generator of the
// GNU C library (31 words, taps 3 and 0), seeded the same way, so that a seed
// gives the very numbers the game drew from the C library before it owned
// its generator, and every recording plays as it was made. A plain value: a copy
// draws what the original would draw next.
#include <cstdint>

class Hasard {
public:
  explicit Hasard(unsigned graine = 1) { semer(graine); }

  void semer(unsigned graine);
  // A number from 0 to 2^31 - 1.
  int tirer();
  // A number from 0 to n - 1 (n > 0), as tirer() % n.
  int entre(int n) { return tirer() % n; }

  static constexpr int MOTS = 31;
  // The whole state, for the digest and the saved game.
  const std::int32_t* mots() const { return etat; }
  int avant() const { return devant; }
  int arriere() const { return derriere; }
  // Restores a state read back (indices out of range are refused: false).
  bool restaurer(const std::int32_t mots[MOTS], int avant, int arriere);

  bool operator==(const Hasard&) const = default;

private:
  std::int32_t etat[MOTS] = {};
  int devant = 3;
  int derriere = 0;
};
