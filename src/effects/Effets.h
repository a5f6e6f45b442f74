#pragma once
#include <SDL.h>

#include <vector>

// A short sprite animation played in place (a swing's slash).
struct Effet {
  int x = 0, y = 0;
  int largeur = 0, hauteur = 0;
  int dossier = 0;       // folder of data/anim/
  int imageEffet = 0;
  int nbImagesEffet = 1;
  int boucles = 1;       // plays left, -1 endless
  float debutEffet = 0;
  float periode = 0;
};

class Effets {
public:
  void ajouterEffet(int x, int y, int largeur, int hauteur, int dossier, float periode,
                    int boucles, int nbImagesEffet, float maintenant);
  // Steps effect i; returns false when it was removed.
  bool avancerEffet(int i, float maintenant);
  // Every effect, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.liste(s.liste, 100000, [&](auto& e) {
      for (auto* v : {&e.x, &e.y, &e.largeur, &e.hauteur, &e.dossier, &e.imageEffet,
                      &e.nbImagesEffet, &e.boucles})
        a(*v);
      a(e.debutEffet);
      a(e.periode);
    });
  }
  // Once a frame: every effect whose period is over steps on.
  void animer(float maintenant);
  void viderEffets() { liste.clear(); }

  int getNombre() const { return static_cast<int>(liste.size()); }
  const Effet& get(int i) const { return liste[static_cast<size_t>(i)]; }
  SDL_Rect getRect(int i) const;

private:
  std::vector<Effet> liste;
};
