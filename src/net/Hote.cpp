#include "net/Hote.h"

#include "base/Annonces.h"

#include <enet/enet.h>

#include <SDL.h>

#include <algorithm>

#include "base/Annonces.h"
#include "base/Magnetoscope.h"
#include "net/Enet.h"

namespace Reseau {

struct Hote::Machine {
  ENetPeer* pair = nullptr;
  std::string adresse;
  std::string nom; // the name it greeted with, or empty
  bool accueillie = false;
  bool refusee = false;
  int joueur = -1; // index of the player it holds (1 to 3), -1 none
  std::uint64_t identite = 0;
  Debit debit{PAQUETS_PAR_SECONDE};
  Seau inondation{INONDATION, INONDATION_RESERVE};
  bool chassee = false; // dropped for a flood: nothing more is read from it
  std::uint32_t connexionMs = 0;
  std::uint32_t dernierPaquetMs = 0; // its last packet the host read
  bool aJoue = false;                // it sent its actions once at least
  bool enAttente = false;            // silent: its player stands still
  bool relancee = false;             // its link heard again, the waiting stream sent at once
  std::size_t envoyees = 0;          // frames of the stream it was sent
  std::size_t empreintesEnvoyees = 0;
  // Rollback: how far it knows each player's states (it said so).
  long long connus[MAX_JOUEURS] = {-1, -1, -1, -1};
  bool enDirect = false;             // it sent states in play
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
  Annonces::dire("En attente de joueurs sur le port " + std::to_string(port));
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
    libererPlace(m.joueur);
    Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " a quitté la partie");
  }
  m.joueur = -1;
  m.accueillie = false;
  m.enAttente = false;
}

void Hote::refuser(Machine& m, Refus refus) {
  envoyer(m.pair, ecrireRefus(refus), true);
  enet_peer_disconnect_later(m.pair, 0);
  m.refusee = true;
}

void Hote::envoyerSuite(Machine& m) {
  // Packets filled up to a quarter of their bound, within the frame's share:
  // a machine far behind gets the stream at a bounded pace.
  std::size_t reste = HISTOIRE_PAR_TRAME;
  std::vector<std::uint8_t> octets;
  while (m.envoyees < histoire.size()) {
    Trames lot;
    lot.premiere = static_cast<std::uint32_t>(m.envoyees);
    std::size_t taille = 0;
    for (std::size_t i = m.envoyees; i < histoire.size(); ++i) {
      const std::size_t t = tailleTrame(histoire[i]);
      if (!lot.trames.empty() && (taille + t > std::min(reste, TAILLE_MAX_PAQUET / 4) ||
                                  lot.trames.size() >= MAX_TRAMES_PAQUET))
        break;
      lot.trames.push_back(histoire[i]);
      taille += t;
    }
    const std::size_t fin = m.envoyees + lot.trames.size();
    // The digests of these frames go first: each frame is checked as it is
    // played, however far behind the machine is.
    while (m.empreintesEnvoyees < empreintes.size() && empreintes[m.empreintesEnvoyees].trame < fin)
      envoyer(m.pair, ecrireEmpreinte(empreintes[m.empreintesEnvoyees++]), true);
    if (ecrireTrames(lot, &octets))
      envoyer(m.pair, octets, true);
    m.envoyees = fin;
    if (taille >= reste)
      break;
    reste -= taille;
  }
}

void Hote::accueillir(Machine& m, const Bonjour& bonjour) {
  if (m.accueillie || m.refusee)
    return;
  if (bonjour.version != VERSION_PROTOCOLE) {
    Annonces::dire("Connexion refusée (" + m.adresse + ") : version " +
                   std::to_string(bonjour.version) + " du jeu en réseau, la nôtre est " +
                   std::to_string(VERSION_PROTOCOLE));
    refuser(m, Refus::VERSION);
    return;
  }
  if (bonjour.donnees != donneesLocales) {
    Annonces::dire("Connexion refusée (" + m.adresse + ") : ses données du jeu ne sont pas les nôtres");
    refuser(m, Refus::DONNEES);
    return;
  }
  const Uint32 maintenant = SDL_GetTicks();
  // The same machine back (the same settings) while its old link still
  // holds a seat (silent, or not yet timed out): it takes its own player
  // again, and the old link goes.
  Machine* ancienne = nullptr;
  if (bonjour.identite != 0)
    for (const auto& o : machines)
      if (o.get() != &m && o->accueillie && o->joueur > 0 && o->identite == bonjour.identite)
        ancienne = o.get();
  bool retour = false;
  if (ancienne != nullptr) {
    m.joueur = ancienne->joueur;
    distants.reprendre(m.joueur);
    ancienne->joueur = -1;
    ancienne->accueillie = false;
    ancienne->pair->data = nullptr;
    enet_peer_reset(ancienne->pair);
    oublier(ancienne);
    retour = true;
  } else {
    m.joueur = distants.prendre();
  }
  if (m.joueur < 0) {
    Annonces::dire("Connexion refusée (" + m.adresse + ") : la partie est complète (" +
                   std::to_string(MAX_JOUEURS) + " joueurs)");
    refuser(m, Refus::COMPLET);
    return;
  }
  m.accueillie = true;
  m.nom = bonjour.nom;
  m.identite = bonjour.identite;
  m.dernierPaquetMs = maintenant;
  m.envoyees = 0;
  m.empreintesEnvoyees = 0;
  const Enregistrement tete = magnetoscope.entete();
  Bienvenue b;
  b.joueur = static_cast<std::uint8_t>(m.joueur + 1);
  b.trames = static_cast<std::uint32_t>(histoire.size());
  b.partie = tete.partie;
  b.horloge = tete.horloge;
  b.reglages = tete.reglages;
  b.retour = partoutDemande;
  envoyer(m.pair, ecrireBienvenue(b), true);
  if (retour)
    libererPlace(m.joueur); // the seat is the host's till the machine is back in play
  // The stream so far follows, a slice each frame (finTrame).
  const std::string qui = m.nom.empty() ? m.adresse : m.nom + " (" + m.adresse + ")";
  if (retour)
    Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " est de retour : " + qui);
  else
    Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " : " + qui);
}

void Hote::recevoir(Machine& m, const std::uint8_t* octets, std::size_t taille) {
  const Uint32 maintenant = SDL_GetTicks();
  if (m.chassee)
    return;
  if (!m.inondation.accepter(maintenant)) {
    // Far more than any game sends, for long: that machine goes.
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
    if (m.accueillie && m.joueur > 0) {
      m.dernierPaquetMs = maintenant;
      m.aJoue = true;
      if (m.enAttente) {
        m.enAttente = false;
        Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " est de retour");
      }
      distants.recevoir(m.joueur, p.actions);
    }
    break;
  case Genre::ETATS:
    if (m.accueillie) {
      m.dernierPaquetMs = maintenant;
      recevoirEtats(m, p.etats);
    }
    break;
  case Genre::EMPREINTE_JEU:
    if (m.accueillie && m.joueur > 0 && empreintesRecues.size() < 1024)
      empreintesRecues.push_back(EmpreinteRecue{m.joueur, p.empreinte});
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
      m->connexionMs = m->dernierPaquetMs = SDL_GetTicks();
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

void Hote::surveiller(std::uint32_t maintenant) {
  // The host itself stood still (loading, a stall): the machines' silence
  // over that time is its own, not theirs.
  // The links take a moment to flow again after it (ENet sends again
  // what waited, at its own pace).
  if (trameVue && maintenant - derniereTrameMs > ARRET_HOTE_MS) {
    repriseMs = maintenant;
    apresArret = true;
  }
  if (apresArret && maintenant - repriseMs < REPRISE_HOTE_MS)
    for (const auto& m : machines)
      m->connexionMs = m->dernierPaquetMs = maintenant;
  else
    apresArret = false;
  derniereTrameMs = maintenant;
  trameVue = true;
  std::vector<Machine*> parties;
  for (const auto& m : machines) {
    if (!m->accueillie && maintenant - m->connexionMs > ACCUEIL_MAX_MS) {
      // A connection that did not greet in time (or was refused) holds no seat.
      parties.push_back(m.get());
      continue;
    }
    if (m->enAttente && !m->relancee && entenduDepuis(hote, m->pair, 250)) {
      // Its link talks again: the stream it missed goes at once.
      relancer(m->pair);
      m->relancee = true;
    }
    if (m->accueillie && m->joueur > 0 && m->aJoue && !m->enAttente &&
        maintenant - m->dernierPaquetMs >= SILENCE_ATTENTE_MS) {
      m->relancee = false;
      m->enAttente = true;
      distants.immobiliser(m->joueur);
      // In play, the host makes its states (standing still) till it is back.
      libererPlace(m->joueur);
      Annonces::dire("Joueur " + std::to_string(m->joueur + 1) + " en attente");
    }
  }
  for (Machine* m : parties) {
    m->pair->data = nullptr;
    enet_peer_disconnect_now(m->pair, 0);
    oublier(m);
  }
}

void Hote::debutTrame() {
  servir();
  surveiller(SDL_GetTicks());
  std::uint32_t mots[MAX_JOUEURS];
  distants.mots(mots);
  magnetoscope.noterDistants(mots);
}

void Hote::finTrame() {
  TrameEnregistree t;
  std::vector<EvenementEnregistre> evenements;
  if (!magnetoscope.trameEnCours(&t, &evenements)) {
    // Play on every machine: the frames of play confirmed go on the stream.
    if (hote != nullptr) {
      for (const auto& m : machines)
        if (m->accueillie)
          envoyerSuite(*m);
      enet_host_flush(hote);
    }
    return;
  }
  TrameReseau r;
  r.debut = t.debut;
  r.fin = t.fin;
  std::copy(std::begin(t.distants), std::end(t.distants), std::begin(r.distants));
  r.evenements = std::move(evenements);
  histoire.push_back(std::move(r));
  EmpreinteTrame empreinte;
  if (histoire.size() % TRAMES_PAR_EMPREINTE == 0 &&
      magnetoscope.empreinteCourante(&empreinte.valeur)) {
    empreinte.trame = static_cast<std::uint32_t>(histoire.size() - 1);
    empreintes.push_back(empreinte);
  }
  if (hote == nullptr)
    return;
  // The same frame and the one before, again, unreliable and in no order,
  // in the same datagram: a lost datagram is made up by the next one at
  // once, where the ordered channel would hold every later frame back
  // until it sent the lost one again.
  Trames secours;
  secours.premiere = static_cast<std::uint32_t>(histoire.size() - std::min<std::size_t>(histoire.size(), 2));
  secours.trames.assign(histoire.begin() + secours.premiere, histoire.end());
  std::vector<std::uint8_t> octetsSecours;
  const bool secoursEcrit = ecrireTrames(secours, &octetsSecours);
  for (const auto& m : machines) {
    if (!m->accueillie)
      continue;
    envoyerSuite(*m);
    if (secoursEcrit && m->envoyees == histoire.size())
      envoyer(m->pair, octetsSecours, false);
  }
  enet_host_flush(hote);
}

void Hote::ajouterTrameJeu(const TrameReseau& trame, std::uint64_t empreinte) {
  histoire.push_back(trame);
  if (histoire.size() % TRAMES_PAR_EMPREINTE == 0)
    empreintes.push_back(
        EmpreinteTrame{static_cast<std::uint32_t>(histoire.size() - 1), empreinte});
}

void Hote::commencerJeu(int joueurs) {
  enJeu = true;
  joueursJeu = std::clamp(joueurs, 1, MAX_JOUEURS);
  etatsRecus.clear();
  empreintesRecues.clear();
  for (Place& p : places)
    p = Place{};
  for (const auto& m : machines) {
    for (long long& c : m->connus)
      c = -1;
    m->enDirect = false;
    // A machine that follows the stream to its end plays from the first frame.
    if (m->accueillie && m->joueur > 0 && m->joueur < joueursJeu && !m->enAttente &&
        m->envoyees == histoire.size()) {
      places[m->joueur] = Place{true, 0};
      m->enDirect = true;
      envoyer(m->pair, ecrireSiege(Siege{static_cast<std::uint8_t>(m->joueur), 0}), true);
    }
  }
}

void Hote::finirJeu() {
  enJeu = false;
  for (Place& p : places)
    p = Place{};
}

bool Hote::placeTenue(int joueur, long long trame) const {
  if (joueur <= 0 || joueur >= MAX_JOUEURS)
    return false;
  return places[joueur].machine && trame >= places[joueur].depuis;
}

void Hote::libererPlace(int joueur) {
  if (joueur > 0 && joueur < MAX_JOUEURS)
    places[joueur].machine = false;
}

void Hote::asseoir(Machine& m) {
  // Far enough ahead that no machine has played that frame yet.
  const long long depuis = trameHote + MARGE_SIEGE;
  places[m.joueur] = Place{true, depuis};
  envoyer(m.pair,
          ecrireSiege(Siege{static_cast<std::uint8_t>(m.joueur), static_cast<std::uint32_t>(depuis)}),
          true);
}

void Hote::recevoirEtats(Machine& m, const Etats& e) {
  for (int j = 0; j < MAX_JOUEURS; ++j)
    m.connus[j] = std::max<long long>(m.connus[j], e.connus[j]);
  if (!enJeu || m.joueur <= 0 || m.joueur >= joueursJeu)
    return;
  if (m.enAttente) {
    m.enAttente = false;
    // What waited to be resent goes at once.
    relancer(m.pair);
    Annonces::dire("Joueur " + std::to_string(m.joueur + 1) + " est de retour");
  }
  Place& p = places[m.joueur];
  if (!p.machine) {
    // In play now (it caught up, or it is back): its seat from a frame ahead.
    asseoir(m);
    return;
  }
  for (std::size_t k = 0; k < e.etats.size() && etatsRecus.size() < 65536; ++k) {
    const long long t = static_cast<long long>(e.premiere) + static_cast<long long>(k);
    if (t >= p.depuis)
      etatsRecus.push_back(EtatRecu{m.joueur, t, e.etats[k]});
  }
}

std::vector<Hote::EtatRecu> Hote::prendreEtats() {
  std::vector<EtatRecu> sortie;
  sortie.swap(etatsRecus);
  return sortie;
}

void Hote::relayer(const std::function<long long(int)>& connu,
                   const std::function<bool(int, long long, std::uint16_t*)>& etat) {
  if (hote == nullptr)
    return;
  long long jusqua[MAX_JOUEURS];
  for (int j = 0; j < MAX_JOUEURS; ++j)
    jusqua[j] = connu(j);
  for (const auto& m : machines) {
    if (!m->accueillie || m->chassee)
      continue;
    Relais r;
    for (int j = 0; j < MAX_JOUEURS; ++j) {
      const long long debut = m->connus[j] + 1;
      r.premieres[j] = static_cast<std::uint32_t>(std::max(debut, 0LL));
      for (long long t = debut; t <= jusqua[j] && r.etats[j].size() < MAX_ETATS_PAQUET; ++t) {
        std::uint16_t e = 0;
        if (t < 0 || !etat(j, t, &e))
          break;
        r.etats[j].push_back(e);
      }
    }
    // Unreliable: what is lost goes again with the next, till the machine
    // says it has it. Empty (a machine back from a long cut, whose next
    // frames the host no longer keeps: it has them from the stream), it
    // still tells the machine the host is there.
    envoyer(m->pair, ecrireRelais(r), false);
  }
  enet_host_flush(hote);
}

void Hote::envoyerEmpreinteJeu(const EmpreinteTrame& e) {
  for (const auto& m : machines)
    if (m->accueillie && !m->chassee)
      envoyer(m->pair, ecrireEmpreinteJeu(e), true);
}

std::vector<Hote::EmpreinteRecue> Hote::prendreEmpreintesJeu() {
  std::vector<EmpreinteRecue> sortie;
  sortie.swap(empreintesRecues);
  return sortie;
}

int Hote::demiAllerRetour(int joueur) const {
  for (const auto& m : machines)
    if (m->accueillie && m->joueur == joueur && m->pair != nullptr)
      return static_cast<int>(m->pair->roundTripTime / 2);
  return -1;
}

void Hote::joueursChoisis(int nombre) {
  for (const auto& m : machines)
    if (m->accueillie && m->joueur + 1 > nombre)
      Annonces::dire("Joueur " + std::to_string(m->joueur + 1) + " regarde la partie : " + m->adresse);
}

void Hote::fermer() {
  if (hote == nullptr)
    return;
  for (const auto& m : machines) {
    // The end of the stream first (the last frames of play may be more than
    // a frame's share), then the goodbye, behind it on the ordered channel.
    if (m->accueillie && !m->chassee)
      for (std::size_t n = 0; n < histoire.size() && m->envoyees < histoire.size(); ++n)
        envoyerSuite(*m);
    envoyer(m->pair, ecrireAuRevoir(), true);
    enet_peer_disconnect_later(m->pair, 0);
  }
  // A little while for the goodbyes to leave and be acknowledged (a slow,
  // lossy link may need a few resends).
  const Uint32 debut = SDL_GetTicks();
  ENetEvent e;
  while (!machines.empty() && SDL_GetTicks() - debut < 3000 &&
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
