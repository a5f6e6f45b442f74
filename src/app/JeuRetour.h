#pragma once
// One game's play when every machine runs the game itself (rollback), from
// the play screen's first frame to the frame it ends in, the same frame on
// every machine.
//
// The host makes the states of its own player and of every seat no machine
// holds (its keys for that player, or nothing), decides the seats, relays
// every player's states to every machine and writes each confirmed frame
// into its recording, which is the stream the machines get too. A machine
// that joined plays its own player's keys at once, guesses the others,
// sends its states and takes the host's word for every frame, its own too.
// A replay (or a machine catching up) plays the recording's frames of play
// one by one, every state known.
//
// Every 60 confirmed frames the machines compare the full digest of that
// frame; on a difference each writes that frame's state as text beside its
// recording, says "Désynchronisation à la trame T", and the run ends with
// status 3.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/RetourArriere.h"
#include "base/Empreinte.h"
#include "world/Monde.h"

class Magnetoscope;
namespace Reseau {
class Hote;
class Client;
} // namespace Reseau

// How a game of play across machines may end, the same frame everywhere.
enum class FinJeu {
  AUCUNE,
  QUITTER,    // the host chose QUITTER (the picture fades out)
  FIN_JOUEE,  // every player went down, the end sequence was played
  VICTOIRE,   // the guardian fell, its moment was played
  FERMETURE,  // the host's window closed
  PARTI,      // this machine left (its window closed, or it left through its pause)
  DESYNCHRONISATION,
  BANDE_FINIE, // a replay's recording ends within play
};

// What the figures of a run hold of its play.
struct MesuresJeuRetour {
  std::vector<std::uint32_t> latencesLocales; // own change of states to the frame that plays it, ms
  std::vector<std::uint32_t> latencesAutres;  // another's change to the frame that shows it, ms
  std::vector<std::uint32_t> travailUs;       // the play's work in each frame of the loop, µs
  CompteursRetour compteurs;
  long long trames = 0;
  long long pasRetenus = 0; // frames held back to keep with the others
  long long pasDoubles = 0; // frames played twice in one to catch up
};

class JeuRetour {
public:
  enum class Role { HOTE, CLIENT, BANDE };

  // `depart`: the world as play begins (alike everywhere), on the frame
  // clock `ticksDepart`; `indiceDepart`: the index in the recording of the
  // frame the play screen opened in. The recorder stands still (but a
  // replay) until the end.
  JeuRetour(const Monde& depart, float ticksDepart, Role role, Magnetoscope& magnetoscope,
            long long indiceDepart);
  ~JeuRetour();
  JeuRetour(const JeuRetour&) = delete;
  JeuRetour& operator=(const JeuRetour&) = delete;

  Role role() const { return roleJeu; }
  // A machine catching up that has played the recording's frames of play
  // so far: from now on it plays with the others.
  void passerEnDirect();

  // One frame of the loop across machines, while the game goes on (once it
  // ended, servir). `locaux[j]`: the states this machine makes for player j
  // now (the host: every seat; a machine that joined: its own player's).
  void jouer(const RetourArriere::Etats locaux[4]);
  // One frame of a replay: the recording's frame now open (a frame of
  // play: its words). False when it is not one (the recording ended).
  bool jouerBande(const std::uint32_t mots[4]);
  // The network only (the picture fades out after QUITTER).
  void servir();
  // This machine leaves the game here (a machine that joined): its
  // recording ends with what is sure.
  void partir();

  const Monde& present() const { return moteur->monde(); }
  FinJeu fin() const { return finJeu; }
  // The world after the frame the game ended in.
  const Monde& mondeFinal() const { return *finale; }
  // The world after the last frame known for sure (null before the first).
  const Monde* mondeSur() const;
  std::vector<RetourArriere::SonsJoues> prendreSons() { return moteur->prendreSons(); }
  // The index in the recording of the frame played now (the scripts of
  // the tests count frames so).
  long long indiceBande() const { return indiceDepart + 1 + moteur->trame(); }
  long long trame() const { return moteur->trame(); }
  // Waiting for the others longer than a moment (said in the window).
  bool attendLongtemps() const { return attenteLongue; }
  const MesuresJeuRetour& mesures() const;
  // The end on a machine that joined: the recording's frames of play up
  // to the last one passed over, so the stream goes on after them.
  void terminer();

private:
  void recevoirReseau();
  void entrerLocaux(const RetourArriere::Etats locaux[4]);
  int pasDuTour();
  void avancerUnPas();
  void traiterSures();
  void envoyer();
  void comparerEmpreintes();
  void desynchronisation(long long trame);
  void passerBande();

  Role roleJeu;
  Magnetoscope& magnetoscope;
  long long indiceDepart;
  std::unique_ptr<RetourArriere> moteur;
  Reseau::Hote* hote = nullptr;
  Reseau::Client* client = nullptr;
  FinJeu finJeu = FinJeu::AUCUNE;
  std::unique_ptr<Monde> finale;
  long long traitee = -1;   // frames dealt with as sure (written, checked for the end)
  long long passee = -1;    // a machine that joined: the recording's frames of play passed over
  long long nourrie = -1;   // … and those whose states were given to the engine
  std::map<long long, Empreinte> empreintesSures; // sure frames not passed over yet
  std::map<long long, std::uint64_t> nosEmpreintes, leursEmpreintes;
  std::map<long long, std::uint64_t> empreintesMachines[4];
  int tour = 0;
  std::uint32_t debutAttente = 0;
  bool enAttente = false;
  bool attenteLongue = false;
  // Figures.
  mutable MesuresJeuRetour releve;
  RetourArriere::Etats dernierLocal = 0;
  long long trameChangement = -1; // the frame our last change went to
  std::uint32_t changementMs = 0;
  long long derniereTrameAutre[4] = {-1, -1, -1, -1};
  RetourArriere::Etats dernierAutre[4] = {};
};
