/*
 * Runs a page with a single button: the constructor places it and opens the input, then each
 * update watches for a way out. A closed window changes the result to 0, while the button and
 * PAUSE keep the initial 1.
 */
#include "menus/PageRetour.h"

#include "characters/Personnage.h"
#include "input/Evenements.h"

PageRetour::PageRetour(const Services& services, const std::vector<Personnage>* joueurs,
                       int hauteurRetour)
    : s(services) {
  boutons.emplace_back(0, 281, 448, 104, hauteurRetour, "Retour", BOUTON_SIMPLE);
  boutons[0].centrer();
  boutons[0].setSelectionne(true);
  // Bit j stands for player j: players 0 and 2 in play give 1 + 4 = 5, and a null list gives 0.
  unsigned enJeu = 0;
  for (int j = 0; joueurs != nullptr && j < 4 && j < static_cast<int>(joueurs->size()); ++j)
    if ((*joueurs)[static_cast<size_t>(j)].enJeu)
      enJeu |= 1u << j;
  s.evenements->ouvrirEcran(ClavierMenu::AVEC_TOUCHES_MENU, enJeu);
}

void PageRetour::mettreAJour() {
  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, true)) {
    res = 0;
    fini = true;
    return;
  }
  if (boutons[0].estActive(s.affichage, s.evenements, true))
    fini = true;
  if (s.evenements->prendreMenu(PAUSE))
    fini = true;
}
