#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Temps.h"
#include "support/Support.h"
#include "world/Monde.h"
#include "world/Objectifs.h"

namespace {

// The quest of a small world: a key, its door, a second key, the door it
// opens, the enemies behind it (type 3 only), and a screen to reach.
const char* const QUETE =
    "objectif(48, cle, -1, \"Trouvez la clé cachée dans le bois, au sud du village\");\n"
    "objectif(50, porte, -1, \"Ouvrez la porte des ruines\");\n"
    "\n"
    "  objectif( 36 ,cle,-1,\"Trouvez la clé de la corniche\" ) ;\r\n"
    "objectif(52, porte, -1, \"Ouvrez la porte du trésor\");\n"
    "objectif(68, ennemis, 3, \"Vainquez le gardien du trésor\");\n"
    "objectif(69, visite, -1, \"Rentrez au village\");";

TEST(Objectifs, LesLignesSainesDansLeurOrdre) {
  Objectifs o;
  std::vector<std::string> refus;
  o.lire(QUETE, &refus);
  EXPECT_TRUE(refus.empty()) << refus.front();
  const Objectif attendus[] = {
      {48, GenreObjectif::CLE, -1, "Trouvez la clé cachée dans le bois, au sud du village"},
      {50, GenreObjectif::PORTE, -1, "Ouvrez la porte des ruines"},
      {36, GenreObjectif::CLE, -1, "Trouvez la clé de la corniche"},
      {52, GenreObjectif::PORTE, -1, "Ouvrez la porte du trésor"},
      {68, GenreObjectif::ENNEMIS, 3, "Vainquez le gardien du trésor"},
      {69, GenreObjectif::VISITE, -1, "Rentrez au village"},
  };
  ASSERT_EQ(o.nombre(), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(o.getListe()[static_cast<size_t>(i)], attendus[i]) << i;
  EXPECT_EQ(o.texte(1), "Ouvrez la porte des ruines");
  EXPECT_EQ(o.texte(-1), "");
  EXPECT_EQ(o.texte(6), "");
}

// A bad line is left out, named, and the lines around it still count.
TEST(Objectifs, LesLignesFaussesSontNommeesEtLaissees) {
  const struct {
    const char* ligne;
    const char* refus;
  } cas[] = {
      {"pnj(1, 2, 3, 4);", "attendu objectif(écran, genre, type, \"texte\");"},
      {"objectif(256, cle, -1, \"x\");", "l'écran doit être un nombre de 0 à 255"},
      {"objectif(-1, cle, -1, \"x\");", "l'écran doit être un nombre de 0 à 255"},
      {"objectif(99999999999999, cle, -1, \"x\");", "l'écran doit être un nombre de 0 à 255"},
      {"objectif(3 cle, -1, \"x\");", "virgule attendue après l'écran"},
      {"objectif(3, tresor, -1, \"x\");", "genre inconnu (cle, porte, ennemis ou visite)"},
      {"objectif(3, cle, 256, \"x\");", "le type doit être un nombre de -1 à 255"},
      {"objectif(3, cle, -2, \"x\");", "le type doit être un nombre de -1 à 255"},
      {"objectif(3, cle, -1, x);", "texte entre guillemets attendu après le type"},
      {"objectif(3, cle, -1, \"x);", "guillemet fermant manquant"},
      {"objectif(3, cle, -1, \"\");", "le texte doit avoir de 1 à 160 octets"},
      {"objectif(3, cle, -1, \"\x01\");", "le texte n'est pas de l'UTF-8 imprimable"},
      {"objectif(3, cle, -1, \"\xc3\");", "le texte n'est pas de l'UTF-8 imprimable"},
      {"objectif(3, cle, -1, \"\xc3\x28\");", "le texte n'est pas de l'UTF-8 imprimable"},
      {"objectif(3, cle, -1, \"\xc0\xa9\");", "le texte n'est pas de l'UTF-8 imprimable"},
      {"objectif(3, cle, -1, \"\xed\xa0\x80\");", "le texte n'est pas de l'UTF-8 imprimable"},
      {"objectif(3, cle, -1, \"\xf8\x88\x80\x80\x80\");", "le texte n'est pas de l'UTF-8 imprimable"},
      {"objectif(3, cle, -1, \"x\")", "attendu \");\" à la fin"},
      {"objectif(3, cle, -1, \"x\"); pnj", "texte en trop après \";\""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    Objectifs o;
    std::vector<std::string> refus;
    o.lire(std::string("objectif(1, visite, -1, \"avant\");\n") + c.ligne +
               "\nobjectif(2, visite, -1, \"après\");\n",
           &refus);
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0], std::string("ligne 2 : ") + c.refus);
    ASSERT_EQ(o.nombre(), 2);
    EXPECT_EQ(o.texte(0), "avant");
    EXPECT_EQ(o.texte(1), "après");
  }
  // The longest text kept, one byte more refused.
  Objectifs o;
  std::vector<std::string> refus;
  o.lire("objectif(1, cle, -1, \"" + std::string(160, 'a') + "\");\n" + "objectif(1, cle, -1, \"" +
             std::string(161, 'a') + "\");\n",
         &refus);
  EXPECT_EQ(o.nombre(), 1);
  EXPECT_EQ(refus, std::vector<std::string>{"ligne 2 : le texte doit avoir de 1 à 160 octets"});
  // No more than MAX.
  std::string beaucoup;
  for (int i = 0; i < Objectifs::MAX + 3; ++i)
    beaucoup += "objectif(1, visite, -1, \"x\");\n";
  refus.clear();
  o.lire(beaucoup, &refus);
  EXPECT_EQ(o.nombre(), Objectifs::MAX);
  EXPECT_EQ(refus.size(), 3u);
  EXPECT_EQ(refus[0], "ligne 33 : plus de 32 objectifs");
}

// The world's state decides which objective is current: the first not
// reached, whatever order the others were reached in.
TEST(Objectifs, LObjectifCourantSelonLEtatDuMonde) {
  enum : unsigned { CLE1 = 1, PORTE1 = 2, CLE2 = 4, PORTE2 = 8, GARDIEN = 16, VISITE = 32 };
  const struct {
    unsigned faits;
    int courant;
  } cas[] = {
      {0, 0},
      {CLE1, 1},
      {CLE2, 0},
      {CLE1 | CLE2, 1},
      {CLE1 | PORTE1, 2},
      {CLE1 | PORTE1 | CLE2, 3},
      {CLE1 | PORTE1 | PORTE2, 2},
      {CLE1 | PORTE1 | CLE2 | PORTE2, 4},
      {CLE1 | PORTE1 | CLE2 | PORTE2 | GARDIEN, 5},
      {CLE1 | PORTE1 | CLE2 | PORTE2 | VISITE, 4},
      {CLE1 | PORTE1 | CLE2 | PORTE2 | GARDIEN | VISITE, -1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.faits);
    Monde monde;
    monde.niveau.objectifs.lire(QUETE);
    Hasard& h = monde.partie.hasard;
    // What lies in the world until the party takes or defeats it: the keys,
    // two doors (one of two cells), the guardian (type 3) and a boar, and
    // a merchant on the guardian's screen (he never counts).
    if (!(c.faits & CLE1))
      monde.butins.ajouterButin(BUTIN_CLE, 48, 320, 256, 0, 0, 0, 0);
    if (!(c.faits & CLE2))
      monde.butins.ajouterButin(BUTIN_CLE, 36, 480, 352, 0, 0, 0, 0);
    // A coin and a key for sale do not stand for the key.
    monde.butins.ajouterButin(BUTIN_PIECE, 48, 100, 100, 0, 0, 0, 0);
    monde.butins.ajouterButin(BUTIN_CLE, 36, 100, 100, 0, 0, 1, 0);
    if (!(c.faits & PORTE1)) {
      monde.niveau.setCarte(2, 3);
      monde.niveau.setCase(14, 7, 24, PORTE);
    }
    if (!(c.faits & PORTE2)) {
      monde.niveau.setCarte(4, 3);
      monde.niveau.setCase(11, 12, 24, PORTE);
      if (c.faits & PORTE1) // the door of the ruins open, half of this one too
        monde.niveau.setCase(12, 12, 0, SOL);
    }
    monde.niveau.setCarte(0, 0);
    if (!(c.faits & GARDIEN))
      monde.ennemis.ajouterEnnemi(3, 68, 300, 200, h, 0);
    monde.ennemis.ajouterEnnemi(1, 68, 100, 200, h, 0);
    monde.ennemis.ajouterEnnemi(7, 68, 400, 100, h, 0);
    if (c.faits & VISITE)
      monde.bilan.ecrans.set(69);
    EXPECT_EQ(monde.niveau.objectifs.courant(monde), c.courant);
  }
}

// Without a type, every enemy of the screen but the merchant must fall.
TEST(Objectifs, SansTypeTousLesEnnemisSaufLeMarchand) {
  Monde monde;
  monde.niveau.objectifs.lire("objectif(5, ennemis, -1, \"Nettoyez\");\n");
  monde.ennemis.ajouterEnnemi(7, 5, 400, 100, monde.partie.hasard, 0);
  monde.ennemis.ajouterEnnemi(1, 6, 400, 100, monde.partie.hasard, 0);
  EXPECT_EQ(monde.niveau.objectifs.courant(monde), -1);
  monde.ennemis.ajouterEnnemi(9, 5, 100, 100, monde.partie.hasard, 0);
  EXPECT_EQ(monde.niveau.objectifs.courant(monde), 0);
  // No objective at all: none is current.
  Monde vide;
  EXPECT_EQ(vide.niveau.objectifs.courant(vide), -1);
}

// The level's loader reads data/level/0O beside the world: a world without
// it has no objective and none is written; a bad line is named on the error
// output and the others are kept; standard output stays what it was.
TEST(Objectifs, LeNiveauLitSesObjectifs) {
  Temps::initialiser();
  support::RepertoireTemporaire dossier;
  support::HorlogeManuelle horloge{100000};
  {
    Monde monde;
    support::CaptureSortie sortie;
    monde.charger();
    EXPECT_EQ(sortie.fin(), "Chargement de la carte ... \ndata/level/0M\nOK\n");
    EXPECT_EQ(monde.niveau.objectifs.nombre(), 0);
    EXPECT_FALSE(std::filesystem::exists("data/level/0O"));
  }
  dossier.ecrire("data/level/0O", std::string(QUETE) + "\nobjectif(300, cle, -1, \"x\");\n");
  Monde monde;
  support::CaptureSortie sortie;
  testing::internal::CaptureStderr();
  monde.charger();
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(sortie.fin(), "Chargement de la carte ... \ndata/level/0M\nOK\n");
  EXPECT_EQ(erreurs, "data/level/0O, objectif ignoré, ligne 8 : l'écran doit être un nombre "
                     "de 0 à 255\n");
  EXPECT_EQ(monde.niveau.objectifs.nombre(), 6);
  EXPECT_EQ(monde.niveau.objectifs.texte(5), "Rentrez au village");
  // A copy of the world carries them, and a reload replaces them.
  const Monde copie = monde;
  EXPECT_EQ(copie.niveau.objectifs, monde.niveau.objectifs);
  dossier.ecrire("data/level/0O", "objectif(3, visite, -1, \"Seul\");\n");
  support::CaptureSortie encore;
  monde.charger();
  encore.fin();
  EXPECT_EQ(monde.niveau.objectifs.nombre(), 1);
}

} // namespace
