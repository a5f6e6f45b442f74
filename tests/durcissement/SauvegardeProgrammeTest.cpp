// The saved game with the game program itself, driven by a script of key
// presses: a game played and closed is saved, and the next run's title
// resumes it with "Continuer"; a save cut in half, of another version, made
// on another world or made of noise is refused with its line, kept aside
// whole, and the game starts and ends as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/EmpreinteDonnees.h"
#include "durcissement/Programme.h"
#include "support/SauvegardesAbimees.h"
#include "support/Support.h"
#include "world/FormatSauvegarde.h"
#include "world/Monde.h"

namespace fs = std::filesystem;

namespace {

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class SauvegardeProgramme : public ::testing::Test {
protected:
  void SetUp() override {
    if (!fs::exists(programme::cheminJeu()))
      GTEST_SKIP() << "build the zalor target first: " << programme::cheminJeu();
    // The shipped tree, without its settings: the default keys.
    for (const auto& e : fs::directory_iterator(support::racine() / "data"))
      if (e.path().filename() != "systeme" && e.is_directory())
        dossier.lierDonnees(e.path().filename().string());
  }
  // The game run on a script of key presses.
  programme::Resultat jouer(const std::string& script) {
    dossier.ecrire("pilote", script);
    programme::Lancement l;
    l.arguments = {"--pilote", (dossier.chemin() / "pilote").string()};
    l.dossier = dossier.chemin();
    l.environnement = {"HOME=" + dossier.chemin().string(),
                       "XDG_DATA_HOME=" + dossier.chemin().string()};
    return programme::lancer(l);
  }
  fs::path fichier() const { return dossier.chemin() / "data" / "sauvegarde"; }
  Monde lue() {
    Monde m;
    std::string erreur;
    EXPECT_TRUE(FormatSauvegarde::lire(lire(fichier()), empreinteDonnees("data"), &m, &erreur))
        << erreur;
    return m;
  }
  std::vector<fs::path> deCote() const {
    std::vector<fs::path> l;
    for (const auto& e : fs::directory_iterator(dossier.chemin() / "data"))
      if (e.path().filename().string().rfind("sauvegarde.refusee-", 0) == 0)
        l.push_back(e.path());
    return l;
  }
  support::RepertoireTemporaire dossier;
};

// JOUER, one player, a Guerrier, who walks right; the window is closed.
constexpr const char* NOUVELLE_PARTIE = "30 Space bas\n31 Space haut\n"
                                        "90 Space bas\n91 Space haut\n"
                                        "130 Space bas\n131 Space haut\n"
                                        "170 D bas\n300 quitter\n";
// The title's first entry taken, then the window closed.
constexpr const char* PREMIERE_ENTREE = "40 Space bas\n41 Space haut\n200 quitter\n";

TEST_F(SauvegardeProgramme, UnePartieFermeeSeReprendAuTitre) {
  const programme::Resultat premiere = jouer(NOUVELLE_PARTIE);
  ASSERT_EQ(premiere.statut, 0) << premiere.sortie << premiere.erreurs;
  ASSERT_TRUE(fs::is_regular_file(fichier())) << premiere.sortie;
  const Monde avant = lue();
  EXPECT_EQ(avant.suivi.nombreJoueurs, 1);
  EXPECT_EQ(avant.joueurs[0].classe, GUERRIER);
  EXPECT_GT(avant.joueurs[0].x, 330);

  const programme::Resultat reprise = jouer(PREMIERE_ENTREE);
  EXPECT_EQ(reprise.statut, 0) << reprise.sortie << reprise.erreurs;
  EXPECT_EQ(reprise.sortie.find("Sauvegarde illisible"), std::string::npos) << reprise.sortie;
  const Monde apres = lue();
  EXPECT_EQ(apres.suivi.nombreJoueurs, 1);
  EXPECT_EQ(apres.partie.graine, avant.partie.graine);
  // Played on from where it stood: the count screen never came.
  EXPECT_GT(apres.bilan.duree, avant.bilan.duree + 1000);
  EXPECT_GE(apres.joueurs[0].x, avant.joueurs[0].x);
}

TEST_F(SauvegardeProgramme, UneSauvegardeRefuseeEstDiteEtGardeeDeCote) {
  Monde monde;
  {
    support::CaptureSortie sortie;
    monde.charger();
  }
  for (const auto& c : support::sauvegardesAbimees(monde, empreinteDonnees("data"))) {
    SCOPED_TRACE(c.nom);
    for (const fs::path& p : deCote())
      fs::remove(p);
    dossier.ecrire("data/sauvegarde", c.octets);
    const programme::Resultat r = jouer("60 quitter\n");
    EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
    EXPECT_NE(r.sortie.find(c.ligne), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("Sauvegarde illisible"), r.sortie.rfind("Sauvegarde illisible"));
    EXPECT_NE(r.sortie.find("\nFin du jeu\n"), std::string::npos) << r.sortie;
    EXPECT_FALSE(fs::exists(fichier()));
    const std::vector<fs::path> gardees = deCote();
    ASSERT_EQ(gardees.size(), 1u);
    EXPECT_EQ(lire(gardees[0]), c.octets);
  }
}

// A replay plays the recording's own game: the player's save is neither
// read (not even refused) nor written.
TEST_F(SauvegardeProgramme, UnRejeuNeLitNiNEcritLaSauvegarde) {
  const std::string bruit(1000, 'x');
  dossier.ecrire("data/sauvegarde", bruit);
  programme::Lancement l;
  l.arguments = {"--rejouer", (programme::dossierRejeux() / "court.zrec").string(), "--rapide"};
  l.dossier = dossier.chemin();
  l.environnement = {"HOME=" + dossier.chemin().string(),
                     "XDG_DATA_HOME=" + dossier.chemin().string()};
  const programme::Resultat r = programme::lancer(l);
  EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
  EXPECT_NE(r.sortie.find("\nEmpreinte : "), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("Sauvegarde"), std::string::npos) << r.sortie;
  EXPECT_EQ(lire(fichier()), bruit);
  EXPECT_TRUE(deCote().empty());
}

} // namespace
