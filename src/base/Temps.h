#pragma once
#include <SDL.h>

#include <string>

class Magnetoscope;

// Game time: tick count minus the time spent paused. Every timer of the game
// stores and compares this value.
float tempsJeu();

// The clock of the program. It alone reads SDL's tick counter and it owns
// the frame's timing values; only the frame loop moves them (debutTrame,
// cadencer), and the pause is counted here too.
namespace Temps {

// The one reader of the clock. By default the SDL tick counter; tests (and
// replays) switch to a manual clock that only moves when told.
Uint32 ticks();

// Waits ms milliseconds: SDL_Delay on the real clock, an advance of the
// manual clock otherwise (so a test of a 300 ms timer does not sleep).
void attendre(Uint32 ms);

// Resets the timing values to their start values.
void initialiser();

// The timing values, in milliseconds of the tick counter unless said otherwise.
float debutImage();   // tick count at the top of the current frame
float dureeTravail(); // tick count at the top of a frame, then its work time
float pasDeTemps();   // previous frame's length, in seconds
float tempsPause();   // total time spent paused since the start

// A pause begins now: its start and the paused time so far are kept.
void commencerPause();
// While paused, once a frame: the paused time grows with the pause.
void compterPause();

// Top of a frame: debutImage = dureeTravail = tick count.
void debutTrame();
// End of a frame: measures the work (the present included), waits the rest
// of the 16 ms budget and sets pasDeTemps to the frame's whole length in
// seconds: at most about 60 frames a second, whatever the screen. With
// vertical sync on a screen of 62 Hz or less the present has held the frame
// a whole refresh, and no more is waited.
void cadencer();
// The screen's refresh rate when presents wait for it (vertical sync), 0
// when they do not (the default).
void reglerSynchroEcran(int hertz);

// Tests and tools stand in for the frame loop: a frame length and a paused
// time set by hand.
void reglerPasDeTemps(float secondes);
void reglerTempsPause(float ms);

void utiliserHorlogeManuelle(bool manuelle);
bool horlogeManuelle();
void reglerTicks(Uint32 t);
void avancer(Uint32 ms);

// The frame clock of recordings and replays: while a recorder drives it,
// ticks() holds one value for a whole frame, which the recorder gives at its
// top and after its pacing, and the pacing waits on the clock underneath
// (the SDL tick counter, or the manual clock), which ticksSource() reads.
// `magnetoscope` null: off.
void utiliserHorlogeTrame(Magnetoscope* magnetoscope, Uint32 depart);
// Off, when `magnetoscope` is the recorder that drives it.
void lacherHorlogeTrame(const Magnetoscope* magnetoscope);
bool horlogeTrame();
Uint32 ticksSource();

// The calendar date and time, "AAAAMMJJ-HHMMSS", to name saved files.
std::string horodatage();

} // namespace Temps
