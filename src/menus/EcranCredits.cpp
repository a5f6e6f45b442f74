// Who made the game.
#include <SDL.h>

#include <vector>

#include "base/Partie.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

const char* const CREDITS_CREATEUR = "DÉVELOPPEUR / CRÉATEUR / GAME DESIGNER - VORDEK";
const char* const CREDITS_GRAPHISME = "AIDE AU GRAPHISME - le générateur d'images du jeu";
const char* const CREDITS_REMERCIEMENTS =
    "Merci à tous les joueurs et à tous ceux qui testeront le jeu !\n"
    "Ce logiciel n'est qu'une démo : les prochaines versions auront plus de contenu.\n"
    "Ce logiciel est distribué gratuitement, avec son code source.\n"
    "Si vous l'avez payé, vous avez été arnaqué : prévenez l'auteur au plus vite !";

EcranCredits::EcranCredits(const Services& services, Particules* p)
    : s(services), particules(p) {
  // The x and the size given here do not last: a simple entry is 12 px wide per character, so
  // "Retour" takes 72 px and centring puts it at x = 284.
  boutons.emplace_back(0, 281, 400, 104, 28, "Retour", BOUTON_SIMPLE);
  const std::vector<Bouton> groupe = boutons;
  boutons[0].centrerGroupe(groupe);
  s.evenements->ouvrirEcran();
}

void EcranCredits::mettreAJour() {
  // The particles are handed the run's generator, so this belongs to the update and not to
  // dessiner(): a fast replay skips drawing, and the numbers drawn must not depend on that.
  particules->mettreAJourParticules(Temps::pasDeTemps(), s.partie->hasard);
  // Only this way out sets the result to 0; the two below leave it as it was.
  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, false)) {
    res = 0;
    fini = true;
  }
  if (boutons[0].estActive(s.affichage, s.evenements, true))
    fini = true;
  // PAUSE (Escape) or a pad's B: back, as "Retour".
  if (s.evenements->prendreMenu(PAUSE))
    fini = true;
}

void EcranCredits::dessiner() const { s.affichage->dessinerMenu(s.images, "CRÉDITS", boutons, 5); }
