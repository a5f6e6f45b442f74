#include "net/Enet.h"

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

void reglerAttente(ENetPeer* pair) { enet_peer_timeout(pair, 0, SILENCE_MAX_MS, SILENCE_MAX_MS); }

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
