// Linked into every test executable: the tests run headless unless told
// otherwise, and know where the repository (and its shipped data/) is.
#include <cstdlib>

namespace {
struct Environnement {
  Environnement() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ZALOR_RACINE", ZALOR_RACINE_SOURCE, 0);
  }
} environnement;
} // namespace
