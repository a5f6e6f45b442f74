#pragma once
// The saved game on disk: the file "sauvegarde" beside the settings (in the
// data folder, or in the user's own folder for an installed game or a data
// folder that cannot be written), written whole through a temporary file
// and read back with every check of FormatSauvegarde. A file that cannot be
// read is never deleted: it is renamed aside ("sauvegarde.refusee-AAAAMMJJ-
// HHMMSS") with one French line on standard output, and the title offers
// a new game as before.
#include <string>

class Monde;

namespace Sauvegarde {

// What the run may do with the file: write it as a game goes (not in a
// replay, nor on a machine that follows a game across the network), and
// offer "Continuer" on the title (neither in a recording nor a replay,
// whose title must stay what it was when the inputs were taken). Both off
// until the program says otherwise, so tests write no file of their own.
void regler(bool ecriture, bool reprise);
bool ecritureActive();
bool repriseOfferte();

// The file's path; "" when the settings are not kept anywhere.
std::string chemin();

// Writes the world as it stands now: its bytes are made at once, the file
// is written on a thread of its own (one French line, the first time, when
// it cannot be). False when there is no place for the file. Nothing when
// writing is off.
bool ecrire(const Monde& monde);
// Waits for the file being written, if any (the program's end; a test that
// reads the file).
void attendre();

// Whether there is a saved game "Continuer" can resume: off, or no file,
// gives false; a file that is refused is renamed aside and gives false.
bool disponible();

// Reads the saved game into *monde (its sound kept). False when there is
// none or it is refused (renamed aside, with its line); *monde is then as
// it was.
bool charger(Monde* monde);

// The game it holds is over (won, or every player down): the file goes.
void effacer();

// The self-check of a replay (--verifier-sauvegarde T): at the first play
// frame from T on, the world is written to a file of its own, read back
// into a fresh world whose full digest must be the same, and the replay
// goes on from the world read back.
void verifierALaTrame(long long trame);
// After each play frame of the replay (`trame`: the recording's frame).
// False when the world read back differs (said on standard output).
bool apresTrame(Monde& monde, long long trame);
// The check was made, and passed / failed.
bool verificationFaite();
bool verificationEchouee();

} // namespace Sauvegarde
