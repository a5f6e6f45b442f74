#pragma once
#include <SDL_mixer.h>

#include <array>
#include <vector>

#include "audio/Limiteur.h"

constexpr int NB_SONS = 27;
constexpr int NB_MUSIQUES = 2;

// At most this many voices of one effect sound at once.
constexpr int VOIX_PAR_SON = 2;
// Mixer volumes (0 to MIX_MAX_VOLUME), before the post-mix gain: the music at
// full volume keeps its level as it was before the limiter (its peaks near
// -3 dBFS); each effect (also near -3 dBFS in its file) sits about 3 dB
// under the music's peaks, near -6 dBFS.
constexpr int VOLUME_MUSIQUE_MAX = MIX_MAX_VOLUME / GAIN_SORTIE;
constexpr int VOLUME_EFFET = 46;

// The sound effects, numbered in the order tools/gen/sons.py builds them.
enum class SonJeu {
  EPEE_1,     // the three swings of a blade
  EPEE_2,
  EPEE_3,
  COUP,       // an enemy hit; also the refusal at the merchant's
  MORT,       // a death, an explosion
  BLESSE,     // a player hurt
  CHARGE,     // a charged attack let go
  BOUCLIER,   // a blow stopped by a guard
  BARRIERE,   // a blow turned aside by the Conjurateur's ward
  SOIN,       // a heart taken, a heal
  PAS_COURSE, // a running step
  PIECE_1,    // coins of 1, 5 and 20
  PIECE_5,
  PIECE_20,
  BUISSON_1,  // a bush cut, two variants
  BUISSON_2,
  OBJET,      // a key or an item taken
  PORTE,      // a door opened; also the hidden sequence found
  DUEL,       // a duel begins
  FIN,        // the end of the game
  MENU,       // a menu choice
  TELEPORT,   // an enemy vanishes and reappears
  SAUT,       // an enemy hops
  SALVE,      // an enemy's eight-way volley
  TIR,        // an enemy's aimed shot
  GRONDEMENT, // the guardian of the treasury wakes, or flies into a rage
  VICTOIRE    // the guardian falls: the quest is won
};

// One of the three swings, k from 0 to 2.
inline SonJeu sonEpee(int k) { return static_cast<SonJeu>(static_cast<int>(SonJeu::EPEE_1) + k); }

// Sound effects and the two music tracks, by number.
class Son {
public:
  Son();
  ~Son();
  Son(const Son&) = delete;
  Son& operator=(const Son&) = delete;

  bool jouerSon(int n);
  bool jouerSon(SonJeu s) { return jouerSon(static_cast<int>(s)); }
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
};

// Plays s, when there is a sound system at all.
void jouerSon(Son* son, SonJeu s);
