// The player-count screen shows the difficulty and changes it with GAUCHE,
// DROITE or a click, as the options screen would: the game about to begin
// takes it, and it is kept beside the settings when the screen is left. And
// the class screen gives the class its hit points under those rules.
#include <string>

#include "app/Boucle.h"
#include "base/Difficulte.h"
#include "menus/EcranEssai.h"
#include "menus/Ecrans.h"
#include "world/Monde.h"

namespace {

using essai::ESPACE;

constexpr SDL_Scancode GAUCHE_J1 = SDL_SCANCODE_A, DROITE_J1 = SDL_SCANCODE_D;

class NombreJoueurs : public essai::Ecran {
protected:
  void SetUp() override {
    essai::Ecran::SetUp();
    Difficulte::regler(false);
    support::CaptureSortie silence;
    monde = std::make_unique<Monde>(horlogeEssai());
    monde->charger();
  }
  void TearDown() override {
    monde.reset();
    Difficulte::regler(false);
    essai::Ecran::TearDown();
  }
  // The screen run to its end, as the game runs it.
  IssueSelection nombre(std::string* libelle = nullptr) {
    EcranNombreJoueurs ecran(ecrans(), monde.get());
    executerEcran(ecran, ecrans());
    if (libelle != nullptr)
      *libelle = ecran.entreeDifficulte().getTexte();
    return ecran.issue();
  }
  bool fichierEcrit() const {
    return std::filesystem::exists(repertoire.chemin() / "data" / "difficulte");
  }
  std::unique_ptr<Monde> monde;
};

TEST_F(NombreJoueurs, GaucheEtDroiteChangentLaDifficulteDeLaPartie) {
  script->appui(2, DROITE_J1);
  script->action(4, [&] {
    EXPECT_TRUE(monde->partie.regles.decouverte) << "the game about to begin takes it at once";
    EXPECT_TRUE(Difficulte::decouverte());
  });
  script->appui(6, GAUCHE_J1);
  script->action(8, [&] { EXPECT_FALSE(monde->partie.regles.decouverte); });
  script->appui(10, GAUCHE_J1);
  script->appui(14, ESPACE); // "1 J"
  script->limite(60);
  std::string libelle;
  EXPECT_EQ(nombre(&libelle), IssueSelection::CHOISIE);
  EXPECT_FALSE(script->limiteAtteinte());
  EXPECT_TRUE(monde->partie.regles.decouverte);
  EXPECT_TRUE(monde->joueurs[0].enJeu);
  EXPECT_NE(libelle.find("Découverte"), std::string::npos) << libelle;
  EXPECT_EQ(repertoire.lire("data/difficulte"), "Découverte\n") << "kept as the options keep it";
  Difficulte::regler(false);
  Difficulte::charger();
  EXPECT_TRUE(Difficulte::decouverte()) << "read back";
}

TEST_F(NombreJoueurs, UnClicSurLaDifficulteLaChange) {
  const SDL_Rect r = [&] {
    EcranNombreJoueurs ecran(ecrans(), monde.get());
    return ecran.entreeDifficulte().getRect();
  }();
  EXPECT_GT(r.y, 284) << "under the panel of the counts";
  script->clic(2, r.x + r.w / 2, r.y + r.h / 2);
  script->clic(6, r.x + r.w / 2, r.y + r.h / 2);
  script->clic(10, r.x + r.w / 2, r.y + r.h / 2);
  script->appui(14, ESPACE);
  script->limite(60);
  EXPECT_EQ(nombre(), IssueSelection::CHOISIE);
  EXPECT_TRUE(monde->partie.regles.decouverte);
  EXPECT_TRUE(Difficulte::decouverte());
}

// Chosen without touching it, the difficulty stays what it was, and no
// file is written.
TEST_F(NombreJoueurs, SansYToucherLaDifficulteResteEtRienNEstEcrit) {
  for (const bool avant : {false, true}) {
    SCOPED_TRACE(avant ? "Découverte" : "Normale");
    Difficulte::regler(avant);
    monde->partie.regles.decouverte = avant;
    script = std::make_unique<scenario::Scenario>();
    script->appui(3, ESPACE);
    script->limite(60);
    std::string libelle;
    EXPECT_EQ(nombre(&libelle), IssueSelection::CHOISIE);
    EXPECT_EQ(monde->partie.regles.decouverte, avant);
    EXPECT_EQ(Difficulte::decouverte(), avant);
    EXPECT_EQ(libelle, std::string("< Difficulté : ") + Difficulte::nom(avant) + " >");
    EXPECT_FALSE(fichierEcrit());
  }
}

TEST_F(NombreJoueurs, LAideDitCommentChanger) {
  for (const bool d : {false, true})
    EXPECT_NE(EcranNombreJoueurs::aideDifficulte(d).find("GAUCHE / DROITE ou un clic"),
              std::string::npos);
  EXPECT_NE(EcranNombreJoueurs::aideDifficulte(true), EcranNombreJoueurs::aideDifficulte(false));
}

// The class screen gives the class its hit points under the rules of the
// game about to begin: two hearts more in "Découverte".
TEST_F(NombreJoueurs, LaClasseChoisieAPlusDeCoeursEnDecouverte) {
  for (const bool decouverte : {false, true}) {
    SCOPED_TRACE(decouverte ? "Découverte" : "Normale");
    monde->partie.regles.decouverte = decouverte;
    script = std::make_unique<scenario::Scenario>();
    script->appui(2, essai::VERS_LE_BAS);
    script->appui(4, ESPACE); // "Mage"
    script->limite(60);
    Personnage& p = monde->joueurs[0];
    EcranChoixClasse choix(ecrans(), monde.get(), &p);
    executerEcran(choix, ecrans());
    EXPECT_EQ(choix.issue(), IssueSelection::CHOISIE);
    EXPECT_EQ(p.classe, MAGE);
    EXPECT_EQ(p.pointsDeVieMax, decouverte ? 16 : 8);
    EXPECT_EQ(p.pointsDeVie, p.pointsDeVieMax);
  }
}

} // namespace
