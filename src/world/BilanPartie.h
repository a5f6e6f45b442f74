#pragma once
#include <bitset>

#include "world/Niveau.h"
#include "world/ResultatPartie.h"

// What a game keeps count of while it is played, for the game-over screen:
// how long it went on, where it went, what the players did, and what
// felled each of them last. Part of the world (a copy carries it).
class BilanPartie {
public:
  static constexpr int JOUEURS = 4;

  // Once a play step, at its game time: the time played so far, and the
  // screen the party stands on.
  void compterPas(float maintenant, int indiceCarte);
  // Player `joueur` (0-3; others are ignored) lost its last hit point to
  // `cause`.
  void noterChute(int joueur, const Cause& cause);
  // The figures so far, with the fall of `dernierJoueur` (the last player
  // down) as the game's end.
  ResultatPartie resultat(int dernierJoueur) const;
  // Every field, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a(s.debut);
    a(s.duree);
    for (std::size_t i = 0; i < s.ecrans.size(); ++i) {
      bool vu = s.ecrans.test(i);
      a(vu);
      if constexpr (A::LECTURE)
        s.ecrans.set(i, vu);
    }
    a(s.ennemisVaincus);
    a(s.piecesRamassees);
    a(s.portesOuvertes);
    a(s.morts);
    for (auto& c : s.chutes) {
      a(c.genre);
      a(c.numero);
    }
  }

  float debut = -1; // game time of the first play step; -1 before it
  float duree = 0;  // ms from the first play step to the last
  std::bitset<NB_CARTES> ecrans; // the screens stood on
  int ennemisVaincus = 0;
  int piecesRamassees = 0;
  int portesOuvertes = 0; // doors opened with a key
  int morts = 0; // falls of any player, each one counted
  Cause chutes[JOUEURS];
};
