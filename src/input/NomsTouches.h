#pragma once
// The names a player reads for the keys and the actions.
#include <string>

// A key by its scancode, in French and whole: "Espace", "Échap", "Entrée",
// "Flèche haut", "Pavé 0", "Pavé Entrée", "Maj gauche", "F5"; a letter, a
// digit or a sign as the keyboard's layout prints it ("W", "5", ";"); any
// other key "Touche N". "Inconnu" for a scancode that names no key.
std::string nomTouche(int scancode);

// An action (HAUT … PAUSE) as the players read it everywhere but the row
// heads of the options table: "HAUT", "GAUCHE", "DROITE", "BAS",
// "ATTAQUE", "DÉFENSE", "SECONDAIRE", "PAUSE"; "" out of range.
const char* nomAction(int action);
