#pragma once
#include <SDL.h>

#include <vector>

class Personnage;
class Objet;
class Niveau;
class Ennemis;
class Particules;
class Affichage;
class Butins;
class Son;
class Projectiles;

// Strict overlap: touching edges do not overlap.
bool chevauche(const SDL_Rect& a, const SDL_Rect& b);
// Block of cells to examine around pixel (px, py): colMin <= c < colMax, ligMin <= r < ligMax.
void getIndiceCarteColision(int* colMin, int* colMax, int* ligMin, int* ligMax, int px, int py);
bool hostile(int a, int b);

bool collisionCarte(Personnage* p, Niveau* niveau);
bool collisionObstacle(Objet* o, Niveau* niveau);

// Per-character interactions (from the character update), world side.
bool ramasserButins(Personnage* p, Niveau* niveau, Butins* butins, Son* son);
bool frapperJoueurs(Personnage* p, std::vector<Personnage>* joueurs, Niveau* niveau,
                    Particules* particules, Butins* butins, Son* son);
bool ouvrirPortes(Personnage* p, Niveau* niveau, Son* son);
bool frapperCases(Personnage* p, Niveau* niveau, Particules* particules, Butins* butins, Son* son);

// Interactions with enemies and projectiles.
bool frapperEnnemis(Personnage* p, Niveau* niveau, Ennemis* ennemis, Particules* particules,
                    Affichage* affichage, Butins* butins, Son* son);
bool contactEnnemis(Personnage* p, Niveau* niveau, Ennemis* ennemis, Particules* particules,
                    Butins* butins, Son* son);
bool projectilesContreCases(Niveau* niveau, Projectiles* projectiles, Particules* particules,
                            Butins* butins, Son* son);
bool projectilesContreEnnemis(Niveau* niveau, Projectiles* projectiles, Ennemis* ennemis,
                              Particules* particules, Affichage* affichage, Butins* butins,
                              Personnage* joueur, Son* son);
bool projectilesContreJoueur(Personnage* p, Niveau* niveau, Projectiles* projectiles,
                             Particules* particules, Affichage* affichage, Butins* butins,
                             Son* son);
