#pragma once
// A recorded play-through: the seed of the random generator, then for every
// frame the tick counts the game saw and the answers its event polls gave.
// The file is text, one item a line:
//
//   ZALOR-ENREGISTREMENT 1
//   GRAINE <seed>
//   HORLOGE <ticks before the first frame>
//   DIFFICULTE 1                                 (made in "Découverte"; absent: Normale)
//   T <ticks at the top of the frame> <ticks after its pacing> <n>
//   <n event lines>
//   ...
//   EMPREINTE <digest of the last play frame>   (when a game was played)
//   FIN <number of frames>
//
// Every number is range-checked on reading; anything else is refused.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// Type of the entry that stands for polls that found the queue empty; its
// first value holds how many polls in a row did.
constexpr Uint32 EVENEMENT_VIDE = SDL_FIRSTEVENT;
// Type an event the game does not read is replayed as (no field, no pointer).
constexpr Uint32 EVENEMENT_AUTRE = SDL_USEREVENT;

constexpr int VERSION_ENREGISTREMENT = 1;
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
};

struct Enregistrement {
  unsigned graine = 0;
  Uint32 horloge = 0; // tick count from the start to the first frame
  bool decouverte = false; // made with the gentler difficulty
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
std::string texteEntete(unsigned graine, Uint32 horloge, bool decouverte = false);
std::string texteTrame(Uint32 debut, Uint32 fin, const EvenementEnregistre* evenements,
                       std::size_t nombre);
std::string texteFin(std::size_t nombreTrames);
std::string texteEmpreinte(std::uint64_t empreinte);
// The line of one poll's answer (without its line end).
std::string texteEvenement(const EvenementEnregistre& e);

// The whole file of a recording.
std::string texteEnregistrement(const Enregistrement& e);
