#include "net/Hote.h"

#include "base/Annonces.h"

#include <enet/enet.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "base/Magnetoscope.h"
#include "net/Enet.h"

namespace Reseau {

struct Hote::Machine {
  ENetPeer* pair = nullptr;
  std::string adresse;
  std::string nom; // the name it greeted with, or empty
  bool accueillie = false;
  int joueur = -1; // index of the player it holds (1 to 3), -1 none
  Debit debit{PAQUETS_PAR_SECONDE};
  Debit inondation{INONDATION};
  bool chassee = false; // dropped for a flood: nothing more is read from it
};

Hote::Hote(Magnetoscope& m) : magnetoscope(m) {}

Hote::~Hote() { fermer(); }

bool Hote::ouvrir(std::uint16_t port, std::uint64_t donnees, std::string* erreur) {
  if (!initialiserEnet()) {
    *erreur = "Réseau indisponible (ENet ne démarre pas)";
    return false;
  }
  ENetAddress adresse{};
  adresse.host = ENET_HOST_ANY;
  adresse.port = port;
  hote = enet_host_create(&adresse, MAX_MACHINES, CANAUX, 0, 0);
  if (hote == nullptr) {
    *erreur = "Impossible d'écouter sur le port " + std::to_string(port);
    return false;
  }
  limiterHote(hote, 4 * TAILLE_MAX_PAQUET);
  donneesLocales = donnees;
  std::printf("En attente de joueurs sur le port %u\n", static_cast<unsigned>(port));
  std::fflush(stdout);
  return true;
}

void Hote::oublier(Machine* m) {
  machines.erase(std::remove_if(machines.begin(), machines.end(),
                                [m](const std::unique_ptr<Machine>& x) { return x.get() == m; }),
                 machines.end());
}

std::vector<Hote::Venu> Hote::venus() const {
  std::vector<Venu> liste;
  for (const auto& m : machines)
    if (m->accueillie && !m->chassee)
      liste.push_back(Venu{m->joueur > 0 ? m->joueur + 1 : 0, m->nom, m->adresse});
  return liste;
}

void Hote::quitter(Machine& m) {
  if (m.joueur > 0) {
    distants.liberer(m.joueur);
    Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " a quitté la partie");
    std::fflush(stdout);
  }
  m.joueur = -1;
  m.accueillie = false;
}

void Hote::envoyerHistoire(Machine& m) {
  // The frames so far, packets filled up to a quarter of their bound.
  Trames lot;
  std::size_t taille = 0;
  std::vector<std::uint8_t> octets;
  for (std::size_t i = 0; i < histoire.size(); ++i) {
    const std::size_t t = tailleTrame(histoire[i]);
    if (!lot.trames.empty() &&
        (taille + t > TAILLE_MAX_PAQUET / 4 || lot.trames.size() >= MAX_TRAMES_PAQUET)) {
      if (ecrireTrames(lot, &octets))
        envoyer(m.pair, octets, true);
      lot.trames.clear();
      taille = 0;
    }
    if (lot.trames.empty())
      lot.premiere = static_cast<std::uint32_t>(i);
    lot.trames.push_back(histoire[i]);
    taille += t;
  }
  if (!lot.trames.empty() && ecrireTrames(lot, &octets))
    envoyer(m.pair, octets, true);
  for (const EmpreinteTrame& e : empreintes)
    envoyer(m.pair, ecrireEmpreinte(e), true);
}

void Hote::accueillir(Machine& m, const Bonjour& bonjour) {
  if (m.accueillie)
    return;
  if (bonjour.version != VERSION_PROTOCOLE) {
    Annonces::dire("Connexion refusée (" + m.adresse + ") : version " +
                   std::to_string(bonjour.version) + " du jeu en réseau, la nôtre est " +
                   std::to_string(VERSION_PROTOCOLE));
    envoyer(m.pair, ecrireRefus(Refus::VERSION), true);
    enet_peer_disconnect_later(m.pair, 0);
    return;
  }
  if (bonjour.donnees != donneesLocales) {
    Annonces::dire("Connexion refusée (" + m.adresse +
                   ") : ses données du jeu ne sont pas les nôtres");
    envoyer(m.pair, ecrireRefus(Refus::DONNEES), true);
    enet_peer_disconnect_later(m.pair, 0);
    return;
  }
  m.joueur = distants.prendre();
  m.accueillie = true;
  m.nom = bonjour.nom;
  const Enregistrement tete = magnetoscope.entete();
  Bienvenue b;
  b.joueur = static_cast<std::uint8_t>(m.joueur > 0 ? m.joueur + 1 : 0);
  b.trames = static_cast<std::uint32_t>(histoire.size());
  b.partie = tete.partie;
  b.horloge = tete.horloge;
  b.reglages = tete.reglages;
  envoyer(m.pair, ecrireBienvenue(b), true);
  envoyerHistoire(m);
  const std::string qui = m.nom.empty() ? m.adresse : m.nom + " (" + m.adresse + ")";
  if (m.joueur > 0)
    Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " : " + qui);
  else
    Annonces::dire("Spectateur : " + qui);
  std::fflush(stdout);
}

void Hote::recevoir(Machine& m, const std::uint8_t* octets, std::size_t taille) {
  const Uint32 maintenant = SDL_GetTicks();
  if (m.chassee)
    return;
  if (!m.inondation.accepter(maintenant)) {
    // Far more than any game sends: that machine goes.
    quitter(m);
    m.chassee = true;
    enet_peer_disconnect(m.pair, 0);
    return;
  }
  if (!m.debit.accepter(maintenant))
    return;
  Paquet p;
  std::string raison;
  if (!lirePaquet(octets, taille, &p, &raison))
    return; // refused whole, with no effect
  switch (p.genre) {
  case Genre::BONJOUR:
    accueillir(m, p.bonjour);
    break;
  case Genre::ACTIONS:
    if (m.accueillie && m.joueur > 0)
      distants.recevoir(m.joueur, p.actions);
    break;
  case Genre::AU_REVOIR:
    quitter(m);
    enet_peer_disconnect(m.pair, 0);
    break;
  default:
    break; // a client sends nothing else
  }
}

void Hote::servir() {
  if (hote == nullptr)
    return;
  ENetEvent e;
  // Bounded: a flood cannot keep the frame here.
  for (int n = 0; n < 4096 && enet_host_service(hote, &e, 0) > 0; ++n) {
    switch (e.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      auto m = std::make_unique<Machine>();
      m->pair = e.peer;
      m->adresse = texteAdresse(e.peer->address);
      e.peer->data = m.get();
      reglerAttente(e.peer);
      machines.push_back(std::move(m));
      break;
    }
    case ENET_EVENT_TYPE_RECEIVE:
      if (e.peer->data != nullptr)
        recevoir(*static_cast<Machine*>(e.peer->data), e.packet->data, e.packet->dataLength);
      enet_packet_destroy(e.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      if (auto* m = static_cast<Machine*>(e.peer->data)) {
        quitter(*m);
        e.peer->data = nullptr;
        oublier(m);
      }
      break;
    case ENET_EVENT_TYPE_NONE:
      break;
    }
  }
}

void Hote::debutTrame() {
  servir();
  std::uint32_t mots[MAX_JOUEURS];
  distants.mots(mots);
  magnetoscope.noterDistants(mots);
}

void Hote::finTrame() {
  TrameEnregistree t;
  std::vector<EvenementEnregistre> evenements;
  if (!magnetoscope.trameEnCours(&t, &evenements))
    return;
  TrameReseau r;
  r.debut = t.debut;
  r.fin = t.fin;
  std::copy(std::begin(t.distants), std::end(t.distants), std::begin(r.distants));
  r.evenements = std::move(evenements);
  Trames lot;
  lot.premiere = static_cast<std::uint32_t>(histoire.size());
  lot.trames.push_back(r);
  histoire.push_back(std::move(r));
  std::vector<std::uint8_t> octets;
  const bool ecrit = ecrireTrames(lot, &octets);
  // The same frame and the one before, again, unreliable and in no order,
  // in the same datagram: a lost datagram is made up by the next one at
  // once, where the ordered channel would hold every later frame back
  // until it sent the lost one again.
  Trames secours;
  secours.premiere = static_cast<std::uint32_t>(histoire.size() - std::min<std::size_t>(histoire.size(), 2));
  secours.trames.assign(histoire.begin() + secours.premiere, histoire.end());
  std::vector<std::uint8_t> octetsSecours;
  const bool secoursEcrit = ecrireTrames(secours, &octetsSecours);
  EmpreinteTrame empreinte;
  bool avecEmpreinte = false;
  if (histoire.size() % TRAMES_PAR_EMPREINTE == 0 &&
      magnetoscope.empreinteCourante(&empreinte.valeur)) {
    empreinte.trame = lot.premiere;
    empreintes.push_back(empreinte);
    avecEmpreinte = true;
  }
  if (hote == nullptr)
    return;
  for (const auto& m : machines) {
    if (!m->accueillie)
      continue;
    if (ecrit)
      envoyer(m->pair, octets, true);
    if (secoursEcrit)
      envoyer(m->pair, octetsSecours, false);
    if (avecEmpreinte)
      envoyer(m->pair, ecrireEmpreinte(empreinte), true);
  }
  enet_host_flush(hote);
}

void Hote::fermer() {
  if (hote == nullptr)
    return;
  for (const auto& m : machines) {
    envoyer(m->pair, ecrireAuRevoir(), true);
    enet_peer_disconnect_later(m->pair, 0);
  }
  // A little while for the goodbyes to leave and be acknowledged.
  const Uint32 debut = SDL_GetTicks();
  ENetEvent e;
  while (!machines.empty() && SDL_GetTicks() - debut < 1500 &&
         enet_host_service(hote, &e, 20) >= 0) {
    if (e.type == ENET_EVENT_TYPE_RECEIVE)
      enet_packet_destroy(e.packet);
    if (e.type == ENET_EVENT_TYPE_DISCONNECT && e.peer->data != nullptr) {
      auto* m = static_cast<Machine*>(e.peer->data);
      e.peer->data = nullptr;
      oublier(m);
    }
  }
  machines.clear();
  enet_host_destroy(hote);
  hote = nullptr;
}

} // namespace Reseau
