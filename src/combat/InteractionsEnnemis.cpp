#include "combat/Collisions.h"

bool frapperEnnemis(Personnage*, Niveau*, Ennemis*, Particules*, Affichage*, Butins*, Son*) {
  return false;
}
bool contactEnnemis(Personnage*, Niveau*, Ennemis*, Particules*, Butins*, Son*) { return false; }
bool projectilesContreCases(Niveau*, Projectiles*, Particules*, Butins*, Son*) { return false; }
bool projectilesContreEnnemis(Niveau*, Projectiles*, Ennemis*, Particules*, Affichage*, Butins*,
                              Personnage*, Son*) {
  return false;
}
bool projectilesContreJoueur(Personnage*, Niveau*, Projectiles*, Particules*, Affichage*, Butins*,
                             Son*) {
  return false;
}
