#include "menus/Ecrans.h"

int ecranNombreJoueurs(Affichage*, Niveau*, Images*, Effets*, Particules*, Ennemis*, Son*,
                       Evenements*, Butins*, Projectiles*, std::vector<Personnage>*) {
  return 0;
}
int ecranChoixClasse(Affichage*, Niveau*, Images*, Effets*, Particules*, Ennemis*, Son*,
                     Evenements*, Butins*, Projectiles*, Personnage*) {
  return 0;
}
