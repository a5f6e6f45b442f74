#pragma once
#include <SDL.h>

#include <vector>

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
