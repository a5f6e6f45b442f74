#include "display/Affichage.h"

Affichage::Affichage() {}
Affichage::~Affichage() {}
