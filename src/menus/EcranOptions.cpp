#include "menus/Ecrans.h"

int ecranOptions(Affichage*, Images*, Evenements*, Son*) { return 0; }
std::string libelleLiaison(Evenements*, int) { return "Inconnu"; }
