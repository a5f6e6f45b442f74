#pragma once
// The sounds one play frame asks for. The step of play does not sound
// anything itself: it notes each effect and each order to the music in its
// frame's list, a part of the world's value (a copy of the world holds the
// list of the frame it was taken after). The play screen then plays the list
// of a frame once, when it first sees that frame (audio/SonsEntendus.h): a
// frame played again from a copy notes its sounds again, and nothing more
// is heard.
#include <cstdint>
#include <vector>

#include "audio/SonJeu.h"

// What a frame asks of the music, in the order it asks.
enum class OrdreMusique : std::uint8_t {
  COUPER,   // paused at once (every player down, the quest won)
  FONDRE,   // fades out, then pauses (the pause of the game)
  REPRENDRE // plays on (the end of the pause)
};

class SonsTrame {
public:
  // More than this in one frame is not heard anyway: the rest is dropped.
  static constexpr std::size_t MAX_EFFETS = 128;
  static constexpr std::size_t MAX_ORDRES = 16;

  // A new frame begins: nothing asked yet.
  void vider() {
    effets.clear();
    ordres.clear();
  }
  void noter(SonJeu s) {
    if (effets.size() < MAX_EFFETS)
      effets.push_back(static_cast<std::uint8_t>(s));
  }
  void noterMusique(OrdreMusique o) {
    if (ordres.size() < MAX_ORDRES)
      ordres.push_back(static_cast<std::uint8_t>(o));
  }
  bool vide() const { return effets.empty() && ordres.empty(); }
  bool operator==(const SonsTrame&) const = default;

  // Its fields, for the world's list (base/Archive.h): a file holding more
  // than a frame may note, or a number that is no sound, is refused.
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.liste(s.effets, MAX_EFFETS, [&](auto& n) {
      int v = n;
      a.intervalle(v, 0, NB_SONS - 1);
      if constexpr (A::LECTURE)
        n = static_cast<std::uint8_t>(v);
    });
    a.liste(s.ordres, MAX_ORDRES, [&](auto& n) {
      int v = n;
      a.intervalle(v, 0, static_cast<int>(OrdreMusique::REPRENDRE));
      if constexpr (A::LECTURE)
        n = static_cast<std::uint8_t>(v);
    });
  }

  // The effects (SonJeu numbers) and the music orders, in order.
  std::vector<std::uint8_t> effets;
  std::vector<std::uint8_t> ordres;
};

// Notes s in the frame's list, when there is one.
inline void jouerSon(SonsTrame* sons, SonJeu s) {
  if (sons != nullptr)
    sons->noter(s);
}
