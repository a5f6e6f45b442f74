// The input step of every play frame: pause, duel, the pause menu and the
// orders given to each character.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

constexpr float VITESSE_MARCHE = 110;
constexpr float VITESSE_COURSE = 330;
constexpr float DELAI_CHARGE = 1000;

} // namespace

bool Evenements::gererEntreesJeu(Monde& monde, Affichage* affichage, std::vector<Bouton>* menu,
                                 bool permissionPause) {
  std::vector<Personnage>* joueurs = &monde.joueurs;
  Niveau* niveau = &monde.niveau;
  Particules* particules = &monde.particules;
  Son* son = monde.son;
  const bool sansMenu = menu == nullptr || menu->empty();

  // 1. Events; on a window close the rest of the queue stays for later.
  debutLecture();
  while (lireEvenement()) {
    if (!traiterEvenement(sansMenu))
      return false;
  }

  const int nombre = joueurs != nullptr ? std::min(static_cast<int>(joueurs->size()), 4) : 0;

  // 2. Pause and duel, any player in play.
  for (int i = 0; i < nombre; ++i) {
    Personnage& p = (*joueurs)[static_cast<size_t>(i)];
    if (!p.enJeu)
      continue;
    const int base = i * ACTIONS_PAR_JOUEUR;
    if (getAction(base + PAUSE) && permissionPause) {
      if (!enPause) {
        enPause = true;
        Temps::commencerPause();
        if (son != nullptr)
          son->demanderPauseMusique();
      } else {
        enPause = false;
        if (son != nullptr)
          son->reprendreMusique();
      }
      setAction(base + PAUSE, false);
    }
    if (getAction(base + SECONDAIRE) && getAction(base + DEFENSE) && enPause && p.vivant) {
      const int campDuel = Camp::DUEL_J1 + i;
      std::printf("Activation PVP pour %d\n", i);
      if (p.camp == Camp::JOUEURS)
        jouerSon(son, SonJeu::DUEL);
      p.prendreDuel(campDuel);
    }
  }

  // 3. The pause menu, with player 1's actions or any pad.
  const bool versLeNoir =
      affichage != nullptr && affichage->estEnFondu() && affichage->getSensFondu() == 1;
  if (!sansMenu && !versLeNoir) {
    std::vector<Bouton>& liste = *menu;
    int choix = -1;
    for (size_t k = 0; k < liste.size(); ++k) {
      if (liste[k].getSelectionne()) {
        choix = static_cast<int>(k);
        break;
      }
    }
    if (choix < 0) {
      choix = 0;
      liste[0].setSelectionne(true);
    }
    const size_t c = static_cast<size_t>(choix);
    if (prendreMenu(HAUT)) {
      if (choix > 0) {
        liste[c].setSelectionne(false);
        liste[c - 1].setSelectionne(true);
      }
      jouerSon(son, SonJeu::MENU);
    } else if (prendreMenu(BAS)) {
      if (c + 1 < liste.size()) {
        liste[c].setSelectionne(false);
        liste[c + 1].setSelectionne(true);
      }
      jouerSon(son, SonJeu::MENU);
    } else if (prendreMenu(ATTAQUE)) {
      liste[c].setActive(true);
      jouerSon(son, SonJeu::MENU);
    }
  }

  // 4. No orders during a screen transition or a pause.
  if ((niveau != nullptr && niveau->enTransition()) || enPause)
    return true;

  // 5. The orders of each character in play.
  for (int i = 0; i < nombre; ++i) {
    Personnage& p = (*joueurs)[static_cast<size_t>(i)];
    if (!p.enJeu)
      continue;
    const int base = i * ACTIONS_PAR_JOUEUR;
    const bool haut = getAction(base + HAUT);
    const bool gauche = getAction(base + GAUCHE);
    const bool droite = getAction(base + DROITE);
    const bool bas = getAction(base + BAS);
    const bool attaque = getAction(base + ATTAQUE);
    const bool defense = getAction(base + DEFENSE);
    const bool secondaire = getAction(base + SECONDAIRE);

    p.demandeAction = -1;

    // Charged attack released.
    if (!attaque && p.enAttaque && tempsJeu() - p.debutAttaque > DELAI_CHARGE)
      p.attaqueSimple(monde);

    // Defence with a shield, or the Voleur's run.
    const int k = p.arme.typeArme;
    if (k == TypeArme::EPEE || k == TypeArme::BATON_MAGE || k == TypeArme::BATON_CONJURATEUR) {
      if (defense && !attaque && p.energie > 10 && p.vivant) {
        if (!p.enDefense && particules != nullptr && k != TypeArme::EPEE) {
          const SDL_Rect r = p.rectangle();
          const int etincelle = k == TypeArme::BATON_MAGE ? TypeParticule::ETINCELLE_BLEUE
                                                          : TypeParticule::ETINCELLE_VERTE;
          particules->creerParticules(Gerbe{.type = etincelle,
                                            .x = r.x + r.w / 4,
                                            .y = r.y + r.h / 4,
                                            .largeur = 20,
                                            .hauteur = 20,
                                            .disparition = 5,
                                            .nombre = 50},
                                  monde.partie.hasard);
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
      p.attaque(monde);
      if (p.attaqueRelachee)
        p.demandeAction = 0;
      p.attaqueRelachee = false;
    }

    // End of a finished swing once the key is up.
    if (p.enAttaque && !attaque && p.phaseAttaque == Phase::FINIE)
      p.relacherAttaque();

    // Walking and facing.
    const bool libre =
        (!p.enAttaque && p.vivant) || (p.enAttaque && p.phaseAttaque == Phase::FINIE);
    if (!libre) {
      p.setVitesse(0, 0);
      p.enMouvement = false;
    } else {
      const float vitesse = p.course ? VITESSE_COURSE : VITESSE_MARCHE;
      if (gauche && !p.enDefense) {
        p.setVitesse(-vitesse, p.vitesseY);
        p.setOrientation(Orientation::GAUCHE);
        p.enMouvement = true;
      } else if (droite && !p.enDefense) {
        p.setVitesse(vitesse, p.vitesseY);
        p.setOrientation(Orientation::DROITE);
        p.enMouvement = true;
      } else {
        p.setVitesse(0, p.vitesseY);
      }
      if (bas && !p.enDefense) {
        p.setVitesse(p.vitesseX, vitesse);
        p.setOrientation(Orientation::BAS);
        p.enMouvement = true;
      } else if (haut && !p.enDefense) {
        p.setVitesse(p.vitesseX, -vitesse);
        p.setOrientation(Orientation::HAUT);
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
  return true;
}
