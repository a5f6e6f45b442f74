/*
 * Creates particles from bursts or single throws, then moves, brakes and fades them. The creation
 * methods share one builder, which sets the opacity and draws the angle and spin. Each update
 * advances the float position, copies it to the integer one that getRect reads, and drops
 * particles that have faded out.
 */
#include "effects/Particules.h"


#include <cstdio>


namespace {

// Brake of one frame: 2 to 6 px/s, drawn afresh for every use.
float freinage(Hasard &h) { return static_cast<float>(h.entre(5) + 2); }

Particule nouvelleParticule(const Lancer &l, Hasard &h) {
  Particule p;
  p.typeParticule = l.type;
  p.x = l.x;
  p.y = l.y;
  p.xPrecis = static_cast<float>(l.x);
  p.yPrecis = static_cast<float>(l.y);
  p.vitesseX = static_cast<float>(l.vx);
  p.vitesseY = static_cast<float>(l.vy);
  p.marque = static_cast<Uint8>(l.marque);
  p.modeParticule = l.mode;
  p.opacite = 255;
  p.disparition = l.disparition;
  p.reserve = l.reserve;
  p.angle = static_cast<float>(h.entre(90));
  p.rotation = l.mode == 1 ? 0.0f : static_cast<float>(h.entre(30) + 30);
  return p;
}

} // namespace

Particules::Particules() { std::printf("Chargement des particules... OK\n"); }

void Particules::creerParticules(const Gerbe &g, Hasard &h) {
  for (int i = 0; i < g.nombre; i++) {
    int vx = h.entre(200);
    int vy = h.entre(200);
    if (h.entre(100) > 50)
      vx = -vx;
    if (h.entre(100) > 50)
      vy = -vy;
    // The mode is left at its default of 0, so burst particles brake and spin.
    liste.push_back(nouvelleParticule(Lancer{.type = g.type,
                                             .x = g.x,
                                             .y = g.y,
                                             .vx = vx,
                                             .vy = vy,
                                             .marque = g.marque,
                                             .disparition = g.disparition,
                                             .reserve = g.reserve},
                                      h));
  }
}

void Particules::creerParticule(const Lancer &l, Hasard &h) {
  Lancer sansMode = l;
  sansMode.mode = 0;
  liste.push_back(nouvelleParticule(sansMode, h));
}

void Particules::creerParticuleMode(const Lancer &l, Hasard &h) {
  Lancer sansReserve = l;
  sansReserve.reserve = -1;
  liste.push_back(nouvelleParticule(sansReserve, h));
}

void Particules::mettreAJourParticules(float dt, Hasard &h) {
  // One pass: each particle that stays moves down to the next kept place,
  // so the survivors keep their order and no removal shifts the rest.
  size_t gardees = 0;
  for (size_t i = 0; i < liste.size(); ++i) {
    Particule& p = liste[i];
    p.xPrecis += p.vitesseX * dt;
    p.yPrecis += p.vitesseY * dt;
    p.angle += p.rotation * dt;

    if (p.modeParticule != 1) {
      // Braking: once a velocity swings around zero the fade speeds up.
      if (p.vitesseY < 0) {
        p.vitesseY += freinage(h);
        if (p.vitesseY > 2)
          p.disparition *= 2;
      } else {
        p.vitesseY -= freinage(h);
        if (p.vitesseY < 2)
          p.disparition *= 2;
      }
      if (p.vitesseX < 0) {
        p.vitesseX += freinage(h);
        // At 3 with a brake of 5, vitesseX becomes -2 and the fade doubles; another 5 next frame
        // gives 3 and doubles it again.
        if (p.vitesseX > 0)
          p.disparition *= 2;
      } else {
        p.vitesseX -= freinage(h);
        if (p.vitesseX < 0)
          p.disparition *= 2;
      }
    }

    // The fractions stay in xPrecis and yPrecis; without them, moves of 0.4 px a frame would never
    // add up.
    p.x = static_cast<int>(p.xPrecis);
    p.y = static_cast<int>(p.yPrecis);

    // Kept within what an int holds, whatever fade a caller passed.
    float reste = static_cast<float>(p.opacite) - p.disparition;
    // Written as a negation so that NaN, which fails every comparison, is caught here too.
    if (!(reste < 1e6f))
      reste = 1e6f;
    if (reste < -1e6f)
      reste = -1e6f;
    // The cast drops the fraction: a fade of 0.5 takes 255 to 254, a whole point.
    p.opacite = static_cast<int>(reste);
    if (p.opacite <= 2)
      continue;
    // gardees never passes i, so only places already read are overwritten: if 1 of 0, 1, 2 fades,
    // 2 is copied into 1.
    if (gardees != i)
      liste[gardees] = p;
    ++gardees;
  }
  liste.resize(gardees);
}

SDL_Rect Particules::getRect(int i) const {
  // get() checks no bounds, so a bad index must stop here.
  if (i < 0 || i >= getNombre())
    return SDL_Rect{0, 0, 0, 0};
  const Particule& p = get(i);
  return SDL_Rect{p.x, p.y, p.largeur, p.hauteur};
}

