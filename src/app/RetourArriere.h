#pragma once
// One machine's play when every machine runs the game itself: its own
// player's actions are played in the frame they happen (or D frames later),
// the other players' are guessed as held as last known, and when a real
// action state comes for an earlier frame and differs from the guess, the
// world goes back to its copy of that frame and plays forward again to the
// present, without drawing, in the same call. Nothing here touches the
// network: the caller hands in what came and sends what the engine knows.
//
// Frames are numbered alike on every machine: frame T's clock is
// ticksDepart + 16 T ms with a step of 0.016 s, a pure function of T.
//
// An action state is bit a for action a (ActionJeu::HAUT 0 … PAUSE 7),
// and, from the host's own player only, what its screen decided in that
// frame: REPRENDRE chosen, QUITTER chosen, the window closed, a page open
// over the pause. PAUSE and the choices are presses, not states: a guess
// never repeats them.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SonsTrame.h"
#include "world/EntreesJeu.h"
#include "world/Monde.h"

namespace EtatsJeu {
constexpr std::uint16_t REPRENDRE = 1u << 8; // "REPRENDRE" chosen on the pause menu
constexpr std::uint16_t QUITTER = 1u << 9;   // "QUITTER" chosen: the game ends after this frame
constexpr std::uint16_t FERMETURE = 1u << 10; // the host's window closed in this frame
constexpr std::uint16_t PAGE = 1u << 11;      // a page over the pause: the frame only counts time
constexpr std::uint16_t TOUS = (1u << 12) - 1;
// Presses: never guessed as held.
constexpr std::uint16_t APPUIS = (1u << ActionJeu::PAUSE) | REPRENDRE | QUITTER | FERMETURE;
} // namespace EtatsJeu

struct ReglagesRetour {
  int joueurs = 2;           // players in play (1 to 4); the others hold nothing
  int local = 0;             // this machine's player (0 to joueurs - 1), -1: none
  // Its states count only once they come back from the host, which decides
  // (a machine that joined a host): till then they are its own guess, sure
  // but for the host's word. Otherwise they are final at once.
  bool echo = false;
  long long localDepuis = 0; // the local player's first frame; before, its states come in
  int delai = 0;             // input delay: the local actions go to frame T + delai (0 to 4)
  int fenetre = 20;          // frames the world may run ahead of the confirmed frame (1 to 60)
  float ticksDepart = 1000;  // frame 0's tick count (ms)
  // The self-check: every guess is wrong on purpose (the last known state
  // inverted), so every frame is played again once its real state comes.
  bool malPredire = false;
};

// What the rollbacks cost, for the figures.
struct CompteursRetour {
  long long tramesJouees = 0;   // frames played forward the first time
  long long tramesRejouees = 0; // frames played again after a rollback
  long long retours = 0;        // rollbacks
  long long plusLongRetour = 0; // the most frames one rollback played again
  // Rollbacks by length (frames played again; the last one counts the
  // longer ones too).
  long long parLongueur[61] = {};
  long long attentes = 0;       // calls to avancer that waited at the window's edge
  std::uint32_t msRejeu = 0;    // time spent playing frames again (Temps::ticks, ms)
};

// The full digest of a confirmed frame, for the machines to compare.
struct EmpreinteTrame {
  long long trame = -1;
  std::uint64_t valeur = 0;
};

class RetourArriere {
public:
  using Etats = std::uint16_t;
  static constexpr float PAS_MS = 16;
  static constexpr int MAX_JOUEURS = 4;
  static constexpr int MAX_DELAI = 4;
  static constexpr int MAX_FENETRE = 60;
  // A digest of the confirmed world every this many confirmed frames.
  static constexpr int PERIODE_EMPREINTE = 60;

  // `depart`: the world as the game begins, alike on every machine (same
  // Partie, same seed). The settings out of range are brought within.
  RetourArriere(const Monde& depart, const ReglagesRetour& reglages);

  // The local player's action states now; they belong to frame
  // trame() + delai. Called once a frame before avancer. A frame's states,
  // once known, are final (other machines may have them already): a second
  // call in the same frame changes nothing.
  void entreeLocale(Etats etats);
  // From frame `depuis` on, this machine makes `joueur`'s states (a seat
  // taken during the game); before it, they come in like another's.
  void prendrePlace(int joueur, long long depuis);
  // The local player's states for a frame, as this machine made them (what
  // it sends), and the last frame it made.
  bool etatLocal(long long trame, Etats& etats) const;
  long long derniereLocale() const { return prochaineLocale - 1; }
  // A player's real action states for frame `trame`, from that player's
  // machine (repeats and stale ones change nothing; one too far ahead of
  // this machine is dropped and must come again). False when not taken.
  bool recevoir(int joueur, long long trame, Etats etats);

  // One frame of the caller's loop: any rollback the real states ask for,
  // then the next frame, unless it would run more than `fenetre` frames
  // past the confirmed frame: then it waits (enAttente) and plays nothing.
  // True when a frame was played.
  bool avancer();
  // Only the rollback (the caller waits but takes in what came).
  void corriger();

  // The world at the present (after trame() - 1).
  const Monde& monde() const { return present; }
  // The next frame to play; frames 0 .. trame() - 1 are played.
  long long trame() const { return prochaine; }
  bool enAttente() const { return attente; }
  // The highest frame for which every player's real states are known.
  long long trameConfirmee() const;
  // The highest frame through which `joueur`'s real states are all known.
  // (-1 for a player out of range.)
  long long trameConfirmee(int joueur) const {
    return joueur >= 0 && joueur < MAX_JOUEURS ? confirme[joueur] : -1;
  }
  // A player's real states for a frame, when known (what the caller sends
  // of the local player, and relays).
  bool etat(int joueur, long long trame, Etats& etats) const;
  // What frame `trame` was (or will be) played with, as far as known now:
  // its clock and the players' actions (whether a PAUSE may open the pause
  // is read from the world as the frame is played).
  EntreesJeu entrees(long long trame) const;
  // The frame clock: a pure function of the frame number.
  static float ticksTrame(long long trame, float depart) {
    return depart + PAS_MS * static_cast<float>(trame);
  }

  // The highest frame whose world is sure: every state known, played with
  // them (no correction pending), -1 none.
  long long trameSure() const;
  // The world after frame `trame`, while it is kept (the present, or a copy
  // of the last `fenetre` frames); null otherwise.
  const Monde* mondeApres(long long trame) const;
  // What frame `trame` gave when last played (while kept).
  ResultatTrame resultat(long long trame) const;
  // The sounds of the frames played since the last call, first or again,
  // in the order played.
  struct SonsJoues {
    long long trame;
    SonsTrame sons;
  };
  std::vector<SonsJoues> prendreSons();
  // The last frame a player's real states came for (-1 none).
  long long derniereRecue(int joueur) const {
    return joueur >= 0 && joueur < MAX_JOUEURS ? recues[joueur] : -1;
  }

  // The digests of the confirmed frames PERIODE - 1, 2 PERIODE - 1, … come
  // here once their world is known for sure; taken, they are not given again.
  std::vector<EmpreinteTrame> prendreEmpreintes();
  // The confirmed world of one of the last few digested frames as text,
  // one field a line (EtatTexte); empty when it is no longer kept.
  std::string etatTexte(long long trame) const;

  const CompteursRetour& compteurs() const { return comptes; }
  const ReglagesRetour& reglages() const { return regl; }

private:
  // The states of one player, frame by frame, on a ring.
  struct Case {
    long long trame = -1; // the frame this slot holds, -1: none
    bool connu = false;   // the real state came
    Etats etats = 0;
    bool local = false;   // this machine made it (echo: its guess till it comes back)
    Etats etatsLocaux = 0;
    bool joue = false;    // the frame was played with `utilise`
    Etats utilise = 0;
  };
  // The world before a frame, on a ring of `fenetre` slots.
  struct Copie {
    long long trame = -1;
    Monde monde;
  };
  struct Confirme {
    long long trame = -1;
    Monde monde;
  };

  Case& caseDe(int joueur, long long trame) { return cases[joueur][indice(trame)]; }
  const Case& caseDe(int joueur, long long trame) const { return cases[joueur][indice(trame)]; }
  std::size_t indice(long long trame) const {
    return static_cast<std::size_t>(trame % static_cast<long long>(ANNEAU));
  }
  Etats deviner(int joueur, long long trame) const;
  void noterConnu(int joueur, long long trame, Etats etats);
  void noterLocal(long long trame, Etats etats);
  void jouer(long long trame);
  void empreintesConfirmees();

  // Frames of states kept per player: the window, the delay, and as far
  // again ahead for states that come early from a machine ahead of this one.
  static constexpr std::size_t ANNEAU = 4 * MAX_FENETRE + 4 * MAX_DELAI + 8;

  ReglagesRetour regl;
  Monde present;
  long long prochaine = 0;
  long long prochaineLocale = 0; // the local player's next frame to make
  bool attente = false;
  long long rejouerDepuis = -1; // the earliest frame a real state proved wrong, -1: none
  long long confirme[MAX_JOUEURS] = {-1, -1, -1, -1};
  long long recues[MAX_JOUEURS] = {-1, -1, -1, -1};
  struct Resultat {
    long long trame = -1;
    ResultatTrame r;
  };
  std::vector<Resultat> resultats; // on the ring of the states
  std::vector<SonsJoues> sonsJoues;
  std::vector<Case> cases[MAX_JOUEURS];
  std::vector<Copie> copies;
  long long prochaineEmpreinte = PERIODE_EMPREINTE - 1;
  std::vector<EmpreinteTrame> empreintes;
  std::vector<Confirme> confirmes; // the last few digested worlds
  CompteursRetour comptes;
};
