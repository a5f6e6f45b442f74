// Who plays, and with which class.
#include <SDL.h>

#include <string>
#include <vector>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

int ecranNombreJoueurs(Affichage* affichage, Niveau* niveau, Images* images, Effets* effets,
                       Particules* particules, Ennemis* ennemis, Son* son, Evenements* evenements,
                       Butins* butins, Projectiles* projectiles, std::vector<Personnage>* joueurs) {
  // Out of play and back on their feet: after "Recommencer" the characters
  // of the lost game are still down where they fell.
  for (Personnage& p : *joueurs)
    p.reinitialiser();

  static const char* const textes[4] = {"1 J", "2 J", "3 J", "4 J"};
  std::vector<Bouton> boutons = colonneDeBoutons(textes, 200);
  affichage->lancerFondu(0, 5);

  std::vector<Personnage> personne;
  int resultat = 1;
  bool choisi = false;
  bool ouvert = true;
  const int nombre = static_cast<int>(joueurs->size());
  do {
    Temps::debutTrame();
    affichage->presenter(evenements);
    particules->mettreAJourParticules();
    for (int k = 0; k < 4; ++k) {
      if (boutons[static_cast<size_t>(k)].estActive(affichage, evenements, true)) {
        for (int j = 0; j <= k && j < nombre; ++j)
          (*joueurs)[static_cast<size_t>(j)].enJeu = true;
        choisi = true;
      }
    }
    ouvert = evenements->gererMenu(affichage, son, &boutons, true);
    if (!ouvert)
      resultat = 0;
    affichage->dessinerScene(niveau, images, evenements, &personne, ennemis, particules,
                             projectiles, butins, effets);
    affichage->dessinerMenu(images, "Selectionnez le nombre de joueurs", boutons, 2);
    affichage->dessinerFondu(images);
    Temps::cadencer();
  } while (!choisi && ouvert);
  return resultat;
}

int ecranChoixClasse(Affichage* affichage, Niveau* niveau, Images* images, Effets* effets,
                     Particules* particules, Ennemis* ennemis, Son* son, Evenements* evenements,
                     Butins* butins, Projectiles* projectiles, Personnage* joueur) {
  static const char* const textes[4] = {"Guerrier", "Mage", "Voleur", "Conjurateur"};
  std::vector<Bouton> boutons = colonneDeBoutons(textes, 200);
  const std::string titre =
      "Choisissez une classe, Joueur " + std::to_string(joueur->numeroJoueur + 1) + " !";

  std::vector<Personnage> personne;
  int resultat = 1;
  bool choisi = false;
  bool ouvert = true;
  do {
    Temps::debutTrame();
    particules->mettreAJourParticules();
    // Twice, so that a move and a choice pressed together both count.
    ouvert = evenements->gererMenu(affichage, son, &boutons, true) &&
             evenements->gererMenu(affichage, son, &boutons, true);
    if (!ouvert)
      resultat = 0;
    for (int k = 0; k < 4; ++k) {
      if (boutons[static_cast<size_t>(k)].estActive(affichage, evenements, true)) {
        joueur->choisirClasse(k);
        choisi = true;
      }
    }
    affichage->presenter(evenements);
    affichage->dessinerScene(niveau, images, evenements, &personne, ennemis, particules,
                             projectiles, butins, effets);
    affichage->dessinerMenu(images, titre, boutons, 3);
    Temps::cadencer();
  } while (!choisi && ouvert);
  return resultat;
}
