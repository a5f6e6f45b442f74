#pragma once
#include <vector>

#include "base/Hasard.h"

// A short-lived number floating over the world (damage, healing).
struct NombreFlottant {
  int x = 0, y = 0, w = 0, h = 0;
  int vy = -3;
  int valeur = 0;
  int alpha = 255;
  int type = 0; // 0 red, 1 yellow, 2 magenta, anything else never drawn
};

// The floating numbers of the world: they rise, slow down and fade out.
class NombresFlottants {
public:
  // A number near (x, y), shifted by a little chance so that close hits
  // do not stack.
  void ajouter(int x, int y, int w, int h, int valeur, int type, Hasard& hasard);
  // Once a frame: every number rises and fades; a faded one leaves, and the
  // one that moves into its place waits for the next frame.
  void vieillir();
  void vider() { liste.clear(); }
  // Every number, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.liste(s.liste, 100000, [&](auto& n) {
      for (auto* v : {&n.x, &n.y, &n.w, &n.h, &n.vy, &n.valeur, &n.alpha, &n.type})
        a(*v);
    });
  }

  const std::vector<NombreFlottant>& getListe() const { return liste; }

private:
  std::vector<NombreFlottant> liste;
};
