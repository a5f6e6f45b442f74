// Walking off the edge of a screen: the party is gathered, the view scrolls
// to the neighbouring screen and the new screen's enemies appear.
#include <cstdio>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "effects/Particules.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

void bouffee(Particules* particules, int type, const Objet& o, Hasard& hasard) {
  if (particules)
    particules->creerParticules(Gerbe{.type = type,
                                      .x = o.x + o.largeur / 2,
                                      .y = o.y + o.hauteur / 2,
                                      .largeur = 100,
                                      .hauteur = 100,
                                      .marque = 1,
                                      .disparition = 15,
                                      .nombre = 20},
                                  hasard);
}

} // namespace

void Niveau::changerCarte(Monde& monde) {
  std::vector<Personnage>* joueurs = &monde.joueurs;
  Particules* particules = &monde.particules;
  Ennemis* ennemis = &monde.ennemis;
  Projectiles* projectiles = &monde.projectiles;
  if (joueurs->empty())
    return;
  Personnage& premier = (*joueurs)[0];
  const SDL_Rect r = premier.rectangle();

  // Edge tests of the first player; a later one overrides an earlier one.
  int sens = -1;
  if (r.x > 605 && colonneCarte <= 14 && premier.vitesseX > 0)
    sens = Orientation::DROITE;
  if (r.x <= 4 && colonneCarte > 0 && premier.vitesseX < 0)
    sens = Orientation::GAUCHE;
  if (r.y <= 3 && ligneCarte > 0 && premier.vitesseY < 0)
    sens = Orientation::HAUT;
  if (r.y > 445 && ligneCarte <= 14 && premier.vitesseY > 0)
    sens = Orientation::BAS;

  // The direction stays what it was when the scroll began.
  if (sens >= 0 && !transition) {
    direction = sens;
    transition = true;
    for (size_t k = 1; k < joueurs->size(); ++k) {
      Personnage& q = (*joueurs)[k];
      if (!q.enJeu)
        continue;
      const int type = TypeParticule::NUAGE + static_cast<int>(k); // one puff colour a player
      bouffee(particules, type, q, monde.partie.hasard);
      switch (direction) {
      case Orientation::BAS: q.setPosition(static_cast<float>(r.x), 445); break;
      case Orientation::GAUCHE: q.setPosition(5, static_cast<float>(r.y)); break;
      case Orientation::DROITE: q.setPosition(605, static_cast<float>(r.y)); break;
      case Orientation::HAUT: q.setPosition(static_cast<float>(r.x), 4); break;
      default:
        std::printf("Problème lors du changement de carte, direction inconnue\n");
        break;
      }
      bouffee(particules, type, q, monde.partie.hasard);
    }
  }

  // A hit on the first player stops the scroll and puts the view back; a
  // protection longer than the red flash does not hold the party back.
  const bool flash = monde.horloge.temps() - premier.debutBlessure <= DUREE_ROUGE;
  const bool retenu =
      premier.blesse && (monde.partie.regles.dureeProtection() <= DUREE_ROUGE || flash);
  if (retenu) {
    transition = false;
    decalageX = 0;
    decalageY = 0;
    return;
  }
  if (!transition)
    return;

  for (Personnage& q : *joueurs)
    q.relacherAttaque(monde.horloge.temps());

  switch (direction) {
  case Orientation::BAS:
    decalageY -= 10;
    for (Personnage& q : *joueurs) {
      int y = q.y - 9;
      if (y <= 4)
        y = 5;
      q.setPosition(q.xPrecis, static_cast<float>(y));
    }
    if (decalageY < -480) {
      ligneCarte += 1;
      decalageY = 0;
      transition = false;
    }
    break;
  case Orientation::HAUT:
    decalageY += 10;
    for (Personnage& q : *joueurs) {
      int y = q.y + 9;
      if (y > 445)
        y = 445;
      q.setPosition(q.xPrecis, static_cast<float>(y));
    }
    if (decalageY > 480) {
      ligneCarte -= 1;
      decalageY = 0;
      transition = false;
    }
    break;
  case Orientation::GAUCHE:
    decalageX -= 10;
    for (Personnage& q : *joueurs) {
      int x = q.x + 9;
      if (x > 604)
        x = 604;
      q.setPosition(static_cast<float>(x), q.yPrecis);
    }
    if (decalageX < -640) {
      colonneCarte -= 1;
      decalageX = 0;
      transition = false;
    }
    break;
  case Orientation::DROITE:
    decalageX += 10;
    for (Personnage& q : *joueurs) {
      int x = q.x - 9;
      if (x <= 0)
        x = 5;
      q.setPosition(static_cast<float>(x), q.yPrecis);
    }
    if (decalageX > 630) {
      colonneCarte += 1;
      decalageX = 0;
      transition = false;
    }
    break;
  default: // no edge gives this; end the scroll rather than hang in it
    decalageX = decalageY = 0;
    transition = false;
    return;
  }
  if (colonneCarte < 0)
    colonneCarte = 0;
  if (colonneCarte >= NB_COLONNES_MONDE)
    colonneCarte = NB_COLONNES_MONDE - 1;
  if (ligneCarte < 0)
    ligneCarte = 0;
  if (ligneCarte >= NB_LIGNES_MONDE)
    ligneCarte = NB_LIGNES_MONDE - 1;

  if (transition)
    return;

  // Arrival: nothing of the old screen remains, the new enemies appear.
  arriveeCarte = monde.horloge.temps();
  if (projectiles)
    projectiles->viderProjectiles();
  if (particules)
    particules->viderParticules();
  if (ennemis) {
    const int carte = getIndiceCarte();
    for (int j = 0; j < ennemis->getNombre(); ++j)
      if (ennemis->get(j).indiceCarte == carte)
        bouffee(particules, TypeParticule::FUMEE, ennemis->get(j), monde.partie.hasard);
  }
}
