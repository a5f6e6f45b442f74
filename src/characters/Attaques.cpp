// The swing and the charged attack of each weapon kind.
#include <cstdio>
#include <cstdlib>

#include "base/Temps.h"
#include "audio/SonsTrame.h"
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
  // A value that is not left, right or up counts as down. The screen's y grows downwards, so HAUT
  // at 300 gives (0, -300).
  switch (orientation) {
  case Orientation::GAUCHE: *vx = -s; break;
  case Orientation::DROITE: *vx = s; break;
  case Orientation::HAUT: *vy = -s; break;
  default: *vy = s; break;
  }
}

void tirer(Projectiles *projectiles, const Tir &tir, float maintenant) {
  if (projectiles != nullptr)
    projectiles->ajouterProjectileSimple(tir, maintenant);
}

// `tir` is taken by value: marking it as piercing leaves the caller's shot as it was.
void tirerPerforant(Projectiles *projectiles, Tir tir, float maintenant) {
  tir.perforant = true;
  if (projectiles != nullptr)
    projectiles->ajouterProjectile(tir, maintenant);
}

void eclabousser(Particules *particules, const Gerbe &gerbe, Hasard &hasard) {
  if (particules != nullptr)
    particules->creerParticules(gerbe, hasard);
}

} // namespace

// The ordinary swing: places the slash, plays a sound, fires whatever the weapon shoots, then
// hands over to lancerAttaque(), which takes the energy and starts the phases.
void Personnage::attaque(Monde& monde) {
  Hasard& hasard = monde.partie.hasard;
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  Effets* effets = &monde.effets;
  SonsTrame* sons = &monde.sons;
  // Refused before anything is drawn from the generator, shown or spent. enAttaque blocks a second
  // swing until relacherAttaque() clears it.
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
    effets->ajouterEffet(ex, ey, r.w, r.h, anim, 70.0f, 1, 1, monde.horloge.temps());

  // The sound's variant comes from the game's seeded generator. An added, dropped or reordered
  // draw shifts the later ones, and a recording would no longer replay the same way.
  jouerSon(sons, sonEpee(hasard.entre(3)));

  const int d = degatsTirEffectifs();
  const int ox = r.x + 5;
  const int oy = orientation == Orientation::HAUT ? r.y - 10 : r.y + r.h / 2;
  int vx = 0, vy = 0;
  versOrientation(orientation, 300, &vx, &vy);
  const bool vertical = orientation == Orientation::BAS || orientation == Orientation::HAUT;

  switch (arme.typeArme) {
  case TypeArme::EPEE:
    if (energie > 80)
      tirer(projectiles,
            Tir{.type = 1, .x = ox, .y = oy, .vx = vx, .vy = vy, .degats = d, .camp = camp}, monde.horloge.temps());
    break;
  case TypeArme::BATON_MAGE:
    tirer(projectiles,
          Tir{.type = 0, .x = ox, .y = oy, .vx = vx, .vy = vy, .degats = d, .camp = camp}, monde.horloge.temps());
    // With more than 80 energy two side bolts join the straight one. They keep its speed along the
    // facing and add 60 across it: facing right they fly at (300, -60) and (300, 60), about 11
    // degrees to either side.
    if (energie > 80) {
      if (vertical) {
        tirer(projectiles,
              Tir{.type = 0, .x = ox, .y = oy, .vx = -60, .vy = vy, .degats = d, .camp = camp}, monde.horloge.temps());
        tirer(projectiles,
              Tir{.type = 0, .x = ox, .y = oy, .vx = 60, .vy = vy, .degats = d, .camp = camp}, monde.horloge.temps());
      } else {
        tirer(projectiles,
              Tir{.type = 0, .x = ox, .y = oy, .vx = vx, .vy = -60, .degats = d, .camp = camp}, monde.horloge.temps());
        tirer(projectiles,
              Tir{.type = 0, .x = ox, .y = oy, .vx = vx, .vy = 60, .degats = d, .camp = camp}, monde.horloge.temps());
      }
    }
    eclabousser(particules, Gerbe{.type = TypeParticule::ETINCELLE_BLEUE,
                                  .x = r.x + r.w / 4,
                                  .y = r.y + r.h / 4,
                                  .largeur = 60,
                                  .hauteur = 60,
                                  .marque = 1,
                                  .disparition = 15,
                                  .nombre = 35},
                hasard);
    break;
  case TypeArme::BATON_CONJURATEUR: {
    tirer(projectiles,
          Tir{.type = 6, .x = ox, .y = oy, .vx = vx, .vy = vy, .degats = d, .camp = camp}, monde.horloge.temps());
    // The extra shot moves at 75, a quarter of the first one's speed, and carries the damage
    // negated: with d = 4 it holds -4.
    if (energie > 80) {
      int hx = 0, hy = 0;
      versOrientation(orientation, 75, &hx, &hy);
      tirer(projectiles,
            Tir{.type = 7, .x = ox, .y = oy, .vx = hx, .vy = hy, .degats = -d, .camp = camp}, monde.horloge.temps());
    }
    eclabousser(particules, Gerbe{.type = TypeParticule::ETINCELLE_MAUVE,
                                  .x = r.x + r.w / 4,
                                  .y = r.y + r.h / 4,
                                  .largeur = 60,
                                  .hauteur = 60,
                                  .marque = 1,
                                  .disparition = 15,
                                  .nombre = 35},
                hasard);
    break;
  }
  default: // the blades work by melee alone
    break;
  }

  // Comes after the shots because it lowers energie, which their tests read. A sword at 83 still
  // fires its wave and drops to 78; without a regain, the next swing fires none.
  lancerAttaque(true, monde.horloge.temps());
}

// The charged attack: pays its cost up front, then fires the weapon's special shots. It tests
// neither chargePrete() nor the state of the swing, so that choice lies with the caller, and it
// starts no phase of its own.
void Personnage::attaqueSimple(Monde& monde) {
  Hasard& hasard = monde.partie.hasard;
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  SonsTrame* sons = &monde.sons;
  // The test is strict, so some energy is left after paying: if the cost were 20, then 20 is
  // refused and 21 leaves 1.
  if (energie <= coutAttaqueSimple)
    return;
  energie -= coutAttaqueSimple;

  const SDL_Rect r = rectangle();
  const int d = degatsTirEffectifs();
  int vx = 0, vy = 0;

  switch (arme.typeArme) {
  case TypeArme::EPEE: {
    jouerSon(sons, SonJeu::CHARGE);
    eclabousser(particules, Gerbe{.type = TypeParticule::FUMEE,
                                  .x = r.x + r.w / 2,
                                  .y = r.y + r.h / 2,
                                  .largeur = 60,
                                  .hauteur = 60,
                                  .marque = 1,
                                  .disparition = 15,
                                  .nombre = 65},
                hasard);
    // Three waves in a fan.
    struct Vitesse {
      int vx, vy;
    };
    // The rows are indexed by orientation and must stay in the order of its values. The first wave
    // of a row goes straight at 300; the diagonals have 300 on both axes and so travel at about
    // 424.
    static const Vitesse eventails[4][3] = {
        {{0, 300}, {300, 300}, {-300, 300}},     // down
        {{-300, 0}, {-300, 300}, {-300, -300}},  // left
        {{300, 0}, {300, 300}, {300, -300}},     // right
        {{0, -300}, {300, -300}, {-300, -300}},  // up
    };
    // An orientation outside the table falls back to down, as in versOrientation(), instead of
    // indexing past the rows.
    const bool connue = orientation >= 0 && orientation < Orientation::NOMBRE;
    const int o = connue ? orientation : Orientation::BAS;
    const int ox = r.x + 5;
    const int oy = o == Orientation::HAUT ? r.y : r.y + r.h / 2;
    for (const Vitesse& v : eventails[o])
      tirer(projectiles,
            Tir{.type = 2, .x = ox, .y = oy, .vx = v.vx, .vy = v.vy, .degats = d, .camp = camp}, monde.horloge.temps());
    break;
  }
  case TypeArme::BATON_MAGE: {
    jouerSon(sons, SonJeu::CHARGE);
    versOrientation(orientation, 300, &vx, &vy);
    // These values serve for facing down; the switch replaces them for the other facings. For a
    // box at (100, 100), 30 wide and 40 high, the bolt starts at (80, 120) down, (80, 50) up, (40,
    // 80) left and (130, 80) right.
    int ox = r.x - 20, oy = r.y + r.h / 2;
    switch (orientation) {
    case Orientation::HAUT: ox = r.x - 20; oy = r.y - r.h - 10; break;
    case Orientation::GAUCHE: ox = r.x - 60; oy = r.y - 20; break;
    case Orientation::DROITE: ox = r.x + r.w; oy = r.y - 20; break;
    default: break;
    }
    // A single piercing bolt with three times the damage: d = 4 gives 12.
    tirerPerforant(
        projectiles,
        Tir{.type = 0, .x = ox, .y = oy, .vx = vx, .vy = vy, .degats = 3 * d, .camp = camp}, monde.horloge.temps());
    eclabousser(particules, Gerbe{.type = TypeParticule::ETINCELLE_BLEUE,
                                  .x = r.x + r.w / 2,
                                  .y = r.y + r.h / 2,
                                  .largeur = 100,
                                  .hauteur = 100,
                                  .disparition = 1,
                                  .reserve = 3,
                                  .nombre = 80},
                hasard);
    break;
  }
  case TypeArme::LAME: {
    versOrientation(orientation, 500, &vx, &vy);
    // Three blades leave side by side, 10 px apart across the facing: at r.x - 5, + 5 and + 15
    // when it is vertical, at r.y + 5, + 15 and + 25 when it is sideways. All three share one
    // velocity, so they stay parallel.
    for (int i = 0; i < 3; ++i) {
      int ox = r.x + 10 * i - 5, oy = r.y + r.h;
      switch (orientation) {
      case Orientation::HAUT: oy = r.y - 5; break;
      case Orientation::GAUCHE: ox = r.x; oy = r.y + 10 * i + 5; break;
      case Orientation::DROITE: ox = r.x + r.w / 2; oy = r.y + 10 * i + 5; break;
      default: break;
      }
      tirer(projectiles,
            Tir{.type = 5, .x = ox, .y = oy, .vx = vx, .vy = vy, .degats = d, .camp = camp}, monde.horloge.temps());
    }
    eclabousser(particules, Gerbe{.type = TypeParticule::FUMEE,
                                  .x = r.x + r.w / 2,
                                  .y = r.y + r.h / 2,
                                  .largeur = 100,
                                  .hauteur = 100,
                                  .disparition = 5,
                                  .nombre = 50},
                hasard);
    break;
  }
  case TypeArme::BATON_CONJURATEUR: {
    jouerSon(sons, SonJeu::CHARGE);
    versOrientation(orientation, 300, &vx, &vy);
    int ox = r.x - 5, oy = r.y + r.h;
    switch (orientation) {
    case Orientation::HAUT: oy = r.y - r.h; break;
    case Orientation::GAUCHE: ox = r.x - 60; oy = r.y; break;
    case Orientation::DROITE: ox = r.x + r.w; oy = r.y; break;
    default: break;
    }
    // Same piercing shot as the mage's staff but with four times the damage: d = 4 gives 16.
    tirerPerforant(
        projectiles,
        Tir{.type = 6, .x = ox, .y = oy, .vx = vx, .vy = vy, .degats = 4 * d, .camp = camp}, monde.horloge.temps());
    eclabousser(particules, Gerbe{.type = TypeParticule::ETINCELLE_MAUVE,
                                  .x = r.x + r.w / 4,
                                  .y = r.y + r.h / 4,
                                  .largeur = 100,
                                  .hauteur = 100,
                                  .disparition = 1,
                                  .nombre = 80},
                hasard);
    break;
  }
  default:
    std::printf("Attention, arme inconnu (attaqueSimple() - %d\n", arme.typeArme);
    break;
  }
}

// Takes the swing's energy, 5 for the sword and 10 for either staff, the other kinds costing
// nothing, then raises the weapon and stops the character. `v` becomes enAttaque: attaque() passes
// true, which keeps further swings out.
void Personnage::lancerAttaque(bool v, float maintenant) {
  switch (arme.typeArme) {
  case TypeArme::EPEE: energie -= 5; break;
  case TypeArme::BATON_MAGE:
  case TypeArme::BATON_CONJURATEUR: energie -= 10; break;
  default: break;
  }
  phaseAttaque = Phase::LEVEE;
  enAttaque = v;
  vitesseX = vitesseY = 0;
  // Both times start together; debutAttaque is the one chargePrete() measures from.
  debutPhase = debutAttaque = maintenant;
}

// Ends the hold on new swings and notes when the recharge began. phaseAttaque is left alone, so
// attaque() still refuses while it is FINIE.
void Personnage::relacherAttaque(float maintenant) {
  enAttaque = false;
  debutRecharge = maintenant;
}

// Strictly more than a second since lancerAttaque(): started at 5000, it is false at 6000 and true
// at 6001. relacherAttaque() does not reset debutAttaque, so the answer stays true after a
// release, until the next swing starts.
bool Personnage::chargePrete(float maintenant) const { return maintenant - debutAttaque > 1000; }
