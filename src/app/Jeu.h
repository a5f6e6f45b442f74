#pragma once
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "app/JeuRetour.h"
#include "audio/SonsEntendus.h"
#include "menus/Bouton.h"
#include "menus/Ecran.h"

class Monde;
struct EntreesJeu;
struct ResultatTrame;
class Personnage;

// The play itself, once the players are chosen: input, the world's step,
// the pause and its menu, the end of the game. Result: 0 window closed,
// 1 "QUITTER" (once the screen is black), 2 every player went down and the
// end sequence was played, 3 the guardian fell and the quest is won.
class Jeu : public Ecran {
public:
  Jeu(const Services& services, Monde* monde);

  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  int resultat() const override { return codeRetour; }
  void quitter() override;

private:
  // The world's frame, and the time paused kept by the program's clock too.
  ResultatTrame jouer(const EntreesJeu& entrees);
  // The pause menu opens (or comes back from its page): what is held now
  // does not act in it, and the keys of the players in play stay theirs.
  void ouvrirPause();
  // The saved game after a frame: written when a door opened or the party
  // stood on a screen it had not seen, or when the game is left
  // (`partieQuittee`); removed once every player is down.
  void sauvegarder(bool partieQuittee);
  void sauvegarder(bool partieQuittee, const Monde& m);

  // Play run by every machine (a game across machines), or a recording's
  // frames of such play: false when this frame is not one.
  bool mettreAJourRetour();
  // This machine's input of the frame for it: the states of each player it
  // makes; false when its window closed (or its player left).
  bool lireEtatsRetour(RetourArriere::Etats locaux[4]);
  // The game ended the same frame on every machine: its world is the one
  // the screens after see.
  void finirRetour();
  // What the picture shows: the world, or the present of play run everywhere.
  const Monde& vue() const { return retour ? retour->present() : *monde; }
  // The frame shown after a step: the pause overlay, the objective.
  void suivreVue();
  Services s;
  Monde* monde;
  // The sounds of the frames played, each frame's heard once; frames are
  // numbered from the game's first.
  SonsEntendus entendus;
  long long trameJeu = 0;
  std::unique_ptr<JeuRetour> retour;
  float ticksDebut = 0;      // the frame clock the play screen opened on
  long long indiceDebut = -1; // the recording's frame it opened in
  bool fonduFinal = false;   // the fade after QUITTER, in play run everywhere
  // The page opened from the pause ("COMMANDES" or "CARTE"): it takes the
  // frame while the game stays paused.
  std::unique_ptr<Ecran> commandes;
  std::vector<Bouton> boutonsPause;
  std::vector<Bouton> aucunMenu;
  int codeRetour = 2;
  bool fini = false;
  bool premierePause = true;
  bool pauseOuverte = false; // the pause menu was open last frame
  // What the frame's picture shows beyond the world.
  bool voileVisible = false; // the pause overlay
  int xTitrePause = 300;
  // What the saved game was last written for.
  int portesVues = 0;
  std::size_t ecransVus = 0;
  bool sauvegardeEffacee = false;
  // The current objective, shown for a few seconds of play from the game's
  // start and from each change (read from the world, never kept in it).
  int objectifMontre = -1;
  float objectifDepuis = 0; // game time of its change
  // How much of it the picture shows (0 hidden, 255 whole).
  Uint8 opaciteObjectif() const;
  // Game time the objective shows for after a change, then fades out.
  static constexpr float DUREE_OBJECTIF = 5000, FONDU_OBJECTIF = 1000;
};
