// What happens when characters, enemies and projectiles meet: melee swings
// and body contact against enemies, and every projectile against the cells,
// the enemies and the characters of the current screen.
#include <cstdio>

#include "audio/SonsTrame.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "combat/Projectiles.h"
#include "world/Monde.h"
#include "effects/Particules.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace {

// The burst is taken by value, so whatever x and y the caller gave are replaced by the middle of
// the object, and callers leave them out. With no particle system nothing is emitted.
void particulesCentre(Particules *particules, const Objet &o, Gerbe gerbe, Hasard &hasard) {
  gerbe.x = o.x + o.largeur / 2;
  gerbe.y = o.y + o.hauteur / 2;
  if (particules)
    particules->creerParticules(gerbe, hasard);
}

// Accepts numbers 0 to 3 only. The number then serves as an index into Ennemi::touchePar, so this
// test has to come before any such access.
bool joueurValide(const Personnage* p) { return p && p->numeroJoueur >= 0 && p->numeroJoueur < 4; }

// Who fired a shot that hurts a player: a duelling player (its side tells
// which), or an enemy of the type it carries.
Cause causeDuTir(const Projectile& tir) {
  // The subtraction relies on the four duel camps being consecutive values: a shot of camp DUEL_J1
  // + 2 gives player index 2.
  if (tir.camp >= Camp::DUEL_J1 && tir.camp <= Camp::DUEL_J4)
    return Cause{Cause::TIR_DUEL, tir.camp - Camp::DUEL_J1};
  return Cause{Cause::TIR, tir.tireur};
}

} // namespace

// Strikes the enemies of the current screen with the character's swing and returns true if at
// least one was struck, removed by the blow or not. It must also run on frames without an attack,
// because that is when the touchePar marks are cleared.
bool frapperEnnemis(Personnage* p, Monde& monde) {
  Niveau* niveau = &monde.niveau;
  Ennemis* ennemis = &monde.ennemis;
  if (!joueurValide(p) || !niveau || !ennemis)
    return false;
  const int numero = p->numeroJoueur;
  const int carte = niveau->getIndiceCarte();
  bool frappe = false;

  // The index moves only at the end of the body: when toucherEnnemi returns true the enemy has
  // left the list, and the reference e must not be used again in that turn.
  for (int j = 0; j < ennemis->getNombre();) {
    Ennemi& e = ennemis->get(j);
    // A swing in phase FINIE no longer strikes, yet enAttaque may still be true, so the marks
    // below stay until the attack is really over.
    const bool balance = p->enAttaque && p->phaseAttaque != Phase::FINIE;
    // The touchePar mark keeps one swing from striking the same enemy on every frame it overlaps.
    // A character whose effective body damage is zero or less strikes nobody.
    if (balance && !e.touchePar[numero] && e.indiceCarte == carte && p->enJeu &&
        hostile(p->camp, e.camp) && e.vivant && p->degatsCorpsEffectifs() > 0 &&
        chevauche(p->zoneFrappe(), ennemis->getRect(j))) {
      frappe = true;
      if (ennemis->toucherEnnemi(Coup{j, p->degatsCorpsEffectifs(), carte, p->orientation, p},
                                 monde))
        continue; // removed: the next enemy now stands at j
    }
    // Done for every enemy still in the list, including those that are dead or on other screens,
    // so no mark outlives the swing.
    if (!p->enAttaque)
      e.touchePar[numero] = false; // the next swing may hit it again
    ++j;
  }
  return frappe;
}

// Handles bodies touching: both sides are pushed apart, then the character may lose a hit point.
// The result is true as soon as a valid contact is found, even if encaisser turns the blow down. A
// character in mid-jump touches nobody.
bool contactEnnemis(Personnage* p, Monde& monde) {
  Niveau* niveau = &monde.niveau;
  Ennemis* ennemis = &monde.ennemis;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (!joueurValide(p) || !niveau || !ennemis || p->hauteurSaut != 0)
    return false;
  const int carte = niveau->getIndiceCarte();
  bool touche = false;
  const Regles& regles = monde.partie.regles;
  // The gentler difficulty: a moment of peace on arriving on a screen.
  if (regles.paixArrivee() > 0.0f &&
      monde.horloge.temps() - niveau->getArriveeCarte() < regles.paixArrivee())
    return false;
  // The rules set the push on the character only; the enemy's is fixed at 300 on each axis.
  const float recul = regles.reculContact();

  // Contact costs the enemy no hit points here, so this loop can step plainly. The character's
  // vivant and blesse are tested again for each enemy, so what one contact changes counts for the
  // next.
  for (int j = 0; j < ennemis->getNombre(); ++j) {
    Ennemi& e = ennemis->get(j);
    const SDL_Rect rp = p->rectangle();
    const SDL_Rect re = ennemis->getRect(j);
    if (!chevauche(re, rp) || !e.vivant || !p->vivant || p->blesse || e.indiceCarte != carte ||
        !hostile(e.camp, p->camp))
      continue;
    touche = true;

    // Left and top edges are compared, not centres. With the character at x = 100 and the enemy at
    // 110, the character gets -recul and the enemy +300. Equal edges count as right or below.
    const bool aGauche = rp.x < re.x;
    const bool auDessus = rp.y < re.y;
    // Set before encaisser is asked, so both are pushed back even when the blow does not land.
    p->reculX = aGauche ? -recul : recul;
    e.reculX = aGauche ? 300.0f : -300.0f;
    p->reculY = auDessus ? -recul : recul;
    e.reculY = auDessus ? 300.0f : -300.0f;

    std::printf("%d", auDessus ? 0 : 3);

    if (p->encaisser(sons)) {
      // A gentler game counts the blows that land: one in so many costs the hit point.
      const int n = regles.contactsParPointDeVie();
      // With n = 3 the counter runs 1, 2, 3 and the loss is 0, 0, 1. When n is 1 or less each blow
      // costs a point and the counter is left alone.
      const int perte = n <= 1 ? 1 : (++p->coupsEncaisses % n == 0 ? 1 : 0);
      // A blow that costs nothing skips setPointsDeVie and goes to the BLESSE sound. A true result
      // from setPointsDeVie is handled as the character's fall and noted with the enemy's type.
      if (perte > 0 && p->setPointsDeVie(p->pointsDeVie - perte, butins, carte, monde.partie.hasard, monde.horloge.temps())) {
        monde.bilan.noterChute(p->numeroJoueur, Cause{Cause::CONTACT, e.typeEnnemi});
        particulesCentre(particules, *p,
                         Gerbe{.type = TypeParticule::FUMEE,
                               .largeur = 60,
                               .hauteur = 60,
                               .marque = 1,
                               .disparition = 15,
                               .nombre = 50}, monde.partie.hasard);
        jouerSon(sons, SonJeu::MORT);
      } else {
        jouerSon(sons, SonJeu::BLESSE);
      }
      // Applies to every blow that lands, including the ones that cost no hit point.
      p->setBlesse(true, monde.horloge.temps());
      e.cible = p->numeroJoueur; // it goes after the one it touched
    }
    std::printf("Collision avec le personnage %d\n", p->numeroJoueur);
  }
  return touche;
}

// Tests every shot, whatever its camp or damage, against the solid cells around it. Returns true
// if at least one cell was met.
bool projectilesContreCases(Monde& monde) {
  Niveau* niveau = &monde.niveau;
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (!niveau || !projectiles)
    return false;
  bool touche = false;

  // A destroyed shot leaves its index to the next one, so i advances only when the shot survives.
  for (int i = 0; i < projectiles->getNombre();) {
    bool detruit = false;
    int colMin = 0, colMax = 0, ligMin = 0, ligMax = 0;
    const SDL_Rect boite = projectiles->getRect(i);
    // The block of cells is chosen from the top left corner of the box, not its centre.
    getIndiceCarteColision(&colMin, &colMax, &ligMin, &ligMax, boite.x, boite.y);

    // Both loops stop once the shot is destroyed: index i then means another shot, while boite
    // still describes the old one.
    for (int c = colMin; c < colMax && !detruit; ++c) {
      for (int l = ligMin; l < ligMax && !detruit; ++l) {
        // Read before casserCase, so that the test on CASSABLE below uses the kind the cell had
        // when the shot met it.
        const int sorte = niveau->getColision(c, l);
        const bool solide = classeColision(sorte) == Blocage::SOLIDE;
        if (!solide || !chevauche(boite, niveau->getRectCase(c, l)))
          continue;
        touche = true;
        niveau->casserCase(c, l, particules, butins, sons, monde.partie.hasard, monde.horloge.temps());
        // Only a piercing shot on a CASSABLE cell flies on, and it may meet several such cells in
        // one pass. Any other solid cell ends it too.
        if (!(projectiles->get(i).perforant && sorte == CASSABLE)) {
          projectiles->detruireProjectile(i, particules, monde.partie.hasard);
          detruit = true;
        }
      }
    }
    if (!detruit)
      ++i;
  }
  return touche;
}

// The player given here does not filter shots or targets: it is only handed on in the Coup,
// whoever fired. Returns true if any enemy was hit.
bool projectilesContreEnnemis(Monde& monde, Personnage* joueur) {
  Niveau* niveau = &monde.niveau;
  Projectiles* projectiles = &monde.projectiles;
  Ennemis* ennemis = &monde.ennemis;
  Particules* particules = &monde.particules;
  if (!niveau || !projectiles || !ennemis)
    return false;
  const int carte = niveau->getIndiceCarte();
  bool touche = false;

  for (int i = 0; i < projectiles->getNombre();) {
    bool detruit = false;
    // What the shot is does not change while it meets the enemies (a hit
    // either ends it or only notes the enemy), so it is read once; a shot
    // that heals or does nothing meets no one.
    const Projectile& tir = projectiles->get(i);
    // These values are copied because detruireProjectile erases shot i, after which tir no longer
    // refers to it.
    const SDL_Rect boite = projectiles->getRect(i);
    const int degats = projectiles->getDegats(i);
    const bool perforant = tir.perforant;
    const int camp = tir.camp;
    const float vitesseX = tir.vitesseX, vitesseY = tir.vitesseY;
    for (int j = 0; j < ennemis->getNombre() && !detruit && degats > 0;) {
      const Ennemi& e = ennemis->get(j);
      // Cheapest tests first: most enemies stand on other screens.
      if (e.indiceCarte != carte || !e.vivant || !chevauche(boite, e.boiteEnnemi) ||
          !hostile(camp, e.camp) ||
          (perforant && projectiles->dejaToucheEnnemi(i, e.identifiant))) {
        ++j;
        continue;
      }
      touche = true;

      // Horizontal movement wins over vertical: a speed of (-5, 200) gives GAUCHE. A shot that
      // stands still gives BAS.
      int sens = Orientation::BAS;
      if (vitesseX < 0)
        sens = Orientation::GAUCHE;
      else if (vitesseX > 0)
        sens = Orientation::DROITE;
      else
        sens = vitesseY < 0 ? Orientation::HAUT : Orientation::BAS;

      if (perforant)
        particulesCentre(particules, e,
                         Gerbe{.type = TypeParticule::FUMEE,
                               .largeur = 100,
                               .hauteur = 100,
                               .disparition = 1,
                               .nombre = 80}, monde.partie.hasard);

      const int identifiant = e.identifiant; // e is gone if the hit kills it
      const bool mort = ennemis->toucherEnnemi(Coup{j, degats, carte, sens, joueur}, monde);
      // A piercing shot notes each survivor, so that overlapping it again on later frames does no
      // more harm, and goes on to the next enemy. A removed enemy needs no note. Other shots end
      // at their first enemy.
      if (perforant) {
        if (!mort)
          projectiles->marquerToucheEnnemi(i, identifiant);
      } else {
        projectiles->detruireProjectile(i, particules, monde.partie.hasard);
        detruit = true;
      }
      if (!mort)
        ++j; // a removed enemy hands its index to the next one
    }
    if (!detruit)
      ++i;
  }
  return touche;
}

// A shot does one of two things to the character: positive damage from a hostile camp hurts,
// negative damage from its own camp heals. Zero does neither, and a character in mid-jump is
// skipped for both.
bool projectilesContreJoueur(Personnage* p, Monde& monde) {
  Niveau* niveau = &monde.niveau;
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (!p || !niveau || !projectiles || p->hauteurSaut != 0)
    return false;
  const int carte = niveau->getIndiceCarte();
  bool touche = false;

  for (int i = 0; i < projectiles->getNombre();) {
    const Projectile& pr = projectiles->get(i);
    const SDL_Rect boite = projectiles->getRect(i);
    const int degats = projectiles->getDegats(i);
    const bool perforant = pr.perforant;
    bool detruit = false;

    // Holds off harmful shots only; healing still reaches a hurt character.
    const bool protege = p->blesse && monde.partie.regles.protectionContreTirs();
    if (chevauche(boite, p->boiteColision()) && p->enJeu && p->vivant && !protege &&
        !(perforant && projectiles->dejaToucheJoueur(i, p->numeroJoueur)) && degats > 0 &&
        hostile(pr.camp, p->camp)) {
      touche = true;
      // The push starts from the character's own speed cut to whole numbers, and each axis on
      // which the shot really moves is replaced by 200 either way. A shot at (300, 0) against a
      // character at (0, -60.7) gives (200, -60).
      float rx = static_cast<float>(static_cast<int>(p->vitesseX));
      float ry = static_cast<float>(static_cast<int>(p->vitesseY));
      if (pr.vitesseX > 1)
        rx = 200;
      else if (pr.vitesseX < -1)
        rx = -200;
      if (pr.vitesseY > 1)
        ry = 200;
      else if (pr.vitesseY < -1)
        ry = -200;
      p->setRecul(rx, ry);

      if (p->encaisser(sons)) {
        // Unlike body contact, the full damage is taken from each shot that lands. The shot must
        // still be in the list here, since causeDuTir reads pr.
        if (p->setPointsDeVie(p->pointsDeVie - degats, butins, carte, monde.partie.hasard, monde.horloge.temps())) {
          monde.bilan.noterChute(p->numeroJoueur, causeDuTir(pr));
          particulesCentre(particules, *p,
                           Gerbe{.type = TypeParticule::FUMEE,
                                 .largeur = 60,
                                 .hauteur = 60,
                                 .marque = 1,
                                 .disparition = 15,
                                 .nombre = 50}, monde.partie.hasard);
          jouerSon(sons, SonJeu::MORT);
        } else {
          jouerSon(sons, SonJeu::BLESSE);
        }
        p->setBlesse(true, monde.horloge.temps());
      }
      // Done even if encaisser turned the blow down: a piercing shot is noted and will not try
      // this character again, and any other shot is used up.
      if (perforant) {
        if (p->vivant)
          projectiles->marquerToucheJoueur(i, p->numeroJoueur);
      } else {
        projectiles->detruireProjectile(i, particules, monde.partie.hasard);
        detruit = true;
      }
    } else if (chevauche(boite, p->rectangle()) && p->enJeu && p->vivant && degats < 0 &&
               pr.camp == p->camp) {
      // At full health the shot is not consumed and flies on, free to heal someone else.
      if (p->pointsDeVie < p->pointsDeVieMax) {
        touche = true;
        // Subtracting a negative amount adds: 3 points and a damage of -2 ask for 5.
        p->setPointsDeVie(p->pointsDeVie - degats, butins, carte, monde.partie.hasard, monde.horloge.temps());
        if (particules)
          particules->creerParticules(Gerbe{.type = TypeParticule::ETINCELLE_VERTE,
                                            .x = p->x + p->largeur / 4,
                                            .y = p->y + p->hauteur / 4,
                                            .largeur = 60,
                                            .hauteur = 60,
                                            .marque = 1,
                                            .disparition = 15,
                                            .nombre = 50},
                                  monde.partie.hasard);
        jouerSon(sons, SonJeu::SOIN);
        const SDL_Rect r = p->rectangle();
        monde.nombres.ajouter(r.x, r.y, r.w, r.h, degats, 1, monde.partie.hasard);
        // A healing shot is used up by the one it heals, even if it is marked as piercing.
        projectiles->detruireProjectile(i, particules, monde.partie.hasard);
        detruit = true;
      }
    }
    if (!detruit)
      ++i;
  }
  return touche;
}
