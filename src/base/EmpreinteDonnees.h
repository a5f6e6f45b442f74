#pragma once
// A digest of the data tree the game's rules read: the world, the pictures,
// the fonts, everything but the music and sounds and the settings files
// kept beside the data. Two machines with the same digest run the same game
// from the same inputs.
#include <cstdint>
#include <string>

// FNV-1a over every file's path (relative, in sorted order), size and bytes.
std::uint64_t empreinteDonnees(const std::string& dossier);
