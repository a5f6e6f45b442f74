#pragma once
#include <SDL.h>

#include <vector>

#include "base/Hasard.h"
#include "base/HorlogeJeu.h"
#include "characters/Objet.h"

class Niveau;

// A loot piece: heart, coin, key, or an item for sale.
class Butin : public Objet {
public:
  int aVendre = 0;   // 1 item for sale
  int typeButin = 0; // loot kind, or item type when for sale
  int indiceCarte = 0;
  int prix = 0;
  int imageButin = 0;
  float debutImageButin = 0;
};

constexpr int BUTIN_COEUR = 0, BUTIN_PIECE = 1, BUTIN_PIECE5 = 2, BUTIN_PIECE20 = 3,
              BUTIN_CLE = 4;

// Price given to an item for sale of this type.
int prixVente(int type);

class Butins : public Objet {
public:
  Butins();

  void ajouterButin(int type, int indiceCarte, int x, int y, int vx, int vy, int aVendre,
                    float maintenant);
  void disperserButins(int type, int indiceCarte, int x, int y, int vxMax, int vyMax,
                       int nombre, Hasard& hasard, float maintenant);
  void retirerButin(int i);
  void setPrix(int i, int p);
  // Per-frame slide, friction, animation and map stop of every piece.
  void deriverButins(Niveau* niveau, Hasard& hasard, const HorlogeJeu& horloge);

  int getNombre() const { return static_cast<int>(liste.size()); }
  // Every piece, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    champsObjet(s, a);
    a.liste(s.liste, 100000, [&](auto& b) {
      champsObjet(b, a);
      for (auto* v : {&b.aVendre, &b.typeButin, &b.indiceCarte, &b.prix, &b.imageButin})
        a(*v);
      a(b.debutImageButin);
    });
  }
  Butin& get(int i) { return liste[static_cast<size_t>(i)]; }
  const Butin& get(int i) const { return liste[static_cast<size_t>(i)]; }
  SDL_Rect getRect(int i) const;
  void vider() { liste.clear(); }

private:
  std::vector<Butin> liste;
};
