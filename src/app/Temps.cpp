/*
 * Counts the game's milliseconds, from SDL or from a counter moved by hand, and holds each frame
 * to about 16 ms. debutTrame marks the start, then cadencer waits out what is left and sets
 * pasDeTemps in seconds. On the manual clock attendre moves the counter and does not sleep.
 */
#include "app/Temps.h"

#include <cmath>
#include <ctime>

float debutImage = 0;
float dureeTravail = 60;
float pasDeTemps = 0;
float tempsPause = 0;
float debutPause = 0;
float tempsPauseAuDebut = 0;

namespace {
bool manuelle = false;
Uint32 ticksManuels = 0;
} // namespace

float tempsJeu() { return static_cast<float>(Temps::ticks()) - tempsPause; }

namespace Temps {

Uint32 ticks() { return manuelle ? ticksManuels : SDL_GetTicks(); }

void attendre(Uint32 ms) {
  if (manuelle)
    ticksManuels += ms;
  else
    SDL_Delay(ms);
}

void initialiser() {
  debutImage = 0;
  dureeTravail = 60;
  pasDeTemps = 0;
  tempsPause = 0;
  debutPause = 0;
  tempsPauseAuDebut = 0;
}

void utiliserHorlogeManuelle(bool m) {
  // Starts from SDL's count so that time does not jump; asking again while manual keeps the
  // counter.
  if (m && !manuelle)
    ticksManuels = SDL_GetTicks();
  manuelle = m;
}
bool horlogeManuelle() { return manuelle; }
void reglerTicks(Uint32 t) { ticksManuels = t; }
void avancer(Uint32 ms) { ticksManuels += ms; }

void debutTrame() {
  debutImage = static_cast<float>(ticks());
  dureeTravail = debutImage;
}

std::string horodatage() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  char texte[32] = "";
  if (localtime_r(&maintenant, &local) == nullptr ||
      std::strftime(texte, sizeof texte, "%Y%m%d-%H%M%S", &local) == 0)
    return "00000000-000000";
  return texte;
}

void cadencer() {
  // dureeTravail held the start time until here: start 1000, now 1005, gives 5, a wait of 11 and a
  // pasDeTemps of about 0.016.
  dureeTravail = static_cast<float>(ticks()) - dureeTravail;
  if (dureeTravail < 16) {
    const long reste = std::lround(16.0f - dureeTravail);
    if (reste > 0)
      attendre(static_cast<Uint32>(reste));
  }
  pasDeTemps = (static_cast<float>(ticks()) - debutImage) / 1000.0f;
}

} // namespace Temps
