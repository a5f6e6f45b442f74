#pragma once
// A screen of the game (the title, a menu, the play itself): what one frame
// changes, what it shows, and whether it is over. The frame loop of the
// program runs the screens one after the other (app/Boucle.h); a screen
// runs no loop of its own.

class Affichage;
class Images;
class Evenements;
class Son;
class Magnetoscope;
struct Partie;
class VerificationRetour;
class EnLigne;

// The services every screen works with, owned by the program.
struct Services {
  Affichage* affichage = nullptr;
  Images* images = nullptr;
  Evenements* evenements = nullptr;
  Son* son = nullptr;
  // The run's seed, starting rules and random generator: the menus' leaves
  // draw from that generator, and each game takes it into its own Partie for
  // as long as it lasts and gives it back when it ends, so that a run draws
  // one sequence of numbers from its seed (recordings rely on it).
  Partie* partie = nullptr;
  // The run's recorder: the frame loop asks it which frames a fast replay
  // draws and what the machines across the network play, a game gives it
  // the digest of each play frame. None in most tests.
  Magnetoscope* magnetoscope = nullptr;
  // The self-check of a replay (--verifier-retour), or null.
  VerificationRetour* verification = nullptr;
  // Hosting and joining from the title (the EN LIGNE screen), or null: the
  // entry then says it is not available.
  EnLigne* enLigne = nullptr;
};

class Ecran {
public:
  virtual ~Ecran() = default;

  // One frame of the screen's changes, in the screen's own order: input,
  // its clocks, its world.
  virtual void mettreAJour() = 0;
  // The frame's picture, from what mettreAJour left: reads, changes nothing
  // of the game. A fast replay skips it for most frames.
  virtual void dessiner() const = 0;
  // The screen is over after this frame; resultat() tells how it ended.
  virtual bool termine() const = 0;
  virtual int resultat() const = 0;
  // Once, when the screen is left (what follows its last frame).
  virtual void quitter() {}
};
