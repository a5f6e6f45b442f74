/*
 * Hashes a data folder into one 64-bit number. A recursive walk gathers the relative paths of the
 * regular files that ignore lets through, a sort fixes their order, and melanger folds each path,
 * content and size into one running FNV-1a state.
 */
#include "base/EmpreinteDonnees.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

constexpr std::uint64_t BASE_FNV = 0xcbf29ce484222325ull;
constexpr std::uint64_t PREMIER_FNV = 0x100000001b3ull;

void melanger(std::uint64_t* h, const void* octets, std::size_t n) {
  const auto* o = static_cast<const unsigned char*>(octets);
  for (std::size_t i = 0; i < n; ++i) {
    *h ^= o[i];
    *h *= PREMIER_FNV;
  }
}

// What the rules never read: the music and sounds, the settings and
// difficulty files, the player's name, the saved game (and their temporary
// copies, a refused save kept aside) at the top of the tree.
bool ignore(const std::string& relatif) {
  if (relatif.rfind("music/", 0) == 0)
    return true;
  // The prefixes count only for names without a slash: systeme.txt at the top is skipped,
  // monde/systeme.txt is hashed.
  return relatif.find('/') == std::string::npos &&
         (relatif.rfind("systeme", 0) == 0 || relatif.rfind("difficulte", 0) == 0 ||
          relatif.rfind("sauvegarde", 0) == 0 || relatif.rfind("nom-joueur", 0) == 0);
}

} // namespace

std::uint64_t empreinteDonnees(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::vector<std::string> fichiers;
  std::error_code erreur;
  const fs::path racine(dossier);
  for (fs::recursive_directory_iterator it(racine, erreur), fin; !erreur && it != fin;
       it.increment(erreur)) {
    if (!it->is_regular_file(erreur))
      continue;
    const std::string relatif = it->path().lexically_relative(racine).generic_string();
    if (!ignore(relatif))
      fichiers.push_back(relatif);
  }
  // Directory iteration has no specified order; unsorted, the same tree could give two digests.
  std::sort(fichiers.begin(), fichiers.end());
  std::uint64_t h = BASE_FNV;
  std::vector<char> tampon(1 << 16);
  for (const std::string& relatif : fichiers) {
    // The + 1 takes in the string's terminating zero, which separates the path from the bytes
    // after it.
    melanger(&h, relatif.data(), relatif.size() + 1);
    std::ifstream f(racine / relatif, std::ios::binary);
    std::uint64_t taille = 0;
    // The last block is usually short: read fails, but gcount still tells how many bytes came.
    while (f.read(tampon.data(), static_cast<std::streamsize>(tampon.size())) || f.gcount() > 0) {
      const auto n = static_cast<std::size_t>(f.gcount());
      melanger(&h, tampon.data(), n);
      taille += n;
    }
    melanger(&h, &taille, sizeof taille);
  }
  return h;
}
