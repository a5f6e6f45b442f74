#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

LectureOptions lire(std::vector<const char*> mots) {
  mots.insert(mots.begin(), "zalor");
  return lireOptions(static_cast<int>(mots.size()), mots.data());
}

} // namespace

TEST(Options, SansOptionLeJeuGardeSesReglages) {
  const LectureOptions l = lire({});
  ASSERT_TRUE(l.valide());
  EXPECT_FALSE(l.options.aide);
  EXPECT_FALSE(l.options.version);
  EXPECT_FALSE(l.options.echelleEntiere);
  EXPECT_FALSE(l.options.rapide);
  EXPECT_FALSE(l.options.toutesLesImages);
  EXPECT_EQ(l.options.donnees, "");
  EXPECT_EQ(l.options.enregistrer, "");
  EXPECT_EQ(l.options.rejouer, "");
}

TEST(Options, ChaqueOptionRegleSonChamp) {
  const LectureOptions l =
      lire({"--echelle-entiere", "--donnees", "/tmp/mes données", "--enregistrer=partie.txt",
            "--rejouer", "--rapide", "--rapide", "--toutes-les-images", "--version"});
  ASSERT_TRUE(l.valide()) << l.erreur;
  EXPECT_TRUE(l.options.echelleEntiere);
  EXPECT_EQ(l.options.donnees, "/tmp/mes données");
  EXPECT_EQ(l.options.enregistrer, "partie.txt");
  // A value is taken as it stands, even when it looks like an option.
  EXPECT_EQ(l.options.rejouer, "--rapide");
  EXPECT_TRUE(l.options.rapide);
  EXPECT_TRUE(l.options.toutesLesImages);
  EXPECT_TRUE(l.options.version);
  EXPECT_FALSE(l.options.aide);

  EXPECT_TRUE(lire({"--aide"}).options.aide);
  EXPECT_TRUE(lire({"--help"}).options.aide);
  // A value may hold '=' when joined to its option.
  EXPECT_EQ(lire({"--donnees=a=b"}).options.donnees, "a=b");
}

TEST(Options, LignesRefuseesAvecLeurRaison) {
  const struct {
    std::vector<const char*> mots;
    const char* erreur;
  } cas[] = {
      {{"--inconnue"}, "Option inconnue : --inconnue"},
      {{"-h"}, "Option inconnue : -h"},
      {{"niveau"}, "Option inconnue : niveau"},
      {{"--version", "--plein"}, "Option inconnue : --plein"},
      {{"--donnees"}, "L'option --donnees attend une valeur"},
      {{"--rejouer="}, "L'option --rejouer attend une valeur non vide"},
      {{"--enregistrer", ""}, "L'option --enregistrer attend une valeur non vide"},
      {{"--rapide=1"}, "L'option --rapide ne prend pas de valeur"},
      {{"--toutes-les-images=oui"}, "L'option --toutes-les-images ne prend pas de valeur"},
  };
  for (const auto& c : cas) {
    const LectureOptions l = lire(c.mots);
    EXPECT_FALSE(l.valide()) << c.erreur;
    EXPECT_EQ(l.erreur, c.erreur);
  }
}

TEST(Options, AideEtVersion) {
  const std::string aide = texteAide();
  for (const char* option : {"--aide", "--help", "--version", "--donnees DOSSIER",
                             "--echelle-entiere", "--enregistrer FICHIER", "--rejouer FICHIER",
                             "--rapide", "--toutes-les-images"})
    EXPECT_NE(aide.find(option), std::string::npos) << option;
  EXPECT_EQ(aide.back(), '\n');
  EXPECT_EQ(texteVersion(), std::string("ZALOR ") + ZALOR_VERSION);
}
