/*
 * Keeps the shots in flight in one list, from firing to removal. Each update moves them, emits
 * their trails and drops those that left the canvas, then runs the passes of combat/Collisions.h
 * against cells, enemies and players. Those passes come back here for boxes, damage and hit
 * records, and to destroy spent shots. Shots are known by index alone and a removal shifts the
 * later ones down, so an index or a reference holds only until the next removal.
 */
#include "combat/Projectiles.h"


#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "effects/Particules.h"
#include "world/Monde.h"

Projectiles::Projectiles() { std::printf("Chargement des projectiles... OK\n"); }

void Projectiles::ajouterProjectile(const Tir &tir, float maintenant) {
  const int x = tir.x, y = tir.y, vx = tir.vx, vy = tir.vy;
  const bool perforant = tir.perforant;
  Projectile p;
  p.initialiserObjet(x, y, 32, 32, maintenant);
  p.vitesseX = static_cast<float>(vx);
  p.vitesseY = static_cast<float>(vy);

  // The position is kept twice: whole pixels for boxes and drawing, and a precise copy that
  // gathers the fractions of each step, so slow shots still move.
  p.x = x;
  p.y = y;
  p.xPrecis = static_cast<float>(x);
  p.yPrecis = static_cast<float>(y);
  // Must follow initialiserObjet, as it replaces the 32 by 32 size given there.
  p.largeur = p.hauteur = perforant ? 80 : 20;

  // The drawing angle looks from eight seconds of flight ahead back to the
  // centre of the sprite; 3.1416 is the game's own value of pi.
  const double dy = static_cast<double>((y + 15) - static_cast<int>(std::trunc(y + 8.0 * vy)));
  const double dx = static_cast<double>((x + 15) - static_cast<int>(std::trunc(x + 8.0 * vx)));
  // The angle points backwards along the flight: from (100, 100) at speed (200, 0), dy = 15 and dx
  // = 115 - 1700 = -1585, which gives 179.
  p.angle = static_cast<int>(std::trunc(std::atan2(dy, dx) * 180.0 / 3.1416));

  p.imageProjectile = 0;
  p.debutTrainee = maintenant;
  p.opacite = 255;
  p.typeProjectile = tir.type;
  p.degats = tir.degats;
  p.camp = tir.camp;
  p.tireur = tir.tireur;
  p.perforant = perforant;
  p.drapeau = tir.drapeau;
  p.valeur = tir.valeur;
  p.marque = tir.marque;
  liste.push_back(p);
}

// The shot is taken by value, so clearing the flag leaves the caller's own untouched. It also gets
// the small box of 20.
void Projectiles::ajouterProjectileSimple(Tir tir, float maintenant) {
  tir.perforant = false;
  ajouterProjectile(tir, maintenant);
}

// The trail a projectile leaves behind it, by kind, from the box (x, y).
static void emettreTrainee(const Projectile& p, int x, int y, Particules* particules,
                           Hasard& hasard) {
  if (!particules)
    return;
  const int n = p.perforant ? 10 : 2;
  // Kinds without a case leave no trail.
  switch (p.typeProjectile) {
  case 0:
    particules->creerParticules(Gerbe{.type = TypeParticule::GOUTTE,
                                      .x = x + static_cast<int>(0.4 * p.largeur),
                                      .y = y + static_cast<int>(0.4 * p.hauteur),
                                      .largeur = 50,
                                      .hauteur = 50,
                                      .disparition = 10,
                                      .nombre = n},
                                  hasard);
    break;
  case 6:
    particules->creerParticules(Gerbe{.type = TypeParticule::ETINCELLE_MAUVE,
                                      .x = x + p.largeur / 4,
                                      .y = y + p.hauteur / 4,
                                      .largeur = 50,
                                      .hauteur = 50,
                                      .disparition = 10,
                                      .nombre = n},
                                  hasard);
    break;
  case 7:
    particules->creerParticules(Gerbe{.type = TypeParticule::ETINCELLE_VERTE,
                                      .x = x,
                                      .y = y,
                                      .largeur = 60,
                                      .hauteur = 60,
                                      .disparition = 20,
                                      .nombre = n},
                                  hasard);
    break;
  default:
    break;
  }
}

// All shots move before any collision is tested, because the collision passes erase from the same
// list.
void Projectiles::mettreAJourProjectiles(Monde& monde) {
  Particules* particules = &monde.particules;
  const float dt = monde.horloge.pas;
  const float maintenant = monde.horloge.temps();

  for (size_t i = 0; i < liste.size();) {
    Projectile& p = liste[i];
    p.xPrecis += p.vitesseX * dt;
    p.yPrecis += p.vitesseY * dt;

    // The steps fall once more than 150, then 300, have passed since debutTrainee; the second
    // restarts the cycle. A long frame still gives a single step.
    if (maintenant - p.debutTrainee > static_cast<float>((p.imageProjectile + 1) * 150)) {
      p.imageProjectile += 1;
      emettreTrainee(p, p.x, p.y, particules, monde.partie.hasard); // where it stood last frame
      if (p.imageProjectile >= 2) {
        p.debutTrainee = maintenant;
        p.imageProjectile = 0;
      }
    }

    p.x = static_cast<int>(p.xPrecis);
    p.y = static_cast<int>(p.yPrecis);

    // Off the canvas: gone without a puff; the next one takes this index.
    if (p.x > 640 || p.y > 480 || p.x + p.largeur < 0 || p.y + p.hauteur < 0) {
      // The reference p is no longer this shot after the erase, hence the immediate continue.
      liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }

  // Cells come first, so a shot that overlaps both a wall and a body normally ends on the wall. A
  // shot destroyed in one player's turn is gone for the following players.
  for (Personnage& joueur : monde.joueurs) {
    projectilesContreCases(monde);
    projectilesContreEnnemis(monde, &joueur);
    projectilesContreJoueur(&joueur, monde);
  }
}

// Returns false and does nothing for an index out of range. The puff is made before the erase,
// while p still refers to the shot.
bool Projectiles::detruireProjectile(int i, Particules* particules, Hasard& hasard) {
  if (i < 0 || i >= getNombre())
    return false;
  const Projectile& p = liste[static_cast<size_t>(i)];
  if (particules)
    particules->creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                      .x = p.x,
                                      .y = p.y,
                                      .largeur = 5,
                                      .hauteur = 4,
                                      .disparition = 5,
                                      .nombre = 5},
                                  hasard);
  liste.erase(liste.begin() + i);
  return true;
}

// An index out of range gives an empty rectangle.
SDL_Rect Projectiles::getRect(int i) const {
  if (i < 0 || i >= getNombre())
    return SDL_Rect{0, 0, 0, 0};
  const Projectile& p = get(i);
  return SDL_Rect{p.x, p.y, p.largeur, p.hauteur};
}

// An index out of range gives 0, which the collision passes treat as a shot that neither harms nor
// heals.
int Projectiles::getDegats(int i) const {
  if (i >= getNombre()) {
    std::printf("ERROR: ID TROP ELEVEE - %dsize :%d\n", i, getNombre());
    return 0;
  }
  if (i < 0)
    return 0;
  return get(i).degats;
}

bool Projectiles::dejaToucheEnnemi(int i, int identifiant) const {
  if (i < 0 || i >= getNombre())
    return false;
  const std::vector<int>& t = get(i).ennemisTouches;
  return std::find(t.begin(), t.end(), identifiant) != t.end();
}

// Each enemy is noted once; a repeat or an index out of range changes nothing.
void Projectiles::marquerToucheEnnemi(int i, int identifiant) {
  if (i < 0 || i >= getNombre() || dejaToucheEnnemi(i, identifiant))
    return;
  get(i).ennemisTouches.push_back(identifiant);
}

// Players have a list of their own, so player number 2 is never mistaken for an enemy whose
// identity is 2.
bool Projectiles::dejaToucheJoueur(int i, int numero) const {
  if (i < 0 || i >= getNombre())
    return false;
  const std::vector<int>& t = get(i).joueursTouches;
  return std::find(t.begin(), t.end(), numero) != t.end();
}

void Projectiles::marquerToucheJoueur(int i, int numero) {
  if (i < 0 || i >= getNombre() || dejaToucheJoueur(i, numero))
    return;
  get(i).joueursTouches.push_back(numero);
}

