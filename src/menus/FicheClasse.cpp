/*
 * Builds the class card from two sources: fixed French wording looked up by class number, and the
 * picture and hearts read off a copy of the player that has taken the class. Both functions index
 * the same four-row table, but a number outside 0 to 3 gives an empty name in one and the first
 * class's card in the other.
 */
#include "menus/FicheClasse.h"

#include "characters/Personnage.h"

namespace {

struct Mots {
  const char* nom;
  const char* vitesse;
  const char* arme;
  const char* jeu;
};

// By class number, as Personnage::choisirClasse knows them.
const Mots MOTS[4] = {
    {"Guerrier", "Vitesse : normale", "Arme : épée et bouclier",
     "Le plus robuste : il frappe fort de près, DÉFENSE lève son bouclier."},
    {"Mage", "Vitesse : normale", "Arme : bâton de mage",
     "Chaque coup lance un éclair ; chargé, un éclair qui traverse tout."},
    {"Voleur", "Vitesse : normale, il court avec DÉFENSE", "Arme : lame",
     "Frappe vite et court ; chargé, il lance trois couteaux."},
    {"Conjurateur", "Vitesse : normale", "Arme : bâton d'orbes",
     "Lance des orbes ; l'énergie haute, un orbe qui soigne ses amis."},
};

} // namespace

// lignesVictoire relies on the empty answer to skip a player without a class.
std::string nomClasse(int classe) { return classe >= 0 && classe < 4 ? MOTS[classe].nom : ""; }

FicheClasse ficheClasse(const Personnage& joueur, int classe, int pointsDeVieEnPlus) {
  const int c = classe >= 0 && classe < 4 ? classe : 0;
  Personnage modele = joueur; // a copy takes the class, the player keeps its own
  modele.choisirClasse(c, pointsDeVieEnPlus);
  const Mots& m = MOTS[c];
  FicheClasse f;
  f.nom = m.nom;
  f.jeuImages = modele.jeuImages;
  f.pointsDeVieMax = modele.pointsDeVieMax;
  f.vitesse = m.vitesse;
  f.arme = m.arme;
  f.jeu = m.jeu;
  return f;
}
