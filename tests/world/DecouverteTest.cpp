// What the difficulty changes in the world: the hearts the enemies drop,
// the scroll of a protected first player, and a world of "Découverte" is a
// value like any other (a copy plays on alike).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/Son.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

constexpr unsigned TRAME = 16;

struct MondeDecouverte : testing::Test {
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  bool horlogePrete = (Temps::initialiser(), Temps::reglerPasDeTemps(TRAME / 1000.0f), true);
  Monde monde{horlogeEssai()}; // the characters are made on the manual clock

  MondeDecouverte() {
    suivreHorloge(monde);
    monde.charger(); // the all-floor default world
    monde.joueurs[0].choisirClasse(GUERRIER);
    monde.suivi.nombreJoueurs = 1;
  }
  ~MondeDecouverte() override { Temps::reglerPasDeTemps(0); }

  // The hearts one defeated enemy leaves, the generator seeded with `graine`.
  int coeursDUnEnnemi(unsigned graine) {
    monde.partie.hasard.semer(graine);
    monde.butins.vider();
    monde.ennemis.vider();
    monde.ennemis.ajouterEnnemi(4, 0, 200, 100, monde.partie.hasard, tempsJeu());
    EXPECT_TRUE(monde.ennemis.toucherEnnemi(Coup{0, 99, 0, 2, &monde.joueurs[0]}, monde));
    int coeurs = 0;
    for (int k = 0; k < monde.butins.getNombre(); ++k)
      coeurs += monde.butins.get(k).typeButin == BUTIN_COEUR ? 1 : 0;
    return coeurs;
  }
};

// The same draws decide both: a defeat that leaves a heart in "Normale"
// leaves one in "Découverte", which leaves about twice as many.
TEST_F(MondeDecouverte, LesEnnemisLaissentDeuxFoisPlusDeCoeurs) {
  int normale = 0, decouverte = 0;
  const int morts = 400;
  for (unsigned graine = 1; graine <= morts; ++graine) {
    monde.partie.regles.decouverte = false;
    const int n = coeursDUnEnnemi(graine);
    monde.partie.regles.decouverte = true;
    const int d = coeursDUnEnnemi(graine);
    EXPECT_LE(n, d) << "seed " << graine;
    normale += n;
    decouverte += d;
  }
  EXPECT_GT(normale, morts * 30 / 100);
  EXPECT_LT(normale, morts * 50 / 100);
  EXPECT_GT(decouverte, morts * 70 / 100);
  EXPECT_LT(decouverte, morts * 90 / 100);
}

// The first player, hit a moment ago, walks off the edge of the screen. In
// both difficulties a hit during the red flash holds the party back; in
// "Découverte" the longer protection after it does not.
TEST_F(MondeDecouverte, LaProtectionApresLeFlashNeRetientPasLeGroupe) {
  struct Cas {
    bool decouverte;
    unsigned depuis; // ms since the hit
    bool defile;
  } cas[] = {{false, 100, false}, {true, 100, false}, {true, 600, true}};
  for (const Cas& c : cas) {
    monde.partie.regles.decouverte = c.decouverte;
    monde.niveau.setCarte(0, 0);
    Personnage& p = monde.joueurs[0];
    p.setBlesse(true, tempsJeu());
    horloge.avancer(c.depuis);
    suivreHorloge(monde);
    p.setPosition(300, 446);
    p.setVitesse(0, 110);
    for (int t = 0; t < 3; ++t)
      monde.niveau.changerCarte(monde);
    EXPECT_EQ(monde.niveau.enTransition(), c.defile)
        << (c.decouverte ? "Découverte, " : "Normale, ") << c.depuis << " ms";
    EXPECT_EQ(monde.niveau.getDecalageY() != 0, c.defile);
    p.blesse = false;
    while (monde.niveau.enTransition())
      monde.niveau.changerCarte(monde);
  }
}

// Frames of "Découverte" that use its rules (walking round corners, walking
// while swinging, hits that protect and blink, shots) from a copy play on
// exactly as from the original.
TEST_F(MondeDecouverte, UneCopieRejoueLesMemesTrames) {
  monde.partie.regles.decouverte = true;
  // Walls and bushes, a gap at column 10 with walls on both sides; the
  // character starts 5 px over the wall on its left.
  for (int c = 0; c < COLONNES_CARTE; ++c) {
    const bool buisson = c % 3 == 0 && c != 9;
    if (c != 10)
      monde.niveau.setCase(c, 5, buisson ? 43 : 34, buisson ? CASSABLE : MUR);
  }
  monde.joueurs[0].setPosition(312, 260);
  for (int i = 0; i < 6; ++i)
    monde.ennemis.ajouterEnnemi(i % 2 == 0 ? 9 : 4, 0, 60 + 90 * i, 360, monde.partie.hasard,
                                tempsJeu());
  auto entrees = [](int trame) {
    EntreesJeu e;
    e.ticks = 200000.0f + 16.0f * static_cast<float>(trame);
    e.pas = 0.016f;
    e.actions[0][ActionJeu::HAUT] = trame % 90 < 60;
    e.actions[0][ActionJeu::BAS] = trame % 90 >= 75;
    e.actions[0][ActionJeu::GAUCHE] = trame % 140 > 120;
    e.actions[0][ActionJeu::ATTAQUE] = trame % 25 < 4;
    return e;
  };
  for (int t = 0; t < 40; ++t)
    monde.jouerTrame(entrees(t));
  Monde copie = monde;
  for (int t = 40; t < 400; ++t) {
    monde.jouerTrame(entrees(t));
    copie.jouerTrame(entrees(t));
    ASSERT_EQ(copie.empreinteComplete().valeur(), monde.empreinteComplete().valeur()) << t;
  }
  EXPECT_LT(monde.joueurs[0].y, 160) << "through the gap, round its corner";
}

} // namespace
