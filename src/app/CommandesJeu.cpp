// The input step of every play frame: what each player holds, and the pause
// menu; the world turns them into pause, duel and orders.
#include <SDL.h>

#include <algorithm>

#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "world/Monde.h"

static_assert(HAUT == ActionJeu::HAUT && PAUSE == ActionJeu::PAUSE &&
                  NB_ACTIONS == ActionJeu::NOMBRE,
              "the world reads the actions in the input's order");

bool Evenements::lireEntreesJeu(const Monde& monde, Affichage* affichage, Son* son,
                                std::vector<Bouton>* menu, bool permissionPause,
                                EntreesJeu* entrees) {
  const std::vector<Personnage>* joueurs = &monde.joueurs;
  *entrees = EntreesJeu{};
  const bool sansMenu = menu == nullptr || menu->empty();

  // 1. Events; on a window close the rest of the queue stays for later.
  debutLecture();
  while (lireEvenement()) {
    if (!traiterEvenement(sansMenu))
      return false;
  }

  const int nombre = joueurs != nullptr ? std::min(static_cast<int>(joueurs->size()), 4) : 0;

  // 2. What each player in play holds; a PAUSE that may act is spent.
  for (int i = 0; i < nombre; ++i) {
    if (!(*joueurs)[static_cast<size_t>(i)].enJeu)
      continue;
    const int base = i * ACTIONS_PAR_JOUEUR;
    for (int a = 0; a < ActionJeu::NOMBRE; ++a)
      entrees->actions[i][a] = getAction(base + a);
    if (getAction(base + PAUSE) && permissionPause)
      setAction(base + PAUSE, false);
  }
  entrees->permissionPause = permissionPause;

  // 3. The pause menu, with player 1's actions or any pad.
  const bool versLeNoir =
      affichage != nullptr && affichage->estEnFondu() && affichage->getSensFondu() == 1;
  if (!sansMenu && !versLeNoir) {
    std::vector<Bouton>& liste = *menu;
    int choix = -1;
    for (size_t k = 0; k < liste.size(); ++k) {
      if (liste[k].getSelectionne()) {
        choix = static_cast<int>(k);
        break;
      }
    }
    if (choix < 0) {
      choix = 0;
      liste[0].setSelectionne(true);
    }
    const size_t c = static_cast<size_t>(choix);
    if (prendreMenu(HAUT)) {
      if (choix > 0) {
        liste[c].setSelectionne(false);
        liste[c - 1].setSelectionne(true);
      }
      jouerSon(son, SonJeu::MENU);
    } else if (prendreMenu(BAS)) {
      if (c + 1 < liste.size()) {
        liste[c].setSelectionne(false);
        liste[c + 1].setSelectionne(true);
      }
      jouerSon(son, SonJeu::MENU);
    } else if (prendreMenu(ATTAQUE)) {
      liste[c].setActive(true);
      jouerSon(son, SonJeu::MENU);
    }
  }

  return true;
}

bool Evenements::gererEntreesJeu(Monde& monde, Affichage* affichage, Son* son,
                                 std::vector<Bouton>* menu, bool permissionPause) {
  EntreesJeu entrees;
  if (!lireEntreesJeu(monde, affichage, son, menu, permissionPause, &entrees))
    return false;
  monde.sons.vider();
  monde.commanderPauseEtDuel(entrees);
  monde.commander(entrees);
  if (son != nullptr) {
    for (std::uint8_t n : monde.sons.effets)
      son->jouerSon(static_cast<int>(n));
    for (std::uint8_t o : monde.sons.ordres)
      son->ordonnerMusique(static_cast<OrdreMusique>(o));
  }
  enPause = monde.enPause;
  return true;
}
