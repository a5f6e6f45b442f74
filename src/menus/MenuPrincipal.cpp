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

// In milliseconds, the unit of the tempsJeu() difference it is compared with.
constexpr float PERIODE_FEUILLE = 5000;

// The title's entries, top to bottom, and how each ends it ("QUITTER" last).
struct EntreeTitre {
  const char* texte;
  IssueTitre issue;
};
// The order is shared: the button labels and the issues of EcranTitre are both filled from this
// table, so entry k of one goes with entry k of the other.
constexpr EntreeTitre ENTREES_TITRE[] = {
    {"JOUER", IssueTitre::JOUER},         {"OPTIONS", IssueTitre::OPTIONS},
    {"CRÉDITS", IssueTitre::CREDITS},     {"COMMANDES", IssueTitre::COMMANDES},
    {"EN LIGNE", IssueTitre::EN_LIGNE},   {"QUITTER", IssueTitre::QUITTER},
};

} // namespace

// "JOUER" stays where it is; "Continuer" takes the row above it.
std::vector<Bouton> boutonsMenuPrincipal(bool avecContinuer) {
  std::vector<const char*> textes;
  if (avecContinuer)
    textes.push_back("Continuer");
  for (const EntreeTitre& e : ENTREES_TITRE)
    textes.push_back(e.texte);
  return colonneDeBoutons(textes.data(), avecContinuer ? 319 : 339,
                          static_cast<int>(textes.size()));
}

EcranTitre::EcranTitre(const Services& services, Particules* p, bool avecContinuer)
    : s(services), particules(p), boutons(boutonsMenuPrincipal(avecContinuer)),
      derniereFeuille(tempsJeu()) {
  // CONTINUER goes in first, as its label does in boutonsMenuPrincipal, because mettreAJour uses
  // the button's index to look up issues[k].
  if (avecContinuer)
    issues.push_back(IssueTitre::CONTINUER);
  for (const EntreeTitre& e : ENTREES_TITRE)
    issues.push_back(e.issue);
  Systeme systeme;
  systeme.chargerSysteme(s.evenements, s.son);
  s.evenements->ouvrirEcran();
}

void EcranTitre::mettreAJour() {
  particules->mettreAJourParticules(Temps::pasDeTemps(), s.partie->hasard);

  bool feuille = false;
  if (tempsJeu() - derniereFeuille > PERIODE_FEUILLE) {
    // Restarting from the present time, not adding the period, gives one leaf after a long stall
    // instead of a burst.
    derniereFeuille = tempsJeu();
    feuille = true;
  }

  for (std::size_t k = 0; k < boutons.size(); ++k) {
    if (!boutons[k].estActive(s.affichage, s.evenements, true))
      continue;
    choix = issues[k];
    choisi = true;
    // These two leave fini false and let the fade test at the end of the method set it; the other
    // entries end the screen in this same frame.
    if (choix == IssueTitre::JOUER || choix == IssueTitre::CONTINUER)
      s.affichage->lancerFondu(1, 10); // the game starts once the screen is black
    else
      fini = true;
  }

  // Tested after the entries, so a closed window overrides a choice made in this frame or one
  // whose fade is still running.
  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, false)) {
    choix = IssueTitre::QUITTER;
    fini = true;
  }

  // A leaf drifts in from the right every five seconds.
  if (feuille) {
    // The two draws have a fixed order: the first sets vy, the second y. With draws of 0 or more,
    // vy lies in 50 to 79 and y in -200 to -1; draws of 47 and 350 give 17 + 50 = 67 and 150 - 200
    // = -50.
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
  // avancerFondu stands on the left of && so that it runs on every update, choice or not; choisi
  // keeps a fade that no entry started from ending the screen.
  if (s.affichage->avancerFondu() && choisi)
    fini = true;
}

void EcranTitre::dessiner() const {
  SDL_Rect plein{0, 0, 640, 480};
  const Image* fond = s.images->getImageFond(0);
  s.affichage->dessinerTexture(fond, &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
  s.affichage->dessinerMenu(s.images, "", boutons, 0, fond);
  s.affichage->dessinerParticules(particules, s.images);
  // Drawn last, so that the fade covers the background, the entries and the leaves alike.
  s.affichage->dessinerFondu(s.images);
}
