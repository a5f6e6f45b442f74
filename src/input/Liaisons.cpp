// The bindings' side of the input: the keys of a first start, and what a
// binding prompt took put in its slot, swapped with the slot that held it.
#include "input/Evenements.h"

namespace {

// What a slot's pad part answers to, in the order the input reads it: its
// button, else its hat direction, else its stick's direction; nothing
// without a pad.
LiaisonPad entreePad(const LiaisonPad& l) {
  if (l.idPad == -1)
    return LiaisonPad{};
  if (l.bouton != -1)
    return LiaisonPad{-1, l.bouton, -1, -1, l.idPad};
  if (l.chapeau != -1)
    return LiaisonPad{-1, -1, l.chapeau, -1, l.idPad};
  if (l.sensAxe != -1 && (l.numeroAxe == 0 || l.numeroAxe == 1))
    return LiaisonPad{l.sensAxe, -1, -1, l.numeroAxe, l.idPad};
  return LiaisonPad{};
}

bool memeEntreePad(const LiaisonPad& a, const LiaisonPad& b) {
  return a.idPad != -1 && a.idPad == b.idPad && a.bouton == b.bouton && a.chapeau == b.chapeau &&
         a.sensAxe == b.sensAxe && a.numeroAxe == b.numeroAxe;
}

} // namespace

void Evenements::lierParDefaut() {
  for (int s = 0; s < NB_LIAISONS; s++) {
    touches[s] = -1; // players 3 and 4 start with no key: a pad, or the options screen
    liaisonsPad[s] = LiaisonPad{};
  }
  // Player 1 on the left of the keyboard, player 2 on the arrows and keypad.
  // No key serves two actions: SECONDAIRE on E, not on S (BAS), so that
  // walking down never uses the item and the duel gesture of the pause
  // screen does not move its cursor.
  const int joueur1[NB_ACTIONS] = {26, 4, 7, 22, 44, 20, 8, 41};
  // PAUSE on keypad + : scancode 4 would be player 1's GAUCHE, and walking
  // left would pause every game of two or more players.
  const int joueur2[NB_ACTIONS] = {82, 80, 79, 81, 98, 88, 34, 87};
  for (int a = 0; a < NB_ACTIONS; a++) {
    touches[a] = joueur1[a];
    touches[ACTIONS_PAR_JOUEUR + a] = joueur2[a];
  }
}

void Evenements::remettreParDefaut() {
  lierParDefaut();
  // A key held now may no longer free the slot it pressed.
  for (int s = 0; s < NB_LIAISONS; ++s) {
    actions[s] = false;
    appuis[s] = false;
  }
  attribuerManettes();
}

int Evenements::slotQuiTient(int sauf, bool surPad, int touche, const LiaisonPad& pad) const {
  for (int joueur = 0; joueur < 4; ++joueur)
    for (int a = 0; a < NB_ACTIONS; ++a) {
      const int s = joueur * ACTIONS_PAR_JOUEUR + a;
      if (s == sauf)
        continue;
      if (surPad ? memeEntreePad(entreePad(liaisonsPad[s]), pad)
                 : touche != -1 && touches[s] == touche)
        return s;
    }
  return -1;
}

int Evenements::lierEntree(int slot, const EntreeCapturee& e) {
  if (slot < 0 || slot >= NB_LIAISONS)
    return -1;
  LiaisonPad nouveau{};
  if (e.bouton != -1)
    nouveau = LiaisonPad{-1, e.bouton, -1, -1, e.idPad};
  else if (e.chapeau != -1)
    nouveau = LiaisonPad{-1, -1, e.chapeau, -1, e.idPad};
  else if (e.sensAxe != -1)
    nouveau = LiaisonPad{e.sensAxe, -1, -1, e.numeroAxe, e.idPad};
  const bool surPad = nouveau.idPad != -1;
  if (!surPad && e.touche == -1)
    return -1; // nothing taken

  // The slot that held it, unless this slot held it already.
  const int ancienneTouche = touches[slot];
  const LiaisonPad ancienPad = liaisonsPad[slot];
  const bool dejaLa = surPad ? memeEntreePad(entreePad(ancienPad), nouveau)
                             : ancienneTouche == e.touche;
  const int autre = dejaLa ? -1 : slotQuiTient(slot, surPad, e.touche, nouveau);

  if (e.bouton != -1) {
    lierPad(slot, 1, e.bouton, e.idPad);
  } else if (e.chapeau != -1) {
    lierPad(slot, 2, e.chapeau, e.idPad);
  } else if (e.sensAxe != -1) {
    lierPad(slot, 0, e.sensAxe, e.idPad);
    lierPad(slot, 3, e.numeroAxe, e.idPad);
  } else {
    lierTouche(slot, e.touche);
  }
  if (autre >= 0) {
    // The other slot keeps its other kind of binding (a player's keys beside
    // the pad handed to them); left with nothing, it takes all this slot had.
    if (surPad)
      liaisonsPad[autre] = ancienPad;
    else
      touches[autre] = ancienneTouche;
    if (touches[autre] == -1 && entreePad(liaisonsPad[autre]).idPad == -1) {
      touches[autre] = ancienneTouche;
      liaisonsPad[autre] = ancienPad;
    }
    actions[autre] = false;
    appuis[autre] = false;
  }
  actions[slot] = false;
  appuis[slot] = false;
  return autre;
}
