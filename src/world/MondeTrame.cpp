// One play frame of the world from the players' input: their orders (pause,
// duel, walking and blows), the step, the end of the game.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "audio/SonsTrame.h"
#include "characters/Personnage.h"
#include "effects/Particules.h"
#include "world/Monde.h"

namespace {

constexpr float VITESSE_MARCHE = 110;
constexpr float VITESSE_COURSE = 330;
constexpr float DELAI_CHARGE = 1000;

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

void Monde::commanderPauseEtDuel(const EntreesJeu& entrees) {
  const int nombre = std::min(static_cast<int>(joueurs.size()), 4);
  for (int i = 0; i < nombre; ++i) {
    Personnage& p = joueurs[static_cast<size_t>(i)];
    if (!p.enJeu)
      continue;
    const bool* a = entrees.actions[i];
    if (a[ActionJeu::PAUSE] && entrees.permissionPause) {
      if (!enPause) {
        enPause = true;
        horloge.commencerPause();
        sons.noterMusique(OrdreMusique::FONDRE);
      } else {
        enPause = false;
        sons.noterMusique(OrdreMusique::REPRENDRE);
      }
    }
    if (a[ActionJeu::SECONDAIRE] && a[ActionJeu::DEFENSE] && enPause && p.vivant) {
      const int campDuel = Camp::DUEL_J1 + i;
      std::printf("Activation PVP pour %d\n", i);
      if (p.camp == Camp::JOUEURS)
        sons.noter(SonJeu::DUEL);
      p.prendreDuel(campDuel, horloge.temps());
    }
  }
}

void Monde::commander(const EntreesJeu& entrees) {
  // No orders during a screen transition or a pause.
  if (niveau.enTransition() || enPause)
    return;
  const float maintenant = horloge.temps();
  const int nombre = std::min(static_cast<int>(joueurs.size()), 4);
  for (int i = 0; i < nombre; ++i) {
    Personnage& p = joueurs[static_cast<size_t>(i)];
    if (!p.enJeu)
      continue;
    const bool* a = entrees.actions[i];
    const bool haut = a[ActionJeu::HAUT];
    const bool gauche = a[ActionJeu::GAUCHE];
    const bool droite = a[ActionJeu::DROITE];
    const bool bas = a[ActionJeu::BAS];
    const bool attaque = a[ActionJeu::ATTAQUE];
    const bool defense = a[ActionJeu::DEFENSE];
    const bool secondaire = a[ActionJeu::SECONDAIRE];

    p.demandeAction = -1;

    // Charged attack released.
    if (!attaque && p.enAttaque && maintenant - p.debutAttaque > DELAI_CHARGE)
      p.attaqueSimple(*this);

    // Defence with a shield, or the Voleur's run.
    const int k = p.arme.typeArme;
    if (k == TypeArme::EPEE || k == TypeArme::BATON_MAGE || k == TypeArme::BATON_CONJURATEUR) {
      if (defense && !attaque && p.energie > 10 && p.vivant) {
        if (!p.enDefense && k != TypeArme::EPEE) {
          const SDL_Rect r = p.rectangle();
          const int etincelle = k == TypeArme::BATON_MAGE ? TypeParticule::ETINCELLE_BLEUE
                                                          : TypeParticule::ETINCELLE_VERTE;
          particules.creerParticules(Gerbe{.type = etincelle,
                                           .x = r.x + r.w / 4,
                                           .y = r.y + r.h / 4,
                                           .largeur = 20,
                                           .hauteur = 20,
                                           .disparition = 5,
                                           .nombre = 50},
                                     partie.hasard);
        }
        p.enDefense = true;
      } else {
        p.enDefense = false;
      }
    } else if (p.classe == VOLEUR) {
      p.course = defense && p.energie >= 11;
    }

    // Attack presses: a new press raises the request for one frame.
    if (!attaque) {
      p.attaqueRelachee = true;
    } else {
      p.attaque(*this);
      if (p.attaqueRelachee)
        p.demandeAction = 0;
      p.attaqueRelachee = false;
    }

    // End of a finished swing once the key is up.
    if (p.enAttaque && !attaque && p.phaseAttaque == Phase::FINIE)
      p.relacherAttaque(maintenant);

    // Walking and facing. A swing stops the walk, unless the rules let one
    // walk while swinging; the blow then keeps the facing it began with.
    const bool frappe = p.enAttaque && p.phaseAttaque != Phase::FINIE;
    const bool libre = (!p.enAttaque && p.vivant) ||
                       (p.enAttaque && p.phaseAttaque == Phase::FINIE) ||
                       (partie.regles.marcheEnFrappant() && p.vivant);
    auto tourner = [&p, frappe](int o) {
      if (!frappe)
        p.setOrientation(o);
    };
    if (!libre) {
      p.setVitesse(0, 0);
      p.enMouvement = false;
    } else {
      const float vitesse = p.course ? VITESSE_COURSE : VITESSE_MARCHE;
      if (gauche && !p.enDefense) {
        p.setVitesse(-vitesse, p.vitesseY);
        tourner(Orientation::GAUCHE);
        p.enMouvement = true;
      } else if (droite && !p.enDefense) {
        p.setVitesse(vitesse, p.vitesseY);
        tourner(Orientation::DROITE);
        p.enMouvement = true;
      } else {
        p.setVitesse(0, p.vitesseY);
      }
      if (bas && !p.enDefense) {
        p.setVitesse(p.vitesseX, vitesse);
        tourner(Orientation::BAS);
        p.enMouvement = true;
      } else if (haut && !p.enDefense) {
        p.setVitesse(p.vitesseX, -vitesse);
        tourner(Orientation::HAUT);
        p.enMouvement = true;
      } else {
        p.setVitesse(p.vitesseX, 0);
      }
      if (!haut && !bas && !gauche && !droite)
        p.enMouvement = false;
    }

    if (secondaire)
      p.demandeAction = 1;
  }
}

ResultatTrame Monde::jouerTrame(const EntreesJeu& entrees) {
  ResultatTrame r;
  sons.vider(); // the list of this frame only
  horloge.suivre(entrees.ticks, entrees.pas);
  if (entrees.pageOuverte) {
    // Still paused: the paused time goes on counting.
    horloge.compterPause();
    return r;
  }
  if (victoire.active) {
    // The quest is won: the picture goes on, the play stands still.
    animer(true, false);
    avancerToujours();
    r.victoireJouee = horloge.temps() - victoire.debut >= SequenceVictoire::DUREE;
    return r;
  }
  if (enPause || !suivi.finDePartie) {
    commanderPauseEtDuel(entrees);
    commander(entrees);
  }
  if (entrees.reprendre && enPause) {
    enPause = false;
    sons.noterMusique(OrdreMusique::REPRENDRE);
  }

  // The clocks of the picture, at the place the picture stood.
  animer(true, enPause);

  fin.visible = false;
  if (!suivi.finDePartie && !enPause && !niveau.enTransition()) {
    if (mettreAJour()) {
      r.toutEstTombe = true;
      fin.minuteur.compte = 0;
      fin.minuteur.debut = horloge.temps();
    }
  } else if (suivi.finDePartie && !entrees.fermeture) {
    r.finJouee = animerFin();
  }
  avancerToujours();

  if (enPause) {
    if (suivi.finDePartie)
      enPause = false;
    horloge.compterPause();
  }
  return r;
}

bool Monde::animerFin() {
  Personnage* p = joueurFinal();
  MinuteurFin* minuteur = &fin.minuteur;

  // The stage the picture shows: the last player on a black ground.
  fin.visible = true;
  fin.etapeVisible = fin.etape;
  if (fin.etape <= 8 && p != nullptr)
    p->animer(enPause, horloge.temps());

  float maintenant = horloge.temps();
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
  if (avant == Orientation::BAS && fin.etape <= 7)
    ++fin.etape;

  if (fin.etape == 0 && !fin.sonJoue) {
    sons.noter(SonJeu::FIN);
    fin.sonJoue = true;
  }

  maintenant = horloge.temps();
  switch (fin.etape) {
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
    fin.etape = 8;
    break;
  case 8: {
    const SDL_Rect r = p->rectangle();
    particules.creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                     .x = r.x + r.w / 2,
                                     .y = r.y + r.h / 2,
                                     .largeur = 60,
                                     .hauteur = 60,
                                     .marque = 1,
                                     .disparition = 15,
                                     .nombre = 65},
                               partie.hasard);
    sons.noter(SonJeu::MORT);
    p->setOrientation(Orientation::BAS);
    fin.etape = 9;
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
