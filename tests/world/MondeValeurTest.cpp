// A world is a value: a copy plays on exactly as the original, and its full
// digest covers every part.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/Son.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "support/MondeEnJeu.h"
#include "support/Support.h"
#include "world/Monde.h"

namespace {

class MondeValeur : public MondeEnJeu {};

TEST_F(MondeValeur, UneCopieRejoueLesMemesTrames) {
  support::CaptureSortie sortie;
  // Frames are played before the copy is taken, so it starts from a world already in play and not
  // from one freshly built.
  for (int t = 0; t < 30; ++t)
    monde.jouerTrame(entrees(t));
  Monde copie = monde;
  EXPECT_EQ(copie.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  // Both worlds get the same inputs for frames 30 to 199, in turn. State left out of the copy, or
  // still shared with the original, would make them drift apart.
  for (int t = 30; t < 200; ++t) {
    monde.jouerTrame(entrees(t));
    copie.jouerTrame(entrees(t));
  }
  EXPECT_EQ(copie.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  EXPECT_EQ(copie.empreinte().valeur, monde.empreinte().valeur);
  // Assigned back, the snapshot is the world it was.
  const Monde avant = monde;
  // One frame more has to change the digest, otherwise the assignment below would prove nothing.
  monde.jouerTrame(entrees(200));
  EXPECT_NE(monde.empreinteComplete().valeur(), avant.empreinteComplete().valeur());
  monde = avant;
  EXPECT_EQ(monde.empreinteComplete().valeur(), avant.empreinteComplete().valeur());
}

// A change in any part shows in the full digest under that part's name.
TEST_F(MondeValeur, LEmpreinteCompleteNommeLaPartieQuiDiffere) {
  // Each row pairs the name expected in the list of differences with one small change. The name
  // "bilan" comes back five times because each of those fields must reach the digest by itself.
  const struct {
    const char* partie;
    void (*changer)(Monde&);
  } cas[] = {
      {"partie.hasard", [](Monde& m) { m.partie.hasard.tirer(); }},
      {"horloge", [](Monde& m) { m.horloge.tempsPause += 1; }},
      {"enPause", [](Monde& m) { m.enPause = true; }},
      {"fin", [](Monde& m) { m.fin.etape = 3; }},
      {"joueurs[1].objet", [](Monde& m) { m.joueurs[1].xPrecis += 0.5f; }},
      {"joueurs[0]", [](Monde& m) { m.joueurs[0].debutRecharge += 1; }},
      {"joueurs[2].objetSecondaire",
       [](Monde& m) { m.joueurs[2].objetSecondaire.bonusDegats = 1.5f; }},
      {"ennemis", [](Monde& m) { m.ennemis.get(3).minuteurTir.compte = 1; }},
      {"particules",
       [](Monde& m) { m.particules.creerParticule(Lancer{.type = 1}, m.partie.hasard); }},
      {"niveau.cases", [](Monde& m) { m.niveau.setCase(3, 4, 43, CASSABLE); }},
      {"niveau.objectifs",
       [](Monde& m) { m.niveau.objectifs.lire("objectif(3, visite, -1, \"Allez\");\n"); }},
      {"projectiles", [](Monde& m) { m.projectiles.get(0).tireur = 0; }},
      {"bilan", [](Monde& m) { m.bilan.ennemisVaincus += 1; }},
      {"bilan", [](Monde& m) { m.bilan.piecesRamassees += 5; }},
      {"bilan", [](Monde& m) { m.bilan.ecrans.set(17); }},
      {"bilan", [](Monde& m) { m.bilan.duree += 16; }},
      {"bilan", [](Monde& m) { m.bilan.chutes[2] = Cause{Cause::CONTACT, 9}; }},
  };
  // A shot an enemy fired: who fired it is part of it.
  monde.projectiles.ajouterProjectile(Tir{.type = 3, .x = 50, .y = 50, .degats = 1, .camp = 1,
                                          .tireur = 4},
                                      0);
  // Taken after the shot is added, so in the "projectiles" case the shooter going from 4 to 0 is
  // the sole difference.
  const EmpreinteComplete avant = monde.empreinteComplete();
  for (const auto& c : cas) {
    // A fresh copy for each row keeps the changes from adding up.
    Monde change = monde;
    c.changer(change);
    // The name is searched for in the list, which may hold others: creating a particle is also
    // handed partie.hasard and may advance it.
    const std::vector<std::string> noms =
        EmpreinteComplete::differences(avant, change.empreinteComplete());
    EXPECT_NE(std::find(noms.begin(), noms.end(), c.partie), noms.end()) << c.partie;
    EXPECT_NE(change.empreinteComplete().valeur(), avant.valeur()) << c.partie;
  }
}

} // namespace
