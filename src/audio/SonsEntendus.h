#pragma once
// The sounds heard in the last frames of play, and on which mixer channel:
// the play screen hands it the list of each frame (audio/SonsTrame.h) as
// the step left it, and it plays a frame's list once.
//
// A frame seen for the first time sounds its effects and applies its music
// orders. A frame handed again (played once more from a copy of the world)
// sounds nothing when its list is the one heard. When it differs (the copy
// was played with other input: the frame did not happen as first heard),
// the effects heard then that the new list no longer has are cut short, and
// those it has anew start, if the frame is still recent enough for them to
// belong with what the player sees. Effects are told apart by their sound
// and their rank among the frame's effects of that sound (the second coin of
// a frame is the second coin of its replay).
#include <cstdint>
#include <deque>
#include <vector>

#include "audio/SonsTrame.h"

class Son;

class SonsEntendus {
public:
  // Frames kept: further back, a frame handed again is not compared.
  static constexpr int TRAMES_GARDEES = 32;
  // A corrected frame at most this many frames behind the latest starts its
  // new effects; older, they would come too late to be heard with their cause.
  static constexpr int RETARD_MAX = 4;

  explicit SonsEntendus(Son* son) : son(son) {}

  // The list of frame `trame` (play frames counted from 0, in order).
  void entendre(long long trame, const SonsTrame& sons);
  // A new game: nothing heard yet.
  void oublier();

  // The latest frame heard, -1 before any.
  long long derniere() const { return entendues.empty() ? -1 : entendues.back().trame; }
  // What it did: effects started (a first hearing or a corrected frame),
  // cut short, and frames handed again that sounded nothing.
  long long effetsJoues() const { return joues; }
  long long effetsCoupes() const { return coupes; }
  long long tramesSilencieuses() const { return silencieuses; }

private:
  struct Voix {
    std::uint8_t son;
    std::uint8_t rang; // among the frame's effects of that sound
    int canal;         // -1: not sounding (sounds off, no device)
    long long numero;  // the order it was started in
  };
  struct Entendue {
    long long trame;
    std::vector<Voix> voix;
    std::vector<std::uint8_t> effets; // the list as heard, to compare
  };

  void corriger(Entendue& e, const SonsTrame& sons, bool recente);
  // Starts effect n: its voice, on the channel the mixer gave it.
  Voix jouer(std::uint8_t n, std::uint8_t rang);
  // Cuts v short, unless its channel was given to a later voice since (the
  // mixer restarts the oldest voice of an effect for the next one).
  void couper(const Voix& v);

  Son* son;
  std::deque<Entendue> entendues;
  // For each mixer channel, the voice started on it last (its numero).
  std::vector<long long> derniereVoix;
  long long joues = 0;
  long long coupes = 0;
  long long silencieuses = 0;
};
