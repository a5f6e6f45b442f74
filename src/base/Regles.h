#pragma once
// The rules a game is played with: the difficulty and every knob of play.
// A recording, the welcome packet of a game across machines and a saved game
// carry them; each reads and writes them through visiter(), which shows every
// knob of the one list champs() once, with the word that names it and its
// range. Adding a knob is one field here and one line in champs(); the files,
// the packets and the digest follow.

struct Regles {
  // "Découverte": the gentler game (see Difficulte); false is "Normale".
  bool decouverte = false;
  // The hidden menu sequence was typed: the enemies drop no hearts.
  bool bonus = false;

  // Shows every knob to `v(nom, champ, minimum, maximum)`. A knob is written
  // in files only when it differs from its default, so a file made before it
  // existed reads as that default.
  template <class Visiteur> void visiter(Visiteur&& v) { champs(*this, v); }
  template <class Visiteur> void visiter(Visiteur&& v) const { champs(*this, v); }

  // What "Découverte" changes, read by the step; "Normale" gives the game's
  // own values. They follow from the difficulty alone, so a recording's
  // DIFFICULTE line is all a replay needs. The gentler values are the ones
  // tools/survie measured (a still player outlasts a bat for three minutes,
  // the route to the first door holds whatever the seed).
  // Touching an enemy: how many of the blows that land cost one hit point,
  // and how fast the character is pushed away, px/s (the enemy always
  // bounces off at the game's own speed).
  int contactsParPointDeVie() const { return decouverte ? 10 : 1; }
  float reculContact() const { return decouverte ? 0.0f : 300.0f; }
  // Time after arriving on a screen during which no enemy touches anyone, ms.
  float paixArrivee() const { return decouverte ? 1000.0f : 0.0f; }
  // How long a hurt character cannot be hurt again, ms (the first 400 ms
  // show the red flash, the rest blinks).
  float dureeProtection() const { return decouverte ? 1200.0f : 400.0f; }
  // The protection holds against shots too (the game's own keeps off the
  // enemies' bodies and the players' blows only).
  bool protectionContreTirs() const { return decouverte; }
  // Hit points every class has beyond its own: two hearts of 4.
  int pointsDeVieEnPlus() const { return decouverte ? 8 : 0; }
  // Chance in a hundred that a defeated enemy drops a heart.
  int chanceCoeur() const { return decouverte ? 80 : 40; }
  // A swing leaves the walk as it is (the facing holds until the swing ends).
  bool marcheEnFrappant() const { return decouverte; }
  // How far, px, a character walking into the edge of a wall is slid across
  // its walk into a free gap beside it (0: not at all).
  int glissementCoins() const { return decouverte ? 8 : 0; }

  bool operator==(const Regles&) const = default;

private:
  // The one list of the knobs.
  template <class R, class Visiteur> static void champs(R& r, Visiteur& v) {
    v("DIFFICULTE", r.decouverte, 0, 1);
    v("BONUS", r.bonus, 0, 1);
  }
};
