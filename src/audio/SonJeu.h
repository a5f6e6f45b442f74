#pragma once
// The game's sound effects by name: what the step of play notes in its
// frame's list (audio/SonsTrame.h) and the sound service plays.

constexpr int NB_SONS = 27;

// The sound effects, numbered in the order tools/gen/sons.py builds them.
enum class SonJeu {
  EPEE_1,     // the three swings of a blade
  EPEE_2,
  EPEE_3,
  COUP,       // an enemy hit; also the refusal at the merchant's
  MORT,       // a death, an explosion
  BLESSE,     // a player hurt
  CHARGE,     // a charged attack let go
  BOUCLIER,   // a blow stopped by a guard
  BARRIERE,   // a blow turned aside by the Conjurateur's ward
  SOIN,       // a heart taken, a heal
  PAS_COURSE, // a running step
  PIECE_1,    // coins of 1, 5 and 20
  PIECE_5,
  PIECE_20,
  BUISSON_1,  // a bush cut, two variants
  BUISSON_2,
  OBJET,      // a key or an item taken
  PORTE,      // a door opened; also the hidden sequence found
  DUEL,       // a duel begins
  FIN,        // the end of the game
  MENU,       // a menu choice
  TELEPORT,   // an enemy vanishes and reappears
  SAUT,       // an enemy hops
  SALVE,      // an enemy's eight-way volley
  TIR,        // an enemy's aimed shot
  GRONDEMENT, // the guardian of the treasury wakes, or flies into a rage
  VICTOIRE    // the guardian falls: the quest is won
};

// One of the three swings, k from 0 to 2.
inline SonJeu sonEpee(int k) { return static_cast<SonJeu>(static_cast<int>(SonJeu::EPEE_1) + k); }
