// The swing clock and the geometry of a swing.
#include "characters/Personnage.h"

void Personnage::avancerPhaseAttaque(float maintenant) {
  // Without a swing, or during a jump, the phase goes back to AUCUNE, and the steps below do not
  // leave it.
  if (hauteurSaut != 0 || !enAttaque) {
    phaseAttaque = Phase::AUCUNE;
    return;
  }
  const float t = maintenant;
  if (t - debutPhase > arme.dureeAttaque / 3.0f) {
    // At most one step is taken per call. The phase codes do not follow the order of the swing
    // (FENTE is 4, FINIE is 3), so the steps are spelled out instead of added up. With
    // dureeAttaque at 300, going from LEVEE to FINIE takes a little over 400 ms, four steps of
    // just over 100.
    switch (phaseAttaque) {
    case Phase::LEVEE: phaseAttaque = Phase::BALANCE; break;
    case Phase::BALANCE: phaseAttaque = Phase::ABATTUE; break;
    case Phase::ABATTUE: phaseAttaque = Phase::FENTE; break;
    case Phase::FENTE: phaseAttaque = Phase::FINIE; break;
    default: break; // idle and finished stay
    }
    debutPhase = t;
  }
}

namespace {

// Offset of the weapon from the character's corner, its angle and its flip code.
struct Placement {
  int dx, dy, angle, retournement;
};

// Phases LEVEE, BALANCE, FENTE and ABATTUE/FINIE, by facing (down, left,
// right, up).
const Placement placements[4][4] = {
    {{32, 4, 45, 0}, {5, -27, 45, 1}, {22, 24, 45, 2}, {-4, 38, -135, 0}},
    {{36, 24, 90, 0}, {-23, -10, 0, 1}, {22, 24, 0, 2}, {-12, 14, -90, 0}},
    {{6, 58, 180, 0}, {-22, 56, -90, 1}, {22, 24, -90, 2}, {26, -16, 0, 0}},
    {{28, 42, 135, 0}, {-32, 20, -45, 1}, {20, 24, -45, 2}, {0, -6, -45, 0}},
};

} // namespace

SDL_Rect Personnage::rectangleArme(int* angle, int* retournement, SDL_Rect* zone) const {
  SDL_Rect r{x, y, largeur, hauteur};
  Placement p{0, 0, 0, 0};
  // Stays -1 when no swing is running: the weapon then gets the body's own rectangle with no
  // offset or angle.
  int ligne = -1;
  switch (phaseAttaque) {
  case Phase::LEVEE: ligne = 0; break;
  case Phase::BALANCE: ligne = 1; break;
  case Phase::FENTE: ligne = 2; break;
  case Phase::ABATTUE:
  case Phase::FINIE: ligne = 3; break;
  default: break;
  }
  if (ligne >= 0 && orientation >= 0 && orientation < Orientation::NOMBRE) {
    p = placements[ligne][orientation];
    if (ligne == 3) {
      // The arm moves with the walk on the last frames of a swing.
      if (orientation == Orientation::BAS && enMouvement && imageAnimation == 2)
        p.dy = 40;
      else if (orientation == Orientation::GAUCHE && enMouvement && imageAnimation == 2)
        p.dx = -30;
      else if (orientation == Orientation::DROITE && enMouvement && imageAnimation == 2)
        p.dx = 22;
      else if (orientation == Orientation::HAUT && enMouvement && imageAnimation == 1)
        p.dy = -4;
    }
  }
  r.x += p.dx;
  r.y += p.dy;
  if (angle != nullptr)
    *angle = p.angle;
  if (retournement != nullptr)
    *retournement = p.retournement;
  if (zone != nullptr)
    *zone = zoneFrappe();
  return r;
}

SDL_Rect Personnage::zoneFrappe() const {
  // The reach depends on the facing alone, not on the phase, so code that hits with it has to
  // check that a swing is under way. At (100, 50) facing right it is x 128, y 40, width 30, height
  // 65.
  switch (orientation) {
  case Orientation::GAUCHE: return SDL_Rect{x - 30, y - 20, 30, 65};
  case Orientation::DROITE: return SDL_Rect{x + 28, y - 10, 30, 65};
  case Orientation::HAUT: return SDL_Rect{x - 14, y - 30, 65, 30};
  default: return SDL_Rect{x - 18, y + 32, 65, 30};
  }
}
