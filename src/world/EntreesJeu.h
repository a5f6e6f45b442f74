#pragma once
// What decides one play frame besides the world: the frame's clock and what
// the players ask, read from the keys, pads and machines across the network
// by the input, and played by the
// world (Monde::jouerTrame). A plain value: a frame played again from a copy
// of the world with the same EntreesJeu gives the same world.

// The eight actions of a player, in the order of the input's Action.
namespace ActionJeu {
constexpr int HAUT = 0, GAUCHE = 1, DROITE = 2, BAS = 3, ATTAQUE = 4, DEFENSE = 5,
              SECONDAIRE = 6, PAUSE = 7;
constexpr int NOMBRE = 8;
} // namespace ActionJeu

struct EntreesJeu {
  // The frame's clock: its tick count (ms) and the length of the frame
  // before (s), which the step moves by.
  float ticks = 0;
  float pas = 0;
  // What is held for each player; PAUSE is a press, spent once seen.
  bool actions[4][ActionJeu::NOMBRE] = {};
  // A player's PAUSE may pause or resume (not during a screen's scroll).
  bool permissionPause = true;
  // The frame only counts the time paused (the COMMANDES page is open over
  // the paused game): no order, no step.
  bool pageOuverte = false;
  // "REPRENDRE" was chosen on the pause menu this frame.
  bool reprendre = false;
  // The window closes in this frame: the end sequence stands still.
  bool fermeture = false;

  bool operator==(const EntreesJeu&) const = default;
};
