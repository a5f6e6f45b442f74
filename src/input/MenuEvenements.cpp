// The menus' side of the input: navigation of a list of entries with a
// player's actions (or any pad for player 1's menus), and the hidden sequence.
#include "input/Evenements.h"

#include "audio/Son.h"
#include "display/Affichage.h"
#include "menus/Bouton.h"

namespace {

// Hidden sequence of the menus: left, right, left, right, defence (player 1's
// A D A D Q with the default keys). Menus are used with up, down and attack
// only, so plain use never walks into it. The watched actions, in their order
// of precedence, are the distinct actions of the sequence.
constexpr int SEQUENCE_CACHEE[5] = {GAUCHE, DROITE, GAUCHE, DROITE, DEFENSE};
constexpr int ACTIONS_SURVEILLEES[3] = {GAUCHE, DROITE, DEFENSE};

} // namespace

bool Evenements::aDesCommandes(int joueur) const {
  if (joueur >= 0 && joueur < 4 && tenus[joueur])
    return true; // a machine across the network plays them
  for (int a = 0; a < NB_ACTIONS; ++a) {
    const int slot = joueur * ACTIONS_PAR_JOUEUR + a;
    if (getTouche(slot) != -1)
      return true;
    for (int champ = 0; champ < 5; ++champ)
      if (getLiaisonPad(slot, champ) != -1)
        return true;
  }
  return false;
}

bool Evenements::gererMenu(Affichage* affichage, Son* son, std::vector<Bouton>* boutons,
                           bool sansSequence, int joueur) {
  if (joueur < 0 || joueur >= 4)
    joueur = 0;
  cote = 0;
  debutLecture();
  while (lireEvenement()) {
    for (int k = 0; k < 3; k++)
      avantEvenement[k] = actions[ACTIONS_SURVEILLEES[k]];
    if (!traiterEvenement(false))
      return false;
    if (!sansSequence)
      suivreSequence(son);
  }

  if (!boutons || boutons->empty())
    return true;
  if (affichage && affichage->estEnFondu() && affichage->getSensFondu() == 1)
    return true;

  // Player 1's menus take any pad too; another player's, their own actions.
  const int base = joueur * ACTIONS_PAR_JOUEUR;
  auto appui = [this, joueur, base](int action) {
    return joueur == 0 ? appuiMenu(action) : getAction(base + action);
  };
  auto consommer = [this, joueur, base](int action) {
    if (joueur == 0)
      consommerMenu(action);
    else
      setAction(base + action, false);
  };
  std::vector<Bouton>& liste = *boutons;
  const int nombre = static_cast<int>(liste.size());
  int courant = -1;
  for (int i = 0; i < nombre; i++) {
    if (liste[static_cast<size_t>(i)].getSelectionne()) {
      courant = i;
      break;
    }
  }
  if (courant < 0) {
    liste[0].setSelectionne(true);
    if (appui(HAUT)) {
      consommer(HAUT);
      return true;
    }
    courant = 0;
  }

  Bouton& actuel = liste[static_cast<size_t>(courant)];
  if (appui(HAUT)) {
    consommer(HAUT);
    if (courant > 0) {
      actuel.setSelectionne(false);
      liste[static_cast<size_t>(courant - 1)].setSelectionne(true);
      jouerSon(son, SonJeu::MENU);
    }
  } else if (appui(BAS)) {
    consommer(BAS);
    if (courant < nombre - 1) {
      actuel.setSelectionne(false);
      liste[static_cast<size_t>(courant + 1)].setSelectionne(true);
      jouerSon(son, SonJeu::MENU);
    }
  } else if (appui(GAUCHE)) {
    consommer(GAUCHE);
    cote = -1;
  } else if (appui(DROITE)) {
    consommer(DROITE);
    cote = 1;
  } else if (appui(SECONDAIRE)) {
    consommer(SECONDAIRE);
  } else if (appui(ATTAQUE)) {
    consommer(ATTAQUE);
    actuel.setActive(true);
    jouerSon(son, SonJeu::MENU);
  }
  return true;
}

void Evenements::suivreSequence(Son* son) {
  // Only a press that arrived with this event counts: a key still held while
  // other events go by (mouse motion, typed text) is not pressed again.
  int action = -1;
  for (int k = 0; k < 3; k++) {
    const int a = ACTIONS_SURVEILLEES[k];
    if (actions[a] && !avantEvenement[k]) {
      action = a;
      break;
    }
  }
  if (action < 0)
    return;

  bool accepte = false;
  if (action == SEQUENCE_CACHEE[0]) {
    accepte = true;
  } else if (etapeSequence > 0) {
    for (int i = 1; i < 5; i++)
      if (SEQUENCE_CACHEE[i] == action && sequence[etapeSequence - 1] == SEQUENCE_CACHEE[i - 1])
        accepte = true;
  }
  if (!accepte) {
    etapeSequence = 0;
    return;
  }
  sequence[etapeSequence] = action;
  etapeSequence++;
  if (etapeSequence < 5)
    return;

  bool identique = true;
  for (int i = 0; i < 5; i++)
    if (sequence[i] != SEQUENCE_CACHEE[i])
      identique = false;
  if (identique) {
    jouerSon(son, SonJeu::PORTE);
    modeBonus = true;
  }
  etapeSequence = 0;
}
