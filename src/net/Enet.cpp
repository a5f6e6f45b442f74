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

std::string texteAdresse(const ENetAddress& adresse) {
  char texte[64] = "?";
  enet_address_get_host_ip(&adresse, texte, sizeof texte);
  return std::string(texte) + ":" + std::to_string(adresse.port);
}

} // namespace Reseau
