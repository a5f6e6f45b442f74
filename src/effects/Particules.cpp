#include "effects/Particules.h"

#include <cstdio>

#include "base/Temps.h"

namespace {

// Brake of one frame: 2 to 6 px/s, drawn afresh for every use.
float freinage() { return static_cast<float>(rand() % 5 + 2); }

Particule nouvelleParticule(int type, int x, int y, float vx, float vy, int marque,
                            float disparition, int reserve, int mode) {
  Particule p;
  p.typeParticule = type;
  p.x = x;
  p.y = y;
  p.xPrecis = static_cast<float>(x);
  p.yPrecis = static_cast<float>(y);
  p.vitesseX = vx;
  p.vitesseY = vy;
  p.marque = static_cast<Uint8>(marque);
  p.modeParticule = mode;
  p.opacite = 255;
  p.disparition = disparition;
  p.reserve = reserve;
  p.angle = static_cast<float>(rand() % 90);
  p.rotation = mode == 1 ? 0.0f : static_cast<float>(rand() % 30 + 30);
  return p;
}

} // namespace

Particules::Particules() { std::printf("Chargement des particules... OK\n"); }

void Particules::creerParticules(const Gerbe &g) {
  for (int i = 0; i < g.nombre; i++) {
    float vx = static_cast<float>(rand() % 200);
    float vy = static_cast<float>(rand() % 200);
    if (rand() % 100 > 50)
      vx = -vx;
    if (rand() % 100 > 50)
      vy = -vy;
    liste.push_back(
        nouvelleParticule(g.type, g.x, g.y, vx, vy, g.marque, g.disparition, g.reserve, 0));
  }
}

void Particules::creerParticule(const Lancer &l) {
  liste.push_back(nouvelleParticule(l.type, l.x, l.y, static_cast<float>(l.vx),
                                    static_cast<float>(l.vy), l.marque, l.disparition, l.reserve,
                                    0));
}

void Particules::creerParticuleMode(const Lancer &l) {
  liste.push_back(nouvelleParticule(l.type, l.x, l.y, static_cast<float>(l.vx),
                                    static_cast<float>(l.vy), l.marque, l.disparition, -1, l.mode));
}

void Particules::mettreAJourParticules() {
  const float dt = Temps::pasDeTemps();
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
        p.vitesseY += freinage();
        if (p.vitesseY > 2)
          p.disparition *= 2;
      } else {
        p.vitesseY -= freinage();
        if (p.vitesseY < 2)
          p.disparition *= 2;
      }
      if (p.vitesseX < 0) {
        p.vitesseX += freinage();
        if (p.vitesseX > 0)
          p.disparition *= 2;
      } else {
        p.vitesseX -= freinage();
        if (p.vitesseX < 0)
          p.disparition *= 2;
      }
    }

    p.x = static_cast<int>(p.xPrecis);
    p.y = static_cast<int>(p.yPrecis);

    // Kept within what an int holds, whatever fade a caller passed.
    float reste = static_cast<float>(p.opacite) - p.disparition;
    if (!(reste < 1e6f))
      reste = 1e6f;
    if (reste < -1e6f)
      reste = -1e6f;
    p.opacite = static_cast<int>(reste);
    if (p.opacite <= 2)
      continue;
    if (gardees != i)
      liste[gardees] = p;
    ++gardees;
  }
  liste.resize(gardees);
}

SDL_Rect Particules::getRect(int i) const {
  if (i < 0 || i >= getNombre())
    return SDL_Rect{0, 0, 0, 0};
  const Particule& p = get(i);
  return SDL_Rect{p.x, p.y, p.largeur, p.hauteur};
}
