#pragma once
// The effects a world notes in its frames' lists, step after step, taken as
// the play screen would hear them: for the tests that run parts of the step
// (no whole play frame empties the list for them).
#include <vector>

#include "world/Monde.h"

namespace support {

class SonsNotes {
public:
  explicit SonsNotes(Monde& monde) : monde(monde) {}

  // The list noted so far joins the effects heard; the world's is emptied.
  void entendre() {
    joues.insert(joues.end(), monde.sons.effets.begin(), monde.sons.effets.end());
    monde.sons.vider();
  }
  // Every effect noted since the start or the last vider(), in order.
  const std::vector<int>& tous() {
    entendre();
    return joues;
  }
  void vider() {
    monde.sons.vider();
    joues.clear();
  }

private:
  Monde& monde;
  std::vector<int> joues;
};

} // namespace support
