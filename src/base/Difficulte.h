#pragma once
// How hard the game is: "Normale" (the game's own rules, the default) or
// "Découverte", the beginner's game (what it changes: Regles). Set on the
// options and player-count screens and kept in its own file beside the
// settings file, whose format stays as it is; a recording carries the
// setting it was made with.
#include <string>

namespace Difficulte {

bool decouverte();
void regler(bool decouverte);

// The file "difficulte" beside the settings: "Normale" or "Découverte" on
// its first line; missing or anything else reads as Normale.
std::string chemin();
void charger();
// Replaced atomically; false when it cannot be written.
bool enregistrer();

// The name shown on the options screen.
const char* nom(bool decouverte);

} // namespace Difficulte
