#pragma once
#include <SDL.h>

#include <string>

// Program-wide timing values, in milliseconds of the SDL tick counter unless
// said otherwise. Every loop of the program (menus and play) uses them.
extern float debutImage;        // tick count at the top of the current frame
extern float dureeTravail;      // tick count at the top of a frame, then its work time
extern float pasDeTemps;        // previous frame's length, in seconds
extern float tempsPause;        // total time spent paused since the start
extern float debutPause;        // tick count at which the current pause began
extern float tempsPauseAuDebut; // tempsPause when the current pause began

// Game time: tick count minus the paused time. Every timer of the game
// stores and compares this value.
float tempsJeu();

namespace Temps {

// The one reader of the clock. By default the SDL tick counter; tests (and
// replays) switch to a manual clock that only moves when told.
Uint32 ticks();

// Waits ms milliseconds: SDL_Delay on the real clock, an advance of the
// manual clock otherwise (so a test of a 300 ms timer does not sleep).
void attendre(Uint32 ms);

// Resets the six timing values to their start values.
void initialiser();

void utiliserHorlogeManuelle(bool manuelle);
bool horlogeManuelle();
void reglerTicks(Uint32 t);
void avancer(Uint32 ms);

// The frame clock of recordings and replays: while it is on, ticks() holds
// one value for a whole frame, set at its top and after its pacing, and the
// pacing waits on the clock underneath (the SDL tick counter, or the manual
// clock), which ticksSource() reads.
void utiliserHorlogeTrame(bool oui, Uint32 depart);
bool horlogeTrame();
Uint32 ticksSource();

// Top of a frame: debutImage = dureeTravail = tick count.
void debutTrame();

// The calendar date and time, "AAAAMMJJ-HHMMSS", to name saved files.
std::string horodatage();

// End of a frame: measures the work, waits the rest of the 16 ms budget and
// sets pasDeTemps to the frame's whole length in seconds.
void cadencer();

} // namespace Temps
