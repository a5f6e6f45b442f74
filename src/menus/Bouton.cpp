#include "menus/Bouton.h"

#include <algorithm>
#include <cstdio>

#include "combat/Collisions.h"
#include "display/Affichage.h"
#include "input/Evenements.h"

namespace {

// Captions are UTF-8: sizes and cuts count characters, never split one.
int nombreCaracteres(const std::string& t) {
  int n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80)
      ++n;
  return n;
}

} // namespace

Bouton::Bouton(int, int x_, int y_, int largeur_, int hauteur_, const std::string& t, int type_)
    : x(x_), y(y_), largeur(largeur_), hauteur(hauteur_), texte(t), type(type_) {
  setTexte(t);
  const int n = nombreCaracteres(texte);
  switch (type) {
  case BOUTON_SIMPLE:
    largeur = 12 * n;
    hauteur = 12;
    break;
  case BOUTON_BASCULE:
    largeur = 30;
    hauteur = 10;
    break;
  case BOUTON_CASE:
    // The column of the options table, whatever the cell shows now: the
    // mouse reaches the whole cell, and every key's name fits in it whole.
    largeur = LARGEUR_CASE;
    hauteur = 8;
    break;
  case BOUTON_PANNEAU:
    largeur = 158;
    hauteur = 89;
    break;
  default:
    break;
  }
}

void Bouton::setTexte(const std::string& t) {
  // A new caption leaves the entry where and as large as it was built.
  texte = t;
}

bool Bouton::estActive(Affichage* affichage, Evenements* evenements, bool permission) {
  survole = false;
  bool choisi = active;
  active = false; // the keyboard choice is spent whether or not it is used
  if (!permission || evenements == nullptr)
    return false;
  if (affichage != nullptr && affichage->estEnFondu() && affichage->getSensFondu() == 1)
    return false;

  const bool dessus = chevauche(evenements->getRectSouris(), getRect());
  if (type == BOUTON_SIMPLE || type == BOUTON_CASE) {
    if (dessus) {
      survole = true;
      if (evenements->getClic())
        choisi = true;
    }
  } else if (type == BOUTON_BASCULE) {
    if (dessus && evenements->getClic()) {
      std::printf("%d\n", valeur ? 1 : 0);
      valeur = !valeur;
      std::printf("%d", valeur ? 1 : 0);
      evenements->setClic(false);
      return true;
    }
  }

  if (choisi) {
    evenements->setClic(false);
    return true;
  }
  return false;
}

void Bouton::centrer() { x = 320 - largeur / 2; }

std::vector<Bouton> colonneDeBoutons(const char* const textes[], int y, int nombre) {
  std::vector<Bouton> boutons;
  for (int k = 0; k < nombre; ++k)
    boutons.emplace_back(0, 281, y + 20 * k, 104, 28, textes[k], BOUTON_SIMPLE);
  const std::vector<Bouton> groupe = boutons;
  for (Bouton& b : boutons)
    b.centrerGroupe(groupe);
  return boutons;
}

void Bouton::centrerGroupe(const std::vector<Bouton>& liste) {
  int plusLarge = 0;
  for (const Bouton& b : liste)
    plusLarge = std::max(plusLarge, b.largeur);
  x = 320 - plusLarge / 2;
}
