// The lines said to the players: printed at once, kept DUREE_MS for the
// window, at most MAX_LIGNES of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Annonces.h"
#include "base/Temps.h"
#include "support/Support.h"

namespace {

TEST(Annonces, DitesImprimeesGardeesCinqSecondesQuatreAuPlus) {
  Annonces::oublier();
  support::CaptureSortie sortie;
  Annonces::dire("Connecté à 127.0.0.1:24680, joueur 2");
  EXPECT_EQ(sortie.fin(), "Connecté à 127.0.0.1:24680, joueur 2\n") << "still on standard output";
  const std::uint32_t dite = Annonces::recentes(Temps::ticksSource()).at(0).depuisMs;
  EXPECT_EQ(Annonces::recentes(dite + Annonces::DUREE_MS - 1).size(), 1u);
  EXPECT_TRUE(Annonces::recentes(dite + Annonces::DUREE_MS).empty());
  support::CaptureSortie encore;
  for (int k = 0; k < 6; ++k)
    Annonces::dire("ligne " + std::to_string(k));
  encore.fin();
  const auto gardees = Annonces::recentes(Temps::ticksSource());
  ASSERT_EQ(gardees.size(), Annonces::MAX_LIGNES);
  EXPECT_EQ(gardees.front().texte, "ligne 2") << "the oldest went first";
  Annonces::oublier();
}

} // namespace
