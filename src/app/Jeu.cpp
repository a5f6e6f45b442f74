#include "app/Jeu.h"

Jeu::Jeu() {}

int Jeu::jouer(std::vector<Personnage>*, Affichage*, Effets*, Evenements*, Images*, Son*) {
  return 0;
}

bool Jeu::animerFin(Affichage*, std::vector<Personnage>*, Particules*, Niveau*, Evenements*,
                    Images*, Son*, MinuteurFin*) {
  return true;
}
