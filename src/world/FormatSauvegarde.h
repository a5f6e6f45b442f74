#pragma once
// The saved game's bytes: a versioned file that holds the whole world (every
// field of Monde::champs), the digest of the data tree it was played on and
// the world's full digest. Reading trusts nothing: a short, long, foreign or
// altered file is refused with the reason in French, and the world given is
// then left as it was.
//
//   "ZALORSAV"                 8 bytes
//   version                    a whole number (ArchiveEcriture's encoding)
//   data tree digest           8 bytes, lowest first (base/EmpreinteDonnees)
//   world's full digest        8 bytes, lowest first (Monde::empreinteComplete)
//   the world's fields         to the end of the file
#include <cstdint>
#include <string>

class Monde;

namespace FormatSauvegarde {

constexpr int VERSION = 2;
// The largest file read: a world of a few hundred enemies is well under a
// megabyte and a half.
constexpr std::size_t TAILLE_MAX = 64u << 20;

// The file of `monde`, played on the data tree of digest `donnees`.
std::string ecrire(const Monde& monde, std::uint64_t donnees);

// Reads `octets` into *monde (its sound kept) when they are a saved game of
// this version, made on the data tree `donnees`, whose fields give back the
// digest written with them; otherwise false, *monde untouched, and *erreur
// says why ("le fichier s'arrête avant la fin de la partie", ...).
bool lire(const std::string& octets, std::uint64_t donnees, Monde* monde, std::string* erreur);

// The fields alone (no head, no digest checked) into *monde: for the fuzz
// target, which reaches the game with states a digest would have stopped.
bool lireChamps(const char* debut, std::size_t taille, Monde* monde, std::string* erreur);

} // namespace FormatSauvegarde
