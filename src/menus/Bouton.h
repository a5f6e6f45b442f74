#pragma once
#include <SDL.h>

#include <string>
#include <vector>

class Affichage;
class Evenements;

constexpr int BOUTON_SIMPLE = 1, BOUTON_BASCULE = 2, BOUTON_CASE = 4, BOUTON_PANNEAU = 5;
// Width of a binding cell: the options table's columns are 100 px apart and
// the cursor of the next one stands 8 px left of it.
constexpr int LARGEUR_CASE = 90;

// A menu entry: a rectangle with a caption, chosen with the mouse or with
// player 1's actions.
class Bouton {
public:
  Bouton(int tag, int x, int y, int largeur, int hauteur, const std::string& texte, int type);

  // The per-frame test; true when the entry was chosen.
  bool estActive(Affichage* affichage, Evenements* evenements, bool permission);
  void centrer();
  void centrerGroupe(const std::vector<Bouton>& liste);
  // A new caption, whole; the entry keeps the size it was built with.
  void setTexte(const std::string& t);

  bool getSurvole() const { return survole; }
  bool getActive() const { return active; }
  void setActive(bool v) { active = v; }
  bool getValeur() const { return valeur; }
  void setValeur(bool v) { valeur = v; }
  bool getSelectionne() const { return selectionne; }
  void setSelectionne(bool v) { selectionne = v; }
  const std::string& getTexte() const { return texte; }
  const std::string& getTexteValeur() const { return texteValeur; }
  void setTexteValeur(const std::string& t) { texteValeur = t; }
  int getType() const { return type; }
  SDL_Rect getRect() const { return SDL_Rect{x, y, largeur, hauteur}; }

  bool survole = false;
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  bool active = false;
  bool valeur = true;
  bool selectionne = false;
  std::string texte;
  std::string texteValeur;
  int type = BOUTON_SIMPLE;
};

// Simple entries (four unless told), 20 px apart from `y` down, centred as
// one group (the columns of the title and selection screens).
std::vector<Bouton> colonneDeBoutons(const char* const textes[], int y, int nombre = 4);

