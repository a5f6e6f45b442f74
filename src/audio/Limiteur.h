#pragma once
#include <SDL_stdinc.h>

#include <array>

// The mixer sums the music and every effect at 1/GAIN_SORTIE of their level,
// which leaves that much room before its own saturating sum clips; the
// post-mix brings the level back up under a limiter, so that what leaves the
// game never reaches full scale.
constexpr int GAIN_SORTIE = 2;

// Post-mix peak limiter over signed 16-bit interleaved samples. Multiplies by
// GAIN_SORTIE and keeps every sample within SEUIL. The gain falls ahead of a
// peak within the buffer it is given (the buffer is its look-ahead: no delay
// added) and comes back up slowly; the channels of one frame share a gain.
// Runs where SDL_mixer calls it back, on the audio thread; nothing else
// touches it once it is registered.
class Limiteur {
public:
  static constexpr int SEUIL = 29204;         // -1 dBFS
  static constexpr int FRAMES_MAX = 2048;     // look-ahead block, in frames
  static constexpr float PAS_ATTAQUE = 1.0f / 64;  // fastest fall, per frame
  static constexpr float PAS_RELACHE = 1.0f / 8820; // rise, per frame (0.2 s)

  explicit Limiteur(int canaux = 2) : canaux(canaux < 1 ? 1 : canaux) {}

  void traiter(Sint16* echantillons, int nombre);
  float getGain() const { return gain; }

  // SDL_mixer's post-mix callback; `donnees` is a Limiteur.
  static void rappel(void* donnees, Uint8* flux, int octets);

private:
  void traiterBloc(Sint16* echantillons, int frames);

  int canaux;
  float gain = 1.0f;
  std::array<float, FRAMES_MAX> gains{};
};
