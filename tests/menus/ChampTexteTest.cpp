// A typed line: what each rule keeps, the length in bytes, and erasing by
// whole characters.
#include <gtest/gtest.h>

#include <string>

#include "menus/ChampTexte.h"

namespace {

TEST(ChampTexte, ChaqueRegleGardeCeQuIlFaut) {
  using R = ChampTexte::Regle;
  // `max` counts bytes, and "é" takes two: a limit of 4 keeps two of them, and a limit of 3 keeps
  // "aé" but has no room for "b".
  const struct {
    const char* nom;
    R regle;
    std::size_t max;
    std::string tape;
    std::string attendu;
  } cas[] = {
      {"un nom accentué", R::NOM, 24, "Zoé Ô", "Zoé Ô"},
      {"les caractères de contrôle", R::NOM, 24, "a\tb\nc\x7f", "abc"},
      {"la longueur en octets", R::NOM, 4, "éééé", "éé"},
      {"un caractère qui ne tient pas entier", R::NOM, 3, "aéb", "aé"},
      {"des octets cassés", R::NOM, 24, "a\xC3z\xFF" "b", "azb"},
      {"une adresse sans espace ni accent", R::ADRESSE, 64, " 10.0.0.2 : 24680é", "10.0.0.2:24680"},
      {"une adresse IPv6", R::ADRESSE, 64, "[::1]:24680", "[::1]:24680"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ChampTexte champ(c.regle, c.max);
    champ.ajouter(c.tape);
    EXPECT_EQ(champ.texte(), c.attendu);
  }
}

TEST(ChampTexte, EffacerOteDesCaracteresEntiers) {
  ChampTexte champ(ChampTexte::Regle::NOM, 24);
  champ.ajouter("  Léa€ ");
  // Trims both ends in the returned copy only, as the spaces are still there after the next erase.
  EXPECT_EQ(champ.texteNet(), "Léa€");
  // Removes the final space and "€", one character of three bytes.
  champ.effacer(2);
  EXPECT_EQ(champ.texte(), "  Léa");
  champ.effacer(2);
  EXPECT_EQ(champ.texte(), "  L");
  // Asking for more characters than remain just empties the line.
  champ.effacer(10);
  EXPECT_EQ(champ.texte(), "");
  EXPECT_EQ(champ.texteNet(), "");
  // Replacing filters like typing, so the newline is dropped.
  champ.remplacer("Max\n");
  EXPECT_EQ(champ.texte(), "Max");
}

} // namespace
