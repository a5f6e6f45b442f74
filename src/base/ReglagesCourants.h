#pragma once
// The settings file as the game reads and writes it. Outside a recording,
// and in a replay of an old recording, it is the file on disk. A recording
// notes the file the run began with and keeps every later write in memory as
// well as on disk; a replay of a recording that holds them, and a game
// followed across the network, read and write only that memory. Either way
// the run sees the same settings wherever it plays.
#include <string>

#include "base/Enregistrement.h"

namespace ReglagesCourants {

// The file at `chemin` now: absent, or its first MAX_TAILLE_REGLAGES bytes.
ReglagesEnregistres lireDisque(const std::string& chemin);

// From now on the run's settings are `reglages`; `surDisque`: writes still
// reach the file too (a recording), or only the memory (a replay).
void tenir(const ReglagesEnregistres& reglages, bool surDisque);
// Back to the file on disk alone.
void lacher();
bool tenus();
// What the run's settings hold now (unknown when not held).
const ReglagesEnregistres& courants();

// The file's text, when the settings are held: false when there is none.
bool lire(std::string* texte);
// A write of the whole file: kept in memory; true when it must reach the
// disk as well.
bool ecrire(const std::string& texte);

} // namespace ReglagesCourants
