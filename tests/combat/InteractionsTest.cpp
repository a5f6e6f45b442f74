// Swings, bodies and projectiles against enemies and characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "combat/Projectiles.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "support/SonsNotes.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// A fresh all-floor world on screen 0, the manual clock, real audio (its
// record of effects played) and four characters, player 0 a "Guerrier".
struct Melee : testing::Test {
  // Declaration order is construction order, and it matters here: the clock comes before the world
  // made on it, and the output capture before the audio and the world, so that whatever they print
  // while starting up is swallowed.
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  std::unique_ptr<Son> son = nouveauSon();
  Monde monde{horlogeEssai()}; // the characters are made on the manual clock
  // Shorthands for parts of the world. They refer to it rather than copy it, so they must be
  // declared after it.
  Ennemis& ennemis = monde.ennemis;
  Butins& butins = monde.butins;
  Niveau& niveau = monde.niveau;
  Particules& particules = monde.particules;
  Projectiles& projectiles = monde.projectiles;
  std::vector<Personnage>& joueurs = monde.joueurs;

  // Loads the world on the manual clock, then ends the capture so that tests can open their own,
  // and drops any sound noted so far so that counts start from zero.
  Melee() {
    suivreHorloge(monde);
    monde.charger();
    joueurs[0].choisirClasse(GUERRIER);
    silence.reset();
    viderSons();
  }
  // The time step is set through a static call and outlives the fixture, so it is put back to 0
  // for the tests that follow.
  ~Melee() override { Temps::reglerPasDeTemps(0); }

  // Static because it runs while the fixture is still being built. It also prepares the clock and
  // fixes the step at 16 ms before the audio object is made.
  static std::unique_ptr<Son> nouveauSon() {
    Temps::initialiser();
    Temps::reglerPasDeTemps(0.016f);
    return std::make_unique<Son>();
  }
  // The effects the world noted, step after step (it sounds nothing itself).
  support::SonsNotes notes{monde};
  void entendre() { notes.entendre(); }
  const std::vector<int>& sonsJoues() { return notes.tous(); }
  void viderSons() { notes.vider(); }
  const std::vector<int>& sons() { return sonsJoues(); }
  // Counts one sound number since the last viderSons, so the order of the sounds plays no part.
  int compter(int s) {
    const std::vector<int>& v = sons();
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }

  bool contreEnnemis(Personnage* au) { return projectilesContreEnnemis(monde, au); }
  bool contreJoueur(Personnage& p) { return projectilesContreJoueur(&p, monde); }
};

// --- Projectiles against enemies ------------------------------------------

TEST_F(Melee, PiercingShotKillsAWholeRowInOnePass) {
  // All four must fall in a single pass. Each death removes an enemy from the list being walked,
  // so the pass must not skip the one that takes over the freed index.
  for (int x : {100, 120, 140, 160})
    ennemis.ajouterEnnemi(0, 0, x, 100, monde.partie.hasard, tempsJeu()); // 1 hit point each
  ennemis.ajouterEnnemi(0, 0, 400, 300, monde.partie.hasard, tempsJeu()); // out of reach
  projectiles.ajouterProjectile(Tir{
      .type = 0, .x = 90, .y = 90, .vx = 300, .vy = 0, .degats = 1, .camp = 0, .perforant = true}, tempsJeu());

  EXPECT_TRUE(contreEnnemis(&joueurs[0]));
  ASSERT_EQ(ennemis.getNombre(), 1);
  EXPECT_EQ(ennemis.get(0).x, 400);
  EXPECT_EQ(projectiles.getNombre(), 1); // a piercing shot flies on
  EXPECT_EQ(compter(4), 4);              // four deaths
  // At least five pieces of loot per death; the exact number is left open.
  EXPECT_GE(butins.getNombre(), 4 * 5);
}

TEST_F(Melee, PiercingShotHitsEachEnemyOnceWhateverIsRemovedBeforeIt) {
  // A exists only to be removed later, which shifts B to another index.
  ennemis.ajouterEnnemi(1, 0, 400, 300, monde.partie.hasard, tempsJeu()); // A, 20 hit points, far away
  ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu()); // B, in the shot
  projectiles.ajouterProjectile(Tir{
      .type = 0, .x = 90, .y = 90, .vx = 0, .vy = 0, .degats = 1, .camp = 0, .perforant = true}, tempsJeu());

  contreEnnemis(&joueurs[0]);
  // The first pass marks B as hit: 20 - 1 = 19. The shot has no velocity, so it stays on the same
  // spot for the passes that follow.
  EXPECT_EQ(ennemis.get(1).pointsDeVie, 19);

  // A goes: B takes index 0, and a newcomer C takes B's old index 1.
  ennemis.retirerEnnemi(0);
  ennemis.ajouterEnnemi(1, 0, 120, 100, monde.partie.hasard, tempsJeu());
  // Three passes must cost C one point only and B none. That works only if the shot remembers the
  // enemies themselves rather than their positions in the list.
  for (int passe = 0; passe < 3; ++passe)
    contreEnnemis(&joueurs[0]);
  EXPECT_EQ(ennemis.get(0).pointsDeVie, 19) << "B is hit once only";
  EXPECT_EQ(ennemis.get(1).pointsDeVie, 19) << "C is hit although B once stood at its index";
}

TEST_F(Melee, PlainShotStopsAtTheFirstEnemyWithAPuff) {
  ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu());
  ennemis.ajouterEnnemi(1, 0, 105, 100, monde.partie.hasard, tempsJeu());
  projectiles.ajouterProjectileSimple(
      Tir{.type = 5, .x = 100, .y = 100, .vx = 500, .vy = 0, .degats = 2, .camp = 0}, tempsJeu());
  contreEnnemis(&joueurs[0]);
  // Both enemies lie under the shot, but the first in the list takes it and uses it up: 20 - 2 =
  // 18, and the second keeps its 20.
  EXPECT_EQ(ennemis.get(0).pointsDeVie, 18);
  EXPECT_EQ(ennemis.get(1).pointsDeVie, 20);
  EXPECT_EQ(projectiles.getNombre(), 0);
  EXPECT_EQ(particules.getNombre(), 15 + 50 + 5); // the hit, then the puff
  // A hit is remembered against player 0, the shooter passed in, and turns the enemy aggressive.
  EXPECT_TRUE(ennemis.get(0).touchePar[0]);
  EXPECT_TRUE(ennemis.get(0).agressif);
}

TEST_F(Melee, TheBlowFollowsTheShotsVelocity) {
  // The push goes along one axis only. Any horizontal velocity decides it, however small: (-5,
  // 300) pushes left by 400 and not down. Without one, the push is vertical, upwards for a
  // negative vy and downwards otherwise, even for a shot standing still.
  struct Cas {
    int vx, vy;
    float reculX, reculY;
  } cas[] = {{-300, 0, -400, 0}, {300, 0, 400, 0}, {0, -300, 0, -400},
             {0, 300, 0, 400},   {0, 0, 0, 400},   {-5, 300, -400, 0}};
  for (const Cas& c : cas) {
    ennemis.vider();
    ennemis.ajouterEnnemi(1, 0, 100, 100, monde.partie.hasard, tempsJeu());
    projectiles.viderProjectiles();
    projectiles.ajouterProjectileSimple(
        Tir{.type = 3, .x = 100, .y = 100, .vx = c.vx, .vy = c.vy, .degats = 1, .camp = 0}, tempsJeu());
    contreEnnemis(&joueurs[0]);
    EXPECT_EQ(ennemis.get(0).reculX, c.reculX) << c.vx << "," << c.vy;
    EXPECT_EQ(ennemis.get(0).reculY, c.reculY) << c.vx << "," << c.vy;
  }
}

TEST_F(Melee, ShotsSpareFriendsTheMerchantOtherScreensAndHealingOrbs) {
  // The first row is the hit that counts; each of the next five changes one thing that must spare
  // the enemy: the enemies' own camp 1, the merchant (type 7), another screen, no damage, and
  // negative damage, which heals.
  struct Cas {
    int type, carte, campTir, degats;
    bool touche;
  } cas[] = {{1, 0, 0, 1, true},  {1, 0, 1, 1, false}, {7, 0, 0, 1, false},
             {1, 1, 0, 1, false}, {1, 0, 0, 0, false}, {1, 0, 0, -2, false},
             {1, 0, 3, 1, true}}; // a duelling player's shot hurts enemies too
  for (const Cas& c : cas) {
    ennemis.vider();
    ennemis.ajouterEnnemi(c.type, c.carte, 100, 100, monde.partie.hasard, tempsJeu());
    projectiles.viderProjectiles();
    projectiles.ajouterProjectileSimple(Tir{
        .type = 3, .x = 100, .y = 100, .vx = 300, .vy = 0, .degats = c.degats, .camp = c.campTir}, tempsJeu());
    const int avant = ennemis.get(0).pointsDeVie;
    EXPECT_EQ(contreEnnemis(&joueurs[0]), c.touche) << c.type << " " << c.campTir;
    EXPECT_EQ(ennemis.get(0).pointsDeVie, c.touche ? avant - c.degats : avant);
    // A shot that spares its target is not used up and stays in flight.
    EXPECT_EQ(projectiles.getNombre(), c.touche ? 0 : 1);
  }
}

// --- Projectiles against cells --------------------------------------------

TEST_F(Melee, CellsStopBreakOrLetShotsThrough) {
  // Piercing helps against bushes only. A wall stops any shot, and a coin block breaks but still
  // uses up a piercing one. Doors stop shots without opening, and water lets them pass.
  struct Cas {
    int code, colision, x;
    bool perforant, reste;
    int codeApres, colisionApres;
  } cas[] = {
      {34, MUR, 100, false, false, 34, MUR},
      {34, MUR, 100, true, false, 34, MUR},
      {43, CASSABLE, 100, true, true, 44, SOL},  // a bolt flies on through a bush
      {43, CASSABLE, 100, false, false, 44, SOL},
      {35, CASSABLE_BUTIN, 100, true, false, 0, SOL},
      {24, PORTE, 100, false, false, 24, PORTE},
      {15, EAU, 100, false, true, 15, EAU},
      {34, MUR, 76, false, true, 34, MUR}, // box ends at x = 96: edges only touch
  };
  for (const Cas& c : cas) {
    // Laid again for every row, since an earlier one may have broken it. Cell (3, 3) starts at
    // (96, 96), so a shot at (100, 100) is inside it.
    niveau.setCase(3, 3, c.code, c.colision);
    projectiles.viderProjectiles();
    projectiles.ajouterProjectile(Tir{.type = 3,
                                      .x = c.x,
                                      .y = 100,
                                      .vx = 0,
                                      .vy = 0,
                                      .degats = 1,
                                      .camp = 0,
                                      .perforant = c.perforant}, tempsJeu());
    suivreHorloge(monde);
    projectilesContreCases(monde);
    EXPECT_EQ(projectiles.getNombre(), c.reste ? 1 : 0) << c.code << " " << c.perforant;
    EXPECT_EQ(niveau.getCode(3, 3), c.codeApres) << c.code;
    EXPECT_EQ(niveau.getColision(3, 3), c.colisionApres) << c.code;
  }
}

TEST_F(Melee, APiercingShotBreaksEveryBushItCrossesAndStopsAtTheWall) {
  niveau.setCase(3, 3, 43, CASSABLE);
  niveau.setCase(4, 3, 43, CASSABLE);
  // The shot touches this wall in the same pass as the two bushes; both must break even though the
  // wall ends the shot.
  niveau.setCase(4, 4, 34, MUR);
  projectiles.ajouterProjectile(Tir{.type = 0,
                                    .x = 100,
                                    .y = 100,
                                    .vx = 300,
                                    .vy = 0,
                                    .degats = 1,
                                    .camp = 0,
                                    .perforant = true}, tempsJeu());
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 400, .y = 400, .vx = 0, .vy = 0, .degats = 1, .camp = 0}, tempsJeu()); // in the open
  suivreHorloge(monde);
  projectilesContreCases(monde);
  EXPECT_EQ(niveau.getCode(3, 3), 44);
  EXPECT_EQ(niveau.getCode(4, 3), 44);
  // Removing the first shot must leave the other one untouched. It moves to index 0, and its x of
  // 400 identifies it.
  ASSERT_EQ(projectiles.getNombre(), 1);
  EXPECT_EQ(projectiles.getRect(0).x, 400);
}

// --- Projectiles against characters ---------------------------------------

TEST_F(Melee, EnemyShotHurtsPushesAndIsGone) {
  Personnage& p = joueurs[0];
  p.setPosition(100, 84); // hit box (103, 100, 29, 16)
  // Fractional speeds on purpose, since they show up truncated in the push.
  p.vitesseX = 50.7f;
  p.vitesseY = -20.2f;
  // Each axis is decided separately: a shot component beyond 1 in size gives 200 in its direction,
  // anything smaller gives the character's own speed cut to a whole number. So (1, 2) yields 50
  // across, from 50.7, and 200 down, while (-2, -1) yields -200 and -20.
  struct Cas {
    int vx, vy;
    float reculX, reculY;
  } cas[] = {{300, 0, 200, -20}, {-300, -300, -200, -200}, {1, 2, 50, 200}, {-2, -1, -200, -20}};
  // A running total: damage adds up over the four shots, 2 points each.
  int pv = p.pointsDeVie;
  for (const Cas& c : cas) {
    // Cleared so that the later check proves this very shot set the hurt state.
    p.blesse = false;
    projectiles.ajouterProjectileSimple(
        Tir{.type = 3, .x = 100, .y = 100, .vx = c.vx, .vy = c.vy, .degats = 2, .camp = 1}, tempsJeu());
    EXPECT_TRUE(contreJoueur(p));
    pv -= 2;
    EXPECT_EQ(p.pointsDeVie, pv);
    EXPECT_TRUE(p.blesse);
    EXPECT_EQ(p.reculX, c.reculX) << c.vx;
    EXPECT_EQ(p.reculY, c.reculY) << c.vy;
    EXPECT_EQ(projectiles.getNombre(), 0);
  }
  EXPECT_EQ(compter(5), 4);
}

TEST_F(Melee, ShotsMissJumpersFriendsAndAreBlockedByTheShield) {
  Personnage& p = joueurs[0];
  p.setPosition(100, 84);
  const int pv = p.pointsDeVie;

  p.hauteurSaut = 4; // in the air
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 100, .y = 100, .vx = 300, .vy = 0, .degats = 2, .camp = 1}, tempsJeu());
  EXPECT_FALSE(contreJoueur(p));
  p.hauteurSaut = 0;

  // The same shot is reused for all three checks, as neither miss consumes it. Only its camp
  // changes, from friend to enemy.
  projectiles.get(0).camp = 0; // a friend's shot
  EXPECT_FALSE(contreJoueur(p));
  EXPECT_EQ(projectiles.getNombre(), 1);

  projectiles.get(0).camp = 1;
  p.enDefense = true; // blocked: pushed, not hurt, the shot is spent
  // True means that the shot met the character, not that it did harm: a blocked one still pushes,
  // is spent and plays 7.
  EXPECT_TRUE(contreJoueur(p));
  EXPECT_EQ(p.pointsDeVie, pv);
  EXPECT_FALSE(p.blesse);
  EXPECT_EQ(p.reculX, 200);
  EXPECT_EQ(projectiles.getNombre(), 0);
  EXPECT_EQ(compter(7), 1);
}

TEST_F(Melee, PiercingShotHurtsAPlayerOnceAndALethalOneKills) {
  Personnage& p = joueurs[0];
  p.setPosition(100, 84);
  projectiles.ajouterProjectile(Tir{
      .type = 6, .x = 90, .y = 60, .vx = 300, .vy = 0, .degats = 3, .camp = 1, .perforant = true}, tempsJeu());
  for (int passe = 0; passe < 3; ++passe) {
    // The hurt state is cleared before each pass, so only the shot's own memory of whom it touched
    // can prevent a second wound: 16 - 3 = 13.
    p.blesse = false;
    contreJoueur(p);
  }
  EXPECT_EQ(p.pointsDeVie, 13);
  EXPECT_EQ(projectiles.getNombre(), 1);
  EXPECT_TRUE(projectiles.dejaToucheJoueur(0, 0));

  // Fewer points than the 3 of the next shot. The piercing one still lies in the list, but has
  // already counted this player and cannot be what kills.
  p.pointsDeVie = 2;
  projectiles.ajouterProjectileSimple(
      Tir{.type = 3, .x = 100, .y = 100, .vx = 300, .vy = 0, .degats = 3, .camp = 1}, tempsJeu());
  // Emptied so that the particles counted below come from the death alone.
  particules.viderParticules();
  contreJoueur(p);
  EXPECT_FALSE(p.vivant);
  EXPECT_EQ(compter(4), 1);
  EXPECT_GE(particules.getNombre(), 50);
}

TEST_F(Melee, HealingOrbsHealOnlyWoundedFriends) {
  // Negative damage heals by its opposite: 10 with -2 becomes 12. From 15, a heal of 4 stops at
  // 16.
  struct Cas {
    int pointsDeVie, camp, degats;
    int apres;
    bool detruit;
  } cas[] = {{10, 0, -2, 12, true},
             {15, 0, -4, 16, true},   // capped at the maximum
             {16, 0, -2, 16, false},  // at full health it flies on
             {10, 1, -2, 10, false}}; // an enemy's orb does nothing to a player
  Personnage& p = joueurs[0];
  p.setPosition(100, 100);
  NombresFlottants& nombres = monde.nombres;
  for (const Cas& c : cas) {
    p.pointsDeVie = c.pointsDeVie;
    projectiles.viderProjectiles();
    particules.viderParticules();
    nombres.vider();
    viderSons();
    projectiles.ajouterProjectileSimple(
        Tir{.type = 7, .x = 110, .y = 100, .vx = 75, .vy = 0, .degats = c.degats, .camp = c.camp}, tempsJeu());
    contreJoueur(p);
    EXPECT_EQ(p.pointsDeVie, c.apres) << c.pointsDeVie;
    EXPECT_EQ(projectiles.getNombre(), c.detruit ? 0 : 1);
    if (c.detruit) {
      ASSERT_EQ(nombres.getListe().size(), 1u);
      // The floating number shows the orb's full value, even when the cap let only part of it
      // through: -4 for a gain of 1.
      EXPECT_EQ(nombres.getListe()[0].valeur, c.degats);
      EXPECT_EQ(nombres.getListe()[0].type, 1);
      EXPECT_EQ(compter(9), 1);
      int soins = 0;
      // Only particles of type 6 are counted, so that any others of the same pass do not disturb
      // the figure.
      for (int i = 0; i < particules.getNombre(); ++i)
        soins += particules.getType(i) == 6;
      EXPECT_EQ(soins, 50);
    } else {
      EXPECT_TRUE(nombres.getListe().empty());
      EXPECT_EQ(compter(9), 0);
    }
  }
}

// --- Swings and bodies -----------------------------------------------------

TEST_F(Melee, ASwingHitsEachEnemyOnceAndTheNextSwingAgain) {
  Personnage& p = joueurs[0];
  p.setPosition(200, 200);
  p.orientation = 2; // reach (228, 190, 30, 65)
  ennemis.ajouterEnnemi(1, 0, 230, 200, monde.partie.hasard, tempsJeu());
  auto frapper = [&] {
    return frapperEnnemis(&p, monde);
  };
  // One swing spans phases 0 to 2 and several frames. The mark left on the enemy by the first hit
  // is what makes the later calls return false.
  p.enAttaque = true;
  p.phaseAttaque = 1;
  EXPECT_TRUE(frapper());
  EXPECT_FALSE(frapper());
  p.phaseAttaque = 2;
  EXPECT_FALSE(frapper());
  EXPECT_EQ(ennemis.get(0).pointsDeVie, 20 - p.degatsCorpsEffectifs());
  EXPECT_EQ(ennemis.get(0).reculX, 400); // pushed the way the player faces

  p.phaseAttaque = 3; // finished and held: no hit, the mark stays
  frapper();
  EXPECT_TRUE(ennemis.get(0).touchePar[0]);
  // The mark is removed by a call made while the player is not attacking. Without that call
  // between two swings, the second one would find the enemy still marked and miss it.
  p.enAttaque = false; // key released
  frapper();
  EXPECT_FALSE(ennemis.get(0).touchePar[0]);
  p.enAttaque = true;
  p.phaseAttaque = 0;
  EXPECT_TRUE(frapper());
  // Two swings, two blows: the calls in between cost the enemy nothing.
  EXPECT_EQ(ennemis.get(0).pointsDeVie, 20 - 2 * p.degatsCorpsEffectifs());
}

TEST_F(Melee, ASwingThroughSeveralWeakEnemiesKillsThemAll) {
  Personnage& p = joueurs[0];
  p.setPosition(200, 200);
  p.orientation = 2;
  for (int y : {190, 200, 210})
    ennemis.ajouterEnnemi(0, 0, 230, y, monde.partie.hasard, tempsJeu());
  // Stands inside the reach like the others, so only its screen index can save it.
  ennemis.ajouterEnnemi(0, 1, 230, 200, monde.partie.hasard, tempsJeu()); // same place, another screen
  p.enAttaque = true;
  p.phaseAttaque = 1;
  suivreHorloge(monde);
  frapperEnnemis(&p, monde);
  ASSERT_EQ(ennemis.getNombre(), 1);
  EXPECT_EQ(ennemis.get(0).indiceCarte, 1);
}

// The difficulty decides what a contact costs. "Normale": from the first
// frame on a screen, each blow that lands costs a hit point and pushes the
// character at 300 px/s. "Découverte": nobody is touched in the first second
// on a screen; then the character is not pushed at all (the enemy still
// bounces off) and one blow in ten that lands costs the hit point.
TEST_F(Melee, LaDifficulteDecideCeQueCouteUnContact) {
  // Ten blows from 16 points: at one point each 6 remain, while at one blow in ten only a single
  // point is lost and 15 remain.
  struct Cas {
    bool decouverte;
    bool toucheALArrivee;
    float reculJoueur;
    int pointsApresDixCoups;
  } cas[] = {{false, true, -300.0f, 6}, {true, false, 0.0f, 15}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.decouverte ? "Découverte" : "Normale");
    monde.partie.regles.decouverte = c.decouverte;
    support::CaptureSortie sortie;
    suivreHorloge(monde);
    monde.charger(); // the party stands on the first screen from now
    ennemis.vider();
    ennemis.ajouterEnnemi(1, 0, 110, 110, monde.partie.hasard, tempsJeu());
    Personnage& p = joueurs[2];
    p.choisirClasse(GUERRIER);
    // The one-in-ten rule depends on how many blows were taken before, so the count has to start
    // at 0 for the result to be exact.
    p.coupsEncaisses = 0;
    p.blesse = false;
    p.setPosition(100, 100);
    EXPECT_EQ(contactEnnemis(&p, monde), c.toucheALArrivee) << "on arriving on the screen";
    // Just past the protected first second. The world sees the new time only after the
    // suivreHorloge call that follows.
    horloge.avancer(1001);
    suivreHorloge(monde);
    // In "Normale" the contact on arrival has already cost a point, so health is set back before
    // the ten blows are counted.
    p.pointsDeVie = 16;
    for (int coup = 0; coup < 10; ++coup) {
      // A hurt character is ignored by contacts, so the state is cleared before each blow. The
      // positions and the enemy's push are set back too, to make every blow alike.
      p.blesse = false;
      p.setPosition(100, 100);
      ennemis.get(0).reculX = 0;
      EXPECT_TRUE(contactEnnemis(&p, monde)) << "blow " << coup;
      EXPECT_EQ(p.reculX, c.reculJoueur);
      EXPECT_EQ(ennemis.get(0).reculX, 300.0f) << "the enemy bounces off alike";
    }
    EXPECT_EQ(p.pointsDeVie, c.pointsApresDixCoups);
    sortie.fin();
  }
}

TEST_F(Melee, ContactHurtsPushesBothAndPrintsTheBlow) {
  // Each side is thrown away from the other on both axes: an enemy at (110, 90) sends the
  // character at (100, 100) left and down, and itself goes right and up. In these rows the printed
  // line begins with 0 when the enemy is lower than the character and 3 when it is higher; it ends
  // with the character's index.
  struct Cas {
    int ex, ey;
    float px, py, ex2, ey2;
    const char* ligne;
  } cas[] = {{110, 110, -300, -300, 300, 300, "0Collision avec le personnage 2\n"},
             {90, 90, 300, 300, -300, -300, "3Collision avec le personnage 2\n"},
             {110, 90, -300, 300, 300, -300, "3Collision avec le personnage 2\n"}};
  Personnage& p = joueurs[2];
  p.choisirClasse(MAGE);
  for (const Cas& c : cas) {
    ennemis.vider();
    ennemis.ajouterEnnemi(1, 0, c.ex, c.ey, monde.partie.hasard, tempsJeu());
    p.setPosition(100, 100);
    p.blesse = false;
    p.pointsDeVie = 8;
    support::CaptureSortie sortie;
    EXPECT_TRUE(contactEnnemis(&p, monde));
    EXPECT_EQ(sortie.fin(), c.ligne);
    EXPECT_EQ(p.reculX, c.px);
    EXPECT_EQ(p.reculY, c.py);
    EXPECT_EQ(ennemis.get(0).reculX, c.ex2);
    EXPECT_EQ(ennemis.get(0).reculY, c.ey2);
    EXPECT_EQ(p.pointsDeVie, 7);
    EXPECT_TRUE(p.blesse);
    EXPECT_EQ(ennemis.get(0).cible, 2); // it goes after the one it touched
  }

  // Hurt, jumping, or meeting the merchant: nothing at all.
  support::CaptureSortie sortie;
  // The last row left the character hurt, which is what refuses this first contact. The next two
  // refusals, by the jump and by the merchant, are set up one at a time.
  EXPECT_FALSE(contactEnnemis(&p, monde));
  p.blesse = false;
  p.hauteurSaut = 3;
  EXPECT_FALSE(contactEnnemis(&p, monde));
  p.hauteurSaut = 0;
  ennemis.vider();
  ennemis.ajouterEnnemi(7, 0, 80, 80, monde.partie.hasard, tempsJeu());
  EXPECT_FALSE(contactEnnemis(&p, monde));
  EXPECT_EQ(sortie.fin(), "");
  EXPECT_EQ(p.pointsDeVie, 7);
}

TEST_F(Melee, AShieldTurnsContactIntoAPushOnly) {
  Personnage& p = joueurs[0];
  p.setPosition(100, 100);
  p.enDefense = true;
  ennemis.ajouterEnnemi(1, 0, 110, 110, monde.partie.hasard, tempsJeu());
  // A target other than this player, to show that a blocked contact does not draw the enemy's
  // attention, unlike one that hurts.
  ennemis.get(0).cible = 3;
  support::CaptureSortie sortie;
  suivreHorloge(monde);
  contactEnnemis(&p, monde);
  // The line is printed for a blocked contact as well; only the wound and the change of target are
  // left out.
  EXPECT_EQ(sortie.fin(), "0Collision avec le personnage 0\n");
  EXPECT_EQ(p.pointsDeVie, 16);
  EXPECT_FALSE(p.blesse);
  EXPECT_EQ(p.reculX, -300);
  EXPECT_EQ(ennemis.get(0).cible, 3);
}

// --- A long fight ------------------------------------------------------------

TEST_F(Melee, ALongFightWithManyDeathsInOneFrameRunsClean) {
  // A fixed seed makes the 1500 frames play out the same way on each run.
  monde.partie.hasard.semer(7);
  Personnage& mage = joueurs[0];
  mage.choisirClasse(MAGE);
  mage.setPosition(40, 220);
  joueurs[1].choisirClasse(GUERRIER);
  joueurs[1].setPosition(60, 400);
  for (int y : {205, 230, 255})
    ennemis.ajouterEnnemi(0, 0, 300, y, monde.partie.hasard, tempsJeu()); // a column of weak ones across the bolt's path
  // No type 0 in this list: the three in the column are the only weak ones, which is what the
  // final check relies on. Screens 0 and 1 alternate, so removals concern a list that mixes both.
  const int types[] = {1, 3, 4, 9, 10, 1, 4, 3};
  for (int k = 0; k < 8; ++k)
    ennemis.ajouterEnnemi(types[k], k % 2, 100 + 60 * k, 60 + 40 * k, monde.partie.hasard, tempsJeu());
  niveau.setCase(14, 7, 43, CASSABLE); // the bolt breaks it and flies on
  // Stands behind the bush in the same row, so a bolt that has broken through still comes to an
  // end.
  niveau.setCase(18, 7, 34, MUR);

  // The greatest number of enemies lost within one frame.
  int plusGrandeHecatombe = 0;
  for (int trame = 0; trame < 1500; ++trame) {
    // The clock and the time step are separate sources, so both are moved by the same 16 ms to
    // keep timers and movement in agreement.
    horloge.avancer(16);
    Temps::reglerPasDeTemps(0.016f);
    if (trame % 40 == 0) // a piercing bolt to the right, then plain ones all around
      projectiles.ajouterProjectile(Tir{.type = 0,
                                        .x = mage.x + 32,
                                        .y = mage.y - 20,
                                        .vx = 300,
                                        .vy = 0,
                                        .degats = 2,
                                        .camp = 0,
                                        .perforant = true}, tempsJeu());
    // The horizontal speed cycles with the frame number: -200 at frame 0, 0 at frame 25 (25 % 3 =
    // 1), 200 at frame 50, and so on, always upwards.
    if (trame % 25 == 0)
      projectiles.ajouterProjectileSimple(Tir{.type = 5,
                                              .x = joueurs[1].x,
                                              .y = joueurs[1].y,
                                              .vx = 200 * (trame % 3 - 1),
                                              .vy = -300,
                                              .degats = 2,
                                              .camp = 0}, tempsJeu());
    // Swings start and stop every 30 frames, which exercises both the hits and the clearing of the
    // marks.
    if (trame % 30 == 0) {
      joueurs[1].enAttaque = !joueurs[1].enAttaque;
      joueurs[1].phaseAttaque = joueurs[1].enAttaque ? 1 : -1;
    }
    const int avant = ennemis.getNombre();
    // Called again before each of the next stages, so that each of them starts from the manual
    // clock's time.
    suivreHorloge(monde);
    for (Personnage& p : joueurs)
      p.mettreAJour(monde);
    suivreHorloge(monde);
    projectiles.mettreAJourProjectiles(monde);
    suivreHorloge(monde);
    ennemis.mettreAJourEnnemis(monde);
    suivreHorloge(monde);
    niveau.changerCarte(monde);
    particules.mettreAJourParticules(Temps::pasDeTemps(), monde.partie.hasard);
    butins.deriverButins(&niveau, monde.partie.hasard, horlogeEssai());
    plusGrandeHecatombe = std::max(plusGrandeHecatombe, avant - ennemis.getNombre());
    // No stage may add an enemy, so the count can only fall from frame to frame.
    ASSERT_LE(ennemis.getNombre(), avant);
    for (int j = 0; j < ennemis.getNombre(); ++j) {
      // However hard they are pushed, enemies on either screen must stay within the 640 by 480
      // map.
      const SDL_Rect r = ennemis.getRect(j);
      ASSERT_GE(r.x, 0);
      ASSERT_LE(r.x + r.w, 640);
      ASSERT_GE(r.y, 0);
      ASSERT_LE(r.y + r.h, 480);
    }
    // Catches shots that are not removed. The loop itself fires only 38 bolts and 60 plain shots
    // over the whole run.
    ASSERT_LT(projectiles.getNombre(), 400);
  }
  EXPECT_GE(plusGrandeHecatombe, 3) << "the row falls to one bolt in one frame";
  for (int j = 0; j < ennemis.getNombre(); ++j)
    EXPECT_NE(ennemis.get(j).typeEnnemi, 0) << "no weak one survives";
  // Tile 44 is what a broken bush leaves: a shot got as far as column 14.
  EXPECT_EQ(niveau.getCode(14, 7), 44);
}

} // namespace
