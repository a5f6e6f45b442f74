// --enregistrer, --rejouer and --rapide on the real program: a file that
// cannot be trusted stops it before the window opens, with one line and
// status 2; a run recorded, then replayed, prints the same lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Enregistrement.h"
#include "durcissement/Programme.h"
#include "support/Support.h"

namespace fs = std::filesystem;

namespace {

class LigneDeCommande : public ::testing::Test {
protected:
  void SetUp() override {
    if (!fs::exists(programme::cheminJeu()))
      GTEST_SKIP() << "build the zalor target first: " << programme::cheminJeu();
    for (const auto& e : fs::directory_iterator(support::racine() / "data"))
      if (e.path().filename() != "systeme")
        fs::create_directory_symlink(e.path(), dossier.chemin() / "data" / e.path().filename());
  }
  programme::Resultat lancer(const std::vector<std::string>& arguments) {
    programme::Lancement l;
    l.arguments = arguments;
    l.dossier = dossier.chemin();
    return programme::lancer(l);
  }
  std::string chemin(const std::string& nom) const { return (dossier.chemin() / nom).string(); }

  support::RepertoireTemporaire dossier;
};

TEST_F(LigneDeCommande, UnEnregistrementDouteuxArreteLeJeuAvantLaFenetre) {
  dossier.ecrire("etranger.zrec", "GIF89a\n");
  dossier.ecrire("coupe.zrec", "ZALOR-ENREGISTREMENT 1\nGRAINE 1\nHORLOGE 0\nT 10 26 2\nQUITTER\n");
  dossier.ecrire("futur.zrec", "ZALOR-ENREGISTREMENT 9\n");
  struct Cas {
    std::vector<std::string> arguments;
    std::string ligne;
  };
  const Cas cas[] = {
      {{"--rejouer", chemin("etranger.zrec")},
       "Enregistrement refuse : ce n'est pas un enregistrement de ZALOR (ligne 1)"},
      {{"--rejouer", chemin("coupe.zrec"), "--rapide"},
       "Enregistrement refuse : trame coupee : evenements manquants (ligne 6)"},
      {{"--rapide", "--rejouer=" + chemin("futur.zrec")},
       "Enregistrement refuse : version 9 inconnue (attendue : 1 a 2) (ligne 1)"},
      {{"--rejouer", chemin("absent.zrec")}, "Enregistrement illisible : " + chemin("absent.zrec")},
      {{"--enregistrer", chemin("absent/partie.zrec")},
       "Impossible de creer l'enregistrement : " + chemin("absent/partie.zrec")},
      {{"--enregistrer", chemin("a.zrec"), "--rejouer", chemin("coupe.zrec")},
       "Les options --enregistrer et --rejouer ne vont pas ensemble"},
      {{"--heberger", "--rejoindre", "127.0.0.1"},
       "Les options --heberger et --rejoindre ne vont pas ensemble"},
      {{"--rejoindre", "127.0.0.1", "--rejouer", chemin("coupe.zrec")},
       "Une partie en réseau ne se rejoue pas : --rejouer ne va pas avec --heberger ou "
       "--rejoindre"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const programme::Resultat r = lancer(c.arguments);
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.sortie, c.ligne + "\n");
  }
  EXPECT_FALSE(fs::exists(chemin("a.zrec")));
}

// Joining where nobody hosts: one line, status 1, before any window.
TEST_F(LigneDeCommande, RejoindreSansHoteLeDitEtSArrete) {
  const programme::Resultat r = lancer({"--rejoindre", "127.0.0.1:24709"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.sortie.find("Impossible de joindre 127.0.0.1:24709\n"), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("Chargement"), std::string::npos) << "no window was opened";
}

// Started where no data tree is to be found: one line saying where the game
// looked and what to do, status 1, no window, nothing written.
TEST_F(LigneDeCommande, SansDonneesLeJeuLeDitEtNEcritRien) {
  support::RepertoireTemporaire vide;
  fs::remove(vide.chemin() / "data");
  programme::Lancement l;
  l.dossier = vide.chemin();
  const programme::Resultat r = programme::lancer(l);
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie.rfind("Données du jeu introuvables : ni data/ dans le dossier courant, ni ", 0),
            0u)
      << r.sortie;
  EXPECT_NE(r.sortie.find("--donnees DOSSIER\n"), std::string::npos) << r.sortie;
  EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 1) << r.sortie;
  EXPECT_TRUE(fs::is_empty(vide.chemin()));
}

TEST_F(LigneDeCommande, UnePartieEnregistreePuisRejoueeDitLaMemeChose) {
  // Nobody plays: the title screen runs until the terminal asks the game to
  // stop, which it takes as the window closing.
  programme::Lancement l;
  l.arguments = {"--enregistrer", chemin("partie.zrec")};
  l.dossier = dossier.chemin();
  l.signalerApres = "Lancement du jeu ..., mode debug: 1\n";
  l.delaiSignal = 1.0;
  const programme::Resultat enregistre = programme::lancer(l);
  ASSERT_EQ(enregistre.statut, 0) << enregistre.sortie;

  Enregistrement lu;
  std::string erreur;
  ASSERT_TRUE(chargerEnregistrement(chemin("partie.zrec"), &lu, &erreur)) << erreur;
  EXPECT_TRUE(lu.complet);
  EXPECT_GT(lu.trames.size(), 10u);

  // The same tree as the recording found: no settings file yet.
  fs::remove(dossier.chemin() / "data" / "systeme");
  const programme::Resultat rejoue = lancer({"--rejouer", chemin("partie.zrec"), "--rapide"});
  EXPECT_EQ(rejoue.statut, 0);
  // The replay adds its digest line; everything else is the same.
  const std::string ajout = "Empreinte : aucune image de jeu rejouee\n";
  std::string sortie = rejoue.sortie;
  const size_t ou = sortie.find(ajout);
  ASSERT_NE(ou, std::string::npos) << sortie;
  sortie.erase(ou, ajout.size());
  EXPECT_EQ(sortie, enregistre.sortie);
}

} // namespace
