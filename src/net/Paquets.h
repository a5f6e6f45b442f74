#pragma once
// The packets of a game played across machines. The host streams each
// frame as a recording holds it (its tick counts and the answers of its
// event polls) together with the actions of the remote players it applied;
// a client sends its own player's eight action states; every 60 frames the
// host sends its digest. A handshake with the protocol number comes first,
// and the host's answer carries the head of the stream.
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

constexpr std::uint16_t VERSION_PROTOCOLE = 4;
constexpr std::size_t TAILLE_MAX_PAQUET = 96 * 1024; // no packet is larger
constexpr int MAX_JOUEURS = 4;
constexpr std::size_t MAX_TRAMES_PAQUET = 4096;   // frames in one packet
constexpr int HISTOIRE_ACTIONS = 8;               // a client's last frames in each packet

enum class Genre : std::uint8_t {
  BONJOUR = 1,   // client -> host: "ZALR", protocol number, digest of its data tree,
                 // who it is, then (optional) the player's name
  BIENVENUE = 2, // host -> client: player number (2-4; 0 watches), the head of the stream
  REFUS = 3,     // host -> client: the reason, as a code
  ACTIONS = 4,   // client -> host: its last frames' action states
  TRAMES = 5,    // host -> client: frames of the stream, in order
  EMPREINTE = 6, // host -> client: frame, digest
  AU_REVOIR = 7, // either way: leaving
  // Play where every machine runs the game itself:
  ETATS = 8,     // client -> host: its player's action states, frame by frame, and
                 // how far it knows every player's
  RELAIS = 9,    // host -> client: every player's action states as the host has them
  SIEGE = 10,    // host -> client: the player it makes the states of, from which frame
  EMPREINTE_JEU = 11, // either way: the full digest of a confirmed frame of play
};

enum class Refus : std::uint8_t { VERSION = 1, COMPLET = 2, DONNEES = 3 };

constexpr std::size_t MAX_NOM = 24; // bytes of a player's name

struct Bonjour {
  std::uint16_t version = VERSION_PROTOCOLE;
  std::uint64_t donnees = 0; // digest of the data tree
  // The same number each time a machine joins from the same settings (0:
  // none): a machine back after a drop takes its own player again.
  std::uint64_t identite = 0;
  // The name the player gave (UTF-8, at most MAX_NOM bytes, no control
  // character), or empty: the host shows it among who has joined.
  std::string nom;
};

// Whether `nom` may travel as a player's name: at most MAX_NOM bytes, none
// below a space nor DEL.
bool nomValide(const std::string& nom);

struct Bienvenue {
  std::uint16_t version = VERSION_PROTOCOLE;
  std::uint8_t joueur = 0;   // 2 to 4 (0 from older hosts: the client watches)
  std::uint32_t trames = 0;  // frames the host has played so far (they follow)
  // The head of the stream, as a recording's: the seed and rules, the clock,
  // the settings file the host began with.
  Partie partie{0};
  std::uint32_t horloge = 0;
  ReglagesEnregistres reglages;
  // Play runs on every machine (rollback), or only on the host (streamed).
  bool retour = false;
};

constexpr std::size_t MAX_ETATS_PAQUET = 64; // frames of one player in one packet

// Action states of play (app/RetourArriere.h), 12 bits each.
constexpr std::uint16_t MAX_ETATS = (1u << 12) - 1;

struct Etats {
  std::uint32_t premiere = 0;              // frame of the first state
  std::vector<std::uint16_t> etats;        // at most MAX_ETATS_PAQUET
  // The last frame through which the sender knows each player's states
  // (-1: none): the host sends it what follows.
  std::int32_t connus[MAX_JOUEURS] = {-1, -1, -1, -1};
};

struct Relais {
  // Each player's states from its own first frame (empty: none this time).
  std::uint32_t premieres[MAX_JOUEURS] = {};
  std::vector<std::uint16_t> etats[MAX_JOUEURS];
};

struct Siege {
  std::uint8_t joueur = 0;   // 0 to 3
  std::uint32_t depuis = 0;  // the first frame whose states that machine makes
};

struct Actions {
  std::uint32_t trame = 0; // the client's own count of its frames
  // etats[k]: the eight action states (bit a = action a, HAUT 0 … PAUSE 7)
  // of its frame trame - k; a lost packet is made up by the next.
  std::uint8_t etats[HISTOIRE_ACTIONS] = {};
};

// One frame as the host played it.
struct TrameReseau {
  std::uint32_t debut = 0, fin = 0;                  // its tick counts
  std::uint32_t distants[MAX_JOUEURS] = {};          // the remote players' words (MOT_TENU)
  std::vector<EvenementEnregistre> evenements;       // its polls' answers, in order
};

struct Trames {
  std::uint32_t premiere = 0; // index of the first frame
  std::vector<TrameReseau> trames;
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
  Trames trames;
  EmpreinteTrame empreinte;
  Etats etats;
  Relais relais;
  Siege siege;
};

std::vector<std::uint8_t> ecrireBonjour(const Bonjour& b);
std::vector<std::uint8_t> ecrireBienvenue(const Bienvenue& b);
std::vector<std::uint8_t> ecrireRefus(Refus r);
std::vector<std::uint8_t> ecrireActions(const Actions& a);
// False when the frames do not fit one packet.
bool ecrireTrames(const Trames& t, std::vector<std::uint8_t>* octets);
// The bytes one frame takes in a TRAMES packet (to fill packets up).
std::size_t tailleTrame(const TrameReseau& t);
std::vector<std::uint8_t> ecrireEmpreinte(const EmpreinteTrame& e);
std::vector<std::uint8_t> ecrireAuRevoir();
std::vector<std::uint8_t> ecrireEtats(const Etats& e);
std::vector<std::uint8_t> ecrireRelais(const Relais& r);
std::vector<std::uint8_t> ecrireSiege(const Siege& s);
std::vector<std::uint8_t> ecrireEmpreinteJeu(const EmpreinteTrame& e);

// Reads one packet. False, with *raison in French, when it does not fit;
// *sortie is then left as it was.
bool lirePaquet(const std::uint8_t* octets, std::size_t taille, Paquet* sortie,
                std::string* raison);

} // namespace Reseau
