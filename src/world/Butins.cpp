#include "world/Butins.h"

int prixVente(int type) {
  if (type < 3)
    return 20;
  if (type == 3)
    return 100;
  if (type == 4)
    return 900;
  return 0;
}

Butins::Butins() {}
void Butins::ajouterButin(int, int, int, int, int, int, int) {}
void Butins::disperserButins(int, int, int, int, int, int, int) {}
void Butins::retirerButin(int) {}
void Butins::setPrix(int, int) {}
void Butins::deriverButins(Niveau*) {}
SDL_Rect Butins::getRect(int i) const { return get(i).getRect(); }
