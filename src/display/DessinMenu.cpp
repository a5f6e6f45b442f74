#include "display/Affichage.h"

void Affichage::dessinerMenu(Images*, const std::string&, const std::vector<Bouton>&, int) {}
void Affichage::dessinerBouton(const Bouton&, Images*) {}
