#include "net/Enet.h"

#include <algorithm>
#include <cstdlib>

#include "net/Paquets.h"

namespace Reseau {

bool initialiserEnet() {
  static const bool pret = [] {
    if (enet_initialize() != 0)
      return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  return pret;
}

void limiterHote(ENetHost* hote, std::size_t attente) {
  hote->maximumPacketSize = TAILLE_MAX_PAQUET;
  hote->maximumWaitingData = attente;
}

void reglerAttente(ENetPeer* pair) {
  enet_peer_timeout(pair, 0, SILENCE_MAX_MS, SILENCE_MAX_MS);
  garderDebit(pair);
}

void garderDebit(ENetPeer* pair) {
  // ENet's throttle would drop the unreliable packets and narrow the
  // reliable window after a silence or a loss, and take tens of seconds to
  // open again; the game sends little, and every frame of it matters.
  enet_peer_throttle_configure(pair, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                               ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

bool entenduDepuis(const ENetHost* hote, const ENetPeer* pair, unsigned ms) {
  // Either way round: ENet stamps a packet with its own clock of the moment.
  const enet_uint32 ecart = hote->serviceTime - pair->lastReceiveTime;
  return pair->lastReceiveTime != 0 && (ecart < ms || 0u - ecart < ms);
}

void relancer(ENetPeer* pair) {
  // After a long silence each waiting packet's next try is many seconds
  // away (every lost try doubles the wait): the link is back, they go now.
  const enet_uint32 delai = std::max<enet_uint32>(
      50, pair->roundTripTime + 4 * pair->roundTripTimeVariance);
  for (ENetListIterator i = enet_list_begin(&pair->sentReliableCommands);
       i != enet_list_end(&pair->sentReliableCommands); i = enet_list_next(i)) {
    auto* commande = reinterpret_cast<ENetOutgoingCommand*>(i);
    if (commande->roundTripTimeout > delai)
      commande->roundTripTimeout = delai;
  }
}

bool envoyer(ENetPeer* pair, const std::vector<std::uint8_t>& octets, bool fiable) {
  if (pair == nullptr || pair->state != ENET_PEER_STATE_CONNECTED)
    return false;
  ENetPacket* paquet = enet_packet_create(
      octets.data(), octets.size(), fiable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
  if (paquet == nullptr)
    return false;
  if (enet_peer_send(pair, fiable ? CANAL_FLUX : CANAL_ACTIONS, paquet) < 0) {
    enet_packet_destroy(paquet);
    return false;
  }
  return true;
}

std::string texteAdresse(const ENetAddress& adresse) {
  char texte[64] = "?";
  enet_address_get_host_ip(&adresse, texte, sizeof texte);
  return std::string(texte) + ":" + std::to_string(adresse.port);
}

} // namespace Reseau
