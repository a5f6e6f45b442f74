// What the difficulty changes for a character: how long a hit protects it
// and how that shows, its hit points, walking while it swings, and going
// round the corners of walls. Each rule is checked in both difficulties:
// "Normale" must stay the game it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/MondeEssai.h"

namespace {

const char* nomMode(bool decouverte) { return decouverte ? "Découverte" : "Normale"; }

// --- Protection after a hit ---------------------------------------------------

// A hit protects for 400 ms in "Normale" (the red flash all along) and for
// 1.2 s in "Découverte", where the character blinks once the flash is over:
// hidden every other 80 ms, never red then.
TEST(Protection, SaDureeEtSonClignotementSuiventLaDifficulte) {
  struct Cas {
    bool decouverte;
    float duree;
  } cas[] = {{false, 400.0f}, {true, 1200.0f}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(nomMode(c.decouverte));
    essai::Monde m;
    m.monde.partie.regles.decouverte = c.decouverte;
    Personnage& p = m.joueur(0, GUERRIER, 100, 100);
    const float debut = tempsJeu();
    p.setBlesse(true, debut);
    int cachees = 0, montrees = 0, rougesApresLeFlash = 0, cacheesPendantLeFlash = 0;
    float fin = 0;
    for (int t = 0; t < 120 && p.blesse; ++t) {
      m.trame(p);
      m.monde.animer(true, false);
      const float e = tempsJeu() - debut;
      if (!p.blesse) {
        fin = e;
        break;
      }
      if (e <= DUREE_ROUGE) {
        cacheesPendantLeFlash += p.cache ? 1 : 0;
      } else {
        rougesApresLeFlash += p.rouge ? 1 : 0;
        (p.cache ? cachees : montrees) += 1;
      }
    }
    EXPECT_GT(fin, c.duree);
    EXPECT_LE(fin, c.duree + essai::TRAME);
    EXPECT_EQ(cacheesPendantLeFlash, 0);
    EXPECT_EQ(rougesApresLeFlash, 0);
    if (c.decouverte) {
      // 800 ms of blinking: about five hidden stretches of 80 ms.
      EXPECT_GT(cachees, 15);
      EXPECT_GT(montrees, 15);
    } else {
      EXPECT_EQ(cachees, 0);
    }
  }
}

// Once the flash is over, the blink leaves the scene's picture of the
// character out one period in two; the red copy shows during the flash.
TEST(Protection, LeClignotementSeLitDansLePersonnage) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 100, 100);
  const float debut = tempsJeu();
  p.setBlesse(true, debut);
  struct Cas {
    float apres;
    bool cache;
  } cas[] = {{100, false}, {399, false}, {401, false}, {470, false}, {481, true}, {559, true},
             {561, false}, {641, true}, {1190, true}};
  for (const Cas& c : cas) {
    p.animer(false, debut + c.apres, 1200.0f);
    EXPECT_EQ(p.cache, c.cache) << c.apres << " ms after the hit";
    p.animer(false, debut + c.apres, DUREE_ROUGE);
    EXPECT_FALSE(p.cache) << "a protection as long as the flash never blinks";
  }
}

// --- Hit points ----------------------------------------------------------------

TEST(PointsDeVie, LaDecouverteDonneDeuxCoeursDePlusAChaqueClasse) {
  const int parClasse[4] = {16, 8, 12, 8};
  for (const bool decouverte : {false, true}) {
    Regles regles;
    regles.decouverte = decouverte;
    for (int c = 0; c < 4; ++c) {
      essai::Monde m;
      Personnage& p = m.joueurs[0];
      p.choisirClasse(c, regles.pointsDeVieEnPlus());
      EXPECT_EQ(p.pointsDeVieMax, parClasse[c] + (decouverte ? 8 : 0)) << nomMode(decouverte) << c;
      EXPECT_EQ(p.pointsDeVie, p.pointsDeVieMax);
    }
  }
}

// --- Walking while swinging ---------------------------------------------------

// ATTAQUE pressed while walking right, then held while DOWN is added: in
// "Normale" the swing stops the character until it is over; in "Découverte"
// it walks on, and the blow keeps the facing it began with.
TEST(MarcheEnFrappant, LaDecouverteNArretePasLaMarche) {
  for (const bool decouverte : {false, true}) {
    SCOPED_TRACE(nomMode(decouverte));
    essai::Monde m;
    m.monde.partie.regles.decouverte = decouverte;
    m.monde.suivi.nombreJoueurs = 1;
    Personnage& p = m.joueur(0, GUERRIER, 100, 100);
    auto trame = [&](bool droite, bool bas, bool attaque) {
      m.horloge.avancer(essai::TRAME);
      EntreesJeu e;
      e.ticks = static_cast<float>(Temps::ticks());
      e.pas = essai::TRAME / 1000.0f;
      e.actions[0][ActionJeu::DROITE] = droite;
      e.actions[0][ActionJeu::BAS] = bas;
      e.actions[0][ActionJeu::ATTAQUE] = attaque;
      m.monde.jouerTrame(e);
    };
    for (int i = 0; i < 10; ++i)
      trame(true, false, false);
    const int xAvant = p.x, yAvant = p.y;
    trame(true, false, true);
    ASSERT_TRUE(p.enAttaque);
    for (int i = 0; i < 5; ++i)
      trame(true, true, true);
    ASSERT_NE(p.phaseAttaque, Phase::FINIE);
    if (decouverte) {
      EXPECT_GT(p.x, xAvant + 8);
      EXPECT_GT(p.y, yAvant + 6);
      EXPECT_TRUE(p.enMouvement);
      EXPECT_EQ(p.orientation, Orientation::DROITE) << "the blow goes where it began";
    } else {
      EXPECT_LE(p.x, xAvant + 2); // the frame of the press moved it once at most
      EXPECT_EQ(p.y, yAvant);
      EXPECT_FALSE(p.enMouvement);
    }
  }
}

// --- Corners --------------------------------------------------------------------

// A line of cells of one kind, with a gap of one cell at column or row 10.
struct Coin {
  bool vertical;  // walking up at a row of cells, else left at a column
  int code, kind; // the cells' code and kind
};

// A world with that line of cells; the character is player 0, a Guerrier.
struct MondeCoin {
  explicit MondeCoin(const Coin& c) : coin(c) {
    for (int k = 0; k < (coin.vertical ? COLONNES_CARTE : LIGNES_CARTE); ++k)
      if (k != 10)
        coin.vertical ? m.niveau.setCase(k, 5, coin.code, coin.kind)
                      : m.niveau.setCase(8, k, coin.code, coin.kind);
  }

  // Whether the character goes through the gap walking 2 s straight at it,
  // from `depasse` px beyond where its hit box (x + 3, y + 16, 29, 16) just
  // fits the gap: negative, over the cell on the lower side (smaller x or
  // y); positive, over the one on the higher side; 0, fitting.
  bool passe(bool decouverte, int depasse, bool coteHaut) {
    m.monde.partie.regles.decouverte = decouverte;
    // The box fits the gap from x 317 to 320, or from y 304 to 320.
    const float bord =
        coin.vertical ? (coteHaut ? 320.0f : 317.0f) : (coteHaut ? 320.0f : 304.0f);
    Personnage& p = coin.vertical ? m.joueur(0, GUERRIER, bord + depasse, 200)
                                  : m.joueur(0, GUERRIER, 320, bord + depasse);
    p.setVitesse(coin.vertical ? 0.0f : -110.0f, coin.vertical ? -110.0f : 0.0f);
    float avant = coin.vertical ? p.xPrecis : p.yPrecis;
    for (int t = 0; t < 125; ++t) {
      m.trame(p);
      // Across the walk, never faster than the walk itself.
      const float travers = coin.vertical ? p.xPrecis : p.yPrecis;
      EXPECT_LE(std::abs(travers - avant), 110.0f * essai::TRAME / 1000.0f + 0.001f);
      avant = travers;
    }
    return coin.vertical ? p.y + 16 < 160 : p.x + 3 < 256;
  }

  Coin coin;
  essai::Monde m;
};

TEST(Coins, ADecouverteUnMurAHuitPixelsDUnPassageLaisseGlisserDedans) {
  const Coin coins[] = {{true, 34, MUR},       {true, 24, PORTE},  {true, 43, CASSABLE},
                        {true, 15, EAU},       {false, 34, MUR},   {false, 24, PORTE},
                        {false, 43, CASSABLE}, {false, 15, EAU}};
  const struct {
    int depasse;
    bool coteHaut, normale, decouverte;
  } cas[] = {{-9, false, false, false}, {-8, false, false, true}, {-3, false, false, true},
             {0, false, true, true},    {0, true, true, true},    {1, true, false, true},
             {8, true, false, true},    {9, true, false, false}};
  for (const Coin& coin : coins) {
    MondeCoin monde(coin);
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(coin.vertical ? "up, code " : "left, code ") +
                   std::to_string(coin.code) + ", " + std::to_string(c.depasse) + " px");
      EXPECT_EQ(monde.passe(false, c.depasse, c.coteHaut), c.normale) << "Normale";
      EXPECT_EQ(monde.passe(true, c.depasse, c.coteHaut), c.decouverte) << "Découverte";
    }
  }
}

// A push never slides (only the walk does), and the magic cloud, which
// crosses water, has no water edge to go round.
TEST(Coins, SeulLaMarcheGlisseEtLeNuageNeVoitPasLEau) {
  essai::Monde m;
  m.monde.partie.regles.decouverte = true;
  for (int k = 0; k < COLONNES_CARTE; ++k)
    if (k != 10)
      m.niveau.setCase(k, 5, 34, MUR);
  Personnage& p = m.joueur(0, GUERRIER, 312, 200);
  for (int t = 0; t < 60; ++t) {
    p.setRecul(0, -300);
    m.trame(p);
  }
  EXPECT_EQ(p.x, 312) << "pushed against the wall, not round its corner";

  essai::Monde eau;
  eau.monde.partie.regles.decouverte = true;
  for (int k = 0; k < COLONNES_CARTE; ++k)
    eau.niveau.setCase(k, 5, 15, EAU);
  Personnage& q = eau.joueur(0, GUERRIER, 312, 200);
  q.setObjetSecondaire(3, tempsJeu());
  q.setVitesse(0, -110);
  for (int t = 0; t < 60; ++t)
    eau.trame(q);
  EXPECT_EQ(q.x, 312);
  EXPECT_LT(q.y + 16, 160) << "over the water, straight";
}

// --- What the game prints -------------------------------------------------------

// A death and a door are told on a line each, with the game time, as the
// game tells its other events (the survival tool reads them).
TEST(Evenements, UneMortEtUnePorteSontDites) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 120, 100);
  m.niveau.setCase(5, 3, 24, PORTE); // within reach of the character
  p.cles = 1;
  support::CaptureSortie sortie;
  m.trame(p);
  const std::string porte = "Porte ouverte par le personnage 0 (temps " +
                            std::to_string(static_cast<int>(tempsJeu())) + ")\n";
  p.setPointsDeVie(0, &m.butins, 0, hasardEssai, tempsJeu());
  const std::string mort =
      "Mort du personnage 0 (temps " + std::to_string(static_cast<int>(tempsJeu())) + ")\n";
  const std::string texte = sortie.fin();
  EXPECT_NE(texte.find(porte), std::string::npos) << texte;
  EXPECT_NE(texte.find(mort), std::string::npos) << texte;
  EXPECT_EQ(p.cles, 0);
}

} // namespace
