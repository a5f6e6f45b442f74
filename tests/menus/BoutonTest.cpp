// Menu entries: sizes by kind, whole captions of binding cells, mouse and
// keyboard choices, fades and centring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "support/Support.h"

namespace {

struct CasTaille {
  int type;
  std::string texte;
  std::string texteAttendu;
  int largeur, hauteur;
};

TEST(Bouton, LaTailleVientDuTypeEtPasDuConstructeur) {
  const CasTaille cas[] = {
      {BOUTON_SIMPLE, "QUITTER", "QUITTER", 84, 12},
      {BOUTON_SIMPLE, "Recommencer", "Recommencer", 132, 12},
      {BOUTON_BASCULE, "Musique", "Musique", 30, 10},
      {BOUTON_CASE, "W", "W", LARGEUR_CASE, 8},               // a cell is as wide as its column
      {BOUTON_CASE, "ABCDEFGH", "ABCDEFGH", LARGEUR_CASE, 8},
      {BOUTON_CASE, "Flèche gauche", "Flèche gauche", LARGEUR_CASE, 8}, // a key's name stays whole
      {BOUTON_CASE, "BOUTON-3 P0", "BOUTON-3 P0", LARGEUR_CASE, 8},     // the pad number too
      {BOUTON_CASE, "\xC3\x89" "chap\xC3\x89" "cha", "\xC3\x89" "chap\xC3\x89" "cha", LARGEUR_CASE, 8},
      {BOUTON_PANNEAU, "Entrez une touche", "Entrez une touche", 158, 89},
  };
  for (const CasTaille& c : cas) {
    const Bouton b(7, 281, 200, 104, 28, c.texte, c.type);
    EXPECT_EQ(b.getTexte(), c.texteAttendu) << c.texte;
    EXPECT_EQ(b.largeur, c.largeur) << c.texte;
    EXPECT_EQ(b.hauteur, c.hauteur) << c.texte;
    EXPECT_EQ(b.x, 281);
    EXPECT_EQ(b.y, 200);
    EXPECT_TRUE(b.getValeur());
    EXPECT_FALSE(b.getActive() || b.getSelectionne() || b.getSurvole());
  }
}

// A cell rebound to a one-letter key keeps the whole of its mouse area, and
// a long name stays whole.
TEST(Bouton, SetTexteGardeLeNomEntierEtLaTaille) {
  Bouton c(0, 173, 240, 0, 0, "Maj gauche", BOUTON_CASE);
  const SDL_Rect avant = c.getRect();
  c.setTexte("W");
  EXPECT_EQ(c.getTexte(), "W");
  EXPECT_EQ(c.getRect().w, avant.w);
  EXPECT_EQ(c.getRect().h, avant.h);
  c.setTexte("Retour arrière");
  EXPECT_EQ(c.getTexte(), "Retour arrière");
  EXPECT_EQ(c.getRect().w, avant.w);
  Bouton s(0, 0, 0, 0, 0, "JOUER", BOUTON_SIMPLE);
  s.setTexte("Maj gauche"); // the size is the one built
  EXPECT_EQ(s.getTexte(), "Maj gauche");
  EXPECT_EQ(s.largeur, 60);
}

TEST(Bouton, CentrerEtCentrerGroupe) {
  std::vector<Bouton> liste;
  liste.emplace_back(0, 281, 339, 104, 28, "JOUER", BOUTON_SIMPLE);
  liste.emplace_back(0, 281, 359, 104, 28, "CONTINUER", BOUTON_SIMPLE); // 9 characters
  liste.emplace_back(0, 281, 379, 104, 28, "OK", BOUTON_SIMPLE);
  for (Bouton& b : liste)
    b.centrerGroupe(liste);
  for (const Bouton& b : liste)
    EXPECT_EQ(b.x, 266);

  Bouton seul(0, 0, 0, 0, 0, "Recommencer", BOUTON_SIMPLE);
  seul.centrerGroupe({});
  EXPECT_EQ(seul.x, 320);
  seul.centrer();
  EXPECT_EQ(seul.x, 254);
}

// Entries tested against the real input, fed with real SDL events.
class BoutonSouris : public ::testing::Test {
protected:
  void SetUp() override {
    repertoire.lierDonnees("font");
    services = std::make_unique<support::Services>();
  }
  void TearDown() override { services.reset(); }

  void envoyer(const SDL_Event& e) {
    services->evenements->getEvenement() = e;
    services->evenements->traiterEvenement(false);
  }
  void cliquer(int x, int y) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = x;
    m.motion.y = y;
    envoyer(m);
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_LEFT;
    envoyer(b);
  }
  Affichage* affichage() { return services->affichage.get(); }
  Evenements* evenements() { return services->evenements.get(); }

  support::RepertoireTemporaire repertoire;
  std::unique_ptr<support::Services> services;
};

TEST_F(BoutonSouris, UnClicSurDeuxEntreesSuperposeesNeChoisitQueLaPremiere) {
  Bouton a(0, 100, 100, 0, 0, "REPRENDRE", BOUTON_SIMPLE);
  Bouton b(0, 110, 104, 0, 0, "QUITTER", BOUTON_SIMPLE);
  cliquer(112, 106);
  EXPECT_TRUE(a.estActive(affichage(), evenements(), true));
  EXPECT_TRUE(a.getSurvole());
  EXPECT_FALSE(b.estActive(affichage(), evenements(), true));
  EXPECT_TRUE(b.getSurvole()); // still under the pointer, but the click is spent
  EXPECT_FALSE(evenements()->getClic());
}

TEST_F(BoutonSouris, LePointeurAuBordNEstPasDessus) {
  Bouton a(0, 100, 100, 0, 0, "OK", BOUTON_SIMPLE); // 24 x 12
  cliquer(124, 105);
  EXPECT_FALSE(a.estActive(affichage(), evenements(), true));
  EXPECT_FALSE(a.getSurvole());
  cliquer(123, 111);
  EXPECT_TRUE(a.estActive(affichage(), evenements(), true));
}

TEST_F(BoutonSouris, PendantUnFonduAuNoirRienNEstChoisiEtLeChoixClavierEstPerdu) {
  Bouton a(0, 100, 100, 0, 0, "JOUER", BOUTON_SIMPLE);
  a.setActive(true);
  cliquer(105, 105);
  affichage()->lancerFondu(1, 10);
  EXPECT_FALSE(a.estActive(affichage(), evenements(), true));
  EXPECT_FALSE(a.getActive());
  affichage()->arreterFondu();
  evenements()->setClic(false);
  EXPECT_FALSE(a.estActive(affichage(), evenements(), true)); // the choice did not wait

  // A fade from black does not block.
  affichage()->lancerFondu(0, 10);
  a.setActive(true);
  EXPECT_TRUE(a.estActive(affichage(), evenements(), true));
}

TEST_F(BoutonSouris, SansPermissionRienNEstChoisiEtLeChoixClavierEstConsomme) {
  Bouton a(0, 100, 100, 0, 0, "JOUER", BOUTON_SIMPLE);
  a.setActive(true);
  cliquer(105, 105);
  EXPECT_FALSE(a.estActive(affichage(), evenements(), false));
  EXPECT_FALSE(a.getActive());
  EXPECT_TRUE(evenements()->getClic()); // the click is left for another entry
}

TEST_F(BoutonSouris, UneBasculeCliqueeSeRetourneEtLeDit) {
  Bouton t(0, 270, 160, 0, 0, "Musique", BOUTON_BASCULE);
  cliquer(275, 165);
  support::CaptureSortie sortie;
  EXPECT_TRUE(t.estActive(affichage(), evenements(), true));
  EXPECT_EQ(sortie.fin(), "1\n0");
  EXPECT_FALSE(t.getValeur());
  EXPECT_FALSE(evenements()->getClic());

  // Chosen from the keyboard, the screen flips it itself.
  t.setActive(true);
  EXPECT_TRUE(t.estActive(affichage(), evenements(), true));
  EXPECT_FALSE(t.getValeur());
}

TEST_F(BoutonSouris, UnPanneauNeReagitPasALaSouris) {
  Bouton p(0, 0, 0, 0, 0, "Entrez une touche", BOUTON_PANNEAU);
  cliquer(10, 10);
  EXPECT_FALSE(p.estActive(affichage(), evenements(), true));
  EXPECT_TRUE(evenements()->getClic());
}

} // namespace
