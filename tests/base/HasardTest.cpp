// The game's own generator draws, number for number, what the C library's
// rand() drew from the same seed: the recordings made before it replay alike.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Hasard.h"
#include "base/Partie.h"
#include "base/Enregistrement.h"

TEST(Hasard, TireCommeRandPourToutesSortesDeGraines) {
  // 0 (taken as 1), small seeds, and seeds past 2^31, which the start reads
  // as negative numbers.
  for (const unsigned graine : {0u, 1u, 5u, 977u, 2147483647u, 2147483648u, 4294967295u}) {
    std::srand(graine);
    Hasard h(graine);
    for (int i = 0; i < 20000; ++i)
      ASSERT_EQ(h.tirer(), std::rand()) << "graine " << graine << ", tirage " << i;
  }
}

TEST(Hasard, UneCopieTireLaMemeSuite) {
  Hasard a(42);
  for (int i = 0; i < 100; ++i)
    a.tirer();
  Hasard b = a;
  EXPECT_EQ(a, b);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(a.entre(97), b.entre(97));
  a.tirer();
  EXPECT_NE(a, b) << "the state moves with each number";
}

TEST(Hasard, RestaurerRefuseDesIndicesImpossibles) {
  Hasard a(3);
  a.tirer();
  Hasard b(99);
  ASSERT_TRUE(b.restaurer(a.mots(), a.avant(), a.arriere()));
  EXPECT_EQ(a.tirer(), b.tirer());
  const struct {
    int avant, arriere;
  } refus[] = {{-1, 27}, {31, 28}, {5, 1}, {0, 31}};
  for (const auto& r : refus)
    EXPECT_FALSE(b.restaurer(a.mots(), r.avant, r.arriere)) << r.avant << " " << r.arriere;
}

// The rules travel as one unit: a knob that differs from its default is
// written in the head of a recording and read back; a default one is not
// written, so a file made before a knob existed reads as its default.
TEST(Partie, LesReglesFontLAllerRetourDUnEnregistrement) {
  for (const bool decouverte : {false, true}) {
    Regles regles;
    regles.decouverte = decouverte;
    const std::string texte = texteEntete(Partie(77, regles), 100) + "FIN 0\n";
    EXPECT_EQ(texte.find("DIFFICULTE") != std::string::npos, decouverte);
    Enregistrement lu;
    std::string erreur;
    ASSERT_TRUE(lireEnregistrement(texte, &lu, &erreur)) << erreur;
    EXPECT_EQ(lu.partie, Partie(77, regles));
  }
  // Twice, out of range, or after a frame: refused with the knob's name.
  for (const char* faute : {"DIFFICULTE 1\nDIFFICULTE 1\n", "DIFFICULTE 2\n",
                            "T 116 132 0\nDIFFICULTE 1\n"}) {
    Enregistrement lu;
    std::string erreur;
    EXPECT_FALSE(lireEnregistrement(texteEntete(Partie(1), 100) + faute + "FIN 1\n", &lu, &erreur))
        << faute;
    EXPECT_NE(erreur.find("DIFFICULTE"), std::string::npos) << erreur;
  }
}
