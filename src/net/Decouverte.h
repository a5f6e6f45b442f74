#pragma once
// Finding the games hosted on the local network. A machine looking for one
// sends a small question over UDP to the local network's broadcast addresses
// (and to this machine itself); every host listening answers the asker alone
// with its name, its players and its protocol number. The exchange has a UDP
// port of its own, beside the game's.
//
// The packets are bytes, their first byte the kind, then "ZALD". The reader
// checks every field against its range, trusts no length and refuses the
// whole packet on anything that does not fit (false and one French reason).
// A question is as long as the longest answer, so that an answer never
// carries more than the question that asked for it, and a host answers at
// most REPONSES_PAR_SECONDE questions a second, whoever asks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Reseau {

constexpr std::uint16_t PORT_DECOUVERTE = 24681;
constexpr std::size_t TAILLE_QUESTION = 40; // every question, padding included
constexpr std::size_t TAILLE_MAX_REPONSE = TAILLE_QUESTION;
constexpr std::uint32_t REPONSES_PAR_SECONDE = 20;
constexpr std::size_t MAX_PARTIES_TROUVEES = 16; // games listed at once

enum class GenreDecouverte : std::uint8_t {
  QUESTION = 1, // who hosts a game here? the asker's protocol number
  REPONSE = 2,  // a host: its protocol number, game port, players, name
};

// What a host says of its game.
struct AnnoncePartie {
  std::uint16_t version = 0; // its protocol number (VERSION_PROTOCOLE)
  std::uint16_t port = 0;    // the game's UDP port, 1 to 65535
  std::uint8_t joueurs = 1;  // players in the game now, the host's included
  std::uint8_t places = 4;   // players the game takes, 1 to 4
  std::string nom;           // the host's player name (may be empty)
};

struct PaquetDecouverte {
  GenreDecouverte genre = GenreDecouverte::QUESTION;
  std::uint16_t versionQuestion = 0; // a question's protocol number
  AnnoncePartie annonce;             // an answer's
};

std::vector<std::uint8_t> ecrireQuestion(std::uint16_t version);
// Empty when the announce does not fit its ranges (a name too long...).
std::vector<std::uint8_t> ecrireReponse(const AnnoncePartie& annonce);
// Reads one packet. False, with *raison in French, when it does not fit;
// *sortie is then left as it was.
bool lireDecouverte(const std::uint8_t* octets, std::size_t taille, PaquetDecouverte* sortie,
                    std::string* raison);

// A host's side: listens for questions, answers each asker with `annonce`.
class Repondeur {
public:
  Repondeur() = default;
  ~Repondeur();
  Repondeur(const Repondeur&) = delete;
  Repondeur& operator=(const Repondeur&) = delete;

  // Listens on UDP `port` of every IPv4 address (0: a port the system
  // picks); false with a French line.
  bool ouvrir(std::uint16_t port, std::string* erreur);
  std::uint16_t port() const { return portOuvert; }
  bool ouvert() const { return prise >= 0; }
  // Reads every question waiting (never waits) and answers those that fit,
  // within the rate; the malformed and the excess are dropped unanswered.
  // The number of answers sent.
  int servir(const AnnoncePartie& annonce, std::uint32_t maintenantMs);
  void fermer();

private:
  int prise = -1;
  std::uint16_t portOuvert = 0;
  std::uint32_t debutFenetre = 0;
  std::uint32_t reponsesFenetre = 0;
  bool fenetreCommencee = false;
};

// A game found: the address it answered from (IPv4, as text), what it said,
// and when it was last heard (the caller's clock).
struct PartieTrouvee {
  std::string adresse;
  AnnoncePartie annonce;
  std::uint32_t vueMs = 0;
};

// A joining machine's side: asks, then gathers the answers.
class Chercheur {
public:
  Chercheur() = default;
  ~Chercheur();
  Chercheur(const Chercheur&) = delete;
  Chercheur& operator=(const Chercheur&) = delete;

  // A socket on a port the system picks; false with a French line.
  bool ouvrir(std::string* erreur);
  bool ouvert() const { return prise >= 0; }
  // One question to `port` of each of `destinations` (IPv4 addresses as
  // text; the unreadable are skipped). The number sent.
  int demander(std::uint16_t port, const std::vector<std::string>& destinations,
               std::uint16_t version);
  // Reads every answer waiting (never waits): a game heard again is
  // updated, a new one added (at most MAX_PARTIES_TROUVEES), the malformed
  // dropped. Games not heard for `oubliMs` go.
  void recevoir(std::uint32_t maintenantMs, std::uint32_t oubliMs);
  const std::vector<PartieTrouvee>& trouvees() const { return parties; }
  void fermer();

private:
  int prise = -1;
  std::vector<PartieTrouvee> parties;
};

// The broadcast addresses of this machine's IPv4 networks that are up (the
// loopback has none), as text.
std::vector<std::string> adressesDiffusion();
// This machine's IPv4 addresses but the loopback's, as text.
std::vector<std::string> adressesLocales();

} // namespace Reseau
