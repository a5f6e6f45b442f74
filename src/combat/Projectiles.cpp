#include "combat/Projectiles.h"

#include <cstdio>

Projectiles::Projectiles() { std::printf("Chargement des projectiles... OK\n"); }

void Projectiles::ajouterProjectile(int, int, int, int, int, int, int, int, int, bool, int) {}
void Projectiles::ajouterProjectileSimple(int, int, int, int, int, int, int, int, int, int) {}
void Projectiles::mettreAJourProjectiles(Niveau*, Particules*, std::vector<Personnage>*, Ennemis*,
                                         Butins*, Effets*, Son*, Affichage*) {}
bool Projectiles::detruireProjectile(int, Particules*) { return false; }
SDL_Rect Projectiles::getRect(int) const { return SDL_Rect{0, 0, 0, 0}; }
int Projectiles::getDegats(int) const { return 0; }
bool Projectiles::dejaToucheEnnemi(int, int) const { return false; }
void Projectiles::marquerToucheEnnemi(int, int) {}
bool Projectiles::dejaToucheJoueur(int, int) const { return false; }
void Projectiles::marquerToucheJoueur(int, int) {}
