#pragma once
// The run's part in a game across machines, between the command line and
// the frame loop: hosting, following a host, or neither (the game as
// always). A script of key presses (--pilote) is served here too.
#include "app/Options.h"

class Magnetoscope;

namespace SessionReseau {

// Before the window: the host listens, a client joins and takes the head of
// the stream; the recording or replay of the run is opened on `magnetoscope`,
// the run's recorder, which the network then plays through (it must outlive
// the session: until terminer or abandonner). 0 when the run goes on, else
// the program's exit status (a French line said why).
int preparer(const Options& options, Magnetoscope& magnetoscope);
// Once SDL's input is up: a client reads its own keys and pads beside the
// game's input.
void brancher();

// The frame loop's moments: before the frame opens (a client waits for
// one), once it is open (the script's keys; the host notes what the machines
// play into the frame), once its step is done (a client's keys go to the
// host), and once it is drawn and paced (the host sends it on).
void avantTrame();
void debutTrame();
void apresMiseAJour();
void finTrame();

// The play screen runs this frame (a joining machine's PAUSE opens its own
// overlay there); whether that overlay is open. It is this machine's only:
// the game goes on underneath, as the host plays it.
void ecranDeJeu();
bool pauseLocale();

// The players of the game were chosen, `nombre` of them: a machine whose
// player is beyond watches, and is told so.
void joueursChoisis(int nombre);

// The end of the run: goodbyes said, figures written; the exit status.
int terminer();
// The program stops before its first frame: the recorder gives up (a
// recording removes its file), then the network says goodbye.
void abandonner();

} // namespace SessionReseau
