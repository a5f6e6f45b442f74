#pragma once
// What the host and the client share of ENet: start-up, the channels, the
// bounds of a connection, and an address as text.
#include <enet/enet.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Reseau {

constexpr int CANAUX = 2;
constexpr int CANAL_FLUX = 0;    // reliable and ordered: the stream, the handshake
constexpr int CANAL_ACTIONS = 1; // unreliable, the latest wins: a client's actions
// A machine silent this long is let go by the host (a suspended laptop, a
// Wi-Fi drop, the host's own stall are shorter): until then its seat waits.
constexpr unsigned SILENCE_MAX_MS = 60000;

// ENet started once for the whole run (false when it cannot be).
bool initialiserEnet();
// No packet beyond what the game ever sends; at most `attente` bytes of
// packets waiting to be read (a host expects only small ones).
void limiterHote(ENetHost* hote, std::size_t attente);
// A peer that answers nothing for SILENCE_MAX_MS is gone (and its pace is
// kept, as garderDebit).
void reglerAttente(ENetPeer* pair);
// ENet's throttle held fully open for `pair`, whatever the losses.
void garderDebit(ENetPeer* pair);
// Whether `pair` was heard (anything, ENet's own pings too) within the
// last `ms` of `hote`'s clock.
bool entenduDepuis(const ENetHost* hote, const ENetPeer* pair, unsigned ms);
// The link to `pair` is back after a silence: what waits to be sent again
// goes at once instead of after ENet's grown waits.
void relancer(ENetPeer* pair);
// Sends `octets` to `pair` (reliable on the stream's channel, or unordered
// on the actions' one); a packet that cannot go is freed. False then.
bool envoyer(ENetPeer* pair, const std::vector<std::uint8_t>& octets, bool fiable);
// "a.b.c.d:port".
std::string texteAdresse(const ENetAddress& adresse);

} // namespace Reseau
