// Enemy types: every row of the game's table makes its enemy, and the rules
// the game keeps reading from the row later on (resting below the ground,
// walking on the spot, loot) follow that row, whichever row it is.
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
#include "world/TypeEnnemi.h"

namespace {

constexpr unsigned TRAME = 16;

struct TypesDuJeu : testing::Test {
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  std::unique_ptr<Son> son = nouveauSon();
  Monde monde{horlogeEssai()};
  Ennemis& ennemis = monde.ennemis;
  Butins& butins = monde.butins;

  TypesDuJeu() {
    suivreHorloge(monde);
    monde.charger();
    monde.joueurs[0].choisirClasse(GUERRIER);
    silence.reset();
    ennemis.vider();
    butins.vider();
  }
  ~TypesDuJeu() override { Temps::reglerPasDeTemps(0); }

  static std::unique_ptr<Son> nouveauSon() {
    Temps::initialiser();
    Temps::reglerPasDeTemps(TRAME / 1000.0f);
    return std::make_unique<Son>();
  }
};

TEST_F(TypesDuJeu, EveryRowMakesItsEnemy) {
  ASSERT_FALSE(typesEnnemis().empty());
  for (const TypeEnnemi& t : typesEnnemis()) {
    SCOPED_TRACE(t.numero);
    ennemis.ajouterEnnemi(t.numero, 3, 100, 200, monde.partie.hasard, tempsJeu());
    const Ennemi& e = ennemis.get(ennemis.getNombre() - 1);
    EXPECT_EQ(e.typeEnnemi, t.numero);
    EXPECT_EQ(e.jeuImages, t.numero);
    EXPECT_EQ(e.largeur, t.largeur);
    EXPECT_EQ(e.hauteur, t.hauteur);
    EXPECT_EQ(e.pointsDeVie, t.pointsDeVie);
    EXPECT_EQ(e.pointsDeVieMax, t.pointsDeVie);
    EXPECT_GE(e.vitesseMax, t.vitesseMax);
    EXPECT_LT(e.vitesseMax, t.vitesseMax + 20);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(e.comportements[k], t.comportements[k]) << "slot " << k;
    EXPECT_EQ(e.agressif, t.agressif);
    EXPECT_EQ(e.typeTir, t.typeTir);
    EXPECT_EQ(e.minuteurAction.periode, t.periodeAction);
    EXPECT_EQ(e.minuteurTir.periode, t.periodeTir);
    EXPECT_EQ(e.camp, t.camp);
    EXPECT_EQ(e.orientation, t.orientation);
    EXPECT_EQ(e.enMouvement, t.enMouvement);
    EXPECT_EQ(e.hauteurSaut, t.cacheAuRepos ? -1 : 0);
    EXPECT_EQ(e.vitesseSaut, t.vitesseSaut);
  }
}

TEST_F(TypesDuJeu, TheRulesOfATypeFollowItsRowAllItsLife) {
  for (const TypeEnnemi& t : typesEnnemis()) {
    SCOPED_TRACE(t.numero);
    ennemis.vider();
    butins.vider();
    ennemis.ajouterEnnemi(t.numero, 0, 300, 300, monde.partie.hasard, tempsJeu());
    // On the hunt with no behaviour code: nothing but its type moves it.
    Ennemi& e = ennemis.get(0);
    e.agressif = true;
    for (int& code : e.comportements)
      code = 0;
    e.enMouvement = false;
    e.hauteurSaut = -5; // below the ground: it comes back to its rest
    horloge.avancer(TRAME);
    suivreHorloge(monde);
    ennemis.mettreAJourEnnemis(monde);
    EXPECT_EQ(ennemis.get(0).hauteurSaut, t.cacheAuRepos ? -1 : 0);
    EXPECT_EQ(ennemis.get(0).enMouvement, t.marcheToujours);

    ASSERT_TRUE(ennemis.toucherEnnemi(Coup{0, t.pointsDeVie, 0, 0, &monde.joueurs[0]}, monde));
    EXPECT_EQ(butins.getNombre() > 0, t.laisseButin);
  }
}

} // namespace
