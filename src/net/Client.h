#pragma once
// A machine that follows a game hosted elsewhere. It plays the host's
// stream as a replay and draws it; its own keys and pads only make its
// player's actions, sent to the host every frame. A few frames wait in a
// buffer against the network's jitter; a machine behind catches up by
// playing frames without drawing them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/Paquets.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

class Magnetoscope;

namespace Reseau {

// What a client measured, for the figures of a run.
struct MesuresClient {
  std::uint64_t octetsRecus = 0, octetsEnvoyes = 0;
  std::uint32_t dureeMs = 0;            // from the welcome to the end
  std::vector<std::uint32_t> latences;  // a change of its actions to the frame that shows it, ms
  std::uint32_t allerRetourMs = 0;      // ENet's round trip, on average over the run
  std::uint64_t octetsAvantJeu = 0;     // received before the first catching up ended
  std::uint64_t octetsEnvoyesAvantJeu = 0;
  std::uint32_t debutJeuMs = 0;         // when it ended
  std::uint32_t tramesRattrapees = 0, dureeRattrapageMs = 0;
};

class Client {
public:
  // The stream it receives is played by `magnetoscope` (a replay that grows
  // as frames arrive), which must outlive it.
  explicit Client(Magnetoscope& magnetoscope);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // The player's name the greeting carries ("" none; one that may not
  // travel is left out). Before rejoindre.
  void nommer(const std::string& nomJoueur) { nomDuJoueur = nomJoueur; }
  // Connects to `nom`:`port` and shakes hands, within a few seconds: the
  // head of the stream and the player given. False with a French line.
  // `identite` is this machine's number (the same from the same settings).
  bool rejoindre(const std::string& nom, std::uint16_t port, std::uint64_t donnees,
                 std::uint64_t identite, Bienvenue* accueil, std::string* erreur);
  // Before a frame: the network served, the frames received handed to the
  // replay, the pace set; waits while no frame is there. `pomper` empties
  // the real queue while it waits: false when the window was closed.
  void avantTrame(bool (*pomper)(void*), void* contexte);
  // After the frame: this machine's actions sent, the digest compared.
  void apresTrame(std::uint8_t etats);
  // The game has `nombre` players: beyond them, this machine watches.
  void joueursChoisis(int nombre);
  // Goodbye to the host.
  void fermer();
  // This machine leaves the game now: goodbye said, the stream ends here.
  void quitter();
  // 0 (the host ended the game, or this machine left), 3 after a
  // desynchronisation, 4 when the host was lost.
  int statut() const { return codeSortie; }
  // No more frames will come (the host left, the link is lost, this machine left).
  bool termine() const { return fini; }
  MesuresClient mesures() const;

  // Play where every machine runs the game itself (rollback), as the host
  // said when it welcomed this machine.
  bool partout() const { return retour; }
  // The network served without waiting, in play.
  void servirJeu() { servir(0); }
  struct EtatRecu {
    int joueur;
    long long trame;
    std::uint16_t etats;
  };
  // Every player's states the host relayed since the last call.
  std::vector<EtatRecu> prendreEtats();
  // The seat the host gave in play (player index, first frame), once.
  bool prendreSiege(Siege* siege);
  std::vector<EmpreinteTrame> prendreEmpreintesJeu();
  // This machine's states and how far it knows everyone's, to the host.
  void envoyerEtats(const Etats& etats);
  void envoyerEmpreinteJeu(const EmpreinteTrame& e);
  // The stream the host had when it welcomed this machine has all come.
  bool histoireRecue() const { return tramesRecues >= tramesAccueil; }
  // ENet's round trip to the host now (ms), 0 before it knows.
  std::uint32_t allerRetour() const;
  // The frames of play confirmed: the stream's digest of a frame passed
  // over is not waited for (the digests of play are compared instead).
  void oublierEmpreinte(std::uint32_t trame);
  // A desynchronisation found in play: the run ends with status 3.
  void desynchronise();

private:
  void servir(std::uint32_t attenteMs);
  void traiter(const std::uint8_t* octets, std::size_t taille);
  // No more frames: the host said goodbye, or it is lost (status 4).
  void hoteParti(bool auRevoir);
  void comparer(std::uint32_t trame, std::uint64_t attendue, std::uint64_t locale);

  Magnetoscope& magnetoscope;
  ENetHost* hote = nullptr;
  ENetPeer* pair = nullptr;
  int joueur = 0;
  bool fini = false;          // no more frames will come
  int codeSortie = 0;
  std::uint32_t tramesRecues = 0;
  std::vector<TrameReseau> enAttente; // received, not yet given to the replay
  std::map<std::uint32_t, std::uint64_t> attendues; // the host's digests not checked yet
  std::map<std::uint32_t, std::uint64_t> locales;   // ours, for digests still to come
  std::uint32_t compteTrames = 0;
  std::uint8_t histoire[HISTOIRE_ACTIONS] = {};
  int cible = 2;               // frames kept waiting against the jitter
  int calme = 1000;            // frames since the buffer last ran dry
  bool rattrapage = false;
  bool rattrape = false;       // the first catching up is over
  std::uint64_t sommeAllerRetour = 0;
  std::uint32_t mesuresAllerRetour = 0;
  std::uint32_t debutRattrapage = 0;
  // The latency: when our actions last changed, until a frame shows them.
  std::uint8_t etatsEnvoyes = 0;
  std::uint32_t changementMs = 0;
  bool changementEnVol = false;
  std::uint32_t debutMs = 0;
  std::uint32_t dernierRecuMs = 0; // the host's last packet
  bool perdu = false;              // the host silent: the player was told
  std::uint32_t dernierEnvoiMs = 0;
  MesuresClient releve;
  std::string nomDuJoueur;
  bool retour = false;
  std::uint32_t tramesAccueil = 0; // the host's frames when it welcomed us
  std::vector<EtatRecu> etatsRecus;
  bool siegeRecu = false;
  Siege siege;
  std::vector<EmpreinteTrame> empreintesJeu;
};

} // namespace Reseau
