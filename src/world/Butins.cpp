/*
 * Holds the loot pieces lying on the screens: they are added singly or scattered in a burst, then
 * slide, slow down and animate at each call of deriverButins. Motion is worked out on the precise
 * float position, and the whole-number one is derived from it, so both are set when a piece is
 * made. Pieces are named by their index in the list, which a removal shifts.
 */
#include "world/Butins.h"


#include <cstdio>

#include "combat/Collisions.h"
#include "world/Niveau.h"

namespace {

constexpr int TAILLE_BUTIN = 10;
constexpr float X_MAX_BUTIN = 630, Y_MAX_BUTIN = 470;

// Friction on one velocity component: it slows toward 0 and never changes
// sign. Each use draws its own random number.
void freiner(float* v, Hasard& h, float pas) {
  // A component already at 0 takes neither branch and draws no random number.
  if (*v > 0) {
    *v -= pas * static_cast<float>(h.entre(50) + 400);
    if (*v < 0)
      *v = 0;
  } else if (*v < 0) {
    *v += pas * static_cast<float>(h.entre(50) + 400);
    if (*v > 0)
      *v = 0;
  }
}

float borner(float v, float mini, float maxi) { return v < mini ? mini : (v > maxi ? maxi : v); }

} // namespace

int prixVente(int type) {
  // Negative types also fall here and cost 20; types above 4 cost 0.
  if (type < 3)
    return 20;
  if (type == 3)
    return 100;
  if (type == 4)
    return 900;
  return 0;
}

Butins::Butins() {
  x = 0;
  y = 0;
  xPrecis = 0;
  yPrecis = 0;
  largeur = 32;
  hauteur = 32;
  std::printf("Chargement des Butins... OK");
}

void Butins::ajouterButin(int type, int indiceCarte, int px, int py, int vx, int vy,
                          int aVendre, float maintenant) {
  Butin b;
  b.x = px;
  b.y = py;
  b.xPrecis = static_cast<float>(px);
  b.yPrecis = static_cast<float>(py);
  b.largeur = TAILLE_BUTIN;
  b.hauteur = TAILLE_BUTIN;
  b.vitesseX = static_cast<float>(vx);
  b.vitesseY = static_cast<float>(vy);
  b.aVendre = aVendre;
  b.typeButin = type;
  b.indiceCarte = indiceCarte;
  b.prix = aVendre == 1 ? prixVente(type) : 0;
  b.imageButin = 0;
  b.debutImageButin = maintenant;
  liste.push_back(b);
}

void Butins::disperserButins(int type, int indiceCarte, int px, int py, int vxMax, int vyMax,
                             int nombre, Hasard& h, float maintenant) {
  for (int i = 0; i < nombre; ++i) {
    // A bound of 0 or less gives no speed on that axis.
    int vx = vxMax > 0 ? h.entre(vxMax) : 0;
    int vy = vyMax > 0 ? h.entre(vyMax) : 0;
    // The sign is drawn even for a speed of 0, so a zero bound saves only the draw of the
    // magnitude.
    if (h.entre(100) > 50)
      vx = -vx;
    if (h.entre(100) > 50)
      vy = -vy;
    ajouterButin(type, indiceCarte, px, py, vx, vy, 0, maintenant);
  }
}

void Butins::retirerButin(int i) {
  if (i < 0 || i >= getNombre())
    return;
  // Later pieces move down one index, so a loop going upward must look at i again after a removal.
  liste.erase(liste.begin() + i);
}

void Butins::setPrix(int i, int p) {
  if (i < 0 || i >= getNombre())
    return;
  liste[static_cast<size_t>(i)].prix = p;
}

void Butins::deriverButins(Niveau* niveau, Hasard& h, const HorlogeJeu& horloge) {
  const float maintenant = horloge.temps();
  const float pas = horloge.pas;
  for (Butin& b : liste) {
    // Only the pieces of the screen shown move; the others wait where they lie.
    if (niveau && b.indiceCarte != niveau->getIndiceCarte())
      continue;

    b.xPrecis += b.vitesseX * pas;
    freiner(&b.vitesseX, h, pas);
    b.yPrecis += b.vitesseY * pas;
    freiner(&b.vitesseY, h, pas);

    // Images 0 to 5 take turns, each held for a little over 100 ms.
    if (maintenant - b.debutImageButin > 100) {
      b.debutImageButin = maintenant;
      ++b.imageButin;
      if (b.imageButin > 5)
        b.imageButin = 0;
    }

    // Clamped before the whole-number copy is taken, so no distance builds up beyond the edge.
    b.xPrecis = borner(b.xPrecis, 0, X_MAX_BUTIN);
    b.yPrecis = borner(b.yPrecis, 0, Y_MAX_BUTIN);
    b.x = static_cast<int>(b.xPrecis);
    b.y = static_cast<int>(b.yPrecis);

    if (niveau && collisionObstacle(&b, niveau)) {
      b.vitesseX = 0;
      b.vitesseY = 0;
    }
  }
}

SDL_Rect Butins::getRect(int i) const {
  const Butin& b = get(i);
  return SDL_Rect{b.x, b.y, TAILLE_BUTIN, TAILLE_BUTIN};
}

