#pragma once
// What a game leaves to the screen after it (game over, or the quest won): who or what felled the
// last player, and the figures of the run. A small value: the world it
// comes from is gone by the time the screen shows it.

// The blow that took a player's last hit point: its kind and its author.
struct Cause {
  enum Genre {
    AUCUNE = 0,   // not known (nobody fell, or a fall no blow explains)
    CONTACT = 1,  // an enemy's body; `numero` is its type
    TIR = 2,      // an enemy's shot; `numero` is the shooter's type (0: unknown)
    DUEL = 3,     // a duelling player's blow; `numero` is that player (0-3)
    TIR_DUEL = 4, // a duelling player's shot; `numero` as above
  };
  int genre = AUCUNE;
  int numero = 0;
  bool operator==(const Cause&) const = default;
};

struct ResultatPartie {
  Cause vaincuPar;         // what felled the last player
  int dureeMs = 0;         // game time played, pauses left out
  int ecransVisites = 0;   // different screens of the world stood on
  int ennemisVaincus = 0;  // enemies the players killed
  int piecesRamassees = 0; // coins picked up, by value
  int morts = 0;           // falls of any player
  int classes[4] = {-1, -1, -1, -1}; // each player's class (0-3), -1 out of play
  bool victoire = false;   // the guardian of the treasury fell
  bool operator==(const ResultatPartie&) const = default;
};
