// The enemies and the merchant: how their type's row makes them, their
// behaviour codes, how they move, how they are hurt and what they leave behind.
#include "world/Ennemis.h"

#include <cmath>
#include <cstdlib>

#include "base/Temps.h"
#include "audio/SonsTrame.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "combat/Projectiles.h"
#include "world/Monde.h"
#include "effects/Particules.h"
#include "world/Butins.h"
#include "world/Niveau.h"
#include "world/TypeEnnemi.h"

namespace {

// To the nearest whole number, halves away from zero.
float arrondi(float v) { return std::round(v); }

// Moves v toward 0 by f without crossing it.
float freiner(float v, float f) {
  // With v = 5 and f = 8 the result is 0, not -3.
  if (v > 0)
    return v - f < 0 ? 0 : v - f;
  if (v < 0)
    return v + f > 0 ? 0 : v + f;
  return 0;
}

float borner(float v, float limite) {
  if (v > limite)
    return limite;
  if (v < -limite)
    return -limite;
  return v;
}

} // namespace

void MinuteurPeriodique::avancer(float maintenant) {
  const float t = maintenant;
  // One call flips the counter at most once, however late it comes. A 1 that no behaviour uses
  // lasts one period, then falls back to 0 and the chance is gone.
  if (t - debut > periode) {
    compte += 1;
    debut = t;
    if (compte > 1)
      compte = 0;
  }
}

// Called by a behaviour that has just used the 1: the next one comes a full period from now, not
// from the old start.
void MinuteurPeriodique::relancer(float maintenant) {
  compte = 0;
  debut = maintenant;
}

Ennemis::Ennemis() { initialiserObjet(0, 0, 0, 0, 0); }

void Ennemis::ajouterEnnemi(int type, int indiceCarte, int x, int y, Hasard& hasard,
                            float maintenant) {
  const TypeEnnemi& modele = typeEnnemi(type);
  Ennemi e;
  e.initialiserObjet(x, y, modele.largeur, modele.hauteur, maintenant);
  e.typeEnnemi = type;
  e.jeuImages = type;
  e.indiceCarte = indiceCarte;
  e.camp = modele.camp;
  e.pointsDeVie = modele.pointsDeVie;
  e.vitesseMax = modele.vitesseMax;
  e.agressif = modele.agressif;
  e.orientation = modele.orientation;
  e.imageAnimation = 1;
  const float t = maintenant;
  e.minuteurAction = MinuteurPeriodique{t, modele.periodeAction, 0};
  e.minuteurTir = MinuteurPeriodique{t, modele.periodeTir, 0};
  e.typeTir = modele.typeTir;
  e.enMouvement = modele.enMouvement;
  // The resting height is -1 for a type that hides at rest and 0 for the others;
  // mettreAJourEnnemis puts back the same value on landing.
  e.hauteurSaut = modele.cacheAuRepos ? -1 : 0;
  e.vitesseSaut = modele.vitesseSaut;
  for (int k = 0; k < 5; ++k) {
    e.comportements[k] = modele.comportements[k];
  }
  // The random remainder spreads the top speed among enemies of the same type.
  e.vitesseMax += hasard.tirer() % 20;
  e.pointsDeVieMax = e.pointsDeVie;
  // Indices shift when an enemy is removed, while this number comes from a counter that only goes
  // up here, so it still names the same enemy afterwards.
  e.identifiant = prochainIdentifiant++;
  e.boiteEnnemi = SDL_Rect{e.x, e.y, e.largeur - 10, e.hauteur - 8};
  liste.push_back(e);
}

// The pointer leads into the players' vector and holds only until that vector grows or shrinks, so
// it is looked up afresh at each use instead of being stored.
Personnage* Ennemis::cibleDe(const Ennemi& e, std::vector<Personnage>* joueurs) {
  if (!joueurs || e.cible < 0 || e.cible >= static_cast<int>(joueurs->size()))
    return nullptr;
  return &(*joueurs)[static_cast<size_t>(e.cible)];
}

void Ennemis::mettreAJourEnnemis(Monde& monde) {
  Niveau* niveau = &monde.niveau;
  std::vector<Personnage>* joueurs = &monde.joueurs;
  const float dt = monde.horloge.pas;
  const int carte = niveau->getIndiceCarte();

  for (Ennemi& e : liste) {
    if (e.indiceCarte != carte)
      continue; // enemies of other screens stand frozen

    // A negative vitesseSaut raises the enemy and the 600 * dt below pulls it back: a hop started
    // at -150 stops rising once the steps add up to 0.25.
    e.hauteurSaut = static_cast<int>(e.hauteurSaut - e.vitesseSaut * dt);
    e.vitesseSaut += 600 * dt;
    // The height is cut toward 0 when stored, so a drop of less than one unit from 0 still reads
    // 0; landing is seen only when a whole unit below is reached.
    if (e.hauteurSaut < 0) {
      e.vitesseSaut = 0;
      e.hauteurSaut = typeEnnemi(e.typeEnnemi).cacheAuRepos ? -1 : 0;
    }

    // Timer 0 is the one toucherEnnemi starts. Only the walking speed is cleared: the knock-back
    // of the blow still carries the enemy.
    if (e.minuteurActif(0, monde.horloge.temps())) { // frozen by a plain weapon
      e.vitesseX = 0;
      e.vitesseY = 0;
    }

    const float t = monde.horloge.temps();
    if (e.enMouvement) {
      // Nothing changes the picture between 150 and 300 ms, so image 1 stays up to 300 and image 2
      // shows from there until just past 450, when the cycle starts over.
      const float ecoule = t - e.debutMarche;
      if (ecoule < 150)
        e.imageAnimation = 1;
      if (ecoule > 300)
        e.imageAnimation = 2;
      if (ecoule > 450) {
        e.imageAnimation = 2;
        e.debutMarche = t;
      }
    } else {
      e.imageAnimation = 0;
      // Moving the start along while the enemy stands makes its next walk begin at image 1.
      e.debutMarche = t;
    }

    e.boiteEnnemi = SDL_Rect{e.x, e.y, e.largeur - 10, e.hauteur - 8};

    // Behaviours come first because they set the speeds that deplacerEnnemi then applies. An enemy
    // no longer alive skips them but still slides.
    if (e.vivant)
      agir(e, monde);
    deplacerEnnemi(e, niveau, dt);

    // Its prey has fallen: go after the first or the last one still standing.
    Personnage* c = cibleDe(e, joueurs);
    // With players 0, 1 and 3 standing, the draw picks 0 or 3 and never 1. When nobody stands, the
    // old target is kept and no random number is drawn.
    if (c && c->enJeu && !c->vivant) {
      int premier = -1, dernier = -1;
      for (size_t k = 0; k < joueurs->size(); ++k) {
        const Personnage& q = (*joueurs)[k];
        if (q.enJeu && q.vivant) {
          if (premier < 0)
            premier = static_cast<int>(k);
          dernier = static_cast<int>(k);
        }
      }
      if (premier >= 0)
        e.cible = monde.partie.hasard.tirer() % 2 == 0 ? premier : dernier;
    }
  }
}

void Ennemis::agir(Ennemi& e, Monde& monde) {
  std::vector<Personnage>* joueurs = &monde.joueurs;
  // Being in motion also spares the walking speed from friction in deplacerEnnemi. A behaviour
  // that calls orienterSelonVitesse later in this step can still clear the flag.
  if (typeEnnemi(e.typeEnnemi).marcheToujours)
    e.enMouvement = true;
  // The limit is applied before the slots run, so the speed used for this step's move can exceed
  // vitesseMax by what they add.
  e.vitesseY = borner(e.vitesseY, static_cast<float>(e.vitesseMax));
  e.vitesseX = borner(e.vitesseX, static_cast<float>(e.vitesseMax));

  // All five slots share the two timers. The first one to use a counter at 1 sets it back to 0, so
  // later slots of the same step find nothing ready: the order of the codes in the row matters.
  for (int k = 0; k < 5; ++k) {
    e.minuteurAction.avancer(monde.horloge.temps());
    e.minuteurTir.avancer(monde.horloge.temps());
    if (e.agressif)
      comporter(e, e.comportements[k], monde);
    else
      errer(e, joueurs, monde.partie.hasard, monde.horloge.temps());
  }
}

// Accelerates toward the target's top-left corner by `pas` on each axis
// allowed: `horizontal` and `vertical`.
static void poursuivre(Ennemi& e, const Personnage* cible, float pas, bool horizontal,
                       bool vertical) {
  if (!cible)
    return;
  // On equal coordinates the push goes right or down, so an enemy level with its target is still
  // accelerated.
  const SDL_Rect r = cible->rectangle();
  if (horizontal)
    e.vitesseX += r.x < e.x ? -pas : pas;
  if (vertical)
    e.vitesseY += r.y < e.y ? -pas : pas;
}

void Ennemis::tirerDuMilieu(const Ennemi& e, Projectiles& projectiles, int type, int vx, int vy,
                            float maintenant) {
  projectiles.ajouterProjectileSimple(Tir{.type = type,
                                          .x = e.x + e.largeur / 2,
                                          .y = e.y + e.hauteur / 2,
                                          .vx = vx,
                                          .vy = vy,
                                          .degats = 1,
                                          .camp = e.camp,
                                          .tireur = e.typeEnnemi},
                                      maintenant);
}

// An aimed shot along the row or the column the target stands in.
static void tirViser(Ennemi& e, const Personnage* cible, int vitesse, int type, bool avecSon,
                     Projectiles* projectiles, SonsTrame* sons, float maintenant) {
  if (!cible)
    return;
  const SDL_Rect r = cible->rectangle();
  int vx = 0, vy = 0;
  bool sens = false;
  // The two bands cross the whole 640 by 480 canvas. The row is tried first, so a target that
  // overlaps both is shot at sideways.
  if (chevauche(r, SDL_Rect{0, e.y, 640, e.hauteur})) {
    vx = r.x < e.x ? -vitesse : vitesse;
    sens = true;
  } else if (chevauche(r, SDL_Rect{e.x, 0, e.largeur, 480})) {
    vy = r.y < e.y ? -vitesse : vitesse;
    sens = true;
  }
  // The timer is restarted only by a real shot. A ready enemy with nobody in line keeps its 1 and
  // can fire at once if the target steps into line before the counter flips back.
  if (e.minuteurTir.compte == 1 && sens) {
    e.minuteurTir.relancer(maintenant);
    if (projectiles)
      projectiles->ajouterProjectileSimple(Tir{.type = type,
                                               .x = e.x + 5,
                                               .y = e.y + e.hauteur / 2,
                                               .vx = vx,
                                               .vy = vy,
                                               .degats = 1,
                                               .camp = e.camp,
                                               .tireur = e.typeEnnemi}, maintenant);
    if (avecSon)
      jouerSon(sons, SonJeu::TIR);
  }
}

void Ennemis::comporter(Ennemi& e, int code, Monde& monde) {
  std::vector<Personnage>* joueurs = &monde.joueurs;
  Projectiles* projectiles = &monde.projectiles;
  Particules* particules = &monde.particules;
  SonsTrame* sons = &monde.sons;
  const float dt = monde.horloge.pas;
  const Personnage* cible = cibleDe(e, joueurs);

  switch (code) {
  case 1: // chase, with a lunge now and then
    // The push is a whole number: a dt of 0.016 gives 3.2, rounded to 3, and a dt below 0.0025
    // would give 0 and no chase.
    poursuivre(e, cible, arrondi(200 * dt), true, true);
    if (e.minuteurAction.compte == 1) {
      // The lunge borrows the knock-back: at speed (40, 0) it adds a push of 120 that friction
      // wears down in deplacerEnnemi. The timer restarts even when the draw fails, so the next try
      // is a period away.
      if (monde.partie.hasard.tirer() % 2 == 0) {
        e.reculX = 3 * e.vitesseX;
        e.reculY = 3 * e.vitesseY;
      }
      e.minuteurAction.relancer(monde.horloge.temps());
    }
    orienterSelonVitesse(e);
    break;
  case 5: // chase, pausing, or along one axis only
    // Mode 1 cuts the horizontal push and mode 2 the vertical one. This case sets only 0 and 1,
    // but a 2 can be left over from errer when the enemy turned aggressive on sight.
    poursuivre(e, cible, arrondi(120 * dt), e.modeDeplacement != 1, e.modeDeplacement != 2);
    if (e.minuteurAction.compte == 1) {
      // A mode other than 0 lasts until the timer is next ready, then both axes return.
      if (e.modeDeplacement != 0) {
        e.modeDeplacement = 0;
      } else if (monde.partie.hasard.tirer() % 5 == 0) {
        e.modeDeplacement = 1;
        e.vitesseX = 0;
      }
      e.minuteurAction.relancer(monde.horloge.temps());
    }
    orienterSelonVitesse(e);
    break;
  case 6: // stand still
    // Clearing the knock-back as well, before deplacerEnnemi runs, keeps a blow from shifting this
    // enemy.
    e.vitesseX = e.vitesseY = 0;
    e.reculX = e.reculY = 0;
    break;
  case 7: // teleport
    if (e.minuteurAction.compte == 1) {
      static const int lieux[3][2] = {{50, 150}, {500, 150}, {50, 300}};
      jouerSon(sons, SonJeu::TELEPORT);
      const int r = monde.partie.hasard.tirer() % 3;
      int lx = lieux[r][0], ly = lieux[r][1];
      // Drawing the place it already stands on would not move it, so (50, 150) from (50, 150)
      // becomes (300, 150).
      if (e.x == lx && e.y == ly) {
        lx = 300;
        ly = 150;
      }
      // Only the precise position is written; deplacerEnnemi brings e.x and e.y in line later in
      // the same step. Until then they hold the old place, hence lx and ly for the smoke.
      e.xPrecis = static_cast<float>(lx);
      e.yPrecis = static_cast<float>(ly);
      if (particules)
        particules->creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                          .x = lx + e.largeur / 4,
                                          .y = ly + e.hauteur / 4,
                                          .largeur = 60,
                                          .hauteur = 60,
                                          .marque = 1,
                                          .disparition = 15,
                                          .nombre = 105},
                                  monde.partie.hasard);
      e.minuteurAction.relancer(monde.horloge.temps());
    }
    break;
  case 8: // fly
    // Set again at every run, which holds the enemy up against the fall in mettreAJourEnnemis.
    e.hauteurSaut = 5;
    poursuivre(e, cible, arrondi(255 * dt), true, true);
    orienterSelonVitesse(e);
    break;
  case 9: // hop
    if (e.minuteurAction.compte == 1) {
      e.vitesseSaut = -150;
      if (particules)
        particules->creerParticules(Gerbe{.type = TypeParticule::BOUFFEE_BLEUE,
                                          .x = e.x,
                                          .y = e.y,
                                          .largeur = 100,
                                          .hauteur = 100,
                                          .disparition = 10,
                                          .nombre = 50},
                                  monde.partie.hasard);
      jouerSon(sons, SonJeu::SAUT);
      e.minuteurAction.relancer(monde.horloge.temps());
    }
    // Down is the facing of a hopper that stands still; the next call replaces it only when there
    // is enough speed.
    e.orientation = Orientation::BAS;
    orienterSelonVitesse(e);
    break;
  case 10:
    tirViser(e, cible, 250, 3, true, projectiles, sons, monde.horloge.temps());
    break;
  case 11:
    tirViser(e, cible, 500, 8, false, projectiles, sons, monde.horloge.temps());
    break;
  case 14: // eight-way volley, turning a quarter each time
    if (e.minuteurTir.compte == 1) {
      // The next facing, from down, left, right and up.
      static const int suivante[Orientation::NOMBRE] = {Orientation::GAUCHE, Orientation::HAUT,
                                                        Orientation::BAS, Orientation::DROITE};
      // The turn goes down, left, up, right and down again. The range test keeps the facing a
      // valid index into the table.
      if (e.orientation >= 0 && e.orientation < Orientation::NOMBRE)
        e.orientation = suivante[e.orientation];
      if (e.typeTir != 8)
        jouerSon(sons, SonJeu::SALVE);
      // Diagonal shots have 300 on both axes, so they travel at about 424 against 300 for the
      // straight ones.
      static const int vitesses[8][2] = {{300, 0},   {300, 300},   {300, -300}, {-300, 0},
                                         {-300, -300}, {-300, 300}, {0, -300},   {0, 300}};
      if (projectiles)
        for (const auto& v : vitesses)
          tirerDuMilieu(e, *projectiles, e.typeTir, v[0], v[1], monde.horloge.temps());
      e.minuteurTir.relancer(monde.horloge.temps());
    }
    break;
  case 16: // the guardian of the treasury
    comporterGardien(e, monde);
    break;
  case 15: // burst in every direction
    if (e.minuteurTir.compte == 1) {
      // Each shot takes four draws, two sizes then two signs: 120, 30, 70 and 20 give a speed of
      // (-120, 30).
      for (int n = 0; n < 50; ++n) {
        int vx = monde.partie.hasard.tirer() % 200;
        int vy = monde.partie.hasard.tirer() % 200;
        if (monde.partie.hasard.tirer() % 100 > 50)
          vx = -vx;
        if (monde.partie.hasard.tirer() % 100 > 50)
          vy = -vy;
        if (projectiles)
          tirerDuMilieu(e, *projectiles, 6, vx, vy, monde.horloge.temps());
      }
      e.minuteurTir.relancer(monde.horloge.temps());
    }
    break;
  default:
    break;
  }
}

void Ennemis::errer(Ennemi& e, std::vector<Personnage>* joueurs, Hasard& hasard,
                    float maintenant) {
  const Personnage* cible = cibleDe(e, joueurs);
  // The square reaches 300 each way from the enemy's top-left corner. Once agressif is set, the
  // next slot of the same agir call already runs comporter.
  if (cible && chevauche(cible->rectangle(), SDL_Rect{e.x - 300, e.y - 300, 600, 600}))
    e.agressif = true;

  if (e.minuteurAction.compte == 1) {
    // Pauses and walks alternate: any walk returns to 0, and a pause draws one of the four
    // directions below.
    e.modeDeplacement = e.modeDeplacement == 0 ? hasard.tirer() % 4 + 1 : 0;
    e.minuteurAction.relancer(maintenant);
  }
  switch (e.modeDeplacement) {
  // 20 is just over the threshold of 19 in orienterSelonVitesse; at 19 or less a sideways walker
  // would neither turn nor count as moving.
  case 1: e.setVitesse(20, 0); break;
  case 2: e.setVitesse(0, 20); break;
  case 3: e.setVitesse(-20, 0); break;
  case 4: e.setVitesse(0, -20); break;
  default: e.setVitesse(0, 0); break;
  }
  orienterSelonVitesse(e);
}

void Ennemis::deplacerEnnemi(Ennemi& e, Niveau* niveau, float dt) {
  // One axis at a time, each step undone when it runs into a wall or water.
  auto essayer = [&](float* coordonnee, int* entier, float pas) {
    const float avant = *coordonnee;
    *coordonnee += pas;
    *entier = static_cast<int>(*coordonnee);
    // Both forms of the coordinate are written before the test so that it sees the place being
    // tried, and both go back together when it is blocked.
    if (collisionObstacle(&e, niveau)) {
      *coordonnee = avant;
      *entier = static_cast<int>(avant);
      return false;
    }
    return true;
  };

  // With the axes apart, an enemy stopped by a wall on x can still slide along it on y. The
  // walking speed is kept when blocked, unlike the knock-back below.
  essayer(&e.xPrecis, &e.x, e.vitesseX * dt);
  essayer(&e.yPrecis, &e.y, e.vitesseY * dt);

  // At this rate a knock-back of 400 is used up when the steps add up to 0.5, after a slide of
  // just under 100 pixels.
  const float f = 800 * dt;
  if (!e.enMouvement) {
    e.vitesseX = freiner(e.vitesseX, f);
    e.vitesseY = freiner(e.vitesseY, f);
  }
  e.reculX = freiner(e.reculX, f);
  e.reculY = freiner(e.reculY, f);

  // A knock-back that meets an obstacle is dropped, or it would go on pressing the enemy against
  // it in the following steps.
  if (!essayer(&e.xPrecis, &e.x, e.reculX * dt))
    e.reculX = 0;
  if (!essayer(&e.yPrecis, &e.y, e.reculY * dt))
    e.reculY = 0;

  // Kept inside the canvas, the precise position as well, so that an enemy
  // pressed against an edge answers at once when it turns back.
  const float xMax = static_cast<float>(640 - e.largeur);
  const float yMax = static_cast<float>(480 - e.hauteur);
  if (e.yPrecis < 0)
    e.yPrecis = 0;
  if (e.yPrecis > yMax)
    e.yPrecis = yMax;
  if (e.xPrecis < 0)
    e.xPrecis = 0;
  if (e.xPrecis > xMax)
    e.xPrecis = xMax;
  // Copied again because the limits above may have changed the precise position after the last
  // step was tried.
  e.x = static_cast<int>(e.xPrecis);
  e.y = static_cast<int>(e.yPrecis);
}

bool Ennemis::toucherEnnemi(const Coup& coup, Monde& monde) {
  const int i = coup.indice, degats = coup.degats, indiceCarte = coup.indiceCarte;
  Personnage* attaquant = coup.attaquant;
  Particules* particules = &monde.particules;
  Butins* butins = &monde.butins;
  SonsTrame* sons = &monde.sons;
  if (i < 0 || i >= getNombre())
    return false;
  // This reference points into the list and is dead once retirerEnnemi has run, so nothing may
  // read e after that call.
  Ennemi& e = liste[static_cast<size_t>(i)];

  monde.nombres.ajouter(e.x, e.y, e.largeur, e.hauteur, -degats, 0, monde.partie.hasard);

  // A wanderer's mode is a direction, which code 5 would take as a blocked axis; it is cleared so
  // the chase starts on both. The test must come before agressif is set.
  if (!e.agressif)
    e.modeDeplacement = 0;
  e.pointsDeVie -= degats;
  e.agressif = true;
  if (attaquant && attaquant->numeroJoueur >= 0 && attaquant->numeroJoueur < 4)
    e.touchePar[attaquant->numeroJoueur] = true;

  // The knock-back is set, not added, so quick blows from one side do not pile up beyond 400. The
  // other axis keeps what it had.
  switch (coup.sens) {
  case Orientation::BAS: e.reculY = 400; break;
  case Orientation::GAUCHE: e.reculX = -400; break;
  case Orientation::DROITE: e.reculX = 400; break;
  case Orientation::HAUT: e.reculY = -400; break;
  default: break;
  }

  if (e.pointsDeVie <= 0)
    e.vivant = false;

  const int px = e.x + e.largeur / 4, py = e.y + e.hauteur / 4;
  if (particules) {
    particules->creerParticules(Gerbe{.type = TypeParticule::FUMEE,
                                      .x = px,
                                      .y = py,
                                      .largeur = 60,
                                      .hauteur = 60,
                                      .marque = 1,
                                      .disparition = 15,
                                      .nombre = 15},
                                  monde.partie.hasard);
    particules->creerParticules(Gerbe{.type = TypeParticule::ETINCELLE,
                                      .x = px,
                                      .y = py,
                                      .largeur = 60,
                                      .hauteur = 60,
                                      .marque = 1,
                                      .disparition = 5,
                                      .nombre = 50},
                                  monde.partie.hasard);
  }
  jouerSon(sons, SonJeu::COUP);

  // Starts the timer that mettreAJourEnnemis reads to hold the enemy still.
  if (attaquant && attaquant->arme.typeArme == TypeArme::SIMPLE)
    e.lancerMinuteur(0, 2000, monde.horloge.temps());

  if (e.pointsDeVie > 0)
    return false;

  if (typeEnnemi(e.typeEnnemi).laisseButin && butins) {
    Hasard& hasard = monde.partie.hasard;
    // Five or six single coins, depending on the draw.
    butins->disperserButins(BUTIN_PIECE, indiceCarte, px, py, 200, 200, 5 + hasard.tirer() % 2,
                            hasard, monde.horloge.temps());
    // One draw decides both larger coins: 7 gives the two of them, 30 only the first and 80
    // neither, so the rarer one never falls alone.
    const int r = hasard.tirer() % 100;
    if (r < 50)
      butins->disperserButins(BUTIN_PIECE5, indiceCarte, px, py, 200, 200, 1, hasard, monde.horloge.temps());
    if (r <= 9)
      butins->disperserButins(BUTIN_PIECE20, indiceCarte, px, py, 200, 200, 1, hasard, monde.horloge.temps());
    // With the bonus rule on, the test stops early and the draw for the heart is not made.
    if (!monde.partie.regles.bonus && hasard.tirer() % 100 < monde.partie.regles.chanceCoeur())
      butins->disperserButins(BUTIN_COEUR, indiceCarte, px, py, 200, 200, 1, hasard, monde.horloge.temps());
  }
  jouerSon(sons, SonJeu::MORT);
  ++monde.bilan.ennemisVaincus;
  if (typeEnnemi(e.typeEnnemi).gardien)
    monde.commencerVictoire();
  // Kept last because the lines above still read e. Later enemies move down one index, so a caller
  // looping upward must look at i again when it gets true.
  retirerEnnemi(i);
  return true;
}

void Ennemis::retirerEnnemi(int i) {
  if (i < 0 || i >= getNombre())
    return;
  liste.erase(liste.begin() + i);
}

SDL_Rect Ennemis::getRect(int i) const {
  // A stale index yields an empty rectangle here, while get has no such check.
  if (i < 0 || i >= getNombre())
    return SDL_Rect{0, 0, 0, 0};
  const Ennemi& e = get(i);
  return SDL_Rect{e.x, e.y, e.largeur, e.hauteur};
}

int Ennemis::getImage(int i) const {
  if (i < 0 || i >= getNombre())
    return 0;
  const Ennemi& e = get(i);
  // An enraged guardian walks in its pictures of rage, poses 3 and 4.
  if (e.phase >= 2)
    return e.orientation + 4 * (e.imageAnimation == 2 ? 4 : 3);
  // Each pose has four pictures, one per facing: facing 1 in pose 2 is 1 + 4 * 2 = 9. For an
  // enraged guardian the same values give 1 + 4 * 4 = 17.
  return e.orientation + 4 * e.imageAnimation;
}

void orienterSelonVitesse(Ennemi& e) {
  const bool vertical = std::fabs(e.vitesseY) > 1;
  if (vertical)
    e.orientation = e.vitesseY < 0 ? Orientation::HAUT : Orientation::BAS;
  // Tested after the vertical axis, so sideways wins on a diagonal: (-20, 50) faces left, but
  // (-10, 50) faces down.
  const bool horizontal = e.vitesseX < -19 || e.vitesseX > 19;
  if (e.vitesseX < -19)
    e.orientation = Orientation::GAUCHE;
  else if (e.vitesseX > 19)
    e.orientation = Orientation::DROITE;
  // Below both thresholds the facing stays as it was and the enemy counts as standing, which lets
  // friction act on its speed in deplacerEnnemi.
  e.enMouvement = vertical || horizontal;
}

