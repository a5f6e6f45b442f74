#pragma once
// The clock of a game as its step reads it: the tick count of the frame, the
// time spent paused, and the length of the frame the step moves by. A plain
// value held by the world, so that a copy of the world carries its clock.
// The frame loop hands it the program's clock at the top of each frame of
// play (suivre); the pause is counted here.

struct HorlogeJeu {
  float ticks = 0;             // tick count of the frame, in ms
  float pas = 0;               // length of the previous frame, in seconds
  float tempsPause = 0;        // time spent paused since the run began, in ms
  float debutPause = 0;        // tick count at which the current pause began
  float tempsPauseAuDebut = 0; // tempsPause when the current pause began

  // Game time: the tick count minus the time spent paused. Every timer of
  // the game stores and compares this value.
  float temps() const { return ticks - tempsPause; }

  void suivre(float nouveauxTicks, float nouveauPas) {
    ticks = nouveauxTicks;
    pas = nouveauPas;
  }
  // A pause begins now.
  void commencerPause() {
    debutPause = ticks;
    tempsPauseAuDebut = tempsPause;
  }
  // While paused, once a frame: the paused time grows with the pause.
  void compterPause() { tempsPause = ticks + tempsPauseAuDebut - debutPause; }

  bool operator==(const HorlogeJeu&) const = default;
};
