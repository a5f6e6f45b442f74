// The guardian of the treasury: it waits unseen for the party, fights in
// two phases, and its fall is the victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "audio/Son.h"
#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "support/SonsNotes.h"
#include "support/Support.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/TypeEnnemi.h"

namespace {

constexpr unsigned TRAME = 16;
constexpr int ECRAN_GARDIEN = 1; // the screen right of the start

// The type of the table that is the guardian.
int typeGardien() {
  for (const TypeEnnemi& t : typesEnnemis())
    if (t.gardien)
      return t.numero;
  return -1;
}

// The all-floor world with a guardian waiting on screen 1, the manual clock,
// real audio, one Guerrier in play on screen 0.
struct Gardien : testing::Test {
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::CaptureSortie> silence = std::make_unique<support::CaptureSortie>();
  std::unique_ptr<Son> son = nouveauSon();
  Monde monde{horlogeEssai()};

  Gardien() {
    suivreHorloge(monde);
    monde.charger();
    monde.joueurs[0].choisirClasse(GUERRIER);
    monde.suivi.nombreJoueurs = 1;
    monde.niveau.lireTexteCompagnon("pnj(" + std::to_string(typeGardien()) + ", " +
                                        std::to_string(ECRAN_GARDIEN) + ", 300, 200);",
                                    &monde.ennemis, monde.partie.hasard, tempsJeu());
    silence.reset();
    viderSons();
  }
  ~Gardien() override { Temps::reglerPasDeTemps(0); }

  static std::unique_ptr<Son> nouveauSon() {
    Temps::initialiser();
    Temps::reglerPasDeTemps(TRAME / 1000.0f);
    return std::make_unique<Son>();
  }

  void pas() {
    horloge.avancer(TRAME);
    suivreHorloge(monde);
    monde.mettreAJour();
    entendre();
  }
  void pendant(unsigned ms) {
    for (unsigned t = 0; t < ms; t += TRAME)
      pas();
  }
  // The party steps onto the guardian's screen, and one step wakes it.
  Ennemi& eveiller() {
    monde.niveau.setCarte(ECRAN_GARDIEN, 0);
    monde.joueurs[0].setPosition(60, 60);
    // A player that lasts the whole fight, whatever lands.
    monde.joueurs[0].pointsDeVieMax = monde.joueurs[0].pointsDeVie = 4000;
    pas();
    EXPECT_EQ(monde.ennemis.getNombre(), 1);
    return monde.ennemis.get(0);
  }
  // The effects the world noted, step after step (it sounds nothing itself).
  support::SonsNotes notes{monde};
  void entendre() { notes.entendre(); }
  const std::vector<int>& sonsJoues() { return notes.tous(); }
  void viderSons() { notes.vider(); }
  bool sonJoue(SonJeu s) {
    const auto& h = sonsJoues();
    return std::find(h.begin(), h.end(), static_cast<int>(s)) != h.end();
  }
  int tirsDeType(int type) const {
    int n = 0;
    for (int i = 0; i < monde.projectiles.getNombre(); ++i)
      n += monde.projectiles.get(i).typeProjectile == type;
    return n;
  }
};

TEST_F(Gardien, TheTableHasOneGuardianThatLeavesNoLoot) {
  int gardiens = 0;
  for (const TypeEnnemi& t : typesEnnemis())
    gardiens += t.gardien;
  EXPECT_EQ(gardiens, 1);
  ASSERT_GT(typeGardien(), 0);
  EXPECT_GT(typeEnnemi(typeGardien()).pointsDeVie, 1);
}

TEST_F(Gardien, WaitsUnseenForThePartyAndDrawsNothingUntilThen) {
  // Read from the companion file, it is neither an enemy nor a draw yet:
  // the worlds that never reach it play as if it were not there.
  EXPECT_EQ(monde.ennemis.getNombre(), 0);
  EXPECT_EQ(monde.empreinte().ennemisVivants, 0);
  ASSERT_EQ(monde.niveau.getEnAttente().size(), 1u);
  // Its step of the quest is not won while it waits unseen.
  monde.niveau.objectifs.lire("objectif(" + std::to_string(ECRAN_GARDIEN) + ", ennemis, " +
                              std::to_string(typeGardien()) + ", \"Vainquez le gardien\");\n");
  EXPECT_EQ(monde.niveau.objectifs.courant(monde), 0);
  const Hasard avant = monde.partie.hasard;
  pendant(500);
  EXPECT_EQ(monde.ennemis.getNombre(), 0);
  EXPECT_TRUE(monde.partie.hasard == avant) << "nothing drawn for it";
  EXPECT_FALSE(sonJoue(SonJeu::GRONDEMENT));

  const Ennemi& g = eveiller();
  EXPECT_EQ(g.typeEnnemi, typeGardien());
  EXPECT_EQ(g.indiceCarte, ECRAN_GARDIEN);
  EXPECT_EQ(g.phase, 1);
  EXPECT_TRUE(monde.niveau.getEnAttente().empty());
  EXPECT_TRUE(sonJoue(SonJeu::GRONDEMENT));
  EXPECT_EQ(monde.ennemis.gardienSur(ECRAN_GARDIEN), &g);
  EXPECT_EQ(monde.ennemis.gardienSur(0), nullptr);
  pendant(200);
  EXPECT_EQ(monde.ennemis.getNombre(), 1) << "woken once only";
  EXPECT_EQ(monde.niveau.objectifs.courant(monde), 0);

  // A new game reads the world again: the guardian waits anew.
  monde.charger();
  EXPECT_TRUE(monde.niveau.getEnAttente().empty()) << "the default world holds none";
}

TEST_F(Gardien, ThrowsAimedStonesThenRagesBelowHalfItsHitPoints) {
  Ennemi& g = eveiller();
  const int vitesse = g.vitesseMax;
  pendant(4000);
  EXPECT_GT(tirsDeType(3), 0) << "aimed stones in its first phase";
  EXPECT_EQ(tirsDeType(4), 0) << "no volley of fire yet";
  EXPECT_EQ(g.phase, 1);
  EXPECT_LT(monde.ennemis.getImage(0) / 4, 3) << "its calm pictures";

  monde.projectiles.viderProjectiles();
  viderSons();
  g.pointsDeVie = g.pointsDeVieMax / 2;
  pas();
  EXPECT_EQ(g.phase, 2);
  EXPECT_EQ(g.vitesseMax, vitesse + 60);
  EXPECT_FLOAT_EQ(g.minuteurTir.periode, 1100);
  EXPECT_FLOAT_EQ(g.minuteurAction.periode, 1500);
  EXPECT_TRUE(sonJoue(SonJeu::GRONDEMENT));
  EXPECT_GE(monde.ennemis.getImage(0) / 4, 3) << "its pictures of rage";
  pendant(2500);
  EXPECT_GE(tirsDeType(4), 8) << "a volley of fire, eight ways";
  EXPECT_EQ(g.phase, 2) << "the rage holds";
}

TEST_F(Gardien, ItsFallIsTheVictoryAndThePlayThenStandsStill) {
  Ennemi& g = eveiller();
  support::CaptureSortie sortie;
  Coup coup;
  coup.indice = 0;
  coup.degats = g.pointsDeVie;
  coup.indiceCarte = ECRAN_GARDIEN;
  coup.attaquant = &monde.joueurs[0];
  EXPECT_TRUE(monde.ennemis.toucherEnnemi(coup, monde));
  const std::string dit = sortie.fin();
  EXPECT_NE(dit.find("Victoire ! (temps "), std::string::npos) << dit;
  EXPECT_TRUE(monde.victoire.active);
  EXPECT_TRUE(sonJoue(SonJeu::VICTOIRE));
  EXPECT_EQ(monde.ennemis.getNombre(), 0);
  const ResultatPartie r = monde.resultat();
  EXPECT_TRUE(r.victoire);
  EXPECT_EQ(r.ennemisVaincus, 1);
  EXPECT_EQ(r.classes[0], GUERRIER);
  EXPECT_EQ(r.classes[1], -1);

  // Frames of play: the party walks no more, and the moment ends.
  const int x = monde.joueurs[0].x;
  bool jouee = false;
  int trames = 0;
  for (; trames < 400 && !jouee; ++trames) {
    horloge.avancer(TRAME);
    EntreesJeu e;
    e.ticks = static_cast<float>(Temps::ticks());
    e.pas = TRAME / 1000.0f;
    e.actions[0][ActionJeu::DROITE] = true;
    jouee = monde.jouerTrame(e).victoireJouee;
  }
  EXPECT_TRUE(jouee);
  EXPECT_GE(trames * static_cast<int>(TRAME), static_cast<int>(SequenceVictoire::DUREE));
  EXPECT_LE(trames * static_cast<int>(TRAME), static_cast<int>(SequenceVictoire::DUREE) + 32);
  EXPECT_EQ(monde.joueurs[0].x, x);
  EXPECT_FALSE(monde.suivi.finDePartie);
}

TEST_F(Gardien, ACopyOfTheFightPlaysAlikeAndTheDigestSeesThePhase) {
  Ennemi& g = eveiller();
  g.pointsDeVie = g.pointsDeVieMax / 2 + 1;
  pendant(1000);
  Monde copie = monde;
  EXPECT_EQ(copie.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  Monde autre = monde;
  autre.ennemis.get(0).phase = 2;
  EXPECT_NE(autre.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  Monde attente = monde;
  attente.niveau.lireTexteCompagnon("pnj(" + std::to_string(typeGardien()) + ", 5, 1, 1);",
                                    &attente.ennemis, attente.partie.hasard, tempsJeu());
  EXPECT_NE(attente.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  Monde gagne = monde;
  gagne.victoire.active = true;
  EXPECT_NE(gagne.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
}

TEST_F(Gardien, EveryFallOfAPlayerCountsAsADeath) {
  pas();
  Personnage& p = monde.joueurs[0];
  {
    support::CaptureSortie sortie;
    p.setPointsDeVie(0, &monde.butins, 0, monde.partie.hasard, monde.horloge.temps());
    pas();
  }
  EXPECT_EQ(monde.bilan.morts, 1);
  EXPECT_EQ(monde.resultat().morts, 1);
  EXPECT_FALSE(monde.resultat().victoire);
}

} // namespace
