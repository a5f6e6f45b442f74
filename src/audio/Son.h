#pragma once
#include <SDL_mixer.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/Limiteur.h"
#include "audio/SonJeu.h"
#include "audio/SonsTrame.h"

constexpr int NB_MUSIQUES = 2;

// At most this many voices of one effect sound at once.
constexpr int VOIX_PAR_SON = 2;
// Mixer volumes (0 to MIX_MAX_VOLUME), before the post-mix gain: the music at
// full volume keeps its level as it was before the limiter (its peaks near
// -3 dBFS); each effect (also near -3 dBFS in its file) sits about 3 dB
// under the music's peaks, near -6 dBFS.
constexpr int VOLUME_MUSIQUE_MAX = MIX_MAX_VOLUME / GAIN_SORTIE;
constexpr int VOLUME_EFFET = 46;

// Sound effects and the two music tracks, by number.
class Son {
public:
  Son();
  ~Son();
  Son(const Son&) = delete;
  Son& operator=(const Son&) = delete;

  bool jouerSon(int n);
  bool jouerSon(SonJeu s) { return jouerSon(static_cast<int>(s)); }
  // Plays effect n as jouerSon does; the mixer channel it sounds on, or -1
  // (sounds off, no device, no such sound).
  int jouerSurCanal(int n);
  // Cuts short effect n on `canal` (a fade of a few milliseconds), when the
  // channel still plays it: a channel that went on to another sound is left
  // alone. True when it was cut.
  bool couperSon(int canal, int n);
  // Applies an order of a frame to the music (audio/SonsTrame.h).
  void ordonnerMusique(OrdreMusique o);
  bool jouerMusique(int n);
  void pauserMusique();
  void demanderPauseMusique();
  void reprendreMusique();
  void mettreAJourSon();
  void setSonsActifs(bool b) { sonsActifs = b; }
  void setMusiqueActive(bool b) { musiqueActive = b; }
  // The volumes of the settings file, 0 to 100 (clamped): the music's
  // multiplies its fade, the effects' scales every channel.
  void reglerVolumes(int musique, int effets);

  bool getSonsActifs() const { return sonsActifs; }
  bool getMusiqueActive() const { return musiqueActive; }
  bool getPauseDemandee() const { return pauseDemandee; }
  float getVolumeCanal() const { return volumeCanal; }
  // Volume last given to the music channel, 0.0 to 1.0: the fade times the
  // music volume of the settings.
  float getVolumeApplique() const { return volumeApplique; }
  int getVolumeMusique() const { return volumeMusique; }
  int getVolumeSon() const { return volumeSon; }
  bool musiqueEnPause() const;
  int musiqueCourante() const { return musiqueJouee; }
  bool estCharge(int n) const;
  bool musiqueChargee(int n) const;

  // Every effect asked for and played (sounds on, valid number), in order;
  // the game's rules are checked against it. Only the latest few thousand
  // are kept.
  const std::vector<int>& sonsJoues() const { return historique; }
  void viderSonsJoues() { historique.clear(); }
  // Every effect cut short by couperSon, in order (the latest few thousand).
  const std::vector<int>& sonsCoupes() const { return coupes; }
  // The journal of a run (--journal-sons): one line "FRAME SOUND" for each
  // effect played, FRAME being the last one given to marquerTrame (-1
  // outside play). False when the file cannot be written.
  bool ouvrirJournal(const std::string& chemin);
  void marquerTrame(long long trame) { trameCourante = trame; }

private:
  void appliquerVolume(float v);

  // The channels each effect sounds on, oldest first, -1 for none.
  std::array<std::array<int, VOIX_PAR_SON>, NB_SONS> voix;
  Limiteur limiteur;
  bool limiteurBranche = false;
  std::vector<Mix_Music*> musiques;
  std::vector<Mix_Chunk*> sons;
  bool audioDemarre = false; // SDL's audio subsystem started by us
  bool audioOuvert = false;  // the mixer's device is open
  bool canalEnPause = false; // pause state asked of the music stream
  int musiqueJouee = -1;
  bool pauseDemandee = false;
  float volumeCanal = 1.0f;
  float volumeApplique = 1.0f;
  bool sonsActifs = true;
  bool musiqueActive = true;
  int volumeMusique = 100;
  int volumeSon = 100;
  std::vector<int> historique;
  std::vector<int> coupes;
  std::FILE* journal = nullptr;
  long long trameCourante = -1;
};

// Plays s, when there is a sound system at all.
void jouerSon(Son* son, SonJeu s);
