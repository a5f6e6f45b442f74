#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Empreinte.h"
#include "base/EmpreinteComplete.h"
#include "base/HorlogeJeu.h"
#include "audio/SonsTrame.h"
#include "base/Partie.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Effets.h"
#include "effects/NombresFlottants.h"
#include "effects/Particules.h"
#include "world/BilanPartie.h"
#include "world/Butins.h"
#include "world/EntreesJeu.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"


// Who is still up, as the play step saw it at the previous frame.
struct SuiviJoueurs {
  int nombreJoueurs = 0;               // players in play, counted once they are chosen
  int dernierJoueur = 0;               // the player whose alive state changed last
  Uint8 etatJoueurs[4] = {0, 0, 0, 0}; // each one's alive flag at the previous frame
  bool finDePartie = false;            // every player went down: the end sequence runs
};

// Timer of the end-of-game sequence.
struct MinuteurFin {
  float debut = 0;
  float duree = 1000;
  int compte = 0;
  bool operator==(const MinuteurFin&) const = default;
};

// The end of a game: the last player turns on a black ground, then goes up
// in smoke.
struct SequenceFin {
  int etape = -1;
  bool sonJoue = false;
  MinuteurFin minuteur;
  bool visible = false;  // the picture shows the stage this frame
  int etapeVisible = -1; // the step it shows
  bool operator==(const SequenceFin&) const = default;
};

// The quest won: the guardian fell at `debut` (game time); the play stands
// still under "Victoire !" for DUREE ms, then the game ends.
struct SequenceVictoire {
  static constexpr float DUREE = 4000;
  bool active = false;
  float debut = 0;
  bool operator==(const SequenceVictoire&) const = default;
};

// What one play frame ended with.
struct ResultatTrame {
  bool toutEstTombe = false;  // every player went down in this frame
  bool finJouee = false;      // the end sequence is over
  bool victoireJouee = false; // the quest is won and its moment is over
};

// Everything that lives in a game: the level, its enemies, its loot, the
// shots, the particles, the effects, the floating numbers and the four
// characters. The characters, the effects and the floating numbers stay from
// one game to the next ("Recommencer"); the rest is made anew for each game.
class Monde {
public:
  // Four new characters, empty lists, no level read yet, on this clock.
  explicit Monde(const HorlogeJeu& horloge = HorlogeJeu{});
  // A new game for the characters and effects of the last one.
  Monde(std::vector<Personnage> joueurs, Effets effets);
  // A copy is a snapshot of the game; assigning one back restores it.
  Monde(const Monde&) = default;
  Monde& operator=(const Monde&) = default;

  // One play frame from the players' input: pause and duel marks, the orders
  // of each character, the clocks of the picture, the step (or the end
  // sequence), the transition and the particles, the time paused.
  ResultatTrame jouerTrame(const EntreesJeu& entrees);
  // Its parts: pause and duel (any player in play), then the orders of each
  // character (none during a pause or a screen's scroll).
  void commanderPauseEtDuel(const EntreesJeu& entrees);
  void commander(const EntreesJeu& entrees);
  // One step of the end-of-game sequence; true when it is finished.
  bool animerFin();
  // The guardian fell: "Victoire !" is said, and the play stands still.
  void commencerVictoire();
  // The guardians waiting on the party's screen wake up and fight.
  void eveillerGardiens();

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
  const Personnage* joueurFinal() const;
  // What the game leaves to the screen after it (game over, or the quest
  // won): what felled the last player down, the figures of the run, the
  // class of each player.
  ResultatPartie resultat() const;

  Empreinte empreinte() const;
  // The digest of every field of the game, in named parts (the characters,
  // the enemies, the loot, the shots, the particles, the effects, the
  // numbers, the screens, the clock, the seed, the rules, the generator, the
  // pause, the end): two worlds with the same one play on alike. Where this
  // machine keeps its files is left out (`avecLieux`: taken in, as the saves
  // of an earlier version of the game hold it).
  EmpreinteComplete empreinteComplete(bool avecCases = true, bool avecLieux = false) const;
  // The bytes a copy of the world holds: the value itself and what its lists
  // keep on the heap.
  std::size_t octets() const;
  // Every field of the world, in named parts, to an archive (base/Archive.h):
  // the one list the full digest, the saved game and its reading follow.
  template <class Soi, class A> static void champs(Soi& s, A& a);

  // The sounds the frame asked for, cleared as each play frame begins: the
  // world sounds nothing itself, the play screen plays them once.
  SonsTrame sons;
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
  // The play screen's state that the step reads: the pause, the end.
  bool enPause = false;
  SequenceFin fin;
  SequenceVictoire victoire;
  // The counts of the run: time, screens, enemies, coins, falls.
  BilanPartie bilan;
};

Empreinte calculerEmpreinte(const std::vector<Personnage>& joueurs, const Ennemis& ennemis,
                            const Butins& butins, const Niveau& niveau);

template <class Soi, class A> void Monde::champs(Soi& s, A& a) {
  a.partie("partie.graine");
  a(s.partie.graine);
  a.partie("partie.regles");
  s.partie.regles.visiter([&](const char*, auto& champ, int min, int max) {
    int v = static_cast<int>(champ);
    a.intervalle(v, min, max);
    if constexpr (A::LECTURE)
      champ = static_cast<std::remove_reference_t<decltype(champ)>>(v);
  });
  a.partie("partie.hasard");
  std::int32_t mots[Hasard::MOTS];
  for (int i = 0; i < Hasard::MOTS; ++i)
    mots[i] = s.partie.hasard.mots()[i];
  int avant = s.partie.hasard.avant(), arriere = s.partie.hasard.arriere();
  for (std::int32_t& m : mots)
    a.intervalle(m, INT32_MIN, INT32_MAX);
  a(avant);
  a(arriere);
  if constexpr (A::LECTURE)
    if (!s.partie.hasard.restaurer(mots, avant, arriere))
      a.refuser("le générateur de hasard est dans un état impossible");

  a.partie("horloge");
  for (auto* v : {&s.horloge.ticks, &s.horloge.pas, &s.horloge.tempsPause, &s.horloge.debutPause,
                  &s.horloge.tempsPauseAuDebut})
    a(*v);
  a.partie("enPause");
  a(s.enPause);
  a.partie("fin");
  a(s.fin.etape);
  a(s.fin.sonJoue);
  a(s.fin.minuteur.debut);
  a(s.fin.minuteur.duree);
  a(s.fin.minuteur.compte);
  a(s.fin.visible);
  a(s.fin.etapeVisible);
  a.partie("victoire");
  a(s.victoire.active);
  a(s.victoire.debut);
  a.partie("suivi");
  a.intervalle(s.suivi.nombreJoueurs, 0, 4);
  a.intervalle(s.suivi.dernierJoueur, 0, 3);
  for (auto& v : s.suivi.etatJoueurs)
    a(v);
  a(s.suivi.finDePartie);
  a.partie("bilan");
  BilanPartie::champs(s.bilan, a);
  a.partie("sons");
  SonsTrame::champs(s.sons, a);

  a.partie("joueurs");
  int nombre = static_cast<int>(s.joueurs.size());
  a.intervalle(nombre, 0, 4);
  if constexpr (A::LECTURE) {
    s.joueurs.clear();
    for (int i = 0; i < nombre; ++i)
      s.joueurs.emplace_back(i, 320, 240, 0.0f);
  }
  for (std::size_t i = 0; i < s.joueurs.size(); ++i)
    Personnage::champs(s.joueurs[i], a, "joueurs[" + std::to_string(i) + "]");
  a.partie("ennemis");
  Ennemis::champs(s.ennemis, a);
  a.partie("butins");
  Butins::champs(s.butins, a);
  a.partie("projectiles");
  Projectiles::champs(s.projectiles, a);
  a.partie("particules");
  Particules::champs(s.particules, a);
  a.partie("effets");
  Effets::champs(s.effets, a);
  a.partie("nombres");
  NombresFlottants::champs(s.nombres, a);
  Niveau::champs(s.niveau, a);
}
