// The per-frame update of a character and its movement against the walls.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Temps.h"
#include "audio/SonsTrame.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "effects/Particules.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

constexpr float GRAVITE = 600.0f;   // px/s², pulls a jump back down
constexpr float FROTTEMENT = 800.0f; // px/s², wears knock-back off
constexpr float DUREE_DUEL = 30000.0f;
constexpr float PERIODE_PROTECTION = 80.0f; // ms shown, then ms hidden, while protected

// Brings a knock-back velocity toward 0 without crossing it.
float freiner(float v, float pas) {
  if (v > 0)
    return std::max(0.0f, v - pas);
  if (v < 0)
    return std::min(0.0f, v + pas);
  return 0.0f;
}

} // namespace

void Personnage::mettreAJour(Monde& monde) {
  Niveau* niveau = &monde.niveau;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (!enJeu)
    return;

  avancerPhaseAttaque(monde.horloge.temps());
  verifierResurrection(monde.horloge.temps());

  // The walk may slide round a corner (the rules say how far); a push never does.
  if (vivant) {
    deplacer(vitesseX * monde.horloge.pas, vitesseY * monde.horloge.pas, niveau,
             monde.partie.regles.glissementCoins());
    if (vivant)
      deplacer(reculX * monde.horloge.pas, reculY * monde.horloge.pas, niveau);
  }

  // Jump: the swing is dropped while in the air.
  if (hauteurSaut != 0)
    enAttaque = false;
  const int h = static_cast<int>(static_cast<float>(hauteurSaut) - vitesseSaut * monde.horloge.pas);
  if (h < 0) {
    hauteurSaut = 0;
    vitesseSaut = 0;
  } else {
    hauteurSaut = h;
    vitesseSaut += GRAVITE * monde.horloge.pas;
  }

  reculX = freiner(reculX, FROTTEMENT * monde.horloge.pas);
  reculY = freiner(reculY, FROTTEMENT * monde.horloge.pas);

  const float t = monde.horloge.temps();
  if (t - debutBlessure > monde.partie.regles.dureeProtection())
    blesse = false;

  // Energy tick: running costs, defending costs, resting refunds.
  if (t - debutRecharge > periodeRecharge) {
    if (course && enMouvement) {
      energie -= 3;
      if (particules != nullptr)
        particules->creerParticule(Lancer{.type = TypeParticule::FUMEE,
                                          .x = x + largeur / 2,
                                          .y = y + hauteur / 2,
                                          .vx = static_cast<int>(-0.5f * vitesseX),
                                          .vy = static_cast<int>(-0.5f * vitesseY),
                                          .disparition = 5},
                                  monde.partie.hasard);
      jouerSon(sons, SonJeu::PAS_COURSE);
    } else if (enDefense) {
      energie -= arme.typeArme == TypeArme::BATON_MAGE ? 4 : 1;
    } else {
      energie += 2;
    }
    debutRecharge = t;
  }
  if (energie > energieMax)
    energie = energieMax;
  if (energie <= 0) {
    course = false;
    enDefense = false;
    energie = 0;
  }

  if (camp != Camp::JOUEURS && t - debutDuel > DUREE_DUEL)
    camp = Camp::JOUEURS;

  frapperEnnemis(this, monde);
  contactEnnemis(this, monde);
  ramasserButins(this, niveau, butins, sons, monde.partie.hasard, monde.horloge.temps(),
                 &monde.bilan.piecesRamassees);
  frapperJoueurs(this, monde);
  if (ouvrirPortes(this, niveau, sons)) {
    ++monde.bilan.portesOuvertes;
    std::printf("Porte ouverte par le personnage %d (temps %d)\n", numeroJoueur,
                static_cast<int>(t));
  }
  if (enAttaque)
    frapperCases(this, monde);

  objetSecondaire.mettreAJourObjet(this, particules, monde.partie.hasard, t);

  if (t - debutClignotement > periodeClignotement) {
    phaseClignotement += 1;
    if (phaseClignotement > 1)
      phaseClignotement = 0;
    debutClignotement = t;
  }
}

void Personnage::animer(bool enPause, float maintenant, float dureeProtection) {
  rouge = false;
  cache = false;
  if (blesse && dureeProtection > DUREE_ROUGE && maintenant - debutBlessure > DUREE_ROUGE) {
    // The protection outlasts the red flash: the character blinks, hidden
    // one period in two, until it ends.
    cache = static_cast<int>((maintenant - debutBlessure) / PERIODE_PROTECTION) % 2 == 0;
  } else if (blesse) {
    const float e = maintenant - debutRouge;
    rouge = e > 70;
    if (e > 140)
      debutRouge = maintenant;
  }

  if (!enAttaque || phaseAttaque == Phase::FINIE) {
    if (enMouvement) {
      const float e = maintenant - debutMarche;
      if (e < 150)
        imageAnimation = 1;
      if (e > 150)
        imageAnimation = 2;
      if (e > 300)
        debutMarche = maintenant;
      if (enPause)
        imageAnimation = 0;
    } else {
      imageAnimation = 0;
    }
  } else if (phaseAttaque == Phase::LEVEE) {
    imageAnimation = 3;
  } else if (phaseAttaque == Phase::ABATTUE) {
    imageAnimation = 4;
  }
  if (enDefense)
    imageAnimation = 4;
}

void Personnage::deplacer(float dx, float dy, Niveau* niveau, int glissement) {
  // One axis after the other, so that a diagonal walk slides along a wall.
  xPrecis += dx;
  x = static_cast<int>(xPrecis);
  const bool bloqueX = niveau != nullptr && collisionCarte(this, niveau);
  if (bloqueX)
    xPrecis -= dx;

  yPrecis += dy;
  y = static_cast<int>(yPrecis);
  const bool bloqueY = niveau != nullptr && collisionCarte(this, niveau);
  if (bloqueY)
    yPrecis -= dy;

  // A straight walk stopped by the edge of a wall, a gap a few pixels aside:
  // the character goes round the corner at its walking pace instead of
  // having to stand exactly in front of the gap.
  if (glissement > 0 && ((bloqueX && dy == 0.0f) || (bloqueY && dx == 0.0f))) {
    const float pasX = bloqueX ? dx : 0.0f, pasY = bloqueX ? 0.0f : dy;
    const int ouverture = ouvertureCoin(this, niveau, pasX, pasY, glissement);
    if (ouverture != 0) {
      const float pas =
          std::min(std::fabs(bloqueX ? dx : dy), static_cast<float>(std::abs(ouverture)));
      const float d = ouverture > 0 ? pas : -pas;
      float& travers = bloqueX ? yPrecis : xPrecis;
      travers += d;
      x = static_cast<int>(xPrecis);
      y = static_cast<int>(yPrecis);
      if (collisionCarte(this, niveau))
        travers -= d;
    }
  }

  // Kept on the canvas; the screen change at an edge is the transition's work.
  xPrecis = std::max(0.0f, std::min(xPrecis, static_cast<float>(640 - largeur)));
  yPrecis = std::max(0.0f, std::min(yPrecis, static_cast<float>(480 - hauteur)));
  x = static_cast<int>(xPrecis);
  y = static_cast<int>(yPrecis);
}
