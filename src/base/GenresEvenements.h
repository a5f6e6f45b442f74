#pragma once
// The kinds of event lines of a recording: each one's word, the SDL type it
// stands for and the range of each of its numbers. Shared by the reader and
// the writers of recordings.
#include <SDL.h>

#include <limits>
#include <string>

#include "base/Enregistrement.h"

namespace GenresEvenements {

constexpr long long I32_MIN = std::numeric_limits<Sint32>::min();
constexpr long long I32_MAX = std::numeric_limits<Sint32>::max();
constexpr long long U32_MAX = std::numeric_limits<Uint32>::max();
constexpr long long COORD = 1000000; // mouse coordinates and motions, in pixels

struct Borne {
  long long min;
  long long max;
};

// One kind of event line, its numbers in the order they are written.
struct Genre {
  const char* nom;
  Uint32 type;
  int champs;
  Borne bornes[5];
};

// Null when no kind has that type or that word.
const Genre* genreDuType(Uint32 type);
const Genre* genreDuNom(const std::string& nom);

} // namespace GenresEvenements
