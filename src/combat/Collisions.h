#pragma once
#include <SDL.h>

#include <vector>

#include "base/Hasard.h"

class Personnage;
class Objet;
class Niveau;
class Ennemis;
class Particules;
class Monde;
class Butins;
class SonsTrame;
class Projectiles;

// Strict overlap: touching edges do not overlap.
bool chevauche(const SDL_Rect& a, const SDL_Rect& b);
// Block of cells to examine around pixel (px, py): colMin <= c < colMax, ligMin <= r < ligMax.
void getIndiceCarteColision(int* colMin, int* colMax, int* ligMin, int* ligMax, int px, int py);
bool hostile(int a, int b);

bool collisionCarte(Personnage* p, Niveau* niveau);
bool collisionObstacle(Objet* o, Niveau* niveau);
// A character's step (dx, dy) along one axis is blocked by the cells: the
// smallest shift across it, 1 to `portee` px either way (the negative side
// first), from which the character stands free and that step goes through;
// 0 when there is none. Walls, doors, bushes and water alike (water not for
// the holder of the magic cloud).
int ouvertureCoin(const Personnage* p, Niveau* niveau, float dx, float dy, int portee);

// Per-character interactions (from the character update), world side.
// `pieces`, when given, counts the coins picked up, by value.
bool ramasserButins(Personnage* p, Niveau* niveau, Butins* butins, SonsTrame* sons, Hasard& hasard,
                    float maintenant, int* pieces = nullptr);
bool frapperJoueurs(Personnage* p, Monde& monde);
bool ouvrirPortes(Personnage* p, Niveau* niveau, SonsTrame* sons);
bool frapperCases(Personnage* p, Monde& monde);

// Interactions with enemies and projectiles.
bool frapperEnnemis(Personnage* p, Monde& monde);
bool contactEnnemis(Personnage* p, Monde& monde);
bool projectilesContreCases(Monde& monde);
// The shots of `joueur`'s screen against the enemies.
bool projectilesContreEnnemis(Monde& monde, Personnage* joueur);
bool projectilesContreJoueur(Personnage* p, Monde& monde);
