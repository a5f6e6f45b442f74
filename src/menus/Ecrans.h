#pragma once
// The menu screens. Each one is a screen of the frame loop; the way from one
// to the next is app/Deroulement.h's.
#include <string>
#include <vector>

#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecran.h"
#include "menus/FicheClasse.h"
#include "menus/PageRetour.h"
#include "world/ResultatPartie.h"

class Particules;
class Effets;
class Personnage;
class Monde;

// The entries of the title screen, placed ("JOUER", "OPTIONS", "CRÉDITS",
// "COMMANDES", "EN LIGNE", "QUITTER"), with "Continuer" above them when a
// saved game can be resumed.
std::vector<Bouton> boutonsMenuPrincipal(bool avecContinuer = false);

// How the title ends: the entry chosen (QUITTER when the window closed too).
enum class IssueTitre {
  QUITTER = 0,
  JOUER = 1,
  OPTIONS = 2,
  CREDITS = 3,
  COMMANDES = 4,
  EN_LIGNE = 5,
  CONTINUER = 6
};

// The title. It ends on the entry chosen; on "JOUER" once the screen is black.
class EcranTitre : public Ecran {
public:
  // The title's leaves and the four characters a game will take;
  // `avecContinuer`: a saved game can be resumed.
  EcranTitre(const Services& services, Particules* particules, bool avecContinuer = false);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  IssueTitre issue() const { return choix; }
  int resultat() const override { return static_cast<int>(choix); }

private:
  Services s;
  Particules* particules;
  std::vector<Bouton> boutons;
  std::vector<IssueTitre> issues; // what each entry leads to
  float derniereFeuille = 0;
  IssueTitre choix = IssueTitre::QUITTER;
  bool choisi = false; // an entry was chosen (a game waits for the fade)
  bool fini = false;
};

// How a selection screen ends: the window closed, the choice made, or back
// to the screen before (PAUSE).
enum class IssueSelection { FERMEE = 0, CHOISIE = 1, RETOUR = 2 };

// True once when a player presses PAUSE, or a pad its B: the way back of
// the selection screens (the press is spent).
bool demandeRetour(Evenements* evenements);

// How many play. Ends CHOISIE (the first players are in play), FERMEE or
// RETOUR (back to the title). It shows the difficulty too, which GAUCHE,
// DROITE or a click on it switches: the game about to begin takes it, and
// it is kept as the options screen keeps it when the screen is left.
class EcranNombreJoueurs : public Ecran {
public:
  EcranNombreJoueurs(const Services& services, Monde* monde);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return choisi || !ouvert || retour; }
  IssueSelection issue() const {
    return !ouvert ? IssueSelection::FERMEE
           : retour ? IssueSelection::RETOUR
                    : IssueSelection::CHOISIE;
  }
  int resultat() const override { return static_cast<int>(issue()); }
  void quitter() override;

  // The entry that shows the difficulty (and takes its clicks).
  const Bouton& entreeDifficulte() const { return difficulte; }
  // The line under it: what the difficulty shown is, and how to change it.
  static std::string aideDifficulte(bool decouverte);

private:
  void basculerDifficulte();
  void placerDifficulte();

  Services s;
  Monde* monde;
  std::vector<Bouton> boutons;
  Bouton difficulte;
  bool difficulteChangee = false;
  bool choisi = false;
  bool ouvert = true;
  bool retour = false;
};

// One player's class, with the card of the class in view (the entry under
// the pointer, else the one selected). Ends as above (RETOUR: back to the
// count screen).
class EcranChoixClasse : public Ecran {
public:
  EcranChoixClasse(const Services& services, Monde* monde, Personnage* joueur);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return choisi || !ouvert || retour; }
  IssueSelection issue() const {
    return !ouvert ? IssueSelection::FERMEE
           : retour ? IssueSelection::RETOUR
                    : IssueSelection::CHOISIE;
  }
  int resultat() const override { return static_cast<int>(issue()); }

private:
  Services s;
  Monde* monde;
  Personnage* joueur;
  std::vector<Bouton> boutons;
  std::string titre;
  std::vector<FicheClasse> fiches; // by class, as the entries list them
  bool choisi = false;
  bool ouvert = true;
  bool retour = false;
};

// How the game-over screen ends: the window closed, or the entry chosen.
enum class IssueGameOver { FERMEE = 0, RECOMMENCER = 1, RETOUR = 2 };

// After a lost game: its entries, then what felled the last player and the
// figures of the run. It ends once the screen is black after the choice, at
// once when the window closes.
class EcranGameOver : public Ecran {
public:
  EcranGameOver(const Services& services, const ResultatPartie& resultat);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  IssueGameOver issue() const { return choix; }
  int resultat() const override { return static_cast<int>(choix); }
  void quitter() override;

private:
  Services s;
  std::vector<Bouton> boutons;
  std::string vaincuPar;             // "" when nothing is known
  std::vector<std::string> chiffres; // the figures, one a line
  // Until a choice, a fade to black ending here goes back to the title.
  IssueGameOver choix = IssueGameOver::RETOUR;
  bool fini = false;
};

// How the screen of a quest won ends: the window closed, or on to the credits.
enum class IssueVictoire { FERMEE = 0, CONTINUER = 1 };

// After the guardian fell: the run's figures and the class of each player,
// and one entry, "Continuer" (or PAUSE), once the screen is black.
class EcranVictoire : public Ecran {
public:
  EcranVictoire(const Services& services, const ResultatPartie& resultat);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  IssueVictoire issue() const { return choix; }
  int resultat() const override { return static_cast<int>(choix); }
  void quitter() override;

private:
  Services s;
  std::vector<Bouton> boutons;
  std::vector<std::string> chiffres; // the figures, one a line
  IssueVictoire choix = IssueVictoire::CONTINUER;
  bool choisi = false;
  bool fini = false;
};

// Who made the game. Result: 1 "Retour", 0 window closed.
class EcranCredits : public Ecran {
public:
  // The title's leaves go on drifting behind it.
  EcranCredits(const Services& services, Particules* particules);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  int resultat() const override { return res; }

private:
  Services s;
  Particules* particules;
  std::vector<Bouton> boutons;
  int res = 1;
  bool fini = false;
};

// The bindings and the two audio switches; the settings file is written
// when the screen is left. Result: 1 "Retour", 0 window closed.
class EcranOptions : public Ecran {
public:
  explicit EcranOptions(const Services& services);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  int resultat() const override { return res; }
  void quitter() override;
  // The text of the open prompt ("" when none), and the message shown under
  // the switches ("" when none).
  std::string texteInvite() const;
  const std::string& getAvis() const { return avis; }
  // The caption of the binding cell of player `joueur` (0 to 3), `action`.
  std::string texteCase(int joueur, int action) const;
  bool confirmationOuverte() const { return confirmation; }

private:
  static constexpr int AUCUNE_CASE = -1;

  // One frame of the open prompt: the input binds, swapped with the cell
  // that held it (and said so), or Escape (but on a PAUSE cell, where it is
  // what players bind) or a pad's Start held a second cancels and the cell
  // keeps its binding; the window closing ends the screen, the cell unchanged.
  void lireInvite();
  void ouvrirInvite(int c);
  // One frame of the question of "Touches par défaut": "Oui" puts the keys
  // of a first start back, "Non" (or PAUSE) leaves them.
  void lireConfirmation();
  void dire(const std::string& texte);
  // Player 1's directions or any pad's move the selection over the cells,
  // the two switches and "Retour".
  void deplacerSelection();
  void selectionner(int entree);

  Services s;
  float dernierFond = 0;
  int selection = 0;       // the entry the keys and pads act on
  int colonneRetenue = 0;  // the column "Retour" goes back up to
  Systeme systeme;
  Bouton invite;
  // A chosen cell waits for the next key or pad input: the prompt is open
  // over the screen, which stands still under it until the input comes.
  int caseInvite = AUCUNE_CASE;
  Bouton panneauConfirmation;
  std::vector<Bouton> reponses; // "Oui", "Non"
  bool confirmation = false;    // the question stands over the screen
  int reponse = 1;              // the answer the keys act on
  std::string avis;             // the last swap, or the keys put back
  float avisDepuis = 0;         // game time the message appeared at
  std::vector<Bouton> boutons;
  int res = 4;
  bool fini = false;
  int phase = 0;
};

// What each player's keys or pad buttons do, and how the game is played.
// `joueurs`: the characters in play (the pause screen), or null for every
// player with a key or a pad (the title). Result: 1 "Retour", 0 window closed.
class EcranCommandes : public PageRetour {
public:
  EcranCommandes(const Services& services, const std::vector<Personnage>* joueurs);
  void dessiner() const override;

private:
  std::vector<int> montres; // the players whose controls are shown
  std::vector<int> lignesRegles; // how many lines each rule takes
};

// Label of a binding cell of the options screen, from the current binding of a slot.
std::string libelleLiaison(Evenements* evenements, int slot);

// The rule of the energy bar on the COMMANDES page: what each attack, the
// defence and the run cost, and how fast it comes back.
extern const char* const REGLE_ENERGIE;

// The three texts of the credits screen.
extern const char* const CREDITS_CREATEUR;
extern const char* const CREDITS_GRAPHISME;
extern const char* const CREDITS_REMERCIEMENTS;
