#pragma once
// The words of the game-over screen for what a lost game left: what felled
// the last player, and the figures of the run.
#include <string>
#include <vector>

#include "world/ResultatPartie.h"

// "Vaincu par une chauve-souris", "Vaincu par un tir d'un archer
// squelette", "Vaincu en duel par Joueur 2"...; "" when nothing is known.
std::string texteVaincuPar(const Cause& cause);

// A time played: "42 s", "3 min 07 s", "1 h 02 min 09 s".
std::string texteDuree(int ms);

// The figures, one a line: time played, screens visited, enemies
// defeated, coins gathered.
std::vector<std::string> lignesBilan(const ResultatPartie& resultat);

// The figures of a quest won, one a line: time played, screens visited out
// of the world's, enemies defeated, coins gathered, deaths, then each
// player in play with its class ("Joueur 1 : Guerrier").
std::vector<std::string> lignesVictoire(const ResultatPartie& resultat);
