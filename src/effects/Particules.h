#pragma once
#include <SDL.h>

#include <vector>

#include "base/Hasard.h"

// Particle kinds: the pictures data/particle/N.bmp.
namespace TypeParticule {
constexpr int POUSSIERE = 0;        // a small stone-grey puff
constexpr int ETINCELLE = 1;        // white, yellow and orange
constexpr int FUMEE = 2;            // a grey and white puff
constexpr int ETINCELLE_BLEUE = 3;
constexpr int ETINCELLE_MAUVE = 4;
constexpr int GOUTTE = 5;           // a blue drop
constexpr int ETINCELLE_VERTE = 6;
constexpr int FEUILLE = 7;
constexpr int NUAGE = 8;
constexpr int BOUFFEE_BLEUE = 9;
constexpr int BOUFFEE_VERTE = 10;
constexpr int BOUFFEE_FEU = 11;
} // namespace TypeParticule

struct Particule {
  int typeParticule = 0;
  int x = 0, y = 0;
  int largeur = 0, hauteur = 0;
  float xPrecis = 0, yPrecis = 0;
  float vitesseX = 0, vitesseY = 0;
  Uint8 marque = 0;
  int modeParticule = 0; // 1 = straight motion, no friction, no spin
  int opacite = 255;
  float disparition = 0; // opacity lost per frame
  float angle = 0;
  float rotation = 0;    // degrees per second
  int reserve = 0;
};

// The particles of the world (or of a menu): puffs, sparks, trails, leaves.
// A burst: `nombre` particles from (x, y), each off in a direction and at a
// speed of chance (up to 200 px/s on each axis).
struct Gerbe {
  int type = 0; // picture data/particle/N.bmp
  int x = 0, y = 0;
  int largeur = 0, hauteur = 0; // the area the burst is for (kept, unused)
  int marque = 0;
  float disparition = 0; // opacity lost per frame
  int reserve = -1;
  int nombre = 1;
};

// One particle thrown at a given speed.
struct Lancer {
  int type = 0;
  int x = 0, y = 0;
  int vx = 0, vy = 0; // px/s
  int marque = 0;
  float disparition = 0; // opacity lost per frame
  int reserve = -1;
  int mode = 0; // 1 = straight motion, no friction, no spin
};

class Particules {
public:
  Particules();

  void creerParticules(const Gerbe &gerbe, Hasard &hasard);
  // A particle of mode 0 (slowing down, spinning); the mode is not read.
  void creerParticule(const Lancer &lancer, Hasard &hasard);
  // A particle of the mode asked for; the reserve is not read (-1).
  void creerParticuleMode(const Lancer &lancer, Hasard &hasard);
  void mettreAJourParticules(float pas, Hasard &hasard);
  // Every particle, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.liste(s.liste, 1000000, [&](auto& p) {
      for (auto* v : {&p.typeParticule, &p.x, &p.y, &p.largeur, &p.hauteur, &p.modeParticule,
                      &p.opacite, &p.reserve})
        a(*v);
      a(p.marque);
      for (auto* v : {&p.xPrecis, &p.yPrecis, &p.vitesseX, &p.vitesseY, &p.disparition,
                      &p.angle, &p.rotation})
        a(*v);
    });
  }
  void viderParticules() { liste.clear(); }

  int getNombre() const { return static_cast<int>(liste.size()); }
  const Particule& get(int i) const { return liste[static_cast<size_t>(i)]; }
  SDL_Rect getRect(int i) const;
  int getType(int i) const { return get(i).typeParticule; }
  int getAngle(int i) const { return static_cast<int>(get(i).angle); }
  int getOpacite(int i) const { return get(i).opacite; }

private:
  std::vector<Particule> liste;
};
