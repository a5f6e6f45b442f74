#include "menus/Ecrans.h"

const char* const CREDITS_CREATEUR = "DEVELOPPEUR / CREATEUR / GAME DESIGNER - VORDEK";
const char* const CREDITS_GRAPHISME = "AIDE AU GRAPHISME - le generateur d'images du jeu";
const char* const CREDITS_REMERCIEMENTS = "";

int ecranCredits(Affichage*, Particules*, Images*, Evenements*, Son*) { return 0; }
