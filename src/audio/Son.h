#pragma once
#include <SDL_mixer.h>

#include <vector>

constexpr int NB_SONS = 25;
constexpr int NB_MUSIQUES = 2;

// Sound effects and the two music tracks, by number.
class Son {
public:
  Son();
  ~Son();
  Son(const Son&) = delete;
  Son& operator=(const Son&) = delete;

  bool jouerSon(int n);
  bool jouerMusique(int n);
  void pauserMusique();
  void demanderPauseMusique();
  void reprendreMusique();
  void mettreAJourSon();
  void setSonsActifs(bool b) { sonsActifs = b; }
  void setMusiqueActive(bool b) { musiqueActive = b; }

  bool getSonsActifs() const { return sonsActifs; }
  bool getMusiqueActive() const { return musiqueActive; }
  bool getPauseDemandee() const { return pauseDemandee; }
  float getVolumeCanal() const { return volumeCanal; }
  // Volume last given to the music channel, 0.0 to 1.0.
  float getVolumeApplique() const { return volumeApplique; }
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
  std::vector<int> historique;
};
