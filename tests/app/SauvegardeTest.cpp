// The saved game through the game's own path: a game saves itself as it
// starts and when it is left; the title then offers "Continuer", which
// resumes it with its own players and classes, no choice asked; a file that
// cannot be read is refused with its one line, kept aside, and the title
// offers a new game as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Boucle.h"
#include "app/Jeu.h"
#include "app/PartieEssai.h"
#include "app/Sauvegarde.h"
#include "base/Donnees.h"
#include "base/Partie.h"
#include "base/EmpreinteDonnees.h"
#include "display/Affichage.h"
#include "menus/Ecrans.h"
#include "support/SauvegardesAbimees.h"
#include "world/FormatSauvegarde.h"
#include "world/Niveau.h"
#include "world/Monde.h"

namespace fs = std::filesystem;

namespace {

constexpr SDL_Scancode ESPACE = SDL_SCANCODE_SPACE;  // player 1's ATTAQUE
constexpr SDL_Scancode VERS_LE_BAS = SDL_SCANCODE_S; // player 1's BAS

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class SauvegardeJeu : public essai::Partie {
protected:
  void SetUp() override {
    essai::Partie::SetUp();
    Donnees::reglerDossier("data"); // the settings, and the save, in this tree
    Sauvegarde::regler(true, true);
  }
  void TearDown() override {
    Sauvegarde::attendre();
    Sauvegarde::regler(false, false);
    essai::Partie::TearDown();
  }
  int titre() {
    const ::Services ecrans{services->affichage.get(), services->images.get(),
                            services->evenements.get(), services->son.get(), &partie};
    return menuPrincipal(ecrans);
  }
  ::Partie partie{5}; // the run's generator, for the title's leaves
  // The saved game as it stands on disk, read back.
  Monde lue() {
    Monde m;
    std::string erreur;
    EXPECT_TRUE(FormatSauvegarde::lire(lire(fichier()), empreinteDonnees("data"), &m, &erreur))
        << erreur;
    return m;
  }
  // The file, once what is being written is on disk.
  fs::path fichier() const {
    Sauvegarde::attendre();
    return Sauvegarde::chemin();
  }
  // The files set aside beside the save.
  std::vector<fs::path> deCote() const {
    std::vector<fs::path> l;
    for (const auto& e : fs::directory_iterator("data"))
      if (e.path().filename().string().rfind("sauvegarde.refusee-", 0) == 0)
        l.push_back(e.path());
    return l;
  }
};

TEST_F(SauvegardeJeu, LaPartieQuitteeSeReprendAvecSesJoueursSansRienDemander) {
  EXPECT_EQ(fichier(), fs::path("data/sauvegarde"));
  // A game: one player, a Mage, who walks a little; the window is closed.
  script->appui(0, ESPACE);      // 1 J
  script->appui(2, VERS_LE_BAS); // Mage
  script->appui(4, ESPACE);
  script->touche(8, SDL_SCANCODE_D, true);
  script->fermer(40);
  script->limite(200);
  {
    support::CaptureSortie sortie;
    EXPECT_EQ(jouerPartie(), 0);
  }
  ASSERT_TRUE(fs::is_regular_file(fichier()));
  const Monde avant = lue();
  EXPECT_EQ(avant.suivi.nombreJoueurs, 1);
  EXPECT_TRUE(avant.joueurs[0].enJeu);
  EXPECT_EQ(avant.joueurs[0].classe, MAGE);
  EXPECT_GT(avant.joueurs[0].x, 320); // it walked right

  // The title offers "Continuer" first; ATTAQUE takes it, and the game
  // plays at once: no count nor class screen waits for a key.
  script = std::make_unique<scenario::Scenario>();
  bool continuerVu = false;
  script->action(1, [&] { continuerVu = true; });
  script->appui(2, ESPACE);
  script->fermer(80);
  script->limite(300);
  nouveauxPersonnages();
  {
    support::CaptureSortie sortie;
    EXPECT_EQ(titre(), 0);
    EXPECT_EQ(sortie.fin().find("Sauvegarde illisible"), std::string::npos);
  }
  EXPECT_TRUE(continuerVu);
  EXPECT_FALSE(script->limiteAtteinte());
  const Monde apres = lue();
  EXPECT_EQ(apres.suivi.nombreJoueurs, 1);
  EXPECT_EQ(apres.joueurs[0].classe, MAGE);
  EXPECT_FALSE(apres.joueurs[1].enJeu);
  // The same run, further on: more time played, from where it stood.
  EXPECT_GT(apres.bilan.duree, avant.bilan.duree);
  EXPECT_EQ(apres.partie.graine, avant.partie.graine);
  EXPECT_GE(apres.joueurs[0].x, avant.joueurs[0].x);
}

// "QUITTER" from the pause saves the game as it stands, paused; resumed, it
// opens on the pause, and REPRENDRE plays on.
TEST_F(SauvegardeJeu, QuitterParLaPauseSauvegardeEtLaRepriseSOuvreSurLaPause) {
  script->appui(0, ESPACE); // 1 J
  script->appui(2, ESPACE); // Guerrier
  script->touche(6, SDL_SCANCODE_D, true);
  script->touche(30, SDL_SCANCODE_D, false);
  script->appui(40, SDL_SCANCODE_ESCAPE);
  script->appui(42, VERS_LE_BAS); // "QUITTER"
  script->appui(44, ESPACE);
  script->limite(200);
  {
    support::CaptureSortie sortie;
    EXPECT_EQ(jouerPartie(), 1);
  }
  EXPECT_FALSE(script->limiteAtteinte());
  const Monde avant = lue();
  EXPECT_TRUE(avant.enPause);
  EXPECT_EQ(avant.joueurs[0].classe, GUERRIER);
  EXPECT_GT(avant.joueurs[0].x, 330);

  script = std::make_unique<scenario::Scenario>();
  bool enPauseALaReprise = false, enPauseApres = true;
  script->appui(2, ESPACE); // "Continuer"
  script->action(45, [&] { enPauseALaReprise = ev()->estEnPause(); });
  script->appui(46, ESPACE); // "REPRENDRE"
  script->action(50, [&] { enPauseApres = ev()->estEnPause(); });
  script->fermer(60);
  script->limite(200);
  nouveauxPersonnages();
  {
    support::CaptureSortie sortie;
    EXPECT_EQ(titre(), 0);
  }
  EXPECT_TRUE(enPauseALaReprise);
  EXPECT_FALSE(enPauseApres);
  const Monde apres = lue();
  EXPECT_FALSE(apres.enPause);
  EXPECT_EQ(apres.joueurs[0].x, avant.joueurs[0].x); // it stood still since
  EXPECT_EQ(apres.joueurs[0].classe, GUERRIER);
}

// A game lost (every player down) takes its save with it.
TEST_F(SauvegardeJeu, LaPartiePerdueEffaceLaSauvegarde) {
  // A bat beside the place where the party stands at first.
  repertoire.ecrire("data/level/0M", "pnj(9, 0, 330, 245);\n");
  script->appui(0, ESPACE);      // 1 J
  script->appui(2, VERS_LE_BAS); // Mage, who stands still
  script->appui(4, ESPACE);
  bool sauveeEnJeu = false;
  int gameOver = -1;
  script->chaqueTrame([&](int t) {
    if (t == 20)
      sauveeEnJeu = fs::is_regular_file(fichier());
    if (gameOver < 0 && t > 6 && son()->musiqueCourante() == 1) {
      gameOver = t;
      script->clic(t + 2, 290, 215); // the game-over screen's "Retour"
    }
  });
  script->limite(4000);
  {
    support::CaptureSortie sortie;
    EXPECT_EQ(jouerPartie(), 2);
  }
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_TRUE(sauveeEnJeu);
  EXPECT_GT(gameOver, 0);
  EXPECT_FALSE(fs::exists(fichier()));
  EXPECT_TRUE(deCote().empty());
}

// The quest won takes the save with it: the game it held is over, and
// leaving the victory does not write it again.
TEST_F(SauvegardeJeu, LaQueteGagneeEffaceLaSauvegarde) {
  Monde monde;
  {
    support::CaptureSortie sortie;
    monde.charger();
  }
  Personnage& p = monde.joueurs[0];
  p.choisirClasse(GUERRIER);
  p.enJeu = true;
  monde.suivi.nombreJoueurs = 1;
  bool sauvee = false;
  script->action(6, [&] { sauvee = fs::exists(fichier()); });
  script->action(8, [&] { monde.commencerVictoire(); });
  script->fermer(20); // the window closed on the victory
  script->limite(100);
  const ::Services ecrans{services->affichage.get(), services->images.get(),
                          services->evenements.get(), services->son.get()};
  {
    support::CaptureSortie sortie;
    Jeu jeu(ecrans, &monde);
    executerEcran(jeu, ecrans);
  }
  EXPECT_TRUE(sauvee) << "the first screen stood on saves the game";
  EXPECT_TRUE(monde.victoire.active);
  EXPECT_FALSE(fs::exists(fichier()));
}

// A door opened with a key saves the game at once; nothing did before.
TEST_F(SauvegardeJeu, UnePorteOuverteSauvegardeLaPartie) {
  Monde monde;
  {
    support::CaptureSortie sortie;
    monde.charger();
  }
  Personnage& p = monde.joueurs[0];
  p.choisirClasse(GUERRIER);
  p.enJeu = true;
  monde.suivi.nombreJoueurs = 1;
  monde.bilan.ecrans.set(0); // the first screen was seen already
  monde.niveau.setCase(11, 7, 24, PORTE); // beside the character
  bool avant = true;
  int portes = -1;
  script->action(8, [&] { avant = fs::exists(fichier()); });
  script->action(10, [&] { p.cles = 1; });
  script->action(14, [&] { portes = fs::exists(fichier()) ? lue().bilan.portesOuvertes : -1; });
  script->fermer(20);
  script->limite(100);
  const ::Services ecrans{services->affichage.get(), services->images.get(),
                          services->evenements.get(), services->son.get()};
  {
    support::CaptureSortie sortie;
    Jeu jeu(ecrans, &monde);
    executerEcran(jeu, ecrans);
  }
  EXPECT_FALSE(avant);
  EXPECT_EQ(portes, 1);
  EXPECT_EQ(monde.niveau.getColision(11, 7), SOL);
}

TEST_F(SauvegardeJeu, LesEntreesDuTitreAvecEtSansSauvegarde) {
  const std::vector<Bouton> sans = boutonsMenuPrincipal(false);
  const std::vector<Bouton> avec = boutonsMenuPrincipal(true);
  ASSERT_EQ(sans.size(), 6u);
  ASSERT_EQ(avec.size(), 7u);
  EXPECT_EQ(avec[0].getTexte(), "Continuer");
  EXPECT_EQ(avec[0].y, 319);
  for (std::size_t k = 0; k < sans.size(); ++k) {
    EXPECT_EQ(avec[k + 1].getTexte(), sans[k].getTexte());
    EXPECT_EQ(avec[k + 1].y, sans[k].y);
    EXPECT_EQ(avec[k + 1].x, sans[k].x);
  }
}

// Each refused file has its line, is kept aside whole, and the title goes
// on without "Continuer" (ATTAQUE then takes JOUER: the count screen).
TEST_F(SauvegardeJeu, UneSauvegardeIlliseEstMiseDeCoteEtLeTitreOffreJouer) {
  Monde monde;
  {
    support::CaptureSortie sortie;
    monde.charger();
  }
  for (const auto& c : support::sauvegardesAbimees(monde, empreinteDonnees("data"))) {
    SCOPED_TRACE(c.nom);
    for (const fs::path& p : deCote())
      fs::remove(p);
    repertoire.ecrire("data/sauvegarde", c.octets);
    script = std::make_unique<scenario::Scenario>();
    bool compteVu = false;
    script->appui(2, ESPACE);
    script->action(40, [&] { compteVu = true; }); // the fade is over: the count screen
    script->fermer(42);
    script->limite(100);
    support::CaptureSortie sortie;
    nouveauxPersonnages();
    EXPECT_EQ(titre(), 0);
    const std::string texte = sortie.fin();
    EXPECT_NE(texte.find(c.ligne), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Sauvegarde illisible"), texte.rfind("Sauvegarde illisible")) << texte;
    EXPECT_TRUE(compteVu);
    EXPECT_FALSE(fs::exists(fichier()));
    const std::vector<fs::path> gardees = deCote();
    ASSERT_EQ(gardees.size(), 1u);
    EXPECT_EQ(lire(gardees[0]), c.octets);
    EXPECT_NE(texte.find(gardees[0].string()), std::string::npos) << texte;
  }
}

TEST_F(SauvegardeJeu, EffaceeQuandTousTombentRienQuandLEcritureEstCoupee) {
  Monde monde;
  {
    support::CaptureSortie sortie;
    monde.charger();
  }
  ASSERT_TRUE(Sauvegarde::ecrire(monde));
  EXPECT_TRUE(Sauvegarde::disponible());
  Monde relu;
  ASSERT_TRUE(Sauvegarde::charger(&relu));
  EXPECT_EQ(relu.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  Sauvegarde::effacer();
  EXPECT_FALSE(fs::exists(fichier()));
  EXPECT_FALSE(Sauvegarde::disponible());
  // A replay, or a machine following a game: nothing written, nothing read.
  Sauvegarde::regler(false, false);
  EXPECT_TRUE(Sauvegarde::ecrire(monde));
  EXPECT_FALSE(fs::exists(fichier()));
  Sauvegarde::regler(true, true);
  ASSERT_TRUE(Sauvegarde::ecrire(monde));
  Sauvegarde::regler(false, false);
  EXPECT_FALSE(Sauvegarde::disponible());
  Sauvegarde::effacer();
  EXPECT_TRUE(fs::exists(fichier())); // only the run that writes it removes it
}

} // namespace
