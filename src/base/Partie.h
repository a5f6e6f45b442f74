#pragma once
// What decides a run of the game besides the players' input: the seed, the
// rules and the random generator drawn from it. A plain value, owned by the
// world of a game; the recorder writes its seed and rules at the head of a
// recording, the host sends them to the machines that join.
#include "base/Hasard.h"
#include "base/Regles.h"

struct Partie {
  Partie() = default;
  explicit Partie(unsigned g, Regles r = Regles{}) : graine(g), regles(r), hasard(g) {}

  unsigned graine = 1;
  Regles regles;
  Hasard hasard;

  bool operator==(const Partie&) const = default;
};
