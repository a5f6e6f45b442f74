#include "app/Jeu.h"

#include <algorithm>

#include "world/Monde.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

namespace {

// Facing after a quarter turn: down, left, up, right, down...
int quartDeTour(int o) {
  switch (o) {
  case Orientation::DROITE:
    return Orientation::BAS;
  case Orientation::BAS:
    return Orientation::GAUCHE;
  case Orientation::GAUCHE:
    return Orientation::HAUT;
  case Orientation::HAUT:
    return Orientation::DROITE;
  default:
    return o;
  }
}

} // namespace

Jeu::Jeu(const Services& services, Monde* m) : s(services), monde(m) {
  minuteur.debut = tempsJeu();
  boutonsPause.emplace_back(0, 308, 250, 0, 0, "REPRENDRE", BOUTON_SIMPLE);
  boutonsPause.emplace_back(0, 308, 270, 0, 0, "QUITTER", BOUTON_SIMPLE);
  boutonsPause.emplace_back(0, 308, 290, 0, 0, "COMMANDES", BOUTON_SIMPLE);
  for (Bouton& b : boutonsPause)
    b.centrer();

  s.affichage->arreterFondu();
  s.son->jouerMusique(0);
  // The settings, created with the current keys when the file is missing.
  Systeme systeme;
  systeme.chargerSysteme(s.evenements, s.son);
}

void Jeu::mettreAJour() {
  if (commandes) {
    commandes->mettreAJour();
    if (commandes->termine()) {
      if (commandes->resultat() == 0) {
        codeRetour = 0;
        fini = true;
      }
      commandes.reset();
    }
    // Still paused: the paused time goes on counting, the music on fading.
    s.son->mettreAJourSon();
    Temps::compterPause();
    return;
  }
  Evenements* evenements = s.evenements;
  SuiviJoueurs& suivi = monde->suivi;
  bool quitterPartie = false;

  // Input.
  if (evenements->estEnPause()) {
    if (!evenements->gererEntreesJeu(*monde, s.affichage, &boutonsPause, true)) {
      codeRetour = 0;
      quitterPartie = true;
    }
    if (boutonsPause[0].estActive(s.affichage, evenements, true)) {
      evenements->setEnPause(false);
      s.son->reprendreMusique();
    }
    if (boutonsPause[1].estActive(s.affichage, evenements, true)) {
      s.affichage->lancerFondu(1, 10);
      codeRetour = 1;
    }
    if (boutonsPause[2].estActive(s.affichage, evenements, true))
      commandes = std::make_unique<EcranCommandes>(s, &monde->joueurs);
  } else if (suivi.finDePartie) {
    if (!evenements->gererMenu(s.affichage, s.son, &aucunMenu, true)) {
      codeRetour = 0;
      quitterPartie = true;
    }
  } else {
    if (!evenements->gererEntreesJeu(*monde, s.affichage, &aucunMenu,
                                     !monde->niveau.enTransition())) {
      codeRetour = 0;
      quitterPartie = true;
    }
  }

  // The clocks of the picture, at the place the picture stood.
  monde->animer(true, evenements->estEnPause());

  // The world.
  finVisible = false;
  if (!suivi.finDePartie && !evenements->estEnPause() && !monde->niveau.enTransition()) {
    if (monde->mettreAJour()) {
      minuteur.compte = 0;
      minuteur.debut = tempsJeu();
    }
  } else if (suivi.finDePartie && !quitterPartie) {
    quitterPartie = animerFin();
  }

  monde->avancerToujours();
  s.son->mettreAJourSon();
  if (s.magnetoscope != nullptr && s.magnetoscope->mode() != Magnetoscope::AUCUN)
    s.magnetoscope->noterEmpreinte(monde->empreinte());

  // The pause: its overlay, and the paused time.
  voileVisible = evenements->estEnPause();
  if (voileVisible) {
    if (suivi.finDePartie)
      evenements->setEnPause(false);
    xTitrePause = premierePause ? 300 : 280;
    premierePause = false;
    Temps::compterPause();
  }

  // "QUITTER" takes effect once the screen is black.
  if (s.affichage->avancerFondu() && codeRetour == 1)
    quitterPartie = true;
  if (quitterPartie)
    fini = true;
}

void Jeu::dessiner() const {
  if (commandes) {
    commandes->dessiner();
    return;
  }
  Affichage* affichage = s.affichage;
  affichage->dessinerScene(*monde, s.images, true);

  if (finVisible) {
    SDL_Rect fond{0, 0, 642, 482};
    affichage->dessinerTexture(s.images->getImageFond(4), &fond, nullptr, 0, 255, false,
                               SDL_FLIP_NONE);
    const Personnage* p = monde->joueurFinal();
    if (etapeFinVisible <= 8 && p != nullptr)
      affichage->dessinerPersonnage(*p, s.images);
    affichage->dessinerParticules(&monde->particules, s.images);
  }

  if (voileVisible) {
    static const SDL_Color blanc = creerCouleur(255, 255, 255, 255);
    static const SDL_Color rouge = creerCouleur(255, 0, 0, 255);
    SDL_Renderer* renderer = affichage->getRenderer();
    const SDL_Rect voile{0, 0, 640, 480};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 150);
    SDL_RenderFillRect(renderer, &voile);
    affichage->ecrire("PAUSE", SDL_Rect{xTitrePause, 140, 0, 0}, 256, blanc, nullptr, 255);
    affichage->ecrire("Appuyez sur SECONDAIRE et DÉFENSE", SDL_Rect{75, 180, 0, 0}, 256, rouge,
                      nullptr, 255);
    affichage->ecrire("pour activer le mode duel", SDL_Rect{120, 200, 0, 0}, 256, rouge, nullptr,
                      255);
    for (const Bouton& b : boutonsPause)
      affichage->dessinerBouton(b, s.images);
  }

  affichage->dessinerFondu(s.images);
}

void Jeu::quitter() {
  if (codeRetour != 2)
    s.affichage->lancerFondu(0, 10);
}

bool Jeu::animerFin() {
  Personnage* p = monde->joueurFinal();
  Son* son = s.son;
  MinuteurFin* minuteur = &this->minuteur;

  // The stage the picture shows: the last player on a black ground.
  finVisible = true;
  etapeFinVisible = etapeFin;
  if (etapeFin <= 8 && p != nullptr)
    p->animer(s.evenements->estEnPause());

  float maintenant = tempsJeu();
  if (maintenant - minuteur->debut > minuteur->duree) {
    ++minuteur->compte;
    minuteur->debut = maintenant;
    if (minuteur->compte > 1) {
      minuteur->compte = 0;
      return false;
    }
  }
  if (minuteur->compte != 1)
    return false;
  if (p == nullptr)
    return true;

  // One quarter turn; a full turn ends on facing down and counts a step.
  const int avant = p->orientation;
  p->setOrientation(quartDeTour(avant));
  if (avant == Orientation::BAS && etapeFin <= 7)
    ++etapeFin;

  if (etapeFin == 0 && !sonFinJoue) {
    son->jouerSon(SonJeu::FIN);
    sonFinJoue = true;
  }

  maintenant = tempsJeu();
  switch (etapeFin) {
  case 3:
  case 4:
    break;
  case 5:
    minuteur->duree = 70;
    minuteur->debut = maintenant;
    break;
  case 6:
    minuteur->duree = 250;
    minuteur->debut = maintenant;
    break;
  case 7:
    minuteur->duree = 500;
    minuteur->compte = 0;
    minuteur->debut = maintenant;
    p->setOrientation(Orientation::BAS);
    etapeFin = 8;
    break;
  case 8: {
    const SDL_Rect r = p->rectangle();
    monde->particules.creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                            .x = r.x + r.w / 2,
                                            .y = r.y + r.h / 2,
                                            .largeur = 60,
                                            .hauteur = 60,
                                            .marque = 1,
                                            .disparition = 15,
                                            .nombre = 65},
                                  monde->partie.hasard);
    son->jouerSon(SonJeu::MORT);
    p->setOrientation(Orientation::BAS);
    etapeFin = 9;
    minuteur->duree = 1200;
    minuteur->debut = maintenant;
    break;
  }
  case 9:
    return true;
  default: // the first steps, up to 2
    minuteur->duree = 30;
    minuteur->debut = maintenant;
    break;
  }
  minuteur->compte = 0;
  minuteur->debut = maintenant;
  return false;
}
