#pragma once
// Recording and replaying a play-through. The game reads the outside world
// in two places only: the clock (Temps) and the event polls (lireEvenement).
// While recording, the clock holds one value for a whole frame and every
// answer of the polls is written down; a replay gives the same values back,
// so the run is the same, frame for frame.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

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

// Once, at start-up: the seed and rules of the run (`proposee` unless
// replaying, then the recorded ones), and the clock turns to one value per
// frame.
Partie demarrer(const Partie& proposee);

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

// Recording with no file: a host keeps the frames only to send them.
void enregistrerSansFichier();
// A replay (or a game followed across the network) written, as it plays,
// into a recording of its own at `chemin`. After rejouer, before demarrer.
bool copierVers(const std::string& chemin, std::string* erreur);

// What machines across the network played this frame, for players 1 to 4
// (see MOT_TENU): a recording notes them for the frame now open, a replay
// gives back the recorded ones; zero otherwise.
void noterDistants(const Uint32 mots[JOUEURS_DISTANTS]);
const Uint32* distantsTrame();

// A host's side. The head of its recording (seed and rules, clock, the
// settings file it began with), and the frame now open as the recording will
// hold it (false when none is).
Enregistrement entete();
bool trameEnCours(TrameEnregistree* trame, std::vector<EvenementEnregistre>* evenements);

// A game followed across the network: a replay whose frames arrive while it
// plays. `debut` gives its head; ajouterTrame appends each frame;
// fermerFlux says no more will come (the replay then ends after the last).
void rejouerFlux(Enregistrement debut);
void ajouterTrame(const TrameEnregistree& trame, const std::vector<EvenementEnregistre>& evenements);
void fermerFlux();
// Frames received and not played yet; the index of the frame played last
// (-1 before the first).
std::size_t tramesEnAttente();
long long trameJouee();
// The pace of a followed game: catching up (no wait, a picture now and then)
// or each frame lasting `pourcent` of its recorded length.
void reglerFlux(bool rattrapage, int pourcent);
// The real events a replay empties from the queue are shown to `fonction`.
void observerEvenementsReels(void (*fonction)(const SDL_Event&, void*), void* contexte);
// The digest of the last play frame, when one was noted.
bool empreinteCourante(std::uint64_t* valeur);

// The program stops before its first frame: a recording removes its file.
void abandonner();

// End of the run. A recording writes its last frame and its FIN line; a
// replay prints the digest of the last play frame. Then back to no mode.
void terminer();

} // namespace Magnetoscope
