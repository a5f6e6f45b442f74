#include "base/Hasard.h"

void Hasard::semer(unsigned graine) {
  if (graine == 0)
    graine = 1;
  // The words come from the seed, read as a signed 32-bit number, by the
  // minimal standard generator (16807 x mod 2^31 - 1, without overflow).
  std::int32_t mot = static_cast<std::int32_t>(graine);
  etat[0] = mot;
  for (int i = 1; i < MOTS; ++i) {
    const std::int32_t haut = mot / 127773;
    const std::int32_t bas = mot % 127773;
    mot = 16807 * bas - 2836 * haut;
    if (mot < 0)
      mot += 2147483647;
    etat[i] = mot;
  }
  devant = 3;
  derriere = 0;
  // The first ten rounds of the words are thrown away.
  for (int i = 0; i < 10 * MOTS; ++i)
    tirer();
}

int Hasard::tirer() {
  const std::uint32_t somme =
      static_cast<std::uint32_t>(etat[devant]) + static_cast<std::uint32_t>(etat[derriere]);
  etat[devant] = static_cast<std::int32_t>(somme);
  if (++devant >= MOTS) {
    devant = 0;
    ++derriere;
  } else if (++derriere >= MOTS) {
    derriere = 0;
  }
  return static_cast<int>(somme >> 1);
}

bool Hasard::restaurer(const std::int32_t mots[MOTS], int a, int r) {
  // The two taps stay three words apart, as the generator leaves them.
  if (a < 0 || a >= MOTS || r < 0 || r >= MOTS || (a - r + MOTS) % MOTS != 3)
    return false;
  for (int i = 0; i < MOTS; ++i)
    etat[i] = mots[i];
  devant = a;
  derriere = r;
  return true;
}
