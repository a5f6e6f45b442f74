#pragma once
// The players machines across the network hold, as the host sees them:
// which machine holds which player, and what it played. Nothing here touches
// the network, so every rule can be tried alone.
#include <cstdint>

#include "net/Paquets.h"

namespace Reseau {

class JoueursDistants {
public:
  // The first free one of players 2 to 4 (1 to 3 as indexes), or -1.
  int prendre();
  void liberer(int joueur);
  bool tenu(int joueur) const;
  // A machine's packet: the frames of its history it had not sent before,
  // oldest first; an older or repeated packet changes nothing.
  void recevoir(int joueur, const Actions& actions);
  // The words of the frame now for players 1 to 4; the presses are spent.
  void mots(std::uint32_t sortie[MAX_JOUEURS]);

private:
  struct Place {
    bool tenu = false;
    bool vu = false;           // a packet came
    std::uint32_t derniere = 0; // its frame count
    std::uint8_t etats = 0;
    std::uint8_t appuis = 0;   // pressed since the last frame of the host
  };
  Place places[MAX_JOUEURS];
};

// At most `parSeconde` packets in each second of the clock.
class Debit {
public:
  explicit Debit(std::uint32_t parSeconde) : limite(parSeconde) {}
  bool accepter(std::uint32_t maintenantMs);
  std::uint32_t refusesDansLaSeconde() const { return refuses; }

private:
  std::uint32_t limite;
  std::uint32_t debutFenetre = 0;
  std::uint32_t compte = 0;
  std::uint32_t refuses = 0;
  bool commence = false;
};

} // namespace Reseau
