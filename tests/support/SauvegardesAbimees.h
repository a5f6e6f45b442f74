#pragma once
// The saved games the game must refuse, each with the start of the line it
// says: cut in half, of another format, made on another world, random
// bytes. Made from a real save of `monde` on the data tree of digest
// `arbre`.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Hasard.h"
#include "world/FormatSauvegarde.h"
#include "world/Monde.h"

namespace support {

struct SauvegardeAbimee {
  const char* nom;
  std::string octets;
  const char* ligne;
};

inline std::vector<SauvegardeAbimee> sauvegardesAbimees(const Monde& monde, std::uint64_t arbre) {
  const std::string bonne = FormatSauvegarde::ecrire(monde, arbre);
  std::string autreVersion = bonne;
  autreVersion[8] = 2; // format 1: a game saved before the frame's sounds were kept
  std::string bruit(3000, '\0');
  Hasard hasard(3);
  for (char& c : bruit)
    c = static_cast<char>(hasard.entre(256));
  return {
      {"coupée en deux", bonne.substr(0, bonne.size() / 2),
       "Sauvegarde illisible : le fichier s'arrête avant la fin de la partie (gardée sous "},
      {"une autre version", autreVersion,
       "Sauvegarde illisible : elle est au format 1, ce jeu lit le format 2 (gardée sous "},
      {"un autre monde", FormatSauvegarde::ecrire(monde, arbre ^ 1),
       "Sauvegarde illisible : elle a été faite sur un autre monde (les données du jeu "
       "diffèrent) (gardée sous "},
      {"des octets au hasard", bruit,
       "Sauvegarde illisible : ce n'est pas une sauvegarde de ZALOR (gardée sous "},
  };
}

} // namespace support
