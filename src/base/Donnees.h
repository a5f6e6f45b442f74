#pragma once
// Where the game finds its data tree and writes its settings.
//
// Every file of the game is named in the code as "data/..." and opened
// through cheminDonnees, which puts the chosen data folder in place of
// "data". Without options the folder is data/ in the current folder, as it
// always was.
#include <cstddef>
#include <string>

// "data/font/0.ttf" -> "<data folder>/font/0.ttf". A path that does not
// start with "data/" is given back unchanged.
std::string cheminDonnees(const std::string& chemin);

namespace Donnees {

// The data folder in use ("data" unless told otherwise).
const std::string& dossier();

// Sets the data folder (no trailing '/' needed) and forgets the settings
// location chosen before.
void reglerDossier(const std::string& dossier);

// Chooses the data folder: `demande` (the --donnees folder), else
// data/ in the current folder, else the data/ folder beside the executable
// (`dossierExecutable`, "" for SDL's own idea of it), else the shared tree
// of a system install, ../share/games/zalor/data from the executable.
// Prints a French line when the folder is not the usual one; false, with a
// French line, when the --donnees folder does not exist or when no data
// folder is found at all.
bool choisirDossier(const std::string& demande, const std::string& dossierExecutable = "");

// True when the data folder is the shared tree of a system install, which
// the game never writes to.
bool installees();

// The settings file: "systeme" in the data folder when that folder can be
// written to, else "systeme" in the user's SDL preference folder (said once
// on a French line). A system install always uses the preference folder,
// and "" (nothing kept) when there is none. The choice is kept until the
// data folder changes.
const std::string& cheminReglages();

// Reads the file at `chemin` in blocks into *contenu until it holds at
// least `limite` bytes or the file ends; false when it cannot be opened.
bool lireDebut(const std::string& chemin, std::size_t limite, std::string* contenu);

// Replaces the file at once: a temporary file in the same folder (made when
// missing), flushed, then renamed over the old one. A crash mid-write leaves
// no half file; false when it cannot be written or the path is empty.
bool ecrireAtomique(const std::string& chemin, const std::string& contenu);

} // namespace Donnees
