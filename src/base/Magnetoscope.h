#pragma once
// Recording and replaying a play-through. The game reads the outside world
// in two places only: the clock (Temps) and the event polls (lireEvenement).
// While recording, the clock holds one value for a whole frame and every
// answer of the polls is written down; a replay gives the same values back,
// so the run is the same, frame for frame.
//
// One recorder for one recording, replay or followed game. The program owns
// the run's recorder and hands it to the input (whose polls go through it),
// to the frame loop and to the network; once started it drives the frame
// clock of Temps. An idle recorder changes nothing: the polls are SDL's and
// the clock is the clock.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Empreinte.h"
#include "base/Enregistrement.h"
#include "base/FichierEnregistrement.h"

class Magnetoscope {
public:
  enum Mode { AUCUN = 0, ENREGISTRER, REJOUER };

  Magnetoscope() = default;
  // A recorder gone without terminer (the program stopped short): its file
  // keeps every whole frame, the clock and the settings go back to the run.
  ~Magnetoscope();
  Magnetoscope(const Magnetoscope&) = delete;
  Magnetoscope& operator=(const Magnetoscope&) = delete;

  // Records the run into `chemin`, created now: false and a French line in
  // *erreur when it cannot be.
  bool enregistrer(const std::string& chemin, std::string* erreur);
  // Replays the recording in `chemin`: false and a French line in *erreur when
  // it cannot be read or is refused. With `rapide`, frames follow one another
  // without waiting.
  bool rejouer(const std::string& chemin, bool rapide, std::string* erreur);
  // Replays a recording already in memory.
  void rejouer(Enregistrement enregistrement, bool rapide);

  Mode mode() const { return modeCourant; }
  bool rapide() const { return modeCourant == REJOUER && lecture.sansAttente; }

  // A fast replay draws at most one picture every 16 ms of the real clock and
  // plays the frames between without drawing them; `toutes` draws them all.
  void dessinerToutesLesImages(bool toutes) { toutesLesImages = toutes; }
  // Whether the frame now played is drawn: always, but in a fast replay.
  bool imageVoulue();

  // Once, at start-up: the seed and rules of the run (`proposee` unless
  // replaying, then the recorded ones), and the clock turns to one value per
  // frame, given by this recorder.
  Partie demarrer(const Partie& proposee);

  // Every event poll of the game goes through here. Outside a recording or a
  // replay it is SDL_PollEvent.
  bool lireEvenement(SDL_Event* evenement);

  // The frame clock, for Temps: the tick count of the new frame, given the
  // clock's own value now; how long the frame should last (the real pacing);
  // the tick count after the pacing.
  Uint32 ouvrirTrame(Uint32 source);
  Uint32 dureeVoulue() const;
  Uint32 fermerTrame(Uint32 source);

  // Recording and replay: the state at the end of the last play frame (a
  // recording writes its digest down, a replay prints it and compares).
  void noterEmpreinte(const Empreinte& empreinte);

  // (Tests) A recording's first `trames` frames follow one another without
  // waiting, each DUREE_TRAME ms long on the frame clock: a host far into
  // its game in a few seconds.
  void sansAttente(long long trames) { tramesSansAttente = trames; }

  // Recording with no file: a host keeps the frames only to send them.
  void enregistrerSansFichier();
  // A replay (or a game followed across the network) written, as it plays,
  // into a recording of its own at `chemin`. After rejouer, before demarrer.
  bool copierVers(const std::string& chemin, std::string* erreur);

  // What machines across the network played this frame, for players 1 to 4
  // (see MOT_TENU): a recording notes them for the frame now open, a replay
  // gives back the recorded ones; zero otherwise.
  void noterDistants(const Uint32 mots[JOUEURS_DISTANTS]);
  const Uint32* distantsTrame() const;

  // A host's side. The head of its recording (seed and rules, clock, the
  // settings file it began with), and the frame now open as the recording will
  // hold it (false when none is).
  Enregistrement entete() const;
  bool trameEnCours(TrameEnregistree* trame, std::vector<EvenementEnregistre>* evenements) const;

  // A game followed across the network: a replay whose frames arrive while it
  // plays. `debut` gives its head; ajouterTrame appends each frame;
  // fermerFlux says no more will come (the replay then ends after the last).
  void rejouerFlux(Enregistrement debut);
  void ajouterTrame(const TrameEnregistree& trame, const std::vector<EvenementEnregistre>& evenements);
  void fermerFlux() { lecture.fluxFerme = true; }
  // Frames received and not played yet; the index of the frame played last
  // (-1 before the first).
  std::size_t tramesEnAttente() const;
  long long trameJouee() const { return lecture.indiceTrame; }
  // A replay: whether the real window was closed (else it ended by itself).
  bool fenetreFermee() const { return lecture.interrompu; }
  // The pace of a followed game: catching up (no wait, a picture now and then)
  // or each frame lasting `pourcent` of its recorded length.
  void reglerFlux(bool rattrapage, int pourcent);
  // The real events a replay empties from the queue are shown to `fonction`.
  void observerEvenementsReels(void (*fonction)(const SDL_Event&, void*), void* contexte);
  // The digest of the last play frame, when one was noted.
  bool empreinteCourante(std::uint64_t* valeur) const;

  // Play where every machine runs the game itself (app/JeuRetour.h): while
  // it lasts, the loop's frames are not the recording's. A recording writes
  // none of them (the polls are SDL's, the clock the real one) and takes the
  // frames of play as they are confirmed (ajouterTrameJeu); a replay does
  // not move along its tape (the polls find nothing but the real window's
  // close, the real queue still goes to the observer, the clock moves by
  // DUREE_TRAME a frame).
  void suspendre(bool oui);
  bool suspendu() const { return suspension; }
  // A recording: a frame of play (no event, its four words with MOT_JEU),
  // written as the recording's next frame.
  void ajouterTrameJeu(Uint32 debut, const Uint32 mots[JOUEURS_DISTANTS]);
  // A recording: its frames so far, the index of the next one.
  std::size_t tramesEnregistrees() const { return tramesEcrites; }
  // A suspended replay: the tape's next frame, when it has come and is a
  // frame of play, passed over (and copied): its words in `mots`.
  bool passerTrameJeu(Uint32 mots[JOUEURS_DISTANTS]);
  // A replay: the words of the tape's frame `indice`, when it has come.
  bool motsTrame(long long indice, Uint32 mots[JOUEURS_DISTANTS]) const;

  // The program stops before its first frame: a recording removes its file.
  void abandonner();

  // End of the run. A recording writes its last frame and its FIN line; a
  // replay prints the digest of the last play frame. Then back to no mode.
  void terminer();

private:
  static constexpr Uint32 DUREE_TRAME = 16;

  // Recording (MagnetoscopeEnregistrement.cpp).
  void commencerEnregistrement();
  void demarrerEnregistrement(const Partie& proposee);
  bool lireEnregistre(SDL_Event* evenement);
  void ouvrirTrameEnregistree(Uint32 source);
  void fermerTrameEnregistree(Uint32 source);
  void ecrireTrame();
  void fermerFichier();
  void noter(const EvenementEnregistre& e);
  bool sansAttenteEnCours() const {
    return modeCourant == ENREGISTRER && static_cast<long long>(tramesEcrites) < tramesSansAttente;
  }
  void noterVide();

  // Replay (MagnetoscopeRejeu.cpp).
  Partie demarrerRejeu();
  bool lireRejeu(SDL_Event* evenement);
  bool fermeture(SDL_Event* evenement);
  void ouvrirTrameRejouee();
  void fermerTrameRejouee();
  Uint32 dureeRejouee() const;
  const TrameEnregistree* trameRejouee() const;
  void copierTrames(long long jusqua);
  void finirRejeu();

  // The recording's file (or the copy's), made now: false and a French line
  // when it cannot be.
  bool ouvrirFichier(const std::string& chemin, std::string* erreur);
  // The clock and the settings this recorder took go back to the run.
  void rendre();

  Mode modeCourant = AUCUN;
  bool suspension = false;
  Uint32 finJeuEnregistre = 0; // the end of the last frame of play written
  Uint32 horlogeTrame = 0;      // the frame clock's value, as Temps shows it
  bool reglagesTenus = false;   // the run's settings are held (ReglagesCourants)
  bool toutesLesImages = false; // a fast replay draws every frame all the same
  // The digest of the last play frame.
  bool empreinteNotee = false;
  Empreinte derniereEmpreinte;
  // The recording's file, or the copy of a replay.
  FichierEnregistrement fichier;
  std::size_t tramesEcrites = 0;
  long long tramesSansAttente = 0;
  Uint32 avance = 0; // the frame clock ahead of the real one, after frames without waits
  // The real events a replay empties from the queue go there.
  void (*observateur)(const SDL_Event&, void*) = nullptr;
  void* contexteObservateur = nullptr;

  // A recording: the head it began with and the frame now open.
  struct Prise {
    Partie partie{0};            // the seed and rules the recording began with
    Uint32 horloge = 0;          // the clock before its first frame
    ReglagesEnregistres reglages; // the settings file it began with
    bool trameOuverte = false;
    TrameEnregistree trame;
    std::vector<EvenementEnregistre> evenements;
  };
  Prise prise;

  // A replay: the tape, and where the game stands in it.
  struct Lecture {
    Enregistrement bande;
    bool sansAttente = false;
    long long indiceTrame = -1;   // -1 before the first frame
    std::size_t position = 0;     // next entry of the frame
    int videsRestants = 0;        // empty answers left of the current VIDE entry
    int attentesSansEvenement = 0;
    bool bandeFinie = false;
    bool interrompu = false;      // the real window was closed
    bool fermeeSuspendue = false; // … while the tape stood still
    bool fermetureEnvoyee = false;
    Uint32 horlogeApresBande = 0;
    // A game followed across the network: the frames arrive while it plays.
    bool flux = false;
    bool fluxFerme = false;
    int pourcentFlux = 100;       // of each frame's recorded length
    long long derniereCopiee = -1; // the frames copied so far, into `fichier`
    // The pictures of a fast replay: one every DUREE_TRAME ms of the real clock.
    bool imageDessinee = false;
    Uint32 derniereImage = 0;
  };
  Lecture lecture;
};
