#include "world/Niveau.h"

int classeColision(int k) {
  if (k == MUR || k == CASSABLE || k == CASSABLE_BUTIN || k == PORTE)
    return 0;
  if (k == EAU || k == EAU_AUTRE)
    return 5;
  return 2;
}

Niveau::Niveau() : cases(static_cast<size_t>(NB_CARTES * COLONNES_CARTE * LIGNES_CARTE)) {}

void Niveau::charger(Ennemis*, Butins*) {}
bool Niveau::lireCase(int, int, int, Butins*, Ennemis*) { return true; }
void Niveau::initialiserCase(Case&, int, int, int, int, int, int, Butins*, Ennemis*, bool) {}
int Niveau::getCode(int colonne, int ligne) const { return getCaseCarte(getIndiceCarte(), colonne, ligne).code; }
int Niveau::getColision(int colonne, int ligne) const { return getCaseCarte(getIndiceCarte(), colonne, ligne).colision; }
int Niveau::getImageCase(int, int) { return 0; }
SDL_Rect Niveau::getRectCase(int colonne, int ligne) const {
  return SDL_Rect{colonne * TAILLE_CASE, ligne * TAILLE_CASE, TAILLE_CASE, TAILLE_CASE};
}
int Niveau::getFond() const { return fonds[getIndiceCarte()]; }
void Niveau::setCarte(int colonne, int ligne) {
  colonneCarte = colonne;
  ligneCarte = ligne;
}
void Niveau::getDecalage(int* dx, int* dy) const {
  if (dx) *dx = decalageX;
  if (dy) *dy = decalageY;
}
int Niveau::getCodeVoisine(int, int) const { return 0; }
int Niveau::getFondVoisin() const { return 0; }
void Niveau::setCase(int, int, int, int) {}
bool Niveau::casserCase(int, int, Particules*, Butins*, Son*) { return true; }
const Case& Niveau::getCaseCarte(int indiceCarte, int colonne, int ligne) const {
  return cases[static_cast<size_t>((indiceCarte * COLONNES_CARTE + colonne) * LIGNES_CARTE + ligne)];
}
int Niveau::getFondCarte(int indiceCarte) const { return fonds[indiceCarte]; }
Case& Niveau::caseCarte(int indiceCarte, int colonne, int ligne) {
  return cases[static_cast<size_t>((indiceCarte * COLONNES_CARTE + colonne) * LIGNES_CARTE + ligne)];
}
int Niveau::indiceVoisin() const { return getIndiceCarte(); }
