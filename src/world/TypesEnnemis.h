// The enemy types, one row each: written by tools/ennemis/types_ennemis.py
// from the table tools/ennemis/types_ennemis.csv. Change the table and run
// the script; never edit this file (CTest ennemis.entete checks it).
#pragma once

#include "characters/Objet.h"
#include "world/TypeEnnemi.h"

// The table that typeEnnemi() scans and typesEnnemis() exposes. Numbers have gaps (2, 5 and 6 are
// absent), so a type is not an index: typeEnnemi(3) must compare numero to reach the second row,
// and typeEnnemi(2) matches nothing and gets the struct's defaults. Rows stay in increasing
// number, as typesEnnemis() promises, and a duplicate number would hide the later row, since the
// scan returns the first match. Designated initialisers must follow the field order of TypeEnnemi,
// or the table no longer compiles. Being inline constexpr, it is one object for the whole program,
// so references and spans into it stay valid.
inline constexpr TypeEnnemi TABLE_TYPES_ENNEMIS[] = {
    // sanglier
    {.numero = 1, .appellation = "un sanglier", .largeur = 32, .hauteur = 32, .pointsDeVie = 20,
     .vitesseMax = 70, .comportements = {1, 0, 0, 0, 0}, .agressif = false, .typeTir = 0,
     .periodeAction = 1000, .periodeTir = 3000, .camp = Camp::ENNEMIS,
     .orientation = Orientation::DROITE, .enMouvement = false, .marcheToujours = false,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = true, .gardien = false},
    // totem de pierre
    {.numero = 3, .appellation = "un totem de pierre", .largeur = 32, .hauteur = 32,
     .pointsDeVie = 1, .vitesseMax = 100, .comportements = {6, 14, 0, 0, 0}, .agressif = true,
     .typeTir = 4, .periodeAction = 2000, .periodeTir = 1500, .camp = Camp::ENNEMIS,
     .orientation = Orientation::DROITE, .enMouvement = false, .marcheToujours = false,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = true, .gardien = false},
    // archer squelette
    {.numero = 4, .appellation = "un archer squelette", .largeur = 32, .hauteur = 32,
     .pointsDeVie = 10, .vitesseMax = 40, .comportements = {5, 10, 0, 0, 0}, .agressif = false,
     .typeTir = 0, .periodeAction = 2000, .periodeTir = 3000, .camp = Camp::ENNEMIS,
     .orientation = Orientation::DROITE, .enMouvement = false, .marcheToujours = false,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = true, .gardien = false},
    // marchand
    {.numero = 7, .appellation = "le marchand", .largeur = 64, .hauteur = 75, .pointsDeVie = 1000,
     .vitesseMax = 100, .comportements = {6, 0, 0, 0, 0}, .agressif = false, .typeTir = 0,
     .periodeAction = 500, .periodeTir = 1000, .camp = Camp::MARCHAND,
     .orientation = Orientation::BAS, .enMouvement = true, .marcheToujours = true,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = true, .gardien = false},
    // marchand sombre
    {.numero = 8, .appellation = "le marchand sombre", .largeur = 32, .hauteur = 32,
     .pointsDeVie = 1, .vitesseMax = 100, .comportements = {0, 0, 0, 0, 0}, .agressif = false,
     .typeTir = 0, .periodeAction = 2000, .periodeTir = 3000, .camp = Camp::ENNEMIS,
     .orientation = Orientation::DROITE, .enMouvement = false, .marcheToujours = false,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = true, .gardien = false},
    // chauve-souris
    {.numero = 9, .appellation = "une chauve-souris", .largeur = 22, .hauteur = 20,
     .pointsDeVie = 1, .vitesseMax = 100, .comportements = {8, 0, 0, 0, 0}, .agressif = true,
     .typeTir = 0, .periodeAction = 2000, .periodeTir = 3000, .camp = Camp::ENNEMIS,
     .orientation = Orientation::DROITE, .enMouvement = true, .marcheToujours = false,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = false, .gardien = false},
    // grenouille
    {.numero = 10, .appellation = "une grenouille", .largeur = 22, .hauteur = 20, .pointsDeVie = 1,
     .vitesseMax = 0, .comportements = {9, 14, 0, 0, 0}, .agressif = true, .typeTir = 8,
     .periodeAction = 5000, .periodeTir = 5000, .camp = Camp::ENNEMIS,
     .orientation = Orientation::BAS, .enMouvement = false, .marcheToujours = false,
     .cacheAuRepos = true, .vitesseSaut = 100, .laisseButin = false, .gardien = false},
    // gardien du trésor
    {.numero = 11, .appellation = "le gardien du trésor", .largeur = 48, .hauteur = 48,
     .pointsDeVie = 100, .vitesseMax = 60, .comportements = {16, 0, 0, 0, 0}, .agressif = true,
     .typeTir = 3, .periodeAction = 2500, .periodeTir = 1800, .camp = Camp::ENNEMIS,
     .orientation = Orientation::BAS, .enMouvement = false, .marcheToujours = false,
     .cacheAuRepos = false, .vitesseSaut = 0, .laisseButin = false, .gardien = true},
};
