// The energy rule of the COMMANDES page says what the game does: each cost
// it names is measured here on the game's own characters.
#include <gtest/gtest.h>

#include <string>

#include "characters/MondeEssai.h"
#include "menus/Ecrans.h"

namespace {

// What one swing of class `classe` costs, the shot of a full bar aside.
int coutDUnCoup(int classe) {
  essai::Monde m;
  Personnage& p = m.joueur(0, classe, 200, 200);
  p.energie = 50;
  support::CaptureSortie silence;
  p.attaque(m.monde);
  EXPECT_TRUE(p.enAttaque);
  return 50 - p.energie;
}

// The change of one energy tick of a character (per second, from the tick's
// period), set up by `regler`.
template <class Reglage> int parSeconde(int classe, Reglage regler) {
  essai::Monde m;
  Personnage& p = m.joueur(0, classe, 200, 200);
  p.energie = 50;
  regler(p);
  p.debutRecharge = tempsJeu() - p.periodeRecharge; // the next frame ticks
  m.trame(p);
  return static_cast<int>((p.energie - 50) * (1000.0f / p.periodeRecharge));
}

// Whether a sword swing with `energie` shoots its wave.
bool tire(int energie) {
  essai::Monde m;
  Personnage& p = m.joueur(0, GUERRIER, 200, 200);
  p.energie = energie;
  support::CaptureSortie silence;
  p.attaque(m.monde);
  return m.projectiles.getNombre() > 0;
}

void contient(const std::string& morceau) {
  EXPECT_NE(std::string(REGLE_ENERGIE).find(morceau), std::string::npos)
      << "« " << morceau << " » in « " << REGLE_ENERGIE << " »";
}

TEST(RegleEnergie, ChaqueCoutNommeEstCeluiDuJeu) {
  contient("un coup en coûte " + std::to_string(coutDUnCoup(GUERRIER)) + " à l'épée");
  EXPECT_EQ(coutDUnCoup(MAGE), coutDUnCoup(CONJURATEUR));
  contient(std::to_string(coutDUnCoup(MAGE)) + " aux bâtons");
  EXPECT_EQ(coutDUnCoup(VOLEUR), 0);
  contient("rien à la lame du Voleur");

  int cout[4] = {};
  for (int c = 0; c < 4; ++c) {
    essai::Monde m;
    cout[c] = m.joueur(0, c, 0, 0).coutAttaqueSimple;
  }
  EXPECT_EQ(cout[GUERRIER], cout[MAGE]);
  contient("l'attaque chargée " + std::to_string(cout[GUERRIER]) + " (Guerrier, Mage), " +
           std::to_string(cout[VOLEUR]) + " (Voleur) ou " + std::to_string(cout[CONJURATEUR]) +
           " (Conjurateur)");

  const int defense = -parSeconde(GUERRIER, [](Personnage& p) { p.enDefense = true; });
  const int defenseMage = -parSeconde(MAGE, [](Personnage& p) { p.enDefense = true; });
  contient("la défense " + std::to_string(defense) + " par seconde (" +
           std::to_string(defenseMage) + " au Mage)");
  const int course = -parSeconde(VOLEUR, [](Personnage& p) {
    p.course = true;
    p.enMouvement = true;
  });
  contient("la course du Voleur (DÉFENSE) " + std::to_string(course) + " par seconde");
  contient("Elle remonte de " + std::to_string(parSeconde(GUERRIER, [](Personnage&) {})) +
           " par seconde");

  EXPECT_TRUE(tire(81));
  EXPECT_FALSE(tire(80));
  contient("Au-dessus de 80, un coup d'épée ou de bâton tire aussi");
}

} // namespace
