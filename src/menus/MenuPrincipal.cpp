#include "menus/Ecrans.h"

int menuPrincipal(Affichage*, Images*, Evenements*, Son*) { return 0; }
