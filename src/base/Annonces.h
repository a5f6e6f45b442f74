#pragma once
// The lines the game says to the players outside the play itself (who joined,
// who left, a refusal, a lost link): printed on standard output as they come
// and kept a few seconds for the window to show over whatever screen is in
// front. One list for the whole run; nothing of the game reads it.
#include <cstdint>
#include <string>
#include <vector>

namespace Annonces {

constexpr std::uint32_t DUREE_MS = 5000; // how long a line stays in the window
constexpr std::size_t MAX_LIGNES = 4;    // lines kept at once, the oldest go first

struct Annonce {
  std::string texte;
  std::uint32_t depuisMs = 0; // the clock underneath (Temps::ticksSource) when said
};

// Prints `texte` as one line and keeps it for the window.
void dire(const std::string& texte);
// The lines said less than DUREE_MS ago, the oldest first; older ones go.
std::vector<Annonce> recentes(std::uint32_t maintenantMs);
// Every line forgotten (tests).
void oublier();

} // namespace Annonces
