// The guardian of the treasury: how it fights, in two phases. Awake, it
// walks at the party, lunges now and then and throws aimed stones; below
// half its hit points it roars, goes faster, lunges more often and answers
// with eight-way volleys of fire besides its stones.
#include <cmath>

#include "audio/SonsTrame.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Particules.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/TypeEnnemi.h"

namespace {

// Phase 1, then 2: how fast it closes in (px/s²), its shots' and lunges'
// periods (ms), its aimed shot's speed (px/s).
constexpr float APPROCHE[2] = {110, 190};
constexpr float PERIODE_TIR[2] = {1800, 1100};
constexpr float PERIODE_ELAN[2] = {2500, 1500};
constexpr float VITESSE_PIERRE[2] = {230, 300};
constexpr int VITESSE_EN_PLUS = 60; // top speed gained with its rage
constexpr int TIR_PIERRE = 3;       // the aimed stone
constexpr int TIR_FEU = 4;          // the volley of fire
constexpr int VITESSE_FEU = 260;

// The smoke of its waking and of its rage.
void fumee(const Ennemi& e, Monde& monde) {
  monde.particules.creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                         .x = e.x + e.largeur / 4,
                                         .y = e.y + e.hauteur / 4,
                                         .largeur = 80,
                                         .hauteur = 80,
                                         .marque = 1,
                                         .disparition = 15,
                                         .nombre = 80},
                                   monde.partie.hasard);
}

} // namespace

void Ennemis::comporterGardien(Ennemi& e, Monde& monde) {
  const float maintenant = monde.horloge.temps();
  if (e.phase < 1)
    e.phase = 1;
  if (e.phase == 1 && 2 * e.pointsDeVie <= e.pointsDeVieMax) {
    // The rage: faster, shorter periods, from now on.
    e.phase = 2;
    e.vitesseMax += VITESSE_EN_PLUS;
    e.minuteurTir.periode = PERIODE_TIR[1];
    e.minuteurAction.periode = PERIODE_ELAN[1];
    e.minuteurTir.relancer(maintenant);
    e.minuteurAction.relancer(maintenant);
    fumee(e, monde);
    jouerSon(&monde.sons, SonJeu::GRONDEMENT);
  }
  const int k = e.phase - 1;
  const Personnage* cible = cibleDe(e, &monde.joueurs);
  if (cible == nullptr || !cible->vivant) {
    orienterSelonVitesse(e);
    return;
  }
  const SDL_Rect r = cible->rectangle();
  const float ex = static_cast<float>(r.x + r.w / 2 - (e.x + e.largeur / 2));
  const float ey = static_cast<float>(r.y + r.h / 2 - (e.y + e.hauteur / 2));
  const float distance = std::sqrt(ex * ex + ey * ey);

  const float pas = std::round(APPROCHE[k] * monde.horloge.pas);
  e.vitesseX += ex < 0 ? -pas : pas;
  e.vitesseY += ey < 0 ? -pas : pas;

  if (e.minuteurAction.compte == 1) {
    // A lunge at its prey, harder in its rage.
    const float elan = k == 0 ? 2.5f : 3.5f;
    e.reculX = elan * e.vitesseX;
    e.reculY = elan * e.vitesseY;
    e.minuteurAction.relancer(maintenant);
  }

  if (e.minuteurTir.compte == 1) {
    if (distance > 1) {
      const float v = VITESSE_PIERRE[k];
      tirerDuMilieu(e, monde.projectiles, TIR_PIERRE,
                    static_cast<int>(std::lround(ex / distance * v)),
                    static_cast<int>(std::lround(ey / distance * v)), maintenant);
      jouerSon(&monde.sons, SonJeu::TIR);
    }
    if (e.phase == 2) {
      static const int sens[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1},
                                     {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
      for (const auto& s : sens)
        tirerDuMilieu(e, monde.projectiles, TIR_FEU, s[0] * VITESSE_FEU, s[1] * VITESSE_FEU,
                      maintenant);
      jouerSon(&monde.sons, SonJeu::SALVE);
    }
    e.minuteurTir.relancer(maintenant);
  }
  orienterSelonVitesse(e);
}

const Ennemi* Ennemis::gardienSur(int indiceCarte) const {
  for (const Ennemi& e : liste)
    if (e.vivant && e.indiceCarte == indiceCarte && typeEnnemi(e.typeEnnemi).gardien)
      return &e;
  return nullptr;
}
