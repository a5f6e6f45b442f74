/*
 * Keeps said lines in one queue, trimmed by count when adding and by age when reading.
 */
#include "base/Annonces.h"

#include <cstdio>
#include <deque>

#include "base/Temps.h"

namespace Annonces {
namespace {
std::deque<Annonce> lignes;
}

void dire(const std::string& texte) {
  std::printf("%s\n", texte.c_str());
  std::fflush(stdout);
  lignes.push_back(Annonce{texte, static_cast<std::uint32_t>(Temps::ticksSource())});
  while (lignes.size() > MAX_LIGNES)
    lignes.pop_front();
}

std::vector<Annonce> recentes(std::uint32_t maintenantMs) {
  // Unsigned subtraction gives the right age even when the 32-bit clock wraps, if both times share
  // that clock.
  while (!lignes.empty() && maintenantMs - lignes.front().depuisMs >= DUREE_MS)
    lignes.pop_front();
  return {lignes.begin(), lignes.end()};
}

void oublier() { lignes.clear(); }

} // namespace Annonces
