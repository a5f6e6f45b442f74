#pragma once
#include <SDL.h>

#include <vector>

#include "base/Hasard.h"
#include "characters/Objet.h"

class Niveau;
class Personnage;
class Projectiles;
class Particules;
class SonsTrame;
class Butins;
class Monde;

// A blow dealt to an enemy: which one (its index), how hard, on which
// screen, from which side (a facing: the knock-back goes that way), by whom.
struct Coup {
  int indice = 0;
  int degats = 0;
  int indiceCarte = 0;
  int sens = Orientation::BAS;
  Personnage* attaquant = nullptr;
};

// Periodic timer: the counter alternates 0 and 1 every period.
struct MinuteurPeriodique {
  float debut = 0;
  float periode = 0;
  int compte = 0;
  void avancer(float maintenant);  // the rule, run at every behaviour slot
  void relancer(float maintenant); // counter 0, start = now
};

class Ennemi : public Objet {
public:
  int camp = Camp::ENNEMIS;
  int indiceCarte = 0;
  int typeEnnemi = 0;
  int comportements[5] = {0, 0, 0, 0, 0};
  int vitesseMax = 100;
  int pointsDeVie = 1, pointsDeVieMax = 1;
  int cible = 0;
  bool agressif = false;
  bool touchePar[4] = {false, false, false, false};
  int modeDeplacement = 0;
  MinuteurPeriodique minuteurAction;
  MinuteurPeriodique minuteurTir;
  int typeTir = 0;
  int identifiant = 0; // stable identity, never reused within a game
  // A guardian's phase: 1 once awake, 2 once below half its hit points
  // (faster, volleys of fire); 0 for every other enemy.
  int phase = 0;
  SDL_Rect boiteEnnemi{0, 0, 0, 0}; // (x, y, largeur - 10, hauteur - 8)
};

class Ennemis : public Objet {
public:
  Ennemis();

  void ajouterEnnemi(int type, int indiceCarte, int x, int y, Hasard& hasard, float maintenant);
  void mettreAJourEnnemis(Monde& monde);
  // A hit from a player; true when the enemy died (it is then removed).
  bool toucherEnnemi(const Coup& coup, Monde& monde);
  void retirerEnnemi(int i);

  int getNombre() const { return static_cast<int>(liste.size()); }
  Ennemi& get(int i) { return liste[static_cast<size_t>(i)]; }
  const Ennemi& get(int i) const { return liste[static_cast<size_t>(i)]; }
  SDL_Rect getRect(int i) const;
  int getImage(int i) const;
  void vider() { liste.clear(); }
  // The guardian standing on screen `indiceCarte`, alive; null when none.
  const Ennemi* gardienSur(int indiceCarte) const;
  // Every enemy and the next identity, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    champsObjet(s, a);
    a(s.prochainIdentifiant);
    a.liste(s.liste, MAX_ENNEMIS, [&](auto& e) {
      champsObjet(e, a);
      for (auto* v : {&e.indiceCarte, &e.typeEnnemi, &e.vitesseMax, &e.pointsDeVie,
                      &e.pointsDeVieMax, &e.cible, &e.modeDeplacement, &e.typeTir,
                      &e.identifiant, &e.phase, &e.boiteEnnemi.x, &e.boiteEnnemi.y, &e.boiteEnnemi.w,
                      &e.boiteEnnemi.h})
        a(*v);
      a.intervalle(e.camp, 0, Camp::MARCHAND);
      for (auto& c : e.comportements)
        a(c);
      a(e.agressif);
      for (auto& t : e.touchePar)
        a(t);
      for (auto* m : {&e.minuteurAction, &e.minuteurTir}) {
        a(m->debut);
        a(m->periode);
        a(m->compte);
      }
    });
  }
  // The most enemies a saved game may hold.
  static constexpr std::size_t MAX_ENNEMIS = 100000;

private:
  void agir(Ennemi& e, Monde& monde);
  void errer(Ennemi& e, std::vector<Personnage>* joueurs, Hasard& hasard, float maintenant);
  // One behaviour code of the table, run at one behaviour slot.
  void comporter(Ennemi& e, int code, Monde& monde);
  // The guardian's fight (code 16), by phase (world/EnnemisGardien.cpp).
  void comporterGardien(Ennemi& e, Monde& monde);
  // A shot of `type` from the enemy's middle at (vx, vy), fired `maintenant`.
  static void tirerDuMilieu(const Ennemi& e, Projectiles& projectiles, int type, int vx, int vy,
                            float maintenant);
  // The player the enemy pursues; null when `cible` names no character.
  static Personnage* cibleDe(const Ennemi& e, std::vector<Personnage>* joueurs);
  void deplacerEnnemi(Ennemi& e, Niveau* niveau, float pas);

  std::vector<Ennemi> liste;
  int prochainIdentifiant = 1;
};

void orienterSelonVitesse(Ennemi& e);
