#pragma once
#include <SDL.h>

// Facings, also the column of a picture in a character's sheet.
namespace Orientation {
constexpr int BAS = 0, GAUCHE = 1, DROITE = 2, HAUT = 3;
constexpr int NOMBRE = 4;
} // namespace Orientation

// Sides. Two different sides among players, enemies and duellists hurt each
// other; the merchant's side hurts no one and is hurt by no one.
namespace Camp {
constexpr int JOUEURS = 0;
constexpr int ENNEMIS = 1;
// A player in a duel stands alone: players 1 to 4 take sides 2 to 5.
constexpr int DUEL_J1 = 2, DUEL_J2 = 3, DUEL_J3 = 4, DUEL_J4 = 5;
constexpr int MARCHAND = 6;
} // namespace Camp

// A one-shot timer slot of an object.
struct Minuteur {
  bool actif = false;
  float debut = 0;
  float duree = 0;
  int compte = 0;
};

// Common base of everything that stands in the world: characters, enemies,
// loot, projectiles.
class Objet {
public:
  int x = 0, y = 0;             // whole pixels, truncation of the precise position
  int largeur = 0, hauteur = 0;
  float xPrecis = 0, yPrecis = 0;
  int hauteurSaut = 0;          // height above the ground while jumping
  SDL_Rect boite{0, 0, 0, 0};   // the last computed hit box
  float vitesseX = 0, vitesseY = 0; // px/s
  float reculX = 0, reculY = 0;     // knock-back, px/s
  float vitesseSaut = 0;            // negative while rising
  int orientation = Orientation::BAS;
  bool vivant = true;
  bool enMouvement = false;
  float debutMarche = 0;
  int jeuImages = 0;
  int imageAnimation = 0;       // 0 standing, 1-2 walking, 3-4 swinging
  Minuteur minuteurs[5];
  float debutClignotement = 0;
  float periodeClignotement = 50;
  int phaseClignotement = 0;

  void initialiserObjet(int x, int y, int largeur, int hauteur, float maintenant);
  void lancerMinuteur(int i, float duree, float maintenant);
  bool minuteurActif(int i, float maintenant);
  void setPosition(float xf, float yf);
  void setVitesse(float vx, float vy) { vitesseX = vx; vitesseY = vy; }
  void setRecul(float rx, float ry) { reculX = rx; reculY = ry; }
  void setVitesseSaut(float v) { vitesseSaut = v; }
  SDL_Rect getRect() const { return SDL_Rect{x, y, largeur, hauteur}; }
  // Every field of the object, to an archive (base/Archive.h).
  template <class Soi, class A> static void champsObjet(Soi& s, A& a) {
    for (auto* v : {&s.x, &s.y, &s.largeur, &s.hauteur, &s.hauteurSaut, &s.boite.x, &s.boite.y,
                    &s.boite.w, &s.boite.h, &s.jeuImages, &s.imageAnimation,
                    &s.phaseClignotement})
      a(*v);
    a.intervalle(s.orientation, 0, Orientation::NOMBRE - 1);
    for (auto* v : {&s.xPrecis, &s.yPrecis, &s.vitesseX, &s.vitesseY, &s.reculX, &s.reculY,
                    &s.vitesseSaut, &s.debutMarche, &s.debutClignotement, &s.periodeClignotement})
      a(*v);
    a(s.vivant);
    a(s.enMouvement);
    for (auto& m : s.minuteurs) {
      a(m.actif);
      a(m.debut);
      a(m.duree);
      a(m.compte);
    }
  }
};

// Ordering by feet: a comes before b when its bottom line is higher.
bool avantParPieds(const Objet& a, const Objet& b);
