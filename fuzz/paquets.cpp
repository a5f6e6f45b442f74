// The packets of a game across machines: any bytes are read without harm;
// a packet the reader takes, written again, reads back to the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "Commun.h"
#include "net/Paquets.h"

namespace {

// Writes only the member that genre selects, so whatever else p holds has no effect on the bytes;
// EMPREINTE and EMPREINTE_JEU share one member and differ only in the writer called.
std::vector<std::uint8_t> reecrire(const Reseau::Paquet& p) {
  using namespace Reseau;
  switch (p.genre) {
  case Genre::BONJOUR: return ecrireBonjour(p.bonjour);
  case Genre::BIENVENUE: return ecrireBienvenue(p.bienvenue);
  case Genre::REFUS: return ecrireRefus(p.refus);
  case Genre::ACTIONS: return ecrireActions(p.actions);
  case Genre::EMPREINTE: return ecrireEmpreinte(p.empreinte);
  case Genre::AU_REVOIR: return ecrireAuRevoir();
  case Genre::ETATS: return ecrireEtats(p.etats);
  case Genre::RELAIS: return ecrireRelais(p.relais);
  case Genre::SIEGE: return ecrireSiege(p.siege);
  case Genre::EMPREINTE_JEU: return ecrireEmpreinteJeu(p.empreinte);
  case Genre::TRAMES: {
    std::vector<std::uint8_t> octets;
    // This writer reports failure through its return value, and a set of frames that lirePaquet
    // accepted must not make it fail.
    fuzz::verifier(ecrireTrames(p.trames, &octets), "des trames lues ne se recrivent pas");
    return octets;
  }
  }
  return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Reseau::Paquet p;
  std::string raison;
  if (!Reseau::lirePaquet(donnees, taille, &p, &raison))
    return 0;
  const std::vector<std::uint8_t> octets = reecrire(p);
  Reseau::Paquet relu;
  fuzz::verifier(Reseau::lirePaquet(octets.data(), octets.size(), &relu, &raison),
                 "un paquet recrit est refuse");
  // Compares the two rewritten forms, never the input itself, so a packet accepted in another
  // encoding than the writer's still passes.
  fuzz::verifier(reecrire(relu) == octets, "un paquet relu change");
  return 0;
}
