#pragma once
#include <SDL.h>

#include <vector>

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
class Particules {
public:
  Particules();

  void creerParticules(int type, int x, int y, int largeur, int hauteur, int marque,
                       float disparition, int reserve, int nombre);
  void creerParticule(int type, int x, int y, int vx, int vy, int marque, float disparition,
                      int reserve);
  void creerParticuleMode(int type, int x, int y, int vx, int vy, int marque, float disparition,
                          int mode);
  void mettreAJourParticules();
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
