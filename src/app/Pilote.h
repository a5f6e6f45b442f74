#pragma once
// A script of key presses for the tests of play across machines: each line
// "<frame> <key> bas|haut" presses or releases a key (an SDL scancode name,
// such as "W" or "Space", or its number) when that frame of the game opens,
// and "<frame> quitter" closes the window. '#' starts a note. The presses go
// into the real event queue, so the game reads them as a player's keys.
#include <string>
#include <vector>

#include <SDL.h>

class Pilote {
public:
  // False with a French line naming the line that is not understood.
  bool charger(const std::string& chemin, std::string* erreur);
  bool charge() const { return lu; }
  // The presses of frame `trame`, pushed into the queue.
  void trame(long long trame);

private:
  struct Pas {
    long long trame = 0;
    bool quitter = false;
    SDL_Scancode touche = SDL_SCANCODE_UNKNOWN;
    bool bas = false;
  };
  std::vector<Pas> pas;
  std::size_t suivant = 0;
  bool lu = false;
};

// One line of a script; false when it is not one.
bool lireLignePilote(const std::string& ligne, long long* trame, bool* quitter,
                     SDL_Scancode* touche, bool* bas);
