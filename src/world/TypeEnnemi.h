#pragma once
#include <span>

#include "characters/Objet.h"

// One enemy type: what an enemy of it starts with, and the few rules of its
// type the game reads later on. The rows are the table
// tools/ennemis/types_ennemis.csv (world/TypesEnnemis.h is made from it); the
// defaults below are what a type outside the table gets.
struct TypeEnnemi {
  int numero = 0;                 // the type, also its picture set
  const char* appellation = "un ennemi"; // as a player reads it, with its article
  int largeur = 32, hauteur = 32; // body, in pixels
  int pointsDeVie = 1;
  int vitesseMax = 100;           // px/s, before a random 0 to 19 more each
  int comportements[5] = {0, 0, 0, 0, 0};
  bool agressif = false;          // on the hunt from the start
  int typeTir = 0;                // the projectile of its volleys
  float periodeAction = 2000;     // ms
  float periodeTir = 3000;        // ms
  int camp = Camp::ENNEMIS;
  int orientation = Orientation::DROITE;
  bool enMouvement = false;       // walking from the start
  bool marcheToujours = false;    // walks on the spot even standing still
  bool cacheAuRepos = false;      // rests below the ground, unseen, and shows while it hops
  float vitesseSaut = 0;          // px/s at the start, negative rises
  bool laisseButin = true;        // scatters coins, maybe a heart, when it dies
  // The guardian of the quest's end: it waits unseen until the party first
  // enters its screen, its health bar shows while it fights, its fall wins.
  bool gardien = false;
};

// The row of a type; the defaults above for a type outside the table.
const TypeEnnemi& typeEnnemi(int numero);
// Every row of the table, by increasing number.
std::span<const TypeEnnemi> typesEnnemis();
