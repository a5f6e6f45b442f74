// The saved game's bytes: a world written and read back is the same value
// and plays on alike; a file cut short, of another version, made on another
// data tree, altered or made of noise is refused with its reason and leaves
// the world as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Hasard.h"
#include "characters/Arme.h"
#include "characters/Personnage.h"
#include "support/MondeEnJeu.h"
#include "support/Support.h"
#include "world/FormatSauvegarde.h"
#include "world/Monde.h"

namespace {

constexpr std::uint64_t DONNEES = 0x1234567890abcdefull;

class FormatSauvegarde_ : public MondeEnJeu {
protected:
  FormatSauvegarde_() {
    support::CaptureSortie sortie;
    for (int t = 0; t < 40; ++t)
      monde.jouerTrame(entrees(t));
    // A shot in flight that already went through an enemy, a number
    // floating, an effect, a piece of loot: every list holds something.
    monde.projectiles.ajouterProjectile(
        Tir{.type = 3, .x = 50, .y = 50, .vx = 30, .degats = 1, .camp = 1, .perforant = true,
            .tireur = 4},
        monde.horloge.temps());
    monde.projectiles.marquerToucheEnnemi(0, 7);
    monde.nombres.ajouter(100, 100, 10, 10, 3, 1, monde.partie.hasard);
    monde.effets.ajouterEffet(10, 10, 32, 32, 1, 50, 2, 4, monde.horloge.temps());
    monde.butins.ajouterButin(BUTIN_CLE, 0, 200, 200, 10, 0, 0, monde.horloge.temps());
    monde.joueurs[0].objetSecondaire = creerObjetSecondaire(1, monde.horloge.temps());
    monde.bilan.ecrans.set(17);
    monde.bilan.portesOuvertes = 2;
  }

  // A world that was never played: what a reading starts from.
  static Monde neuf() { return Monde(); }
};

TEST_F(FormatSauvegarde_, UnMondeReluEstLeMemeEtJoueDeMeme) {
  const std::string octets = FormatSauvegarde::ecrire(monde, DONNEES);
  Monde relu = neuf();
  std::string erreur;
  ASSERT_TRUE(FormatSauvegarde::lire(octets, DONNEES, &relu, &erreur)) << erreur;
  EXPECT_EQ(relu.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  EXPECT_TRUE(relu.niveau.memesCases(monde.niveau));
  EXPECT_EQ(relu.projectiles.get(0).ennemisTouches, monde.projectiles.get(0).ennemisTouches);
  EXPECT_EQ(relu.joueurs[0].objetSecondaire.nom, monde.joueurs[0].objetSecondaire.nom);
  support::CaptureSortie sortie;
  for (int t = 40; t < 240; ++t) {
    monde.jouerTrame(entrees(t));
    relu.jouerTrame(entrees(t));
  }
  EXPECT_EQ(relu.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  EXPECT_EQ(relu.empreinte().valeur, monde.empreinte().valeur);
  // Written again, the world read back gives the very same bytes.
  EXPECT_EQ(FormatSauvegarde::ecrire(relu, DONNEES), FormatSauvegarde::ecrire(monde, DONNEES));
}

// A change in any part survives the trip: no field is left out of the list
// the file follows.
TEST_F(FormatSauvegarde_, ChaquePartieChangeeEstRelue) {
  const struct {
    const char* partie;
    void (*changer)(Monde&);
  } cas[] = {
      {"partie.graine", [](Monde& m) { m.partie.graine = 99; }},
      {"partie.regles", [](Monde& m) { m.partie.regles.decouverte = true; }},
      {"partie.hasard", [](Monde& m) { m.partie.hasard.tirer(); }},
      {"horloge", [](Monde& m) { m.horloge.debutPause += 3; }},
      {"enPause", [](Monde& m) { m.enPause = true; }},
      {"fin", [](Monde& m) { m.fin.minuteur.compte = 2; }},
      {"suivi", [](Monde& m) { m.suivi.etatJoueurs[3] = 1; }},
      {"bilan", [](Monde& m) { m.bilan.chutes[1] = Cause{Cause::TIR, 5}; }},
      {"sons",
       [](Monde& m) {
         m.sons.noter(SonJeu::COUP);
         m.sons.noterMusique(OrdreMusique::FONDRE);
       }},
      {"joueurs[1].objet", [](Monde& m) { m.joueurs[1].minuteurs[4].duree = 12; }},
      {"joueurs[0]", [](Monde& m) { m.joueurs[0].coupsEncaisses = 4; }},
      {"joueurs[0].arme", [](Monde& m) { m.joueurs[0].arme.armes = catalogueArmes().armes; }},
      {"joueurs[2].objetSecondaire", [](Monde& m) { m.joueurs[2].objetSecondaire.nom = "é"; }},
      {"ennemis", [](Monde& m) { m.ennemis.get(2).touchePar[3] = true; }},
      {"butins", [](Monde& m) { m.butins.get(0).prix = 31; }},
      {"projectiles", [](Monde& m) { m.projectiles.get(0).joueursTouches.push_back(2); }},
      {"particules",
       [](Monde& m) { m.particules.creerParticule(Lancer{.type = 2}, m.partie.hasard); }},
      {"effets", [](Monde& m) { m.effets.viderEffets(); }},
      {"nombres", [](Monde& m) { m.nombres.vider(); }},
      {"niveau", [](Monde& m) { m.niveau.setCarte(5, 9); }},
      {"niveau.cases", [](Monde& m) { m.niveau.setCase(3, 4, 43, CASSABLE); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.partie);
    Monde change = monde;
    c.changer(change);
    const std::vector<std::string> noms =
        EmpreinteComplete::differences(monde.empreinteComplete(), change.empreinteComplete());
    EXPECT_NE(std::find(noms.begin(), noms.end(), c.partie), noms.end());
    Monde relu = neuf();
    std::string erreur;
    ASSERT_TRUE(FormatSauvegarde::lire(FormatSauvegarde::ecrire(change, DONNEES), DONNEES, &relu,
                                       &erreur))
        << erreur;
    EXPECT_EQ(relu.empreinteComplete().valeur(), change.empreinteComplete().valeur());
  }
}

// Every refusal has its reason, and the world given stays as it was.
TEST_F(FormatSauvegarde_, UnFichierAbimeOuEtrangerEstRefuse) {
  const std::string bon = FormatSauvegarde::ecrire(monde, DONNEES);
  Hasard hasard(7);
  std::string bruit(5000, '\0');
  for (char& o : bruit)
    o = static_cast<char>(hasard.entre(256));
  std::string autreVersion = bon;
  autreVersion[8] = 14; // the whole number 7
  std::string suite = bon + '\0';
  std::string altere = bon;
  // A byte of the cells: a value any field may take, read without a fault,
  // caught by the digest.
  altere[altere.size() - 1000] = static_cast<char>(altere[altere.size() - 1000] ^ 0x02);

  Monde horsIntervalle = monde;
  horsIntervalle.joueurs[1].numeroJoueur = 9;
  // A frame's list of sounds longer than a frame may note, or holding a
  // number that is no sound.
  Monde tropDeSons = monde;
  tropDeSons.sons.effets.assign(SonsTrame::MAX_EFFETS + 1, 0);
  Monde sonInconnu = monde;
  sonInconnu.sons.effets.assign(1, static_cast<std::uint8_t>(NB_SONS));
  Monde autreNiveau = monde;
  autreNiveau.niveau.cheminNiveau = "/etc/passwd";

  const struct {
    const char* nom;
    std::string octets;
    std::uint64_t donnees;
    const char* raison;
  } cas[] = {
      {"coupé en deux", bon.substr(0, bon.size() / 2), DONNEES,
       "le fichier s'arrête avant la fin de la partie"},
      {"la tête seule", bon.substr(0, 12), DONNEES, "le fichier s'arrête avant la fin de la partie"},
      {"une autre version", autreVersion, DONNEES,
       "elle est au format 7, ce jeu lit le format 2"},
      {"un autre monde", bon, DONNEES + 1,
       "elle a été faite sur un autre monde (les données du jeu diffèrent)"},
      {"des octets au hasard", bruit, DONNEES, "ce n'est pas une sauvegarde de ZALOR"},
      {"vide", "", DONNEES, "le fichier est vide"},
      {"un octet de trop", suite, DONNEES, "des octets suivent la fin de la partie"},
      {"un octet changé", altere, DONNEES,
       "la partie relue ne donne pas l'empreinte écrite avec elle"},
      {"un joueur sans numéro", FormatSauvegarde::ecrire(horsIntervalle, DONNEES), DONNEES,
       "un nombre est hors de son intervalle"},
      {"trop de sons", FormatSauvegarde::ecrire(tropDeSons, DONNEES), DONNEES,
       "un nombre est hors de son intervalle"},
      {"un son inconnu", FormatSauvegarde::ecrire(sonInconnu, DONNEES), DONNEES,
       "un nombre est hors de son intervalle"},
      {"un niveau ailleurs", FormatSauvegarde::ecrire(autreNiveau, DONNEES), DONNEES,
       "elle a été faite sur un autre monde (son niveau est ailleurs)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Monde cible = neuf();
    const std::uint64_t avant = cible.empreinteComplete().valeur();
    std::string erreur;
    EXPECT_FALSE(FormatSauvegarde::lire(c.octets, c.donnees, &cible, &erreur));
    EXPECT_EQ(erreur, c.raison);
    EXPECT_EQ(cible.empreinteComplete().valeur(), avant);
  }
}

// Every cut of a file is refused without a fault, whatever its length.
TEST_F(FormatSauvegarde_, ToutesLesCoupesSontRefusees) {
  const std::string bon = FormatSauvegarde::ecrire(monde, DONNEES);
  for (std::size_t n = 0; n < bon.size(); n += bon.size() / 97 + 1) {
    Monde cible = neuf();
    std::string erreur;
    EXPECT_FALSE(FormatSauvegarde::lire(bon.substr(0, n), DONNEES, &cible, &erreur)) << n;
    EXPECT_FALSE(erreur.empty()) << n;
  }
}

// Where the level lies on this disk is no part of the game: two machines
// with their data in other folders hold the same world. A save of the
// version before, whose digest took the place in, is still read.
TEST_F(FormatSauvegarde_, LeDossierDuNiveauNEntrePasDansLEmpreinte) {
  Monde ailleurs = monde;
  ailleurs.niveau.cheminNiveau = "/ailleurs/data/level/0";
  EXPECT_EQ(ailleurs.empreinteComplete().valeur(), monde.empreinteComplete().valeur());
  EXPECT_NE(ailleurs.empreinteComplete(true, true).valeur(),
            monde.empreinteComplete(true, true).valeur());

  std::string octets = FormatSauvegarde::ecrire(monde, DONNEES);
  const std::uint64_t nouvelle = monde.empreinteComplete().valeur();
  const std::uint64_t ancienne = monde.empreinteComplete(true, true).valeur();
  // The digest follows the magic, the version (one byte) and the data's digest.
  const std::size_t position = 8 + 1 + 8;
  std::uint64_t lue = 0;
  for (int i = 0; i < 8; ++i)
    lue |= static_cast<std::uint64_t>(static_cast<unsigned char>(octets[position + i])) << (8 * i);
  ASSERT_EQ(lue, nouvelle);
  for (int i = 0; i < 8; ++i)
    octets[position + i] = static_cast<char>((ancienne >> (8 * i)) & 0xff);
  Monde relu = neuf();
  std::string erreur;
  EXPECT_TRUE(FormatSauvegarde::lire(octets, DONNEES, &relu, &erreur)) << erreur;
  octets[position] = static_cast<char>(octets[position] ^ 1);
  EXPECT_FALSE(FormatSauvegarde::lire(octets, DONNEES, &relu, &erreur));
}

} // namespace
