#pragma once
// Recording and replaying a play-through. The game reads the outside world
// in two places only: the clock (Temps) and the event polls (lireEvenement).
// While recording, the clock holds one value for a whole frame and every
// answer of the polls is written down; a replay gives the same values back,
// so the run is the same, frame for frame.
#include <SDL.h>

#include <string>

#include "base/Enregistrement.h"

struct Empreinte;

namespace Magnetoscope {

enum Mode { AUCUN = 0, ENREGISTRER, REJOUER };

// Records the run into `chemin`, created now: false and a French line in
// *erreur when it cannot be.
bool enregistrer(const std::string& chemin, std::string* erreur);
// Replays the recording in `chemin`: false and a French line in *erreur when
// it cannot be read or is refused. With `rapide`, frames follow one another
// without waiting.
bool rejouer(const std::string& chemin, bool rapide, std::string* erreur);
// Replays a recording already in memory.
void rejouer(Enregistrement enregistrement, bool rapide);

Mode mode();
bool rapide();

// A fast replay draws at most one picture every 16 ms of the real clock and
// plays the frames between without drawing them; `toutes` draws them all.
void dessinerToutesLesImages(bool toutes);
// Whether the frame now played is drawn: always, but in a fast replay.
bool imageVoulue();

// Once, at start-up: the seed to give srand (`proposee` unless replaying,
// then the recorded one), and the clock turns to one value per frame.
unsigned demarrer(unsigned proposee);

// Every event poll of the game goes through here. Outside a recording or a
// replay it is SDL_PollEvent.
bool lireEvenement(SDL_Event* evenement);

// The frame clock, for Temps: the tick count of the new frame, given the
// clock's own value now; how long the frame should last (the real pacing);
// the tick count after the pacing.
Uint32 ouvrirTrame(Uint32 source);
Uint32 dureeVoulue();
Uint32 fermerTrame(Uint32 source);

// Recording and replay: the state at the end of the last play frame (a
// recording writes its digest down, a replay prints it and compares).
void noterEmpreinte(const Empreinte& empreinte);

// The program stops before its first frame: a recording removes its file.
void abandonner();

// End of the run. A recording writes its last frame and its FIN line; a
// replay prints the digest of the last play frame. Then back to no mode.
void terminer();

} // namespace Magnetoscope
