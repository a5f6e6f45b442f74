/*
 * Keeps the host's table of remote seats and two packet limiters, one by fixed window and one by
 * refilling reserve. Packets merge into a seat through recevoir, and mots drains the table once
 * per frame. Time is passed in, so nothing here reads a clock.
 */
#include "net/Distants.h"

#include <algorithm>

namespace Reseau {

int JoueursDistants::prendre() {
  for (int j = 1; j < MAX_JOUEURS; ++j) {
    if (!places[j].tenu) {
      places[j] = Place{};
      places[j].tenu = true;
      return j;
    }
  }
  return -1;
}

void JoueursDistants::liberer(int joueur) {
  if (joueur > 0 && joueur < MAX_JOUEURS)
    places[joueur] = Place{};
}

void JoueursDistants::immobiliser(int joueur) {
  if (!tenu(joueur))
    return;
  // vu and derniere stay, so late packets from before the silence are still refused.
  places[joueur].etats = 0;
  places[joueur].appuis = 0;
}

void JoueursDistants::reprendre(int joueur) {
  if (!tenu(joueur))
    return;
  places[joueur] = Place{};
  places[joueur].tenu = true;
}

bool JoueursDistants::tenu(int joueur) const {
  return joueur > 0 && joueur < MAX_JOUEURS && places[joueur].tenu;
}

void JoueursDistants::recevoir(int joueur, const Actions& actions) {
  if (!tenu(joueur))
    return;
  Place& p = places[joueur];
  if (p.vu && actions.trame <= p.derniere)
    return;
  std::uint32_t nouvelles = p.vu ? actions.trame - p.derniere : HISTOIRE_ACTIONS;
  if (nouvelles > HISTOIRE_ACTIONS)
    nouvelles = HISTOIRE_ACTIONS;
  // Index 0 is the newest frame: from derniere 10 to trame 13, indexes 2, 1, 0 are replayed,
  // history permitting. A key pressed and released between two host frames still leaves its bit in
  // appuis.
  for (std::uint32_t k = nouvelles; k-- > 0;) {
    const std::uint8_t etats = actions.etats[k];
    p.appuis |= static_cast<std::uint8_t>(etats & ~p.etats);
    p.etats = etats;
  }
  p.derniere = actions.trame;
  p.vu = true;
}

void JoueursDistants::mots(std::uint32_t sortie[MAX_JOUEURS]) {
  for (int j = 0; j < MAX_JOUEURS; ++j) {
    Place& p = places[j];
    sortie[j] = p.tenu ? MOT_TENU | p.etats | (static_cast<std::uint32_t>(p.appuis) << 8) : 0;
    p.appuis = 0;
  }
}

bool Debit::accepter(std::uint32_t maintenantMs) {
  if (!commence || maintenantMs - debutFenetre >= 1000) {
    commence = true;
    debutFenetre = maintenantMs;
    compte = 0;
    refuses = 0;
  }
  if (compte >= limite) {
    ++refuses;
    return false;
  }
  ++compte;
  return true;
}

bool Seau::accepter(std::uint32_t maintenantMs) {
  if (!commence) {
    commence = true;
    niveau = plein;
  } else {
    const std::uint64_t ecoule = maintenantMs - dernier; // wraps with the clock
    // Milliseconds times packets per second gives thousandths of a packet: at debit 50, 20 ms
    // restore 1000, one packet.
    niveau = std::min<std::uint64_t>(plein, niveau + ecoule * debit);
  }
  dernier = maintenantMs;
  if (niveau < 1000)
    return false;
  niveau -= 1000;
  return true;
}

} // namespace Reseau
