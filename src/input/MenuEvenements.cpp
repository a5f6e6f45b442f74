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

// The menu keys, beside player 1's own: whatever the bindings, the arrows
// move, Enter and keypad Enter choose, Escape goes back.
struct ToucheMenu {
  SDL_Scancode scancode;
  int action;
};
constexpr ToucheMenu TOUCHES_MENU[] = {
    {SDL_SCANCODE_UP, HAUT},         {SDL_SCANCODE_DOWN, BAS},
    {SDL_SCANCODE_LEFT, GAUCHE},     {SDL_SCANCODE_RIGHT, DROITE},
    {SDL_SCANCODE_RETURN, ATTAQUE},  {SDL_SCANCODE_KP_ENTER, ATTAQUE},
    {SDL_SCANCODE_ESCAPE, PAUSE},
};

} // namespace

void Evenements::ouvrirEcran(ClavierMenu clavier, unsigned gardes) {
  for (int s = 0; s < NB_LIAISONS; ++s) {
    tenuALOuverture[s] = actions[s];
    appuis[s] = false;
  }
  for (bool& a : appuisPad)
    a = false;
  for (bool& a : appuisTouchesMenu)
    a = false;
  clic = false;
  clavierMenu = clavier;
  joueursGardes = gardes;
}

void Evenements::oublierEtats() {
  for (int s = 0; s < NB_LIAISONS; ++s) {
    actions[s] = false;
    appuis[s] = false;
    tenuALOuverture[s] = false;
    appuisDistants[s] = false;
  }
  for (bool& a : appuisPad)
    a = false;
  for (bool& a : appuisTouchesMenu)
    a = false;
  for (int j = 0; j < 4; ++j) {
    tenus[j] = false;
    etatsDistants[j] = 0;
  }
  for (auto& zone : zoneStick)
    zone[0] = zone[1] = 0;
  startTenu = StartTenu{};
  frappeCourante = Frappe{};
  clic = false;
  boutonSourisEnfonce = false;
  sourisX = sourisY = 0;
  enPause = false;
}

bool Evenements::appuiJoueur(int joueur, int action) const {
  if (joueur < 0 || joueur >= 4 || action < 0 || action >= NB_ACTIONS)
    return false;
  const int s = joueur * ACTIONS_PAR_JOUEUR + action;
  return (actions[s] && !tenuALOuverture[s]) || appuis[s];
}

void Evenements::noterToucheMenu(SDL_Scancode scancode) {
  static_assert(sizeof TOUCHES_MENU / sizeof TOUCHES_MENU[0] == NB_TOUCHES_MENU);
  for (int k = 0; k < NB_TOUCHES_MENU; ++k)
    if (TOUCHES_MENU[k].scancode == scancode)
      appuisTouchesMenu[k] = true;
}

bool Evenements::appuiToucheMenu(int action) const {
  if (clavierMenu != ClavierMenu::AVEC_TOUCHES_MENU)
    return false;
  for (int k = 0; k < NB_TOUCHES_MENU; ++k) {
    if (!appuisTouchesMenu[k] || TOUCHES_MENU[k].action != action)
      continue;
    // A menu key bound to player 1 is that binding's, and over a game the
    // keys of the players in play stay theirs (player 2's arrows and keypad
    // Enter, the defence of the duel gesture on the pause screen).
    bool gardee = false;
    for (int j = 0; j < 4 && !gardee; ++j) {
      if (j > 0 && (joueursGardes & (1u << j)) == 0)
        continue;
      for (int a = 0; a < NB_ACTIONS; ++a)
        if (touches[j * ACTIONS_PAR_JOUEUR + a] == TOUCHES_MENU[k].scancode)
          gardee = true;
    }
    if (!gardee)
      return true;
  }
  return false;
}

void Evenements::consommerToucheMenu(int action) {
  for (int k = 0; k < NB_TOUCHES_MENU; ++k)
    if (TOUCHES_MENU[k].action == action)
      appuisTouchesMenu[k] = false;
}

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
  if (!lireMenu(son, sansSequence))
    return false;
  naviguerMenu(affichage, son, boutons, joueur);
  return true;
}

bool Evenements::lireMenu(Son* son, bool sansSequence) {
  debutLecture();
  while (lireEvenement()) {
    for (int k = 0; k < 3; k++)
      avantEvenement[k] = actions[ACTIONS_SURVEILLEES[k]];
    if (!traiterEvenement(false))
      return false;
    if (!sansSequence)
      suivreSequence(son);
  }
  return true;
}

void Evenements::naviguerMenu(Affichage* affichage, Son* son, std::vector<Bouton>* boutons,
                              int joueur) {
  cote = 0;
  if (joueur < 0 || joueur >= 4)
    joueur = 0;
  if (!boutons || boutons->empty())
    return;
  if (affichage && affichage->estEnFondu() && affichage->getSensFondu() == 1)
    return;

  // Player 1's menus take any pad too; another player's, their own actions.
  const int base = joueur * ACTIONS_PAR_JOUEUR;
  auto appui = [this, joueur](int action) {
    return joueur == 0 ? appuiMenu(action) : appuiJoueur(joueur, action);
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
      return;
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
