#pragma once
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>


class Affichage;
class Son;
class Bouton;
class Systeme;
class Personnage;
class Niveau;
class Projectiles;
class Particules;
class Effets;
class Monde;
struct EntreesJeu;
class Magnetoscope;

// Actions of a player; slot = player * ACTIONS_PAR_JOUEUR + action.
enum Action { HAUT = 0, GAUCHE, DROITE, BAS, ATTAQUE, DEFENSE, SECONDAIRE, PAUSE };

constexpr int NB_LIAISONS = 48;
constexpr int ACTIONS_PAR_JOUEUR = 12;
constexpr int NB_ACTIONS = 8;
constexpr int NB_PADS = 48;

// The five pad fields of a binding slot; -1 = not set.
struct LiaisonPad {
  int sensAxe = -1;   // -25000 or 25000
  int bouton = -1;
  int chapeau = -1;   // 1 up, 2 right, 4 down, 8 left
  int numeroAxe = -1; // 0 or 1
  int idPad = -1;     // joystick instance id
};

// What a binding prompt took; -1 where nothing. A key alone, or a pad's
// button, hat or axis with the id of its pad (idPad).
struct EntreeCapturee {
  int bouton = -1;
  int chapeau = -1;   // the hat's value
  int sensAxe = -1;   // -25000 or 25000
  int numeroAxe = -1; // 0 or 1
  int idPad = -1;
  int touche = -1;    // scancode
};

// How a frame of a binding prompt ended.
enum class ResultatCapture {
  ATTENTE,  // no input yet: the prompt stays open
  PRISE,    // an input was taken
  ANNULEE,  // a pad's Start was held a second: nothing is bound
  FERMETURE // the window closed
};

// How the menus of a screen read the keyboard.
enum class ClavierMenu {
  // Player 1's keys and any pad, and beside them the menu keys whatever
  // the bindings: the arrows to move, Enter and keypad Enter to choose,
  // Escape to go back (as PAUSE).
  AVEC_TOUCHES_MENU,
  // Each player's own keys (and any pad for player 1) alone: the class
  // screen, where the arrows and the keypad are player 2's.
  TOUCHES_DES_JOUEURS
};

// Keyboard, mouse and pads turned into per-player action flags.
class Evenements {
public:
  Evenements();
  ~Evenements();
  Evenements(const Evenements&) = delete;
  Evenements& operator=(const Evenements&) = delete;

  // Start of a drain of the queue, before its events go to traiterEvenement:
  // a click of an earlier frame and the quick presses of the last drain are
  // spent. gererMenu and gererEntreesJeu begin with it.
  void debutLecture();
  // Applies `evenement` (already polled) to the state; false on window close.
  // A press counts until the next drain even when its release comes in the
  // same drain.
  bool traiterEvenement(bool sensibleAxes);
  SDL_Event& getEvenement() { return evenement; }

  // One menu frame of input; false when the window asked to close.
  // The menu answers `joueur`'s actions (0 to 3: player 1 to 4).
  bool gererMenu(Affichage* affichage, Son* son, std::vector<Bouton>* boutons, bool sansSequence,
                 int joueur = 0);
  // Its two halves: the drain of the frame's events (false when the window
  // asked to close), then one move or choice in `boutons`. A screen that
  // takes two actions a frame drains once and moves twice, so that what
  // came and went within the frame is not lost.
  bool lireMenu(Son* son, bool sansSequence);
  void naviguerMenu(Affichage* affichage, Son* son, std::vector<Bouton>* boutons, int joueur = 0);
  // A screen opens: what is held now (a key, a pad's button or stick) counts
  // for its menus only once let go and pressed again, and the presses and
  // the click of the last drain were the screen before's. `clavier` says
  // how its menus read the keyboard. `joueursGardes` (bit j: player j + 1)
  // are the players in play under a menu opened over the game (the pause):
  // a menu key bound to one of them stays that player's there, as one bound
  // to player 1 always stays that binding's.
  void ouvrirEcran(ClavierMenu clavier = ClavierMenu::AVEC_TOUCHES_MENU,
                   unsigned joueursGardes = 0);
  // The side the last gererMenu (or naviguerMenu) took: -1 for GAUCHE, 1 for DROITE, 0 for
  // neither (the list moves up and down only; a screen may use the sides).
  int coteMenu() const { return cote; }
  // Whether player `joueur` has any key or pad bound.
  bool aDesCommandes(int joueur) const;

  // One frame of a binding prompt: this frame's events, read for the first
  // new key press, pad button, hat move or push of a stick's first two axes
  // (into *entree). Everything the frame brings is the prompt's, the rest
  // of the menu sees none of it; a key the game keeps for itself is applied
  // and refused. Nothing waits: with no such input yet the prompt stays open
  // and the next frame reads on. Every pad button may be taken, B and Back
  // too; a pad's Start is taken when let go, and held a second it cancels.
  ResultatCapture capturerEntree(EntreeCapturee* entree);
  // Binds what a prompt took to `slot`: a key, or one pad input, in place
  // of what the slot had. Another slot of the players' eight actions that
  // held the same input takes what `slot` had of that kind (a key for a
  // key, a pad input for a pad input), or all of it when that would leave it
  // nothing: the two are swapped. Returns that slot, or -1 when none held it.
  int lierEntree(int slot, const EntreeCapturee& entree);
  // The bindings of a first start (player 1 on the left of the keyboard,
  // player 2 on the arrows and keypad, players 3 and 4 none, no pad), then
  // the pads plugged in handed out again as on arrival.
  void remettreParDefaut();

  // The input step of a play frame and the orders of the characters alone
  // (no step); the sounds the orders note are played on `son` (null: silent).
  bool gererEntreesJeu(Monde& monde, Affichage* affichage, Son* son, std::vector<Bouton>* menu,
                       bool permissionPause);
  // Its reading only: the events drained, what each player in play holds
  // (a PAUSE that may act is spent), the pause menu moved; the world plays
  // the orders (Monde::jouerTrame). False when the window asked to close.
  // `son` sounds the pause menu's moves (null: silent).
  bool lireEntreesJeu(const Monde& monde, Affichage* affichage, Son* son,
                      std::vector<Bouton>* menu, bool permissionPause, EntreesJeu* entrees);

  bool getAction(int slot) const;
  void setAction(int slot, bool valeur);
  // Player `joueur`'s own `action` as a menu reads it: pressed since the
  // last drain, or held but for a hold the screen opened on.
  bool appuiJoueur(int joueur, int action) const;
  // The menus answer player 1's actions and any pad, whatever its bindings:
  // the cross or the left stick to move, A to choose, B to go back (as
  // PAUSE); and the menu keys, as the screen reads them (ClavierMenu).
  // True when `action` was asked this way since the last drain.
  bool appuiMenu(int action) const;
  // Spends it (player 1's action, the pads' and the menu keys').
  void consommerMenu(int action);
  // appuiMenu, and the press spent when there was one.
  bool prendreMenu(int action);
  // What was typed since the last drain, for a text field: the text (UTF-8,
  // as the system's text input gives it), the presses of Backspace (its
  // repeats too) and whether Enter (or keypad Enter) was pressed.
  struct Frappe {
    std::string texte;
    int effacements = 0;
    bool entree = false;
  };
  const Frappe& frappe() const { return frappeCourante; }
  bool getClic() const { return clic; }
  void setClic(bool v) { clic = v; }
  SDL_Rect getRectSouris() const { return SDL_Rect{sourisX, sourisY, 1, 1}; }
  // Whether the game shown is paused, as the play screen last left it (the
  // world keeps the pause its step reads).
  bool estEnPause() const { return enPause; }
  void setEnPause(bool v) { enPause = v; }
  bool getBoutonSourisEnfonce() const { return boutonSourisEnfonce; }

  int getTouche(int slot) const;
  void lierTouche(int slot, int scancode);
  void lierPad(int slot, int champ, int valeur, int pad);
  int getLiaisonPad(int slot, int champ) const;
  void appliquerSysteme(const Systeme& systeme);
  // A pad that no binding names goes to the first of players 1 to 4 with no
  // pad yet, beside that player's keys: the left stick (and the cross) to
  // move, A attack, B defence, X item, Start pause. Said on a line, and kept
  // in the settings file. Run when the settings are applied and when a pad
  // arrives.
  void attribuerManettes();

  int getEtapeSequence() const { return etapeSequence; }
  // Switched on by the hidden menu sequence, for the rest of the run; the
  // games started then have the rules' bonus (no hearts dropped).
  bool modeBonus = false;

  // What machines across the network play this frame for players 1 to 4
  // (words as MOT_TENU tells): a player a machine holds takes its actions
  // from there, and this machine's own keys and pads no longer move it; a
  // player let go has every action released. Once a frame, before its input
  // is read; a press counts for the frame's first drain.
  void appliquerDistants(const Uint32 mots[4]);
  // This input only reads one machine's own keys for the network: the pads
  // it hands out are kept in the settings file on disk, whatever a replay
  // holds.
  void setReglagesSurDisque(bool v) { reglagesSurDisque = v; }
  // Nothing held, pressed or pointed at any more (the bindings and pads
  // stay): after play that every machine ran itself, every machine's input
  // starts alike again for the menus the host streams.
  void oublierEtats();
  // The polls go through the run's recorder (a recording notes their
  // answers, a replay gives them); with none, they read SDL's queue.
  void setMagnetoscope(Magnetoscope* m) { magnetoscope = m; }

  // Keys the game keeps for itself, whatever the bindings say: F11 and
  // Alt+Enter switch full screen, F12 takes a screenshot. They never reach a
  // binding slot and the options screen refuses them.
  static bool estToucheReservee(const SDL_KeyboardEvent& touche);
  // True once after F12 was pressed: the next frame shown is saved.
  bool prendreCapture();
  SDL_GameController* getManette(int i) const;

private:
  // One poll into `evenement`: false when the queue is empty.
  bool lireEvenement();
  void suivreSequence(Son* son);
  // The keys of a first start, and no pad.
  void lierParDefaut();
  // Whether button `bouton` of the pad of instance id `idPad` is that pad's
  // Start (game controllers only).
  bool estBoutonStart(int idPad, int bouton) const;
  // The first slot of the players' eight actions but `sauf` whose key is
  // `touche` (or, surPad, whose pad input is `pad`), -1 when none.
  int slotQuiTient(int sauf, bool surPad, int touche, const LiaisonPad& pad) const;
  // A key-down (not a repeat, not a key the game keeps) that is a menu key.
  void noterToucheMenu(SDL_Scancode scancode);
  bool appuiToucheMenu(int action) const;
  void consommerToucheMenu(int action);
  void ouvrirManette(int indiceDevice);
  void fermerManette(SDL_JoystickID instance);
  void appliquerToucheReservee(const SDL_KeyboardEvent& touche);
  // Pads seen during the run, by instance id and GUID: a pad plugged back in
  // takes the place of the one of the same GUID that left.
  void padArrive(int indiceDevice);
  void padParti(SDL_JoystickID instance);
  int idPadActuel(int idPad) const;

  SDL_Event evenement{};
  bool clic = false;
  bool actions[NB_LIAISONS] = {};
  int touches[NB_LIAISONS] = {};
  bool enPause = false;
  bool boutonSourisEnfonce = false;
  int sourisX = 0, sourisY = 0;
  SDL_GameController* manettes[NB_PADS] = {};
  SDL_Joystick* joysticks[NB_PADS] = {};
  LiaisonPad liaisonsPad[NB_LIAISONS] = {};
  int sequence[5] = {-1, -1, -1, -1, -1};
  int etapeSequence = 0;
  bool avantEvenement[3] = {};        // watched flags before the event, for the sequence
  bool joystickPropre[NB_PADS] = {};  // joysticks[i] opened here (not a controller's own)
  bool sousSystemes = false;          // pad subsystems started by us
  bool captureDemandee = false;       // F12 pressed, not yet served
  float trameClic = 0;                // debutImage of the frame the click arrived in
  bool appuis[NB_LIAISONS] = {};      // pressed during the last drain, released or not
  bool attribuerALArrivee = false;    // pads arriving get a player (once the settings are read)
  bool appuisPad[NB_ACTIONS] = {};    // menu actions any pad asked for in the last drain
  bool tenus[4] = {};                 // players a machine across the network holds
  Uint32 etatsDistants[4] = {};       // their actions as last applied
  bool appuisDistants[NB_LIAISONS] = {}; // their presses, for the next drain
  bool reglagesSurDisque = false;
  int cote = 0;                       // coteMenu()
  Frappe frappeCourante;              // frappe()
  Magnetoscope* magnetoscope = nullptr;
  int zoneStick[NB_PADS][2] = {};     // where each pad's left stick stands: -1, 0, 1 per axis
  struct StartTenu {                  // a pad's Start down while a prompt is open
    int idPad = -1;
    int bouton = -1;
    Uint32 depuis = 0;                // ticks at its press
  };
  StartTenu startTenu;
  bool tenuALOuverture[NB_LIAISONS] = {}; // held when the screen opened, not let go since
  static constexpr int NB_TOUCHES_MENU = 7;
  bool appuisTouchesMenu[NB_TOUCHES_MENU] = {}; // menu keys pressed in the last drain
  ClavierMenu clavierMenu = ClavierMenu::AVEC_TOUCHES_MENU;
  unsigned joueursGardes = 0;         // see ouvrirEcran
  struct PadConnu {
    SDL_JoystickID instance = -1;
    SDL_JoystickGUID guid{};
    bool present = false;
  };
  std::vector<PadConnu> padsConnus;
  // Instance ids that left, each with the id of the pad that came back in
  // its place (the settings file still names the old one).
  std::vector<std::pair<int, int>> remplacements;
};
