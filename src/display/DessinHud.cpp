#include "display/Affichage.h"

void Affichage::dessinerHud(Images*, std::vector<Personnage>*, Niveau*) {}
void Affichage::ajouterNombreFlottant(int, int, int, int, int, int) {}
