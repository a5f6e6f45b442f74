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
  // The machine is silent: its player stands still, the seat kept.
  void immobiliser(int joueur);
  // The seat taken again by a machine that counts its frames afresh (it
  // joined again): its next packet is read as a first one.
  void reprendre(int joueur);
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

namespace Reseau {

// A rate over time: on average at most `parSeconde` packets a second, with
// a reserve of `reserve` packets for a burst (the reserve fills up again at
// that rate). Beyond, refused.
class Seau {
public:
  Seau(std::uint32_t parSeconde, std::uint32_t reserve)
      : debit(parSeconde), plein(static_cast<std::uint64_t>(reserve) * 1000) {}
  bool accepter(std::uint32_t maintenantMs);

private:
  std::uint32_t debit;
  std::uint64_t plein;        // the reserve, in thousandths of a packet
  std::uint64_t niveau = 0;   // what is left of it
  std::uint32_t dernier = 0;
  bool commence = false;
};

} // namespace Reseau
