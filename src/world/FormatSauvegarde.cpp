/*
 * Packs a whole world into one string and unpacks it again, both through Monde::champs, so fields
 * are written and read in the same order. Reading checks size, leading mark, version and data
 * digest before it decodes the fields and compares their digest. Decoding fills a local world, and
 * the caller's is replaced only once the tests have passed.
 */
#include "world/FormatSauvegarde.h"

#include <cstring>

#include "base/Archive.h"
#include "world/Monde.h"

namespace FormatSauvegarde {

namespace {

constexpr char MAGIQUE[8] = {'Z', 'A', 'L', 'O', 'R', 'S', 'A', 'V'};

void ecrire64(std::string* s, std::uint64_t v) {
  for (int i = 0; i < 8; ++i)
    s->push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t lire64(const char* p) {
  std::uint64_t v = 0;
  // The step through unsigned char matters where char is signed: a byte of 0xff would otherwise
  // widen to 64 set bits and spoil the bytes above it.
  for (int i = 0; i < 8; ++i)
    v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

} // namespace

std::string ecrire(const Monde& monde, std::uint64_t donnees) {
  ArchiveEcriture a;
  a.octets.assign(MAGIQUE, sizeof MAGIQUE);
  a.entier(VERSION);
  ecrire64(&a.octets, donnees);
  ecrire64(&a.octets, monde.empreinteComplete().valeur());
  Monde::champs(monde, a);
  return std::move(a.octets);
}

bool lireChamps(const char* debut, std::size_t taille, Monde* monde, std::string* erreur) {
  ArchiveLecture a(debut, taille);
  Monde lu;
  Monde::champs(lu, a);
  if (a.erreur.empty() && !a.fini())
    a.refuser("des octets suivent la fin de la partie");
  if (a.erreur.empty() && lu.niveau.cheminNiveau != monde->niveau.cheminNiveau)
    a.refuser("elle a été faite sur un autre monde (son niveau est ailleurs)");
  if (!a.erreur.empty()) {
    *erreur = a.erreur;
    return false;
  }
  *monde = std::move(lu);
  return true;
}

bool lire(const std::string& octets, std::uint64_t donnees, Monde* monde, std::string* erreur) {
  if (octets.size() > TAILLE_MAX) {
    *erreur = "le fichier est bien trop grand";
    return false;
  }
  if (octets.size() < sizeof MAGIQUE ||
      std::memcmp(octets.data(), MAGIQUE, sizeof MAGIQUE) != 0) {
    *erreur = octets.empty() ? "le fichier est vide" : "ce n'est pas une sauvegarde de ZALOR";
    return false;
  }
  ArchiveLecture version(octets.data() + sizeof MAGIQUE, octets.size() - sizeof MAGIQUE);
  const std::int64_t v = version.entier();
  if (!version.erreur.empty()) {
    *erreur = version.erreur;
    return false;
  }
  if (v != VERSION) {
    *erreur = "elle est au format " + std::to_string(v) + ", ce jeu lit le format " +
              std::to_string(VERSION);
    return false;
  }
  // Two digests of 8 bytes must still be there, since lire64 checks no length.
  if (version.restant() < 16) {
    *erreur = "le fichier s'arrête avant la fin de la partie";
    return false;
  }
  // The version's encoded length is not assumed: with 100 bytes in all and 90 remaining, p stands
  // at byte 10.
  const char* p = octets.data() + (octets.size() - version.restant());
  if (lire64(p) != donnees) {
    *erreur = "elle a été faite sur un autre monde (les données du jeu diffèrent)";
    return false;
  }
  const std::uint64_t attendue = lire64(p + 8);
  // The copy gives lireChamps the level path to compare with and receives the result, so a wrong
  // digest still leaves *monde as it was.
  Monde lu = *monde;
  if (!lireChamps(p + 16, version.restant() - 16, &lu, erreur))
    return false;
  // (The saves of the version before took in where the level lies.)
  if (lu.empreinteComplete().valeur() != attendue &&
      lu.empreinteComplete(true, true).valeur() != attendue) {
    *erreur = "la partie relue ne donne pas l'empreinte écrite avec elle";
    return false;
  }
  *monde = std::move(lu);
  return true;
}

} // namespace FormatSauvegarde
