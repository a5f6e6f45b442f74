// The play screen: what covers what, tile alignment, the hurt flash, the
// enemies' life bars, the unknown element warning, a picture that only
// reads the world.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Collisions.h"
#include "display/Toile.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

using namespace essai;

// The draw list, seen from the tests.
struct AccesAffichage {
  static void ajouter(Affichage& a, int type, int indice, int indice2) {
    Affichage::ElementAffichage e;
    e.type = type;
    e.indice = indice;
    e.indice2 = indice2;
    a.listeAffichage.push_back(e);
  }
  static void dessiner(Affichage& a, Niveau* niveau, Images* images) {
    a.dessinerElements(niveau, images, nullptr, nullptr, nullptr, nullptr);
  }
  static const void* donnees(const Affichage& a) { return a.listeAffichage.data(); }
};

namespace {

class Scene : public ::testing::Test {
protected:
  void SetUp() override {
    ecrireArbreJeu();
    toile.demarrer();
    joueurs.clear(); // the world's four characters: each test places its own
  }
  Affichage& affichage() { return *toile.affichage; }
  Personnage& ajouterJoueur(int x, int y) {
    joueurs.emplace_back(static_cast<int>(joueurs.size()), x, y, tempsJeu());
    Personnage& p = joueurs.back();
    p.enJeu = true;
    return p;
  }
  void dessiner() { affichage().dessinerScene(monde, toile.images.get(), true); }

  Toile toile;
  Monde monde;
  Niveau& niveau = monde.niveau;
  std::vector<Personnage>& joueurs = monde.joueurs;
  Ennemis& ennemis = monde.ennemis;
};

// In the shop, the item a player stands on is told on a panel: its name,
// its price and what it does; nothing is told while nobody stands there.
TEST_F(Scene, LArticleSousUnJoueurEstDecrit) {
  monde.butins.ajouterButin(3, niveau.getIndiceCarte(), 300, 200, 0, 0, 1, tempsJeu());
  monde.butins.setPrix(0, 70);
  Personnage& p = ajouterJoueur(40, 40);
  auto panneau = [this] {
    std::vector<Uint32> v;
    for (int y = 360; y < 392; y += 2)
      for (int x = 24; x < 616; x += 2)
        v.push_back(toile.pixel(x, y));
    return v;
  };
  toile.effacer();
  dessiner();
  const auto sansPanneau = panneau();
  p.setPosition(300, 195);
  toile.effacer();
  dessiner();
  const auto avecPanneau = panneau();
  EXPECT_NE(avecPanneau, sansPanneau);
  EXPECT_TRUE(std::count(avecPanneau.begin(), avecPanneau.end(), 0xFFFFFFu) > 0) << "the text";
}

// The item's text ends with how to buy it, for the player standing on it
// and with that player's coins: what ATTAQUE does, or how many coins are
// missing (in red), under the name and the description.
TEST_F(Scene, LArticleDitCommentLAcheter) {
  struct Cas {
    int argent, prix;
    const char* fin;
    Uint32 couleur;
  } cas[] = {
      {0, 70, "Il vous manque 70 pièces", 0xFF0000},
      {69, 70, "Il vous manque 1 pièce", 0xFF0000},
      {70, 70, "ATTAQUE : acheter (70 pièces)", 0xFFF300},
      {900, 100, "ATTAQUE : acheter (100 pièces)", 0xFFF300},
      {0, 0, "ATTAQUE : prendre", 0xFFF300}, // an item a player left there
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fin);
    joueurs.clear();
    monde.butins.vider();
    monde.butins.ajouterButin(3, niveau.getIndiceCarte(), 300, 200, 0, 0, 1, tempsJeu());
    monde.butins.setPrix(0, c.prix);
    ajouterJoueur(40, 40).argent = 5000; // elsewhere: its coins do not count
    ajouterJoueur(300, 195).argent = c.argent;
    toile.effacer();
    dessiner();
    const SDL_Color couleur{static_cast<Uint8>(c.couleur >> 16),
                            static_cast<Uint8>((c.couleur >> 8) & 0xFF),
                            static_cast<Uint8>(c.couleur & 0xFF), 255};
    EXPECT_TRUE(affichage().getCacheTextes().contient(c.fin, affichage().getPoliceMini(), couleur));
    // Its line comes last, under the white ones of the name and description.
    int premiere = -1, derniereBlanche = -1;
    for (int y = 356; y < 410; ++y)
      for (int x = 24; x < 616; ++x) {
        const Uint32 px = toile.pixel(x, y);
        if (px == c.couleur && premiere < 0)
          premiere = y;
        if (px == 0xFFFFFFu)
          derniereBlanche = y;
      }
    EXPECT_GT(premiere, 0);
    EXPECT_GT(premiere, derniereBlanche);
  }
}

TEST_F(Scene, LesPiedsDecidentQuiCouvreLeMur) {
  niveau.setCase(5, 5, 1, MUR); // covers (160, 160) to (191, 191)
  struct Cas {
    int y;
    Uint32 attendu;
  } cas[] = {
      {165, VERT}, // feet at 197, below the wall's bottom: drawn over it
      {150, BLEU}, // feet at 182, above it: hidden behind it
  };
  const void* liste = nullptr;
  for (const Cas& c : cas) {
    joueurs.clear();
    ajouterJoueur(160, c.y);
    dessiner();
    EXPECT_EQ(toile.pixel(175, 180), c.attendu) << c.y;
    EXPECT_EQ(toile.pixel(175, 170), c.attendu) << c.y;
    if (liste) {
      EXPECT_EQ(AccesAffichage::donnees(affichage()), liste) << "the draw list is reused";
    }
    liste = AccesAffichage::donnees(affichage());
  }
}

TEST_F(Scene, UneHauteTuileGardeSonBasSurLeSolEtDescendSurUnMur) {
  niveau.setCase(2, 5, 2, SOL); // 64 px high on a floor cell at y 160
  niveau.setCase(8, 5, 2, MUR); // the same on a solid cell
  dessiner();
  EXPECT_EQ(toile.pixel(70, 130), ORANGE) << "floor: drawn from 32 px above";
  EXPECT_EQ(toile.pixel(70, 190), ORANGE);
  EXPECT_EQ(toile.pixel(70, 200), NOIR);
  EXPECT_EQ(toile.pixel(265, 150), NOIR) << "solid: drawn from the cell's top";
  EXPECT_EQ(toile.pixel(265, 220), ORANGE) << "and 32 px into the cell below";
}

TEST_F(Scene, LeRougeDuBlesseApres70ms) {
  support::HorlogeManuelle horloge;
  Personnage& p = ajouterJoueur(100, 100);
  p.blesse = true;
  p.debutRouge = tempsJeu();
  struct Cas {
    unsigned avance;
    Uint32 attendu;
  } cas[] = {
      {0, VERT}, {70, VERT}, {1, ROUGE}, {69, ROUGE},
      {1, ROUGE}, // 141 ms: still red, and a new cycle starts
      {1, VERT},  {70, ROUGE},
  };
  int etape = 0;
  for (const Cas& c : cas) {
    horloge.avancer(c.avance);
    p.animer(false, tempsJeu()); // the frame's clocks, then its picture
    toile.effacer();
    affichage().dessinerPersonnage(p, toile.images.get());
    EXPECT_EQ(toile.pixel(110, 110), c.attendu) << "step " << etape++;
  }
  p.blesse = false;
  p.animer(false, tempsJeu());
  toile.effacer();
  affichage().dessinerPersonnage(p, toile.images.get());
  EXPECT_EQ(toile.pixel(110, 110), VERT);
}

// A blow that lands turns the screen's edge red for a moment, fading as the
// world's clock goes on; a blow the shield turns aside does not.
TEST_F(Scene, LeBordRougitUnInstantSousUnCoup) {
  struct Cas {
    const char* nom;
    bool defense;
    float apres; // ms of the world's clock after the blow
    int rougeMin, rougeMax; // the red of the left edge, over black
  } cas[] = {
      {"at the blow", false, 0, 120, 255},
      {"half-way", false, 150, 30, 110},
      {"over", false, 310, 0, 0},
      {"turned aside", true, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    joueurs.clear();
    ennemis.vider();
    monde.horloge = HorlogeJeu{};
    monde.horloge.ticks = 5000;
    Personnage& p = ajouterJoueur(100, 100);
    p.enDefense = c.defense;
    ennemis.ajouterEnnemi(0, niveau.getIndiceCarte(), 110, 110, hasardEssai,
                          monde.horloge.temps());
    {
      support::CaptureSortie silence;
      contactEnnemis(&p, monde);
    }
    EXPECT_EQ(p.blesse, !c.defense);
    monde.horloge.ticks += c.apres;
    toile.effacer();
    dessiner();
    for (const SDL_Point point : {SDL_Point{3, 240}, SDL_Point{636, 240}, SDL_Point{320, 2},
                                  SDL_Point{320, 477}}) {
      const Uint32 px = toile.pixel(point.x, point.y);
      const int rouge = static_cast<int>(px >> 16);
      EXPECT_GE(rouge, c.rougeMin) << point.x << ", " << point.y;
      EXPECT_LE(rouge, c.rougeMax) << point.x << ", " << point.y;
      EXPECT_EQ(px & 0xFFFF, 0u) << "red alone";
    }
    EXPECT_EQ(toile.pixel(320, 240), NOIR) << "the edge only";
  }
}

TEST_F(Scene, BarreDeVieDesEnnemis) {
  // A 32 px wide enemy at (300, 300): its bar spans x 308 to 323 at y 290.
  ennemis.ajouterEnnemi(0, niveau.getIndiceCarte(), 300, 300, hasardEssai, tempsJeu());
  struct Cas {
    int pointsDeVie, pointsDeVieMax, camp;
    Uint32 debut, milieu, fin;
  } cas[] = {
      {4, 4, 1, JAUNE, JAUNE, JAUNE}, // full: half the enemy's width
      {2, 4, 1, JAUNE, GRIS, GRIS},
      {0, 4, 1, GRIS, GRIS, GRIS},
      {4, 4, 0, CYAN, CYAN, CYAN}, // a friendly one
      {3, 0, 1, GRIS, GRIS, GRIS}, // no maximum: an empty bar, not a crash
  };
  for (const Cas& c : cas) {
    Ennemi& e = ennemis.get(0);
    e.x = 300;
    e.y = 300;
    e.largeur = 32;
    e.hauteur = 32;
    e.hauteurSaut = 0;
    e.vivant = true;
    e.jeuImages = 0;
    e.orientation = 0;
    e.imageAnimation = 0;
    e.pointsDeVie = c.pointsDeVie;
    e.pointsDeVieMax = c.pointsDeVieMax;
    e.camp = c.camp;
    toile.effacer();
    affichage().dessinerEnnemi(&ennemis, 0, toile.images.get(), &niveau);
    EXPECT_EQ(toile.pixel(307, 291), NOIR) << c.pointsDeVie << "/" << c.pointsDeVieMax;
    EXPECT_EQ(toile.pixel(308, 291), c.debut) << c.pointsDeVie << "/" << c.pointsDeVieMax;
    EXPECT_EQ(toile.pixel(316, 291), c.milieu) << c.pointsDeVie << "/" << c.pointsDeVieMax;
    EXPECT_EQ(toile.pixel(323, 291), c.fin) << c.pointsDeVie << "/" << c.pointsDeVieMax;
    EXPECT_EQ(toile.pixel(324, 291), NOIR) << c.pointsDeVie << "/" << c.pointsDeVieMax;
    EXPECT_EQ(toile.pixel(310, 310), VERT) << "the body, stretched to its rectangle";
  }
}

TEST_F(Scene, ElementInconnuAverti) {
  niveau.setCase(5, 5, 1, MUR);
  AccesAffichage::ajouter(affichage(), 7, 0, 0);
  AccesAffichage::ajouter(affichage(), 5, 5, 5);
  support::CaptureSortie capture;
  AccesAffichage::dessiner(affichage(), &niveau, toile.images.get());
  EXPECT_EQ(capture.fin(), "Vecteur d'affichage contient un objet inconnu. Attention ! - 0 7\n");
  EXPECT_EQ(toile.pixel(170, 170), BLEU) << "the rest of the list is drawn";
}

TEST_F(Scene, LImageNeLitQueLeMonde) {
  // A hurt walker and a floating number; the picture taken twice, the
  // clock moving between, shows the same and leaves every clock of the
  // world where the frame's step put it.
  support::HorlogeManuelle horloge;
  Personnage& p = ajouterJoueur(100, 100);
  p.blesse = true;
  p.enMouvement = true;
  p.debutRouge = tempsJeu();
  p.debutMarche = tempsJeu();
  monde.nombres.ajouter(200, 200, 0, 0, 7, 0, monde.partie.hasard);
  suivreHorloge(monde);
  monde.animer(true, false);
  const int imageAvant = p.imageAnimation;
  const float rougeAvant = p.debutRouge;
  const NombreFlottant nombreAvant = monde.nombres.getListe().at(0);

  dessiner();
  EXPECT_EQ(toile.pixel(110, 110), VERT);
  horloge.avancer(160); // past the red flash's 70 ms and the first walk frame's 150
  dessiner();
  EXPECT_EQ(toile.pixel(110, 110), VERT) << "the flash waits for the frame's step";
  EXPECT_EQ(p.imageAnimation, imageAvant);
  EXPECT_EQ(p.debutRouge, rougeAvant);
  ASSERT_EQ(monde.nombres.getListe().size(), 1u);
  EXPECT_EQ(monde.nombres.getListe()[0].y, nombreAvant.y) << "drawing does not age a number";
  EXPECT_EQ(monde.nombres.getListe()[0].alpha, nombreAvant.alpha);

  suivreHorloge(monde);
  monde.animer(true, false);
  dessiner();
  EXPECT_EQ(toile.pixel(110, 110), ROUGE) << "the step shows it";
  EXPECT_NE(p.imageAnimation, imageAvant);
  EXPECT_LT(monde.nombres.getListe().at(0).y, nombreAvant.y);
}

} // namespace
