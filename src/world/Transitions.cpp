#include "world/Niveau.h"

void Niveau::changerCarte(std::vector<Personnage>*, Particules*, Butins*, Ennemis*,
                          Projectiles*) {}
