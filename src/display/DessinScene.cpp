#include "display/Affichage.h"

void Affichage::dessinerScene(Niveau*, Images*, Evenements*, std::vector<Personnage>*, Ennemis*,
                              Particules*, Projectiles*, Butins*, Effets*) {}
void Affichage::dessinerPersonnage(Personnage*, Images*, Niveau*, Evenements*) {}
void Affichage::dessinerArme(Personnage*, Images*) {}
void Affichage::dessinerEnnemi(Ennemis*, int, Images*, Niveau*) {}
void Affichage::dessinerButin(int, Butins*, Images*, Niveau*) {}
void Affichage::dessinerProjectile(int, Projectiles*, Images*, Niveau*) {}
void Affichage::dessinerParticule(int, Particules*, Images*, Niveau*) {}
void Affichage::dessinerParticules(Particules*, Images*) {}
void Affichage::dessinerEffets(Effets*, Images*, Niveau*) {}
