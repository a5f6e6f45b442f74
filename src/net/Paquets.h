#pragma once
// The packets of a game played across machines. The host streams each
// frame as a recording holds it (its tick counts and the answers of its
// event polls) together with the actions of the remote players it applied;
// a client sends its own player's eight action states; every 60 frames the
// host sends its digest. A handshake with the protocol number comes first.
//
// Every packet is bytes in little-endian order, its first byte its kind.
// The reader takes them from memory, checks every field against its range,
// trusts no length, and on anything that does not fit refuses the whole
// packet with no effect (false and one French reason).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Enregistrement.h"

namespace Reseau {

constexpr std::uint16_t VERSION_PROTOCOLE = 1;
constexpr std::size_t TAILLE_MAX_PAQUET = 64 * 1024; // no packet is larger
constexpr int MAX_JOUEURS = 4;

enum class Genre : std::uint8_t {
  BONJOUR = 1,   // client -> host: "ZALR", protocol number
  BIENVENUE = 2, // host -> client: protocol number, player number (1-4; 0 watches), frame
  REFUS = 3,     // either way: the reason, as a code
  ACTIONS = 4,   // client -> host: frame, the eight action states as bits
  TRAME = 5,     // host -> client: one frame of the stream
  EMPREINTE = 6, // host -> client: frame, digest
  AU_REVOIR = 7, // either way: leaving
};

enum class Refus : std::uint8_t { VERSION = 1, COMPLET = 2 };

struct Bonjour {
  std::uint16_t version = VERSION_PROTOCOLE;
};

struct Bienvenue {
  std::uint16_t version = VERSION_PROTOCOLE;
  std::uint8_t joueur = 0;   // 1 to 4, 0: the client watches
  std::uint32_t trame = 0;   // the frame the host is at
};

struct Actions {
  std::uint32_t trame = 0;
  std::uint8_t etats = 0; // bit a = action a (HAUT 0 … PAUSE 7)
};

// One frame as the host played it.
struct Trame {
  std::uint32_t indice = 0;
  std::uint32_t debut = 0, fin = 0;          // its tick counts
  std::uint8_t actionsDistantes[MAX_JOUEURS] = {}; // the remote players' states applied
  std::vector<EvenementEnregistre> evenements;     // its polls' answers, in order
};

struct EmpreinteTrame {
  std::uint32_t trame = 0;
  std::uint64_t valeur = 0;
};

// What a packet held, once read: its kind and the record of that kind.
struct Paquet {
  Genre genre = Genre::AU_REVOIR;
  Bonjour bonjour;
  Bienvenue bienvenue;
  Refus refus = Refus::VERSION;
  Actions actions;
  Trame trame;
  EmpreinteTrame empreinte;
};

std::vector<std::uint8_t> ecrireBonjour(const Bonjour& b);
std::vector<std::uint8_t> ecrireBienvenue(const Bienvenue& b);
std::vector<std::uint8_t> ecrireRefus(Refus r);
std::vector<std::uint8_t> ecrireActions(const Actions& a);
// False when the frame holds more answers than a packet may carry.
bool ecrireTrame(const Trame& t, std::vector<std::uint8_t>* octets);
std::vector<std::uint8_t> ecrireEmpreinte(const EmpreinteTrame& e);
std::vector<std::uint8_t> ecrireAuRevoir();

// Reads one packet. False, with *raison in French, when it does not fit;
// *sortie is then left as it was.
bool lirePaquet(const std::uint8_t* octets, std::size_t taille, Paquet* sortie,
                std::string* raison);

} // namespace Reseau
