#pragma once
// A recorded play-through: the seed of the random generator, then for every
// frame the tick counts the game saw and the answers its event polls gave.
// The file is text, one item a line:
//
//   ZALOR-ENREGISTREMENT 2
//   GRAINE <seed>
//   HORLOGE <ticks before the first frame>
//   DIFFICULTE 1                                 (the rules' knobs that differ from their
//                                                 defaults, one a line: see Regles)
//   REGLAGES <n>                                 (the settings file the run began with,
//   R <hex>                                       as n lines of its bytes in hexadecimal;
//   ...                                           "REGLAGES -": there was none)
//   T <ticks at the top of the frame> <ticks after its pacing> <n> [<p1> <p2> <p3> <p4>]
//   <n event lines>
//   ...
//   EMPREINTE <digest of the last play frame>   (when a game was played)
//   FIN <number of frames>
//
// The four numbers after a frame's count, when there, are what machines
// across the network played for players 1 to 4 (see MOT_TENU). Version 1
// files have neither those nor the settings: they replay with the settings
// file of the machine that replays them.
//
// Every number is range-checked on reading; anything else is refused.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Partie.h"

// Type of the entry that stands for polls that found the queue empty; its
// first value holds how many polls in a row did.
constexpr Uint32 EVENEMENT_VIDE = SDL_FIRSTEVENT;
// Type an event the game does not read is replayed as (no field, no pointer).
constexpr Uint32 EVENEMENT_AUTRE = SDL_USEREVENT;

constexpr int VERSION_ENREGISTREMENT = 2;
constexpr std::size_t MAX_TAILLE_REGLAGES = 64 * 1024; // bytes of settings kept
constexpr std::size_t OCTETS_LIGNE_REGLAGES = 64;      // bytes of one R line

// What a remote machine played for one player in one frame: bits 0-7 the
// eight actions held, bits 8-15 those pressed since the frame before (a tap
// may be released already), MOT_TENU set while a machine holds that player.
constexpr Uint32 MOT_TENU = 1u << 16;
// A frame of play where every machine ran the game itself: its four words
// are each player's action states as every machine played them (bits 0-11,
// see app/RetourArriere.h), each with MOT_JEU set; the frame has no events.
constexpr Uint32 MOT_JEU = 1u << 17;
constexpr Uint32 MOT_ETATS_JEU = (1u << 12) - 1;
constexpr Uint32 MOT_MAX = (1u << 18) - 1;
constexpr int JOUEURS_DISTANTS = 4;

// The settings file a run began with: unknown (an old recording), absent,
// or its bytes.
struct ReglagesEnregistres {
  bool connus = false;
  bool presents = false;
  std::string octets;
};
constexpr int MAX_EVENEMENTS_TRAME = 10000;      // lines in one frame
constexpr int MAX_VIDES_SUITE = 1000000;         // empty polls in one run
constexpr std::size_t MAX_TAILLE_ENREGISTREMENT = 64u << 20; // bytes

// One poll's answer as the recording keeps it: the SDL type and the numbers
// the line holds, in the line's order.
struct EvenementEnregistre {
  Uint32 type = EVENEMENT_VIDE;
  Sint32 valeurs[5] = {0, 0, 0, 0, 0};
};

// From and to SDL: only the fields of the line are kept; the built event has
// every other field zero. A type the recording does not know becomes
// EVENEMENT_AUTRE.
EvenementEnregistre versEnregistre(const SDL_Event& e);
SDL_Event versSDL(const EvenementEnregistre& e);

struct TrameEnregistree {
  Uint32 debut = 0;   // tick count of the frame (top of the frame)
  Uint32 fin = 0;     // tick count after its pacing (gives pasDeTemps)
  std::size_t premier = 0; // first of its entries in `evenements`
  std::size_t nombre = 0;  // its number of entries
  Uint32 distants[JOUEURS_DISTANTS] = {0, 0, 0, 0}; // see MOT_TENU
};

struct Enregistrement {
  Partie partie{0}; // the seed and the rules the run began with
  Uint32 horloge = 0; // tick count from the start to the first frame
  ReglagesEnregistres reglages;
  std::vector<TrameEnregistree> trames;
  std::vector<EvenementEnregistre> evenements; // every frame's entries, one after the other
  bool complet = false; // the closing FIN line was there
  bool aEmpreinte = false; // the digest of the last play frame, as recorded
  std::uint64_t empreinte = 0;
};

// Parses a whole file held in memory. On a damaged or foreign file: false,
// and *erreur holds one French line telling what and where.
bool lireEnregistrement(const std::string& octets, Enregistrement* sortie, std::string* erreur);

// Reads a file from disk and parses it (false with *erreur on any failure).
bool chargerEnregistrement(const std::string& chemin, Enregistrement* sortie,
                           std::string* erreur);

// Text of the file's lines, each ended with a line end.
std::string texteEntete(const Partie& partie, Uint32 horloge,
                        const ReglagesEnregistres& reglages = ReglagesEnregistres{});
// `distants` (four words, or null) are written when one is not zero.
std::string texteTrame(Uint32 debut, Uint32 fin, const EvenementEnregistre* evenements,
                       std::size_t nombre, const Uint32* distants = nullptr);
std::string texteFin(std::size_t nombreTrames);
std::string texteEmpreinte(std::uint64_t empreinte);
// The line of one poll's answer (without its line end).
std::string texteEvenement(const EvenementEnregistre& e);

// The whole file of a recording.
std::string texteEnregistrement(const Enregistrement& e);
