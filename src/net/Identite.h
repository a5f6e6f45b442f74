#pragma once
// This machine's number in games across machines: drawn once and kept in a
// file beside the settings, so a machine that joins again from the same
// settings (after a drop, or started again) is known for the same one and
// takes its own player back. Nothing else is in it.
#include <cstdint>
#include <string>

namespace Reseau {

// The number kept in `chemin`; a new one drawn and written there when the
// file is missing or unreadable. Never 0. With an empty path, or a file
// that cannot be written, a number for this run only.
std::uint64_t identiteMachine(const std::string& chemin);

// Where it is kept: beside the settings file (empty when none is kept).
std::string cheminIdentite();

} // namespace Reseau
