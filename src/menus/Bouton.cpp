#include "menus/Bouton.h"

Bouton::Bouton(int, int x_, int y_, int l, int h, const std::string& t, int ty)
    : x(x_), y(y_), largeur(l), hauteur(h), texte(t), type(ty) {}
bool Bouton::estActive(Affichage*, Evenements*, bool) { return false; }
void Bouton::centrer() {}
void Bouton::centrerGroupe(const std::vector<Bouton>&) {}
void Bouton::setTexte(const std::string& t) { texte = t; }
