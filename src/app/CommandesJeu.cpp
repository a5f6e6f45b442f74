#include "input/Evenements.h"

bool Evenements::gererEntreesJeu(std::vector<Personnage>*, Niveau*, Affichage*, Son*,
                                 Projectiles*, Particules*, Effets*, std::vector<Bouton>*, float,
                                 bool) {
  return true;
}
