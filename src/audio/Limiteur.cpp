#include "audio/Limiteur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void Limiteur::rappel(void* donnees, Uint8* flux, int octets) {
  static_cast<Limiteur*>(donnees)->traiter(reinterpret_cast<Sint16*>(flux),
                                           octets / static_cast<int>(sizeof(Sint16)));
}

void Limiteur::traiter(Sint16* echantillons, int nombre) {
  int frames = nombre / canaux;
  while (frames > 0) {
    const int n = std::min(frames, FRAMES_MAX);
    traiterBloc(echantillons, n);
    echantillons += n * canaux;
    frames -= n;
  }
}

void Limiteur::traiterBloc(Sint16* echantillons, int frames) {
  // The gain each frame may have at most: SEUIL over its loudest sample.
  for (int f = 0; f < frames; f++) {
    int crete = 0;
    for (int c = 0; c < canaux; c++)
      crete = std::max(crete, std::abs(static_cast<int>(echantillons[f * canaux + c])));
    const float haut = static_cast<float>(crete) * GAIN_SORTIE;
    gains[f] = haut > SEUIL ? SEUIL / haut : 1.0f;
  }
  // Backwards: the gain starts falling before a peak, at PAS_ATTAQUE a frame.
  for (int f = frames - 2; f >= 0; f--)
    gains[f] = std::min(gains[f], gains[f + 1] + PAS_ATTAQUE);
  // Forwards: it comes back up no faster than PAS_RELACHE.
  float g = gain;
  for (int f = 0; f < frames; f++) {
    g = std::min(gains[f], g + PAS_RELACHE);
    for (int c = 0; c < canaux; c++) {
      Sint16& e = echantillons[f * canaux + c];
      const float v = std::clamp(static_cast<float>(e) * GAIN_SORTIE * g,
                                 static_cast<float>(-SEUIL), static_cast<float>(SEUIL));
      e = static_cast<Sint16>(std::lround(v));
    }
  }
  gain = g;
}
