#pragma once
#include <vector>

#include "base/Empreinte.h"

class Personnage;
class Ennemis;
class Butins;
class Niveau;

Empreinte calculerEmpreinte(const std::vector<Personnage>& joueurs, const Ennemis& ennemis,
                            const Butins& butins, const Niveau& niveau);
