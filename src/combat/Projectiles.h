#pragma once
#include <SDL.h>

#include <vector>

#include "base/Hasard.h"
#include "characters/Objet.h"

class Niveau;
class Particules;
class Personnage;
class Ennemis;
class Butins;
class Effets;
class SonsTrame;
class Monde;

class Projectile : public Objet {
public:
  int typeProjectile = 0;
  int angle = 0;
  int opacite = 255;
  int imageProjectile = 0;
  float debutTrainee = 0;
  int degats = 0;   // negative heals
  int camp = Camp::JOUEURS;
  bool perforant = false;
  int drapeau = 100, valeur = 0, marque = 0; // kept, unused
  int tireur = 0; // the type of the enemy that fired it; 0 for a player's
  std::vector<int> ennemisTouches; // stable identities of the enemies already hit
  std::vector<int> joueursTouches; // numbers of the players already hit
};

// A shot as it is fired.
struct Tir {
  int type = 0;                              // folder of data/projectile/
  int x = 0, y = 0;                          // where it leaves
  int vx = 0, vy = 0;                        // px/s
  int degats = 0;                            // negative heals
  int camp = 0;                              // who fired it
  bool perforant = false;                    // flies through what it hits, in a larger box
  int drapeau = 100, valeur = 0, marque = 0; // kept, unused
  int tireur = 0;                            // the enemy's type, 0 for a player's shot
};

class Projectiles {
public:
  Projectiles();

  void ajouterProjectile(const Tir &tir, float maintenant);
  // Every shot, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.liste(s.liste, 100000, [&](auto& p) {
      Objet::champsObjet(p, a);
      for (auto* v : {&p.typeProjectile, &p.angle, &p.opacite, &p.imageProjectile, &p.degats,
                      &p.camp, &p.drapeau, &p.valeur, &p.marque, &p.tireur})
        a(*v);
      a(p.debutTrainee);
      a(p.perforant);
      for (auto* touches : {&p.ennemisTouches, &p.joueursTouches})
        a.liste(*touches, 100000, [&](auto& n) { a(n); });
    });
  }
  // The same, never piercing.
  void ajouterProjectileSimple(Tir tir, float maintenant);
  void mettreAJourProjectiles(Monde& monde);
  bool detruireProjectile(int i, Particules* particules, Hasard& hasard);
  void viderProjectiles() { liste.clear(); }

  int getNombre() const { return static_cast<int>(liste.size()); }
  Projectile& get(int i) { return liste[static_cast<size_t>(i)]; }
  const Projectile& get(int i) const { return liste[static_cast<size_t>(i)]; }
  SDL_Rect getRect(int i) const;
  int getDegats(int i) const;
  // Enemies are named by their stable identity (Ennemi::identifiant), so a
  // removal in the enemy list never confuses a piercing shot's record.
  bool dejaToucheEnnemi(int i, int identifiant) const;
  void marquerToucheEnnemi(int i, int identifiant);
  bool dejaToucheJoueur(int i, int numero) const;
  void marquerToucheJoueur(int i, int numero);

private:
  std::vector<Projectile> liste;
};
