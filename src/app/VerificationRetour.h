#pragma once
// The self-check of a replay (--verifier-retour N): after every play frame,
// a copy of the world taken N frames earlier plays those N frames again with
// the same input, and its full digest must equal the world's. A field the
// copy leaves behind, or a step that reads anything outside the world, shows
// as a difference.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "world/Monde.h"

class SonsEntendus;

class VerificationRetour {
public:
  explicit VerificationRetour(int trames) : longueur(trames) {}

  // A game begins (nothing kept from the one before).
  void commencer() { gardees.clear(); }
  // Before a play frame: the world as it stands, the frame's input and its
  // number among the game's play frames (as its sounds were heard).
  void avant(const Monde& monde, const EntreesJeu& entrees, long long numero = -1);
  // After it: the oldest copy plays the kept frames again and is compared.
  // False at the first difference, which is told on standard output
  // (`trame`: the frame of the recording). The sounds of each frame played
  // again go to `entendus`, when given, as frames already heard: the world
  // itself never sounds anything.
  bool apres(const Monde& monde, long long trame, SonsEntendus* entendus = nullptr);

  bool echouee() const { return echec; }
  long long tramesVerifiees() const { return verifiees; }

private:
  struct Gardee {
    Monde monde;
    EntreesJeu entrees;
    long long trame; // its number among the play frames
  };
  int longueur;
  std::deque<Gardee> gardees;
  bool echec = false;
  long long verifiees = 0;
};
