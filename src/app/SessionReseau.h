#pragma once
// The run's part in a game across machines, between the command line and
// the frame loop: hosting, following a host, or neither (the game as
// always). A script of key presses (--pilote) is served here too.
#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "app/Options.h"

class Magnetoscope;
class JeuRetour;
struct MesuresJeuRetour;
namespace Reseau {
class Hote;
class Client;
} // namespace Reseau

namespace SessionReseau {

// Before the window: the host listens, a client joins and takes the head of
// the stream; the recording or replay of the run is opened on `magnetoscope`,
// the run's recorder, which the network then plays through (it must outlive
// the session: until terminer or abandonner). 0 when the run goes on, else
// the program's exit status (a French line said why).
int preparer(const Options& options, Magnetoscope& magnetoscope);
// The player's name a joining machine greets the host with, and a host
// tells the local network ("" none). Before preparer, heberger or rejoindre.
void nommer(const std::string& nom);

// A game across machines opened from the title, once the run's menus ended:
// `magnetoscope` is a fresh recorder the run now plays through (it must
// outlive the session). The host listens on `port`; a client joins `texte`,
// the address as --rejoindre takes it. True when it is open; otherwise a
// French line was said (Annonces) and the run goes on alone.
bool heberger(Magnetoscope& magnetoscope, std::uint16_t port);
bool rejoindre(Magnetoscope& magnetoscope, const std::string& texte);

// Whether the run plays a game across machines (hosts or follows a host),
// or replays one: its menus are then the stream's.
bool enSession();
// Where the game across machines stands, a line each: hosting on which port
// and who has joined (by name and player), or the host followed.
std::vector<std::string> etat();

// Before terminer: whether a followed game ended without this machine's
// player closing the window (the host left, the link was lost).
bool suiviFiniSansLeJoueur();

// Once SDL's input is up: a client reads its own keys and pads beside the
// game's input.
void brancher();

// The frame loop's moments: before the frame opens (a client waits for
// one), once it is open (the script's keys; the host notes what the machines
// play into the frame), once its step is done (a client's keys go to the
// host), and once it is drawn and paced (the host sends it on).
void avantTrame();
// While a client waits there for the host's frames, `dessin` draws the
// screen in front again, with the lines said meanwhile, a few times a
// second (a lost host is then said in the window, not only on standard
// output). Empty: nothing is drawn while it waits. Gives back the drawing
// it replaces (a screen run from another one puts the other's back).
std::function<void()> dessinerEnAttente(std::function<void()> dessin);
void debutTrame();
void apresMiseAJour();
void finTrame();

// The play screen runs this frame (a joining machine's PAUSE opens its own
// overlay there); whether that overlay is open. It is this machine's only:
// the game goes on underneath, as the host plays it.
void ecranDeJeu();
bool pauseLocale();

// The players of the game were chosen, `nombre` of them: a machine whose
// player is beyond watches, and is told so.
void joueursChoisis(int nombre);

// Play where every machine runs the game itself (rollback): whether the
// game across machines plays so (the host's choice, --flux says no).
bool jeuPartout();
// This machine's settings for it.
struct ReglagesJeu {
  int delai = 0;            // --delai-entree
  bool malPredire = false;  // --mal-predire
};
ReglagesJeu reglagesJeu();
Reseau::Hote* hoteJeu();
Reseau::Client* clientJeu();
// The play of a game across machines now running (null: none).
void inscrire(JeuRetour* jeu);
// Its figures, written with the run's (--mesures-reseau).
void noterMesuresJeu(const MesuresJeuRetour& mesures);
// Where the state of frame `trame` goes on a desynchronisation: beside the
// recording, or beside the settings.
std::string cheminEtatJeu(long long trame);
// A desynchronisation in play: the run ends with status 3.
void desynchronise();
// A machine that joined, its play over: `ms` waited for the host, the
// window kept alive; false once the host is gone or the window closed.
bool attendreHote(std::uint32_t ms);
// A machine that joined, in play: its own player's action states now (its
// PAUSE opens its own overlay). False when its player left the game
// through that overlay.
bool etatsLocauxJeu(std::uint8_t* etats);

// The end of the run: goodbyes said, figures written; the exit status.
int terminer();
// The program stops before its first frame: the recorder gives up (a
// recording removes its file), then the network says goodbye.
void abandonner();

} // namespace SessionReseau
