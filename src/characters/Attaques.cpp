// The swing and the charged attack of each weapon kind.
#include <cstdio>
#include <cstdlib>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "world/Monde.h"

namespace {

// Velocity of speed s in the facing.
void versOrientation(int orientation, int s, int* vx, int* vy) {
  *vx = 0;
  *vy = 0;
  switch (orientation) {
  case Orientation::GAUCHE: *vx = -s; break;
  case Orientation::DROITE: *vx = s; break;
  case Orientation::HAUT: *vy = -s; break;
  default: *vy = s; break;
  }
}

void tirer(Projectiles* projectiles, int type, int x, int y, int vx, int vy, int degats,
           int camp) {
  if (projectiles != nullptr)
    projectiles->ajouterProjectileSimple(
        Tir{.type = type, .x = x, .y = y, .vx = vx, .vy = vy, .degats = degats, .camp = camp});
}

void tirerPerforant(Projectiles* projectiles, int type, int x, int y, int vx, int vy, int degats,
                    int camp) {
  if (projectiles != nullptr)
    projectiles->ajouterProjectile(Tir{.type = type,
                                       .x = x,
                                       .y = y,
                                       .vx = vx,
                                       .vy = vy,
                                       .degats = degats,
                                       .camp = camp,
                                       .perforant = true});
}

void eclabousser(Particules* particules, int type, int x, int y, int taille, int marque,
                 float disparition, int reserve, int nombre) {
  if (particules != nullptr)
    particules->creerParticules(Gerbe{.type = type,
                                      .x = x,
                                      .y = y,
                                      .largeur = taille,
                                      .hauteur = taille,
                                      .marque = marque,
                                      .disparition = disparition,
                                      .reserve = reserve,
                                      .nombre = nombre});
}

} // namespace

void Personnage::attaque(Monde& monde) {
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  Effets* effets = &monde.effets;
  Son* son = monde.son;
  if (!vivant || phaseAttaque == Phase::FINIE || enAttaque || enDefense)
    return;

  const SDL_Rect r = rectangle();

  // The slash drawn in front of the character.
  int ex = r.x, ey = r.y, anim = 8;
  switch (orientation) {
  case Orientation::HAUT: ex = r.x - 10; ey = r.y - 10; anim = 6; break;
  case Orientation::GAUCHE: ex = r.x - 24; ey = r.y - 4; anim = 9; break;
  case Orientation::DROITE: ex = r.x + 18; ey = r.y + 32; anim = 7; break;
  default: ex = r.x + 15; ey = r.y + 23; anim = 8; break;
  }
  if (effets != nullptr)
    effets->ajouterEffet(ex, ey, r.w, r.h, anim, 70.0f, 1, 1);

  jouerSon(son, sonEpee(rand() % 3));

  const int d = degatsTirEffectifs();
  const int ox = r.x + 5;
  const int oy = orientation == Orientation::HAUT ? r.y - 10 : r.y + r.h / 2;
  int vx = 0, vy = 0;
  versOrientation(orientation, 300, &vx, &vy);
  const bool vertical = orientation == Orientation::BAS || orientation == Orientation::HAUT;

  switch (arme.typeArme) {
  case TypeArme::EPEE:
    if (energie > 80)
      tirer(projectiles, 1, ox, oy, vx, vy, d, camp);
    break;
  case TypeArme::BATON_MAGE:
    tirer(projectiles, 0, ox, oy, vx, vy, d, camp);
    if (energie > 80) {
      if (vertical) {
        tirer(projectiles, 0, ox, oy, -60, vy, d, camp);
        tirer(projectiles, 0, ox, oy, 60, vy, d, camp);
      } else {
        tirer(projectiles, 0, ox, oy, vx, -60, d, camp);
        tirer(projectiles, 0, ox, oy, vx, 60, d, camp);
      }
    }
    eclabousser(particules, TypeParticule::ETINCELLE_BLEUE, r.x + r.w / 4, r.y + r.h / 4, 60, 1, 15,
                -1, 35);
    break;
  case TypeArme::BATON_CONJURATEUR: {
    tirer(projectiles, 6, ox, oy, vx, vy, d, camp);
    if (energie > 80) {
      int hx = 0, hy = 0;
      versOrientation(orientation, 75, &hx, &hy);
      tirer(projectiles, 7, ox, oy, hx, hy, -d, camp);
    }
    eclabousser(particules, TypeParticule::ETINCELLE_MAUVE, r.x + r.w / 4, r.y + r.h / 4, 60, 1, 15,
                -1, 35);
    break;
  }
  default: // the blades work by melee alone
    break;
  }

  lancerAttaque(true);
}

void Personnage::attaqueSimple(Monde& monde) {
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  Son* son = monde.son;
  if (energie <= coutAttaqueSimple)
    return;
  energie -= coutAttaqueSimple;

  const SDL_Rect r = rectangle();
  const int d = degatsTirEffectifs();
  int vx = 0, vy = 0;

  switch (arme.typeArme) {
  case TypeArme::EPEE: {
    jouerSon(son, SonJeu::CHARGE);
    eclabousser(particules, TypeParticule::FUMEE, r.x + r.w / 2, r.y + r.h / 2, 60, 1, 15, -1, 65);
    // Three waves in a fan.
    struct Vitesse {
      int vx, vy;
    };
    static const Vitesse eventails[4][3] = {
        {{0, 300}, {300, 300}, {-300, 300}},     // down
        {{-300, 0}, {-300, 300}, {-300, -300}},  // left
        {{300, 0}, {300, 300}, {300, -300}},     // right
        {{0, -300}, {300, -300}, {-300, -300}},  // up
    };
    const bool connue = orientation >= 0 && orientation < Orientation::NOMBRE;
    const int o = connue ? orientation : Orientation::BAS;
    const int ox = r.x + 5;
    const int oy = o == Orientation::HAUT ? r.y : r.y + r.h / 2;
    for (const Vitesse& v : eventails[o])
      tirer(projectiles, 2, ox, oy, v.vx, v.vy, d, camp);
    break;
  }
  case TypeArme::BATON_MAGE: {
    jouerSon(son, SonJeu::CHARGE);
    versOrientation(orientation, 300, &vx, &vy);
    int ox = r.x - 20, oy = r.y + r.h / 2;
    switch (orientation) {
    case Orientation::HAUT: ox = r.x - 20; oy = r.y - r.h - 10; break;
    case Orientation::GAUCHE: ox = r.x - 60; oy = r.y - 20; break;
    case Orientation::DROITE: ox = r.x + r.w; oy = r.y - 20; break;
    default: break;
    }
    tirerPerforant(projectiles, 0, ox, oy, vx, vy, 3 * d, camp);
    eclabousser(particules, TypeParticule::ETINCELLE_BLEUE, r.x + r.w / 2, r.y + r.h / 2, 100, 0, 1,
                3, 80);
    break;
  }
  case TypeArme::LAME: {
    versOrientation(orientation, 500, &vx, &vy);
    for (int i = 0; i < 3; ++i) {
      int ox = r.x + 10 * i - 5, oy = r.y + r.h;
      switch (orientation) {
      case Orientation::HAUT: oy = r.y - 5; break;
      case Orientation::GAUCHE: ox = r.x; oy = r.y + 10 * i + 5; break;
      case Orientation::DROITE: ox = r.x + r.w / 2; oy = r.y + 10 * i + 5; break;
      default: break;
      }
      tirer(projectiles, 5, ox, oy, vx, vy, d, camp);
    }
    eclabousser(particules, TypeParticule::FUMEE, r.x + r.w / 2, r.y + r.h / 2, 100, 0, 5, -1, 50);
    break;
  }
  case TypeArme::BATON_CONJURATEUR: {
    jouerSon(son, SonJeu::CHARGE);
    versOrientation(orientation, 300, &vx, &vy);
    int ox = r.x - 5, oy = r.y + r.h;
    switch (orientation) {
    case Orientation::HAUT: oy = r.y - r.h; break;
    case Orientation::GAUCHE: ox = r.x - 60; oy = r.y; break;
    case Orientation::DROITE: ox = r.x + r.w; oy = r.y; break;
    default: break;
    }
    tirerPerforant(projectiles, 6, ox, oy, vx, vy, 4 * d, camp);
    eclabousser(particules, TypeParticule::ETINCELLE_MAUVE, r.x + r.w / 4, r.y + r.h / 4, 100, 0, 1,
                -1, 80);
    break;
  }
  default:
    std::printf("Attention, arme inconnu (attaqueSimple() - %d\n", arme.typeArme);
    break;
  }
}

void Personnage::lancerAttaque(bool v) {
  switch (arme.typeArme) {
  case TypeArme::EPEE: energie -= 5; break;
  case TypeArme::BATON_MAGE:
  case TypeArme::BATON_CONJURATEUR: energie -= 10; break;
  default: break;
  }
  phaseAttaque = Phase::LEVEE;
  enAttaque = v;
  vitesseX = vitesseY = 0;
  debutPhase = debutAttaque = tempsJeu();
}

void Personnage::relacherAttaque() {
  enAttaque = false;
  debutRecharge = tempsJeu();
}

bool Personnage::chargePrete() const { return tempsJeu() - debutAttaque > 1000; }
