// The words of the game-over screen: what felled the last player, named from
// the enemy table with French articles, and the run's figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/TexteBilan.h"

namespace {

// Compares the wording of the end-of-run screens with exact expected strings. Tables feed
// texteVaincuPar and texteDuree one input at a time, while hand-filled ResultatPartie records go
// through lignesBilan and lignesVictoire. Those two are compared as whole vectors, so the order
// and number of lines matter as much as their words.
TEST(TexteBilan, CeQuiAVaincuLeDernierJoueur) {
  const struct {
    Cause cause;
    const char* attendu;
  } cas[] = {
      {{Cause::CONTACT, 9}, "Vaincu par une chauve-souris"},
      {{Cause::CONTACT, 1}, "Vaincu par un sanglier"},
      {{Cause::CONTACT, 8}, "Vaincu par le marchand sombre"},
      {{Cause::CONTACT, 42}, "Vaincu par un ennemi"}, // a type outside the table
      {{Cause::TIR, 4}, "Vaincu par un tir d'un archer squelette"},
      {{Cause::TIR, 10}, "Vaincu par un tir d'une grenouille"},
      {{Cause::TIR, 8}, "Vaincu par un tir du marchand sombre"},
      {{Cause::TIR, 0}, "Vaincu par un tir"}, // nobody known fired it
      {{Cause::DUEL, 1}, "Vaincu en duel par Joueur 2"},
      {{Cause::TIR_DUEL, 3}, "Vaincu en duel par un tir de Joueur 4"},
      {{Cause::AUCUNE, 0}, ""},
      {{17, 2}, ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(texteVaincuPar(c.cause), c.attendu) << c.cause.genre << " " << c.cause.numero;
}

TEST(TexteBilan, LesChiffresDeLaPartie) {
  // Milliseconds are cut, not rounded, so 59999 stays at 59 s. 3729000 ms is 3729 s: one hour
  // leaves 129 s, which reads 2 min 09 s, with two digits after the leading unit. A negative
  // duration reads as zero.
  const struct {
    int ms;
    const char* attendu;
  } durees[] = {
      {0, "0 s"},          {999, "0 s"},           {59999, "59 s"},
      {60000, "1 min 00 s"}, {187500, "3 min 07 s"}, {3729000, "1 h 02 min 09 s"},
      {-5, "0 s"},
  };
  for (const auto& d : durees)
    EXPECT_EQ(texteDuree(d.ms), d.attendu) << d.ms;

  ResultatPartie r;
  r.dureeMs = 83000;
  r.ecransVisites = 5;
  r.ennemisVaincus = 12;
  r.piecesRamassees = 57;
  EXPECT_EQ(lignesBilan(r), (std::vector<std::string>{
                                "Temps de jeu : 1 min 23 s", "Écrans visités : 5",
                                "Ennemis vaincus : 12", "Pièces ramassées : 57"}));
}

TEST(TexteBilan, LesChiffresDUneQueteAccomplie) {
  ResultatPartie r;
  r.dureeMs = 754000;
  r.ecransVisites = 21;
  r.ennemisVaincus = 40;
  r.piecesRamassees = 310;
  r.morts = 2;
  r.victoire = true;
  // Slots 2 and 3 keep their default values, and the expected lines hold nothing for them.
  r.classes[0] = 0;
  r.classes[1] = 3;
  const std::vector<std::string> debut{"Temps de jeu : 12 min 34 s", "Écrans visités : 21 sur 256",
                                       "Ennemis vaincus : 40", "Pièces ramassées : 310",
                                       "Morts : 2"};
  std::vector<std::string> deux = debut;
  deux.insert(deux.end(), {"Joueur 1 : Guerrier", "Joueur 2 : Conjurateur"});
  EXPECT_EQ(lignesVictoire(r), deux);
  // A player out of play, or a class no screen offers, says nothing.
  r.classes[1] = -1;
  r.classes[2] = 7;
  // Index 3 must print as Joueur 4: the number follows the slot, not the count of lines already
  // written, so the two silent slots leave a gap.
  r.classes[3] = 2;
  std::vector<std::string> autres = debut;
  autres.insert(autres.end(), {"Joueur 1 : Guerrier", "Joueur 4 : Voleur"});
  EXPECT_EQ(lignesVictoire(r), autres);
}

} // namespace
