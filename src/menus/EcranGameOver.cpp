#include "menus/Ecrans.h"

int ecranGameOver(std::vector<Personnage>*, Affichage*, Images*, Effets*, Son*, Evenements*) {
  return 0;
}
