#pragma once
// The rules a game is played with: the difficulty and every knob of play.
// A recording, the welcome packet of a game across machines and a saved game
// carry them; each reads and writes them through visiter(), which lists every
// knob once, with the word that names it and its range. Adding a knob is one
// field here and one line in visiter(); the files, the packets and the digest
// follow.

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

  bool operator==(const Regles&) const = default;

private:
  // The one list of the knobs.
  template <class R, class Visiteur> static void champs(R& r, Visiteur& v) {
    v("DIFFICULTE", r.decouverte, 0, 1);
    v("BONUS", r.bonus, 0, 1);
  }
};
