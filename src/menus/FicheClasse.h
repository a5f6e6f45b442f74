#pragma once
// What the class screen tells of the class in view: its picture, its
// hearts, its speed, its weapon and how it plays.
#include <string>

class Personnage;

struct FicheClasse {
  std::string nom;        // "Guerrier"
  int jeuImages = 0;      // its pictures (data/character/<jeuImages>/)
  int pointsDeVieMax = 0; // four to a heart
  std::string vitesse;    // "Vitesse : ..."
  std::string arme;       // "Arme : ..."
  std::string jeu;        // one line on how it plays
};

// The card of class `classe` (0-3, else the first) for `joueur`: the hearts
// and the picture are those the class gives that player, with the
// `pointsDeVieEnPlus` the rules add (Regles::pointsDeVieEnPlus).
FicheClasse ficheClasse(const Personnage& joueur, int classe, int pointsDeVieEnPlus = 0);
// The name of class `classe` (0-3): "Guerrier"...; "" for any other number.
std::string nomClasse(int classe);
