// The title screen.
#include <SDL.h>

#include <cstdlib>
#include <iterator>
#include <vector>

#include "base/Partie.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

namespace {

constexpr float PERIODE_FEUILLE = 5000;

// The title's entries, top to bottom, and how each ends it ("QUITTER" last).
struct EntreeTitre {
  const char* texte;
  IssueTitre issue;
};
constexpr EntreeTitre ENTREES_TITRE[] = {
    {"JOUER", IssueTitre::JOUER},         {"OPTIONS", IssueTitre::OPTIONS},
    {"CRÉDITS", IssueTitre::CREDITS},     {"COMMANDES", IssueTitre::COMMANDES},
    {"EN LIGNE", IssueTitre::EN_LIGNE},   {"QUITTER", IssueTitre::QUITTER},
};
constexpr int NB_ENTREES_TITRE = static_cast<int>(std::size(ENTREES_TITRE));

} // namespace

std::vector<Bouton> boutonsMenuPrincipal() {
  const char* textes[NB_ENTREES_TITRE];
  for (int k = 0; k < NB_ENTREES_TITRE; ++k)
    textes[k] = ENTREES_TITRE[k].texte;
  return colonneDeBoutons(textes, 339, NB_ENTREES_TITRE);
}

EcranTitre::EcranTitre(const Services& services, Particules* p)
    : s(services), particules(p), boutons(boutonsMenuPrincipal()), derniereFeuille(tempsJeu()) {
  Systeme systeme;
  systeme.chargerSysteme(s.evenements, s.son);
  s.evenements->ouvrirEcran();
}

void EcranTitre::mettreAJour() {
  particules->mettreAJourParticules(Temps::pasDeTemps(), s.partie->hasard);

  bool feuille = false;
  if (tempsJeu() - derniereFeuille > PERIODE_FEUILLE) {
    derniereFeuille = tempsJeu();
    feuille = true;
  }

  for (int k = 0; k < NB_ENTREES_TITRE; ++k) {
    if (!boutons[static_cast<size_t>(k)].estActive(s.affichage, s.evenements, true))
      continue;
    choix = ENTREES_TITRE[k].issue;
    choisi = true;
    if (choix == IssueTitre::JOUER)
      s.affichage->lancerFondu(1, 10); // the game starts once the screen is black
    else
      fini = true;
  }

  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, false)) {
    choix = IssueTitre::QUITTER;
    fini = true;
  }

  // A leaf drifts in from the right every five seconds.
  if (feuille) {
    const int premier = s.partie->hasard.tirer();
    const int second = s.partie->hasard.tirer();
    particules->creerParticuleMode(Lancer{.type = TypeParticule::FEUILLE,
                                          .x = 690,
                                          .y = second % 200 - 200,
                                          .vx = -50,
                                          .vy = premier % 30 + 50,
                                          .disparition = 0,
                                          .mode = 1},
                                   s.partie->hasard);
  }
  if (s.affichage->avancerFondu() && choisi)
    fini = true;
}

void EcranTitre::dessiner() const {
  SDL_Rect plein{0, 0, 640, 480};
  const Image* fond = s.images->getImageFond(0);
  s.affichage->dessinerTexture(fond, &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
  s.affichage->dessinerMenu(s.images, "", boutons, 0, fond);
  s.affichage->dessinerParticules(particules, s.images);
  s.affichage->dessinerFondu(s.images);
}
