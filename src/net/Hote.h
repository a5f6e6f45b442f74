#pragma once
// The host of a game across machines. It plays the game as always; each
// frame it takes the actions the machines sent for their players and, once
// the frame is played, sends every machine the frame as its recording holds
// it. A machine that joins late gets the whole stream so far first, a
// bounded slice each frame, the digests of the history before the frames
// they check.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Distants.h"
#include "net/Paquets.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

class Magnetoscope;

namespace Reseau {

constexpr std::uint16_t PORT_PAR_DEFAUT = 24680;
constexpr int MAX_MACHINES = 8;               // machines connected at once
constexpr std::uint32_t PAQUETS_PAR_SECONDE = 300; // from one machine, beyond: ignored
// From one machine, on average over time (a game sends 60 a second), with a
// reserve for a burst: beyond, the machine is dropped.
constexpr std::uint32_t INONDATION = 600;
constexpr std::uint32_t INONDATION_RESERVE = 6000;
constexpr int TRAMES_PAR_EMPREINTE = 60;
constexpr std::uint32_t ACCUEIL_MAX_MS = 2000;   // a connection that has not greeted by then goes
constexpr std::uint32_t SILENCE_ATTENTE_MS = 1000; // a silent machine's player stands still
constexpr std::size_t HISTOIRE_PAR_TRAME = 8 * 1024; // bytes of the stream one machine gets a frame
constexpr std::uint32_t ARRET_HOTE_MS = 1000;    // frames this far apart: the host itself stalled
constexpr std::uint32_t REPRISE_HOTE_MS = 3000;  // after it, no machine is counted silent for so long
// A seat taken during play starts this many frames past the host's: every
// machine's guesses for the frames before it are still open to correction.
constexpr long long MARGE_SIEGE = 30;

class Hote {
public:
  // The frames it sends are those `magnetoscope` records, which must
  // outlive it.
  explicit Hote(Magnetoscope& magnetoscope);
  ~Hote();
  Hote(const Hote&) = delete;
  Hote& operator=(const Hote&) = delete;

  // Listens on UDP `port` of every address; false with a French line.
  // `donnees` is this machine's digest of its data tree.
  bool ouvrir(std::uint16_t port, std::uint64_t donnees, std::string* erreur);
  // Once a frame is open: the network served, and what the machines play
  // noted into the frame.
  void debutTrame();
  // Once it is played: the frame sent to every machine, and every
  // TRAMES_PAR_EMPREINTE frames the digest.
  void finTrame();
  // The game has `nombre` players: the machines beyond watch.
  void joueursChoisis(int nombre);
  // The machines in the game now: the player each holds (2 to 4, 0 watches),
  // the name it greeted with ("" when none) and its address.
  struct Venu {
    int joueur = 0;
    std::string nom;
    std::string adresse;
  };
  std::vector<Venu> venus() const;
  // Says goodbye to every machine and waits a little for them to hear it.
  void fermer();

  // Play where every machine runs the game itself (rollback). Told to the
  // machines as they join.
  void jouerPartout(bool oui) { partoutDemande = oui; }
  bool partout() const { return partoutDemande; }
  // Play begins with `joueurs` players: the machines that follow the game
  // now make their players' states from frame 0; the other seats are the
  // host's until a machine takes them (a SIEGE from a frame ahead).
  void commencerJeu(int joueurs);
  void finirJeu();
  // The host's next frame to make its own states for: a seat taken now
  // starts well past it.
  void trameJeu(long long trame) { trameHote = trame; }
  // Whether a machine makes player `joueur`'s states in frame `trame`; if
  // not, the host does (its own keys for that player, or nothing).
  bool placeTenue(int joueur, long long trame) const;
  // The states the machines sent since the last call, for the frames their
  // seats hold.
  struct EtatRecu {
    int joueur;
    long long trame;
    std::uint16_t etats;
  };
  std::vector<EtatRecu> prendreEtats();
  // Every machine is sent what it lacks of every player's states:
  // `connu(j)` is how far the host knows player j's, `etat` reads one.
  void relayer(const std::function<long long(int)>& connu,
               const std::function<bool(int, long long, std::uint16_t*)>& etat);
  // The full digests of confirmed frames: the host's to every machine; the
  // machines' own, taken here (with the player each holds, 1 to 3).
  void envoyerEmpreinteJeu(const EmpreinteTrame& e);
  struct EmpreinteRecue {
    int joueur;
    EmpreinteTrame empreinte;
  };
  std::vector<EmpreinteRecue> prendreEmpreintesJeu();
  // How far behind the host each machine's states come, in ms (half its
  // round trip), for the player it holds; -1 none.
  int demiAllerRetour(int joueur) const;
  // A frame of play confirmed: it goes to every machine with the stream,
  // `empreinte` its digest (checked by a machine that catches up).
  void ajouterTrameJeu(const TrameReseau& trame, std::uint64_t empreinte);

private:
  struct Machine;
  void servir();
  void surveiller(std::uint32_t maintenant);
  void recevoir(Machine& m, const std::uint8_t* octets, std::size_t taille);
  void accueillir(Machine& m, const Bonjour& bonjour);
  void refuser(Machine& m, Refus refus);
  // What the machine has not had of the stream yet, within this frame's share.
  void envoyerSuite(Machine& m);
  void quitter(Machine& m);
  // The machine's record goes, once ENet has let its peer go.
  void oublier(Machine* m);

  Magnetoscope& magnetoscope;
  ENetHost* hote = nullptr;
  std::uint64_t donneesLocales = 0;
  JoueursDistants distants;
  std::vector<std::unique_ptr<Machine>> machines;
  std::vector<TrameReseau> histoire;          // every frame played so far
  std::vector<EmpreinteTrame> empreintes;     // the digests so far, in the order of their frames
  std::uint32_t derniereTrameMs = 0;
  bool trameVue = false;
  std::uint32_t repriseMs = 0; // when the host went on after standing still
  bool apresArret = false;

  // Rollback.
  bool partoutDemande = false;
  bool enJeu = false;
  int joueursJeu = 0;
  long long trameHote = 0;
  struct Place {
    bool machine = false;     // a machine makes its states
    long long depuis = 0;     // from this frame
  };
  Place places[MAX_JOUEURS];
  std::vector<EtatRecu> etatsRecus;
  std::vector<EmpreinteRecue> empreintesRecues;
  void recevoirEtats(Machine& m, const Etats& e);
  void asseoir(Machine& m);
  void libererPlace(int joueur);
};

} // namespace Reseau
