#pragma once
// Where a game is hosted, as a player types it: a machine's name or an IPv4
// address, with or without ":PORT", spaces around it left out. Debian's
// ENet speaks IPv4 only, so an IPv6 address is refused with its own line.
#include <cstdint>
#include <string>

namespace Reseau {

constexpr std::uint16_t PORT_ADRESSE_PAR_DEFAUT = 24680;

// Reads `texte`: the name (or the dotted address) into *nom, the port into
// *port (PORT_ADRESSE_PAR_DEFAUT when none is given). False with one French
// line in *erreur naming what is wrong; *nom and *port are then left alone.
bool lireAdresse(const std::string& texte, std::string* nom, std::uint16_t* port,
                 std::string* erreur);

} // namespace Reseau
