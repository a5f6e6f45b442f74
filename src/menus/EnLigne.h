#pragma once
// What the EN LIGNE screen asks of the program: the player's name, the state
// of the game across machines this run plays (if any), the games found on
// the local network, and a game to host or join once the title is left. The
// program serves it (app/); the screen only reads and asks.
#include <cstdint>
#include <string>
#include <vector>

// A game found on the local network, as the screen lists it.
struct PartieVue {
  std::string adresse; // what joining it types ("192.168.1.20:24680")
  std::string nom;     // the host's player name ("" when none)
  int joueurs = 1;
  int places = 4;
  bool compatible = true; // the same protocol as ours
};

// What the player asked for; the program opens it once the title is left.
struct DemandeEnLigne {
  enum Genre { AUCUNE, HEBERGER, REJOINDRE };
  Genre genre = AUCUNE;
  std::string adresse; // REJOINDRE: as typed (the command line's --rejoindre)
};

class EnLigne {
public:
  virtual ~EnLigne() = default;

  // The player's name, kept beside the settings ("" until given), and the
  // new one kept (false, and the name unchanged, when it may not be one).
  virtual std::string nomJoueur() const = 0;
  virtual bool garderNom(const std::string& nom) = 0;

  // Whether this run already plays a game across machines (hosts, follows a
  // host, or replays): the screen then only shows where it stands, the same
  // on every machine of the game.
  virtual bool enSession() const = 0;
  // Lines that say where it stands (the port, this machine's addresses, who
  // joined by name and player...).
  virtual std::vector<std::string> etatSession() const = 0;
  // Before hosting: the port it would listen on and this machine's addresses.
  virtual std::uint16_t portHote() const = 0;
  virtual std::vector<std::string> adressesMachine() const = 0;

  // The games of the local network: a new question, then the answers so far.
  virtual void chercher() = 0;
  virtual std::vector<PartieVue> parties() = 0;

  // The title is left, and the program hosts or joins.
  virtual void demander(const DemandeEnLigne& demande) = 0;
};
