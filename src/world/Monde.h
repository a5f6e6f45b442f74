#pragma once
#include <SDL.h>

#include <vector>

#include "base/Empreinte.h"
#include "base/HorlogeJeu.h"
#include "base/Partie.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Effets.h"
#include "effects/NombresFlottants.h"
#include "effects/Particules.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

class Son;

// Who is still up, as the play step saw it at the previous frame.
struct SuiviJoueurs {
  int nombreJoueurs = 0;               // players in play, counted once they are chosen
  int dernierJoueur = 0;               // the player whose alive state changed last
  Uint8 etatJoueurs[4] = {0, 0, 0, 0}; // each one's alive flag at the previous frame
  bool finDePartie = false;            // every player went down: the end sequence runs
};

// Everything that lives in a game: the level, its enemies, its loot, the
// shots, the particles, the effects, the floating numbers and the four
// characters. The characters, the effects and the floating numbers stay from
// one game to the next ("Recommencer"); the rest is made anew for each game.
class Monde {
public:
  // Four new characters, empty lists, no level read yet, on this clock.
  explicit Monde(Son* son = nullptr, const HorlogeJeu& horloge = HorlogeJeu{});
  // A new game for the characters and effects of the last one.
  Monde(Son* son, std::vector<Personnage> joueurs, Effets effets);
  Monde(const Monde&) = delete;
  Monde& operator=(const Monde&) = delete;

  // Reads the level from its files (written with the defaults when
  // missing), with its enemies, the merchant and its loot.
  void charger();

  // The clocks of what the picture shows (walk and swing frames, the red
  // flash, animated cells, effects, floating numbers), run once a frame
  // where the picture is taken. The game step reads some of them (a swing
  // frame moves the weapon), so they run in every frame, drawn or not.
  // `avecJoueurs`: the characters are shown; `enPause`: walking stands still.
  void animer(bool avecJoueurs, bool enPause);

  // One step of play: loot drift, every character in play, the end test,
  // the shots, the enemies. True when every player went down in this step.
  bool mettreAJour();

  // What runs in every play frame, paused or not: the screen transition and
  // the particles.
  void avancerToujours();

  // The player the end sequence stages; null when there is none.
  Personnage* joueurFinal();

  Empreinte empreinte() const;

  Son* son = nullptr;
  std::vector<Personnage> joueurs;
  Projectiles projectiles;
  Particules particules;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  Effets effets;
  NombresFlottants nombres;
  SuiviJoueurs suivi;
  // The seed, the rules and the random generator of this game.
  Partie partie;
  // Its clock: the frame's tick count, the time paused, the step's length.
  HorlogeJeu horloge;
};

Empreinte calculerEmpreinte(const std::vector<Personnage>& joueurs, const Ennemis& ennemis,
                            const Butins& butins, const Niveau& niveau);
