// What a game keeps count of for its game-over screen: what felled each
// player, played through the world's own frames (enemies' bodies and shots,
// duellists' blows and shots), and the run's figures (time without the
// pauses, different screens, enemies killed, coins picked up).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/Personnage.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Monde.h"

namespace {

constexpr int CHAUVE_SOURIS = 9, TOTEM = 3;

// Public: the cases below set the world up through a reference to it.
class Bilan : public ::testing::Test {
public:
  Bilan() {
    support::CaptureSortie silence;
    monde.charger(); // the all-floor default world, with no level file
  }

  // Players 0 .. n-1 in play with these classes.
  void prendre(std::initializer_list<int> classes) {
    int i = 0;
    for (const int c : classes)
      monde.joueurs[static_cast<size_t>(i++)].choisirClasse(c);
    monde.suivi.nombreJoueurs = i;
  }
  Personnage& joueur(int i) { return monde.joueurs[static_cast<size_t>(i)]; }
  int carte() const { return monde.niveau.getIndiceCarte(); }

  // One frame of 16 ms, with what `tenir` holds down for it.
  void trame(const std::function<void(EntreesJeu&)>& tenir = {}) {
    EntreesJeu e;
    e.ticks = 1000.0f + 16.0f * static_cast<float>(trames++);
    e.pas = 0.016f;
    if (tenir)
      tenir(e);
    support::CaptureSortie silence;
    monde.jouerTrame(e);
  }
  // Frames until player i is down (at most n); whether it fell.
  bool jusquALaChute(int i, int n, const std::function<void(EntreesJeu&)>& tenir = {}) {
    for (int t = 0; t < n && joueur(i).vivant; ++t)
      trame(tenir);
    return !joueur(i).vivant;
  }

  support::RepertoireTemporaire dossier;
  Monde monde;
  int trames = 0;
};

TEST_F(Bilan, LaChuteRetientLeCoupQuiLAPortee) {
  struct Cas {
    const char* nom;
    std::function<void(Bilan&)> preparer;
    std::function<void(EntreesJeu&)> tenir;
    int victime;
    Cause attendue;
  };
  const Cas cas[] = {
      {"the body of a bat",
       [](Bilan& b) {
         b.prendre({MAGE});
         b.joueur(0).setPosition(300, 200);
         b.monde.ennemis.ajouterEnnemi(CHAUVE_SOURIS, b.carte(), 305, 205, b.monde.partie.hasard,
                                       b.monde.horloge.temps());
       },
       {}, 0, Cause{Cause::CONTACT, CHAUVE_SOURIS}},
      {"a stone totem's volley",
       [](Bilan& b) {
         b.prendre({MAGE});
         b.joueur(0).setPosition(300, 200); // in the row of its rightward shot
         b.monde.ennemis.ajouterEnnemi(TOTEM, b.carte(), 100, 200, b.monde.partie.hasard,
                                       b.monde.horloge.temps());
       },
       {}, 0, Cause{Cause::TIR, TOTEM}},
      {"a duellist's sword",
       [](Bilan& b) {
         b.prendre({GUERRIER, MAGE});
         b.joueur(0).energie = 50; // a swing without its wave
         b.joueur(0).setPosition(300, 200);
         b.joueur(0).setOrientation(Orientation::DROITE);
         b.joueur(1).setPosition(326, 200);
         for (int i = 0; i < 2; ++i)
           b.joueur(i).prendreDuel(Camp::DUEL_J1 + i, b.monde.horloge.temps());
       },
       [](EntreesJeu& e) { e.actions[0][ActionJeu::ATTAQUE] = true; }, 1,
       Cause{Cause::DUEL, 0}},
      {"a duellist's bolt",
       [](Bilan& b) {
         b.prendre({MAGE, GUERRIER});
         b.joueur(0).setPosition(100, 200);
         b.joueur(0).setOrientation(Orientation::DROITE);
         b.joueur(1).setPosition(400, 200);
         for (int i = 0; i < 2; ++i)
           b.joueur(i).prendreDuel(Camp::DUEL_J1 + i, b.monde.horloge.temps());
       },
       [](EntreesJeu& e) { e.actions[0][ActionJeu::ATTAQUE] = true; }, 1,
       Cause{Cause::TIR_DUEL, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Bilan& b = *this;
    {
      support::CaptureSortie silence;
      monde = Monde{};
      monde.charger();
    }
    c.preparer(b);
    trame(); // the world's first step sees who is up
    joueur(c.victime).pointsDeVie = 1;
    ASSERT_TRUE(jusquALaChute(c.victime, 400, c.tenir));
    EXPECT_EQ(monde.bilan.chutes[c.victime], c.attendue);
    EXPECT_EQ(monde.resultat().vaincuPar, c.attendue) << "the last one down";
  }
}

// A fall that comes later takes the place of the one before: after being
// revived and felled again, the newest blow is what felled the player.
TEST_F(Bilan, LaDerniereChuteCompte) {
  prendre({MAGE});
  joueur(0).setPosition(300, 200);
  joueur(0).pointsDeVie = 1;
  monde.ennemis.ajouterEnnemi(CHAUVE_SOURIS, carte(), 305, 205, monde.partie.hasard,
                              monde.horloge.temps());
  monde.bilan.noterChute(0, Cause{Cause::TIR, TOTEM});
  monde.bilan.noterChute(7, Cause{Cause::DUEL, 1}); // no such player: ignored
  ASSERT_TRUE(jusquALaChute(0, 400));
  EXPECT_EQ(monde.resultat().vaincuPar, (Cause{Cause::CONTACT, CHAUVE_SOURIS}));
}

TEST_F(Bilan, LeTempsDeJeuLaissePasserLesPauses) {
  prendre({GUERRIER});
  for (int t = 0; t < 61; ++t)
    trame();
  EXPECT_EQ(monde.resultat().dureeMs, 60 * 16) << "from the first step to the last";
  const auto pause = [](EntreesJeu& e) { e.actions[0][ActionJeu::PAUSE] = true; };
  trame(pause);
  for (int t = 0; t < 120; ++t)
    trame();
  EXPECT_TRUE(monde.enPause);
  trame(pause);
  for (int t = 0; t < 10; ++t)
    trame();
  EXPECT_FALSE(monde.enPause);
  // Two seconds paused cost a frame or two of game time at most.
  EXPECT_GE(monde.resultat().dureeMs, 70 * 16);
  EXPECT_LE(monde.resultat().dureeMs, 72 * 16);
}

TEST_F(Bilan, LesEcransVisitesSontComptesUneFoisChacun) {
  prendre({GUERRIER});
  trame();
  EXPECT_EQ(monde.resultat().ecransVisites, 1) << "the first screen";
  const int depart = carte();
  // Off the right edge, across the scroll, then back again.
  joueur(0).setPosition(600, 240);
  for (int t = 0; t < 120; ++t)
    trame([](EntreesJeu& e) { e.actions[0][ActionJeu::DROITE] = true; });
  ASSERT_NE(carte(), depart);
  EXPECT_EQ(monde.resultat().ecransVisites, 2);
  joueur(0).setPosition(10, 240);
  for (int t = 0; t < 120; ++t)
    trame([](EntreesJeu& e) { e.actions[0][ActionJeu::GAUCHE] = true; });
  ASSERT_EQ(carte(), depart);
  EXPECT_EQ(monde.resultat().ecransVisites, 2) << "the first screen again";
}

TEST_F(Bilan, EnnemisVaincusEtPiecesRamassees) {
  prendre({GUERRIER});
  Personnage& p = joueur(0);
  p.setPosition(300, 200);
  p.setOrientation(Orientation::DROITE);
  monde.ennemis.vider();
  monde.butins.vider();
  // Swings, a press every 20 frames, until the enemy is gone (or 200 frames).
  const auto frapper = [this](int n) {
    for (int t = 0; t < n && monde.ennemis.getNombre() > 0; ++t)
      trame([t](EntreesJeu& e) { e.actions[0][ActionJeu::ATTAQUE] = t % 20 == 0; });
  };
  // A 10-hit-point archer struck is not defeated until it falls; a bat is
  // at the first blow.
  monde.ennemis.ajouterEnnemi(4, carte(), 330, 200, monde.partie.hasard, monde.horloge.temps());
  frapper(1);
  for (int t = 0; t < 10; ++t)
    trame();
  ASSERT_EQ(monde.ennemis.getNombre(), 1);
  ASSERT_LT(monde.ennemis.get(0).pointsDeVie, 10) << "struck";
  EXPECT_EQ(monde.resultat().ennemisVaincus, 0);
  monde.ennemis.vider();
  monde.ennemis.ajouterEnnemi(CHAUVE_SOURIS, carte(), 330, 205, monde.partie.hasard,
                              monde.horloge.temps());
  frapper(200);
  ASSERT_EQ(monde.ennemis.getNombre(), 0);
  EXPECT_EQ(monde.resultat().ennemisVaincus, 1);

  // Coins by their value; what the player spends in the shop is not taken
  // off, and a key is no coin.
  monde.butins.vider();
  const SDL_Rect r = p.rectangle();
  for (const int type : {BUTIN_PIECE5, BUTIN_PIECE, BUTIN_CLE})
    monde.butins.ajouterButin(type, carte(), r.x + 10, r.y + 10, 0, 0, 0, monde.horloge.temps());
  trame();
  EXPECT_EQ(monde.butins.getNombre(), 0);
  EXPECT_EQ(p.argent, 6);
  p.setArgent(40);
  monde.butins.ajouterButin(1, carte(), r.x + 10, r.y + 10, 0, 0, 1, monde.horloge.temps());
  trame([](EntreesJeu& e) { e.actions[0][ActionJeu::ATTAQUE] = true; });
  EXPECT_EQ(p.argent, 20) << "bought for 20";
  EXPECT_EQ(monde.resultat().piecesRamassees, 6);
}

} // namespace
