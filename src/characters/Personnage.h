#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "characters/Arme.h"
#include "characters/Objet.h"
#include "characters/ObjetSecondaire.h"

class Niveau;
class Effets;
class Particules;
class Ennemis;
class SonsTrame;
class Butins;
class Projectiles;
class Monde;

// The steps of a swing, each a third of the weapon's time:
// LEVEE -> BALANCE -> ABATTUE -> FENTE -> FINIE, which lasts until let go.
namespace Phase {
constexpr int AUCUNE = -1;
constexpr int LEVEE = 0;
constexpr int BALANCE = 1;
constexpr int ABATTUE = 2;
constexpr int FINIE = 3;
constexpr int FENTE = 4; // the body leans 2 px forward
} // namespace Phase

constexpr int GUERRIER = 0, MAGE = 1, VOLEUR = 2, CONJURATEUR = 3;

// How long the red flash of a hurt character lasts, ms: the whole hurt
// window unless the rules make the protection longer.
constexpr float DUREE_ROUGE = 400.0f;

// A player character.
class Personnage : public Objet {
public:
  int camp = Camp::JOUEURS; // or Camp::DUEL_J1 + number during a duel
  int classe = 0;
  bool enJeu = false;
  int numeroJoueur = 0;
  int pointsDeVie = 16, pointsDeVieMax = 16;
  int argent = 0;
  int cles = 0;
  int energie = 100, energieMax = 100;
  int coutAttaqueSimple = 20;
  int degatsCorps = 1, degatsTir = 1;
  bool course = false;
  bool enAttaque = false;
  int phaseAttaque = Phase::AUCUNE;
  bool enDefense = false;
  bool blesse = false;
  bool rouge = false; // the red copy is shown (the hurt flash)
  bool cache = false; // not shown this frame: the blink of a longer protection
  float debutBlessure = 0;
  float debutRouge = 0;
  float debutDuel = 0;
  float debutPhase = 0;
  float momentMort = 0;
  float delaiResurrection = 5000;
  float debutAttaque = 0;
  float debutRecharge = 0;
  float periodeRecharge = 200;
  int xDepart = 0, yDepart = 0;
  int largeurDepart = 32, hauteurDepart = 32;
  Arme arme;
  ObjetSecondaire objetSecondaire;
  int demandeAction = -1; // -1 none, 0 attack pressed this frame, 1 secondary held
  bool attaqueRelachee = true;
  int coupsEncaisses = 0; // contacts that landed, when only one in so many costs a hit point

  Personnage(int numeroJoueur, int x, int y, float maintenant);

  // The class's values; `pointsDeVieEnPlus` more hit points than the class
  // has (the rules' comfort, Regles::pointsDeVieEnPlus).
  void choisirClasse(int c, int pointsDeVieEnPlus = 0);
  void reinitialiser();

  // Lower half of the sprite, 3 px narrower on the left; also stored in `boite`.
  SDL_Rect boiteColision();
  // The body rectangle, nudged 2 px in the facing during swing phase 4.
  SDL_Rect rectangle() const;
  // Where the weapon is drawn; optional outputs: angle, flip code, reach box.
  SDL_Rect rectangleArme(int* angle, int* retournement, SDL_Rect* zoneFrappe) const;
  SDL_Rect zoneFrappe() const;

  bool setPointsDeVie(int v, Butins* butins, int indiceCarte, Hasard& hasard, float maintenant);
  void mourir(Butins* butins, int indiceCarte, Hasard& hasard, float maintenant);
  void verifierResurrection(float maintenant);
  int secondesAvantResurrection(float maintenant) const;
  void ajouterEnergie(int n);
  void setArgent(int n);
  int degatsCorpsEffectifs() const;
  int degatsTirEffectifs() const;
  bool encaisser(SonsTrame* sons);
  void setBlesse(bool b, float maintenant);
  void setOrientation(int o);
  void prendreDuel(int c, float maintenant);
  void setObjetSecondaire(int type, float maintenant);
  void prendreArme(int n);

  // Swing clock, run first in every update.
  void avancerPhaseAttaque(float maintenant);

  // The per-frame update and its movement with wall tests.
  void mettreAJour(Monde& monde);
  // The clocks of the picture: walk and swing frames, the hurt flash. Once
  // a frame while the character stands alive on screen; `enPause` stills
  // the walk. A protection longer than the red flash (`dureeProtection`,
  // ms) blinks once the flash is over.
  void animer(bool enPause, float maintenant, float dureeProtection = DUREE_ROUGE);
  // Moves by (dx, dy) against the walls, one axis after the other. With
  // `glissement` > 0, a walk along one axis blocked at most that many pixels
  // short of a free gap beside the wall slides across toward the gap.
  void deplacer(float dx, float dy, Niveau* niveau, int glissement = 0);

  // Attacks.
  void attaque(Monde& monde);
  void attaqueSimple(Monde& monde);
  void lancerAttaque(bool v, float maintenant);
  void relacherAttaque(float maintenant);
  bool chargePrete(float maintenant) const;

  // Every field of the character, to an archive (base/Archive.h), as parts
  // named after `nom`.
  template <class Soi, class A> static void champs(Soi& s, A& a, const std::string& nom) {
    a.partie(nom + ".objet");
    champsObjet(s, a);
    a.partie(nom);
    a.intervalle(s.camp, 0, Camp::MARCHAND);
    a.intervalle(s.classe, 0, CONJURATEUR);
    a.intervalle(s.numeroJoueur, 0, 3);
    for (auto* v : {&s.pointsDeVie, &s.pointsDeVieMax, &s.argent, &s.cles, &s.energie,
                    &s.energieMax, &s.coutAttaqueSimple, &s.degatsCorps, &s.degatsTir,
                    &s.phaseAttaque, &s.xDepart, &s.yDepart, &s.largeurDepart, &s.hauteurDepart,
                    &s.demandeAction, &s.coupsEncaisses})
      a(*v);
    for (auto* v : {&s.enJeu, &s.course, &s.enAttaque, &s.enDefense, &s.blesse, &s.rouge,
                    &s.cache, &s.attaqueRelachee})
      a(*v);
    for (auto* v : {&s.debutBlessure, &s.debutRouge, &s.debutDuel, &s.debutPhase, &s.momentMort,
                    &s.delaiResurrection, &s.debutAttaque, &s.debutRecharge, &s.periodeRecharge})
      a(*v);
    a.partie(nom + ".arme");
    Arme::champs(s.arme, a);
    a.partie(nom + ".objetSecondaire");
    ObjetSecondaire::champs(s.objetSecondaire, a);
  }
};
