// Rectangle and map tests, and what a character meets in the world: walls,
// loot, the other players, doors and breakable cells.
#include "combat/Collisions.h"

#include <algorithm>
#include <cstdio>

#include "audio/SonsTrame.h"
#include "characters/Personnage.h"
#include "effects/Particules.h"
#include "world/Butins.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// True when the cells around `boite` hold one of the blocking classes.
bool bloqueParCases(const SDL_Rect& boite, Niveau* niveau, bool eauFranchissable) {
  int colMin = 0, colMax = 0, ligMin = 0, ligMax = 0;
  // The window is built around the box's corner and may hold cells the box does not touch, hence
  // the overlap test on each one.
  getIndiceCarteColision(&colMin, &colMax, &ligMin, &ligMax, boite.x, boite.y);
  for (int c = colMin; c < colMax; ++c) {
    for (int l = ligMin; l < ligMax; ++l) {
      if (!chevauche(niveau->getRectCase(c, l), boite))
        continue;
      const int classe = classeColision(niveau->getColision(c, l));
      if (classe == Blocage::SOLIDE)
        return true;
      if (classe == Blocage::EAU && !eauFranchissable)
        return true;
    }
  }
  return false;
}

// The magic cloud carries its holder over water.
bool porteParNuage(const Personnage* p) {
  // The type is tested first because reinitialiser drops an item by its type alone and leaves
  // effet as it was.
  return p->objetSecondaire.type != -1 && p->objetSecondaire.effet == 2;
}

// A character's hit box were its corner at (xf, yf) (Personnage::boiteColision).
SDL_Rect boiteEn(const Personnage* p, float xf, float yf) {
  // Has to stay the same formula as boiteColision, or ouvertureCoin would find gaps that
  // collisionCarte then refuses. Unlike that method, it leaves the character's stored box
  // untouched.
  return SDL_Rect{static_cast<int>(xf) + 3, static_cast<int>(yf) + p->hauteur / 2, p->largeur - 3,
                  p->hauteur / 2};
}

bool enFrappe(const Personnage* p) { return p->enAttaque && p->phaseAttaque != Phase::FINIE; }

} // namespace

bool chevauche(const SDL_Rect& a, const SDL_Rect& b) {
  // The comparisons are strict, so boxes that share just an edge do not overlap: one from 0 to 10
  // and one starting at 10 are apart.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void getIndiceCarteColision(int* colMin, int* colMax, int* ligMin, int* ligMax, int px, int py) {
  if (colMin == nullptr || colMax == nullptr || ligMin == nullptr || ligMax == nullptr) {
    std::printf("Erreur getIndiceCarteColision() (indice null)\n");
    return;
  }
  // The max bounds are exclusive. Away from the map's edges, a point in column 5, row 5 gives
  // columns 4 to 6 and rows 4 to 7. Clamping keeps the callers' loops inside the map, and a point
  // far outside gives an empty range.
  const int c = px / TAILLE_CASE;
  const int r = py / TAILLE_CASE;
  *colMin = std::clamp(c - 1, 0, COLONNES_CARTE);
  *colMax = std::clamp(c + 2, 0, COLONNES_CARTE);
  *ligMin = std::clamp(r - 1, 0, LIGNES_CARTE);
  *ligMax = std::clamp(r + 3, 0, LIGNES_CARTE);
}

bool hostile(int a, int b) {
  // Sides outside JOUEURS to DUEL_J4, such as MARCHAND, are hostile to no one. Within the range, 0
  // against 0 is peaceful while 0 against 2 or 2 against 3 is not.
  if (a < Camp::JOUEURS || a > Camp::DUEL_J4 || b < Camp::JOUEURS || b > Camp::DUEL_J4)
    return false;
  return a != b;
}

bool collisionCarte(Personnage* p, Niveau* niveau) {
  // A character in the air passes over walls and water alike.
  if (p == nullptr || niveau == nullptr || p->hauteurSaut != 0)
    return false;
  const SDL_Rect b = p->boiteColision();
  return bloqueParCases(b, niveau, porteParNuage(p));
}

int ouvertureCoin(const Personnage* p, Niveau* niveau, float dx, float dy, int portee) {
  if (p == nullptr || niveau == nullptr || p->hauteurSaut != 0)
    return 0;
  const bool nuage = porteParNuage(p);
  const bool enX = dx != 0.0f; // walking along x: the shift is along y
  for (int k = 1; k <= portee; ++k) {
    // Shifts are tried from the nearest outwards, -1, 1, -2, 2 and so on, so the smallest one wins
    // and a tie goes up or left. Both the shifted place and the step beyond it must be free, or
    // the character would slide toward a gap it cannot enter.
    for (const int s : {-k, k}) {
      const float sx = enX ? 0.0f : static_cast<float>(s);
      const float sy = enX ? static_cast<float>(s) : 0.0f;
      if (!bloqueParCases(boiteEn(p, p->xPrecis + sx, p->yPrecis + sy), niveau, nuage) &&
          !bloqueParCases(boiteEn(p, p->xPrecis + sx + dx, p->yPrecis + sy + dy), niveau, nuage))
        return s;
    }
  }
  return 0;
}

bool collisionObstacle(Objet* o, Niveau* niveau) {
  if (o == nullptr || niveau == nullptr || o->hauteurSaut > 0)
    return false;
  o->boite = SDL_Rect{o->x + 3, o->y + o->hauteur / 2, o->largeur - 3, o->hauteur / 2};
  // Water blocks whatever the object is, as this test makes no exception for the cloud.
  return bloqueParCases(o->boite, niveau, false);
}

bool ramasserButins(Personnage* p, Niveau* niveau, Butins* butins, SonsTrame* sons, Hasard& hasard,
                    float maintenant, int* pieces) {
  if (p == nullptr || niveau == nullptr || butins == nullptr || p->hauteurSaut != 0)
    return false;
  bool pris = false;
  const int carte = niveau->getIndiceCarte();
  const SDL_Rect corps = p->rectangle();
  const bool frappe = enFrappe(p);
  const SDL_Rect zone = p->zoneFrappe();

  int i = 0;
  while (i < butins->getNombre()) {
    const Butin k = butins->get(i); // a copy: the list changes below
    const SDL_Rect boite{k.x, k.y, 10, 10};
    const bool atteint = p->vivant && k.indiceCarte == carte &&
                         (chevauche(corps, boite) || (frappe && chevauche(zone, boite)));
    // A piece still sliding on both axes cannot be caught.
    if (!atteint || (k.vitesseX != 0 && k.vitesseY != 0)) {
      ++i;
      continue;
    }

    if (k.aVendre != 1) {
      switch (k.typeButin) {
      case BUTIN_COEUR:
        // A heart at full life gives energy instead. Otherwise setPointsDeVie caps the gain: 14 of
        // 16 plus 4 ends at 16.
        if (p->pointsDeVie == p->pointsDeVieMax)
          p->ajouterEnergie(10);
        else
          p->setPointsDeVie(p->pointsDeVie + 4, butins, carte, hasard, maintenant);
        jouerSon(sons, SonJeu::SOIN);
        break;
      case BUTIN_PIECE:
        p->setArgent(p->argent + 1);
        jouerSon(sons, SonJeu::PIECE_1);
        if (pieces != nullptr)
          *pieces += 1;
        break;
      case BUTIN_PIECE5:
        p->setArgent(p->argent + 5);
        jouerSon(sons, SonJeu::PIECE_5);
        if (pieces != nullptr)
          *pieces += 5;
        break;
      case BUTIN_PIECE20:
        p->setArgent(p->argent + 20);
        jouerSon(sons, SonJeu::PIECE_20);
        if (pieces != nullptr)
          *pieces += 20;
        break;
      case BUTIN_CLE:
        p->cles += 1;
        jouerSon(sons, SonJeu::OBJET);
        break;
      default:
        break;
      }
      butins->retirerButin(i); // the next piece now sits at i
      pris = true;
      continue;
    }

    // An item for sale, taken with a fresh press of the attack key.
    if (p->demandeAction != 0) {
      ++i;
      continue;
    }
    // Noted before setObjetSecondaire replaces the item, so that the old one can be laid down
    // where the new one was.
    const int ancien = p->objetSecondaire.type;
    auto deposerAncien = [&]() {
      if (ancien == -1)
        return;
      butins->ajouterButin(ancien, carte, k.x, k.y, 0, 0, 1, maintenant);
      butins->setPrix(butins->getNombre() - 1, 0);
    };
    if (k.prix <= 0) {
      jouerSon(sons, SonJeu::OBJET);
      p->setObjetSecondaire(k.typeButin, maintenant);
      butins->retirerButin(i);
      deposerAncien();
      // Stopping here keeps the same key press from reaching the item just laid down at this spot.
      return true;
    }
    if (p->argent < k.prix) {
      jouerSon(sons, SonJeu::COUP);
      // Too little money ends the pass at this item; the result still tells whether loot was taken
      // before it.
      return pris;
    }
    p->setArgent(p->argent - k.prix);
    jouerSon(sons, SonJeu::PIECE_1);
    if (ancien != -1) {
      butins->retirerButin(i);
      deposerAncien();
    }
    p->setObjetSecondaire(k.typeButin, maintenant);
    return true;
  }
  return pris;
}

bool frapperJoueurs(Personnage* p, Monde& monde) {
  std::vector<Personnage>* joueurs = &monde.joueurs;
  Niveau* niveau = &monde.niveau;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (p == nullptr || joueurs == nullptr || p->hauteurSaut != 0)
    return false;
  bool touche = false;
  const int carte = niveau != nullptr ? niveau->getIndiceCarte() : 0;
  for (size_t n = 0; n < joueurs->size(); ++n) {
    Personnage& q = (*joueurs)[n];
    if (q.numeroJoueur == p->numeroJoueur)
      continue;
    // blesse shields the target after a hit, so a swing that lasts several frames does not take
    // hit points in each of them.
    if (!q.enJeu || !q.vivant || !p->enJeu || !p->vivant || !enFrappe(p) || q.blesse ||
        !hostile(p->camp, q.camp))
      continue;

    const SDL_Rect rp = p->rectangle();
    const SDL_Rect rq = q.rectangle();
    // The push goes sideways away from the attacker, to the left when both share the same x. A
    // vertical part is added when the target is clearly higher or lower: with the attacker at y
    // 100 and 32 high, when the target's y is under 84 or over 132.
    const float kx = rp.x < rq.x ? 220.0f : -220.0f;
    float ky = 0.0f;
    if (rq.y < rp.y - rp.h / 2)
      ky = -220.0f;
    else if (rp.y + rp.h < rq.y)
      ky = 220.0f;

    if (!chevauche(p->zoneFrappe(), rq))
      continue;

    const bool passe = q.encaisser(sons);
    // The push applies even to a blocked hit; the damage does not.
    q.setRecul(kx, ky);
    const int degats = p->degatsCorpsEffectifs();
    if (degats <= 0 || !passe)
      continue;

    touche = true;
    if (q.setPointsDeVie(q.pointsDeVie - degats, butins, carte, monde.partie.hasard, monde.horloge.temps())) {
      monde.bilan.noterChute(q.numeroJoueur, Cause{Cause::DUEL, p->numeroJoueur});
      if (particules != nullptr)
        particules->creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                          .x = q.x + q.largeur / 2,
                                          .y = q.y + q.hauteur / 2,
                                          .largeur = 60,
                                          .hauteur = 60,
                                          .marque = 1,
                                          .disparition = 15,
                                          .nombre = 50},
                                  monde.partie.hasard);
      jouerSon(sons, SonJeu::MORT);
    } else {
      q.setBlesse(true, monde.horloge.temps());
      jouerSon(sons, SonJeu::BLESSE);
    }
  }
  return touche;
}

bool ouvrirPortes(Personnage* p, Niveau* niveau, SonsTrame* sons) {
  if (p == nullptr || niveau == nullptr)
    return false;
  const SDL_Rect r = p->rectangle();
  // The reach goes 15 px past the body on each side, so a door opens without being overlapped.
  const SDL_Rect zone{r.x - 15, r.y - 15, r.w + 30, r.h + 30};
  int colMin = 0, colMax = 0, ligMin = 0, ligMax = 0;
  getIndiceCarteColision(&colMin, &colMax, &ligMin, &ligMax, p->x, p->y);
  // The widened box needs more cells to its right and below than the usual window: from column 5,
  // columns 4 to 8 instead of 4 to 6.
  colMax = std::min(colMax + 2, COLONNES_CARTE);
  ligMax = std::min(ligMax + 2, LIGNES_CARTE);
  bool ouverte = false;
  for (int c = colMin; c < colMax; ++c) {
    for (int l = ligMin; l < ligMax; ++l) {
      // Checked again for each cell, since a door uses up a key: with one key and two doors in
      // reach, the first in column order opens.
      if (p->cles < 1)
        return ouverte;
      if (!chevauche(niveau->getRectCase(c, l), zone) || niveau->getColision(c, l) != PORTE)
        continue;
      p->cles -= 1;
      niveau->setCase(c, l, 0, SOL);
      jouerSon(sons, SonJeu::PORTE);
      ouverte = true;
    }
  }
  return ouverte;
}

bool frapperCases(Personnage* p, Monde& monde) {
  Niveau* niveau = &monde.niveau;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (p == nullptr || niveau == nullptr || !p->enAttaque)
    return false;
  const SDL_Rect zone = p->zoneFrappe();
  int colMin = 0, colMax = 0, ligMin = 0, ligMax = 0;
  getIndiceCarteColision(&colMin, &colMax, &ligMin, &ligMax, zone.x, zone.y);
  bool frappe = false;
  for (int c = colMin; c < colMax; ++c) {
    for (int l = ligMin; l < ligMax; ++l) {
      if (p->phaseAttaque == Phase::FINIE || !chevauche(niveau->getRectCase(c, l), zone))
        continue;
      // Read before casserCase, which may change the cell, so that the result tells whether
      // something breakable was hit.
      const int avant = niveau->getColision(c, l);
      niveau->casserCase(c, l, particules, butins, sons, monde.partie.hasard, monde.horloge.temps());
      if (avant == CASSABLE || avant == CASSABLE_BUTIN)
        frappe = true;
    }
  }
  return frappe;
}
