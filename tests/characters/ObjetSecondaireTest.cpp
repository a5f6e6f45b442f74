/*
 * Checks the secondary items: the values built for a type number, and what an item does to its
 * carrier when it is updated. The update is called directly, with the time passed in, so the
 * manual clock alone decides when an animation period is over. Resetting the character removes the
 * item and ends its effect.
 */
#include "characters/ObjetSecondaire.h"

#include <gtest/gtest.h>

#include "characters/MondeEssai.h"

namespace {

TEST(ObjetSecondaire, LaTableDesObjets) {
  struct Cas {
    int type;
    const char* nom;
    const char* description;
    int effet;
    float bonus, periode;
  };
  // Numbers outside the table, such as -1 and 9, keep their type but get empty texts, no effect
  // and the default period. The necklace has no effect number either: it acts through bonusDegats.
  const Cas cas[] = {
      {-1, "", "", -1, 0, 3000},
      {0, "La bombadaboum", "à ton avis ? Pov con", 0, 0, 3000},
      {1, "Collier brisé", "Augmente les dégats de 25%", -1, 0.25f, 3000},
      {2, "CURSEUR DIVIN", "Le curseur divin permet maintenant de frapper des cibles.", 1, 0,
       3000},
      {3, "NUAGE MAGIQUE",
       "Permet de voler au dessus de certains éléments du décors, comme l'eau par exemple.", 2, 0,
       50},
      {4, "SA FER PEUR !!!", "Vous pouvez sauter.", 3, 0, 50},
      {9, "", "", -1, 0, 3000},
  };
  // The clock stands still unless advanced, so a start time can be compared with a later
  // tempsJeu().
  support::HorlogeManuelle horloge;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    const ObjetSecondaire o = creerObjetSecondaire(c.type, tempsJeu());
    EXPECT_EQ(o.type, c.type);
    EXPECT_EQ(o.nom, c.nom);
    EXPECT_EQ(o.description, c.description);
    EXPECT_EQ(o.effet, c.effet);
    EXPECT_FLOAT_EQ(o.bonusDegats, c.bonus);
    EXPECT_FLOAT_EQ(o.periodeAnimation, c.periode);
    EXPECT_EQ(o.compteAnimation, 0);
    EXPECT_FLOAT_EQ(o.debutAnimation, tempsJeu());
  }
}

TEST(ObjetSecondaire, LeNuageSouffleDeuxBouffeesSousLesPieds) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  p.setObjetSecondaire(3, tempsJeu());
  // No time has passed since the item was given, so the first period is still running.
  p.objetSecondaire.mettreAJourObjet(&p, &m.particules, hasardEssai, tempsJeu());
  EXPECT_EQ(m.particules.getNombre(), 0);

  m.horloge.avancer(51);
  p.objetSecondaire.mettreAJourObjet(&p, &m.particules, hasardEssai, tempsJeu());
  ASSERT_EQ(m.particules.getNombre(), 2);
  const Particule& gauche = m.particules.get(0);
  const Particule& droite = m.particules.get(1);
  EXPECT_EQ(gauche.typeParticule, 8);
  // The puff going left starts on the right, at 120, and the one going right starts at 102, so the
  // two cross under the feet, 28 px below y.
  EXPECT_EQ(gauche.x, 100 + 29 - 9);
  EXPECT_EQ(gauche.y, 128);
  EXPECT_FLOAT_EQ(gauche.vitesseX, -80);
  EXPECT_FLOAT_EQ(gauche.vitesseY, -15);
  EXPECT_EQ(droite.x, 102);
  EXPECT_EQ(droite.y, 128);
  EXPECT_FLOAT_EQ(droite.vitesseX, 80);
  EXPECT_EQ(p.objetSecondaire.compteAnimation, 0);

  // About every 50 ms, standing still or not.
  for (int i = 0; i < 4; ++i) {
    m.horloge.avancer(51);
    p.objetSecondaire.mettreAJourObjet(&p, &m.particules, hasardEssai, tempsJeu());
  }
  // The first two puffs plus four periods of two make 10.
  EXPECT_EQ(m.particules.getNombre(), 10);

  // Taken away by a new game: no more puffs.
  p.reinitialiser();
  for (int i = 0; i < 4; ++i) {
    m.horloge.avancer(51);
    p.objetSecondaire.mettreAJourObjet(&p, &m.particules, hasardEssai, tempsJeu());
  }
  EXPECT_EQ(m.particules.getNombre(), 10);
}

TEST(ObjetSecondaire, SeulSaFerPeurFaitSauterEtDepuisLeSol) {
  struct Cas {
    int type, hauteurSaut, demande;
    bool saute;
  };
  // A jump needs all three at once: type 4, height 0 and a request of exactly 1.
  const Cas cas[] = {
      {4, 0, 1, true}, {4, 0, 0, false}, {4, 0, -1, false}, {4, 12, 1, false},
      {3, 0, 1, false}, {-1, 0, 1, false},
  };
  support::HorlogeManuelle horloge;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.hauteurSaut << " " << c.demande);
    Personnage p(0, 100, 100, tempsJeu());
    p.setObjetSecondaire(c.type, tempsJeu());
    p.hauteurSaut = c.hauteurSaut;
    p.demandeAction = c.demande;
    // -50 is neither the rest speed nor the jump speed, so a refused jump shows as a value left
    // untouched.
    p.setVitesseSaut(-50);
    // The particles may be null here: the clock has not moved since the item was given, so even
    // the cloud of type 3 has no puff to add.
    p.objetSecondaire.mettreAJourObjet(&p, nullptr, hasardEssai, tempsJeu());
    EXPECT_FLOAT_EQ(p.vitesseSaut, c.saute ? -210.0f : -50.0f);
  }

  // A new game takes the item away: the jump goes with it.
  Personnage p(0, 100, 100, tempsJeu());
  p.setObjetSecondaire(4, tempsJeu());
  p.reinitialiser();
  p.demandeAction = 1;
  p.objetSecondaire.mettreAJourObjet(&p, nullptr, hasardEssai, tempsJeu());
  EXPECT_FLOAT_EQ(p.vitesseSaut, 0);
}

} // namespace
