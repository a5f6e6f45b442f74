#include "base/Temps.h"

#include "base/Magnetoscope.h"

#include <cmath>
#include <ctime>

namespace {

// The timing values of the frame and of the pause.
struct Valeurs {
  float debutImage = 0;
  float dureeTravail = 60;
  float pasDeTemps = 0;
  float tempsPause = 0;
  float debutPause = 0;        // tick count at which the current pause began
  float tempsPauseAuDebut = 0; // tempsPause when the current pause began
};
Valeurs v;

bool manuelle = false;
Uint32 ticksManuels = 0;
// The frame clock of recordings and replays: one tick count a frame, given
// by the recorder that drives it.
Magnetoscope* parTrame = nullptr;
Uint32 ticksTrame = 0;
Uint32 debutSource = 0; // the clock underneath, at the top of the frame
// One refresh of the screen in ms when presents wait for it, else 0.
float periodeEcran = 0;
// The shortest frame, in ms: about 60 frames a second at most.
constexpr float BUDGET_TRAME = 16;

// The clock underneath: the SDL tick counter, or the manual clock of tests.
Uint32 source() { return manuelle ? ticksManuels : SDL_GetTicks(); }
void attendreSource(Uint32 ms) {
  if (manuelle)
    ticksManuels += ms;
  else
    SDL_Delay(ms);
}
} // namespace

float tempsJeu() { return static_cast<float>(Temps::ticks()) - v.tempsPause; }

namespace Temps {

Uint32 ticks() { return parTrame != nullptr ? ticksTrame : source(); }

void attendre(Uint32 ms) {
  // A fast replay does not wait; a wait never moves the frame clock.
  if (parTrame != nullptr && parTrame->rapide())
    return;
  attendreSource(ms);
}

void initialiser() { v = Valeurs{}; }

float debutImage() { return v.debutImage; }
float dureeTravail() { return v.dureeTravail; }
float pasDeTemps() { return v.pasDeTemps; }
float tempsPause() { return v.tempsPause; }

void commencerPause() {
  v.debutPause = static_cast<float>(ticks());
  v.tempsPauseAuDebut = v.tempsPause;
}
void compterPause() {
  v.tempsPause = static_cast<float>(ticks()) + v.tempsPauseAuDebut - v.debutPause;
}

void reglerPasDeTemps(float secondes) { v.pasDeTemps = secondes; }
void reglerTempsPause(float ms) { v.tempsPause = ms; }

void utiliserHorlogeManuelle(bool m) {
  if (m && !manuelle)
    ticksManuels = SDL_GetTicks();
  manuelle = m;
}
bool horlogeManuelle() { return manuelle; }
void reglerTicks(Uint32 t) { ticksManuels = t; }
void avancer(Uint32 ms) { ticksManuels += ms; }

void utiliserHorlogeTrame(Magnetoscope* magnetoscope, Uint32 depart) {
  parTrame = magnetoscope;
  ticksTrame = depart;
}
void lacherHorlogeTrame(const Magnetoscope* magnetoscope) {
  if (parTrame == magnetoscope)
    utiliserHorlogeTrame(nullptr, 0);
}
bool horlogeTrame() { return parTrame != nullptr; }
Uint32 ticksSource() { return source(); }

void debutTrame() {
  if (parTrame != nullptr) {
    debutSource = source();
    ticksTrame = parTrame->ouvrirTrame(debutSource);
  }
  v.debutImage = static_cast<float>(ticks());
  v.dureeTravail = v.debutImage;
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

// A frame of a recording or a replay: the pacing waits on the clock
// underneath; the game sees the frame clock only.
static void cadencerTrame() {
  const Uint32 travail = source() - debutSource;
  const Uint32 voulu = parTrame->dureeVoulue();
  if (travail < voulu)
    attendreSource(voulu - travail);
  v.dureeTravail = static_cast<float>(travail);
  ticksTrame = parTrame->fermerTrame(source());
  v.pasDeTemps = (static_cast<float>(ticksTrame) - v.debutImage) / 1000.0f;
}

void reglerSynchroEcran(int hertz) { periodeEcran = hertz > 0 ? 1000.0f / hertz : 0; }

void cadencer() {
  if (parTrame != nullptr) {
    cadencerTrame();
    return;
  }
  v.dureeTravail = static_cast<float>(ticks()) - v.dureeTravail;
  // The work time counts the present, which with vertical sync has waited
  // for the screen. A screen that refreshes no faster than the budget holds
  // each frame a whole refresh: it paces the frames itself, and a wait on
  // top would miss its next refresh. A faster screen (120, 144 Hz) would
  // show a frame at every refresh or two: the frame waits out its budget
  // like any other, since the fades, the music's fade and the particles
  // count frames. A present back sooner than half a refresh was not held by
  // the screen (a driver that says it syncs and does not).
  float budget = BUDGET_TRAME;
  if (periodeEcran >= BUDGET_TRAME && v.dureeTravail >= periodeEcran / 2)
    budget = 0;
  if (v.dureeTravail < budget) {
    const long reste = std::lround(budget - v.dureeTravail);
    if (reste > 0)
      attendre(static_cast<Uint32>(reste));
  }
  v.pasDeTemps = (static_cast<float>(ticks()) - v.debutImage) / 1000.0f;
}

} // namespace Temps
