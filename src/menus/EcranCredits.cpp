// Who made the game.
#include <SDL.h>

#include <vector>

#include "base/Temps.h"
#include "display/Affichage.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

const char* const CREDITS_CREATEUR = "DEVELOPPEUR / CREATEUR / GAME DESIGNER - VORDEK";
const char* const CREDITS_GRAPHISME = "AIDE AU GRAPHISME - le generateur d'images du jeu";
const char* const CREDITS_REMERCIEMENTS =
    "Merci a tous les joueurs et a tous ceux qui testeront le jeu !\n"
    "Ce logiciel n'est qu'une demo : les prochaines versions auront plus de contenu.\n"
    "Ce logiciel est distribue gratuitement, avec son code source.\n"
    "Si vous l'avez paye, vous avez ete arnaque : prevenez l'auteur au plus vite !";

int ecranCredits(Affichage* affichage, Particules* particules, Images* images,
                 Evenements* evenements, Son* son) {
  std::vector<Bouton> boutons;
  boutons.emplace_back(0, 281, 400, 104, 28, "Retour", BOUTON_SIMPLE);
  const std::vector<Bouton> groupe = boutons;
  boutons[0].centrerGroupe(groupe);

  int resultat = 1;
  bool quitter = false;
  while (!quitter) {
    Temps::debutTrame();
    particules->mettreAJourParticules();
    if (!evenements->gererMenu(affichage, son, &boutons, false)) {
      resultat = 0;
      quitter = true;
    }
    if (boutons[0].estActive(affichage, evenements, true))
      quitter = true;
    affichage->presenter(evenements);
    affichage->dessinerMenu(images, "CREDITS", boutons, 5);
    Temps::cadencer();
  }
  return resultat;
}
