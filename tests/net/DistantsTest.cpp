// The host's view of the remote players: who holds which player, and what
// their packets make of the frames of the host.
#include <gtest/gtest.h>

#include <SDL.h>
#include <enet/enet.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "net/Distants.h"
#include "net/Hote.h"

using namespace Reseau;

namespace {

TEST(JoueursDistants, PlacesPressionsEtPaquetsEnRetard) {
  JoueursDistants d;
  EXPECT_EQ(d.prendre(), 1);
  EXPECT_EQ(d.prendre(), 2);
  EXPECT_EQ(d.prendre(), 3);
  EXPECT_EQ(d.prendre(), -1) << "three remote players at most";
  d.liberer(2);
  EXPECT_EQ(d.prendre(), 2) << "a late machine takes the free player";

  std::uint32_t mots[MAX_JOUEURS];
  d.mots(mots);
  EXPECT_EQ(mots[0], 0u) << "player 1 is the host's";
  EXPECT_EQ(mots[1], MOT_TENU);

  // A tap pressed and released between two frames of the host still counts.
  Actions a;
  a.trame = 10;
  a.etats[0] = 0;
  a.etats[1] = 1 << 4;
  d.recevoir(1, a);
  d.mots(mots);
  EXPECT_EQ(mots[1], MOT_TENU | (1u << (8 + 4)));
  d.mots(mots);
  EXPECT_EQ(mots[1], MOT_TENU) << "the press is spent";

  // Held, then an older packet comes late: it changes nothing.
  a.trame = 12;
  a.etats[0] = a.etats[1] = 1;
  a.etats[2] = 0;
  d.recevoir(1, a);
  Actions vieux;
  vieux.trame = 11;
  d.recevoir(1, vieux);
  d.mots(mots);
  EXPECT_EQ(mots[1], MOT_TENU | 1u | (1u << 8));
  // A player no machine holds ignores packets.
  d.liberer(3);
  d.recevoir(3, a);
  d.mots(mots);
  EXPECT_EQ(mots[3], 0u);
}

TEST(Debit, AuPlusTantParSeconde) {
  Debit d(3);
  int acceptes = 0;
  for (int i = 0; i < 10; ++i)
    acceptes += d.accepter(1000 + static_cast<std::uint32_t>(i)) ? 1 : 0;
  EXPECT_EQ(acceptes, 3);
  EXPECT_TRUE(d.accepter(2000)) << "a new second";
}

TEST(Seau, UnDebitDansLeTempsPasParRafale) {
  Seau s(10, 30); // 10 a second on average, 30 at once
  int acceptes = 0;
  for (int i = 0; i < 100; ++i)
    acceptes += s.accepter(5000) ? 1 : 0;
  EXPECT_EQ(acceptes, 30) << "a burst up to the reserve";
  EXPECT_FALSE(s.accepter(5050)) << "half a packet earned";
  EXPECT_TRUE(s.accepter(5100));
  // Ten seconds at the rate exactly: every one taken.
  acceptes = 0;
  for (std::uint32_t t = 5200; t < 15200; t += 100)
    acceptes += s.accepter(t) ? 1 : 0;
  EXPECT_EQ(acceptes, 100);
  // Twice the rate for long: half refused, whatever the bursts.
  acceptes = 0;
  for (std::uint32_t t = 20000; t < 40000; t += 50)
    acceptes += s.accepter(t) ? 1 : 0;
  EXPECT_GE(acceptes, 200);
  EXPECT_LE(acceptes, 231);
  // The clock wrapping round changes nothing.
  Seau r(10, 2);
  EXPECT_TRUE(r.accepter(0xFFFFFF00u));
  EXPECT_TRUE(r.accepter(0xFFFFFF00u));
  EXPECT_FALSE(r.accepter(0xFFFFFF00u));
  EXPECT_TRUE(r.accepter(0x00000100u));
}

TEST(JoueursDistants, UnJoueurSilencieuxSeTientImmobileEtSeReprend) {
  JoueursDistants d;
  const int j = d.prendre();
  Actions a;
  a.trame = 500;
  a.etats[0] = 0x09;
  d.recevoir(j, a);
  d.immobiliser(j);
  std::uint32_t mots[MAX_JOUEURS];
  d.mots(mots);
  EXPECT_EQ(mots[j], MOT_TENU) << "held, standing still";
  // The machine joined again: it counts from 1 and is heard.
  d.reprendre(j);
  Actions b;
  b.trame = 1;
  b.etats[0] = 0x02;
  d.recevoir(j, b);
  d.mots(mots);
  EXPECT_EQ(mots[j] & 0xFFu, 0x02u);
  EXPECT_TRUE(d.tenu(j));
}

// A machine talking to a real host on the loopback.
class Visiteur {
public:
  explicit Visiteur(std::uint16_t port) {
    hote = enet_host_create(nullptr, 1, 2, 0, 0);
    ENetAddress a{};
    enet_address_set_host(&a, "127.0.0.1");
    a.port = port;
    pair = enet_host_connect(hote, &a, 2, 0);
  }
  ~Visiteur() { enet_host_destroy(hote); }
  void envoyer(const std::vector<std::uint8_t>& o) {
    enet_peer_send(pair, 0, enet_packet_create(o.data(), o.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(hote);
  }
  // Serves both ends for a while; the packets this machine received.
  std::vector<Paquet> servir(Hote& h, int tours) {
    std::vector<Paquet> recus;
    for (int i = 0; i < tours; ++i) {
      h.debutTrame();
      ENetEvent e;
      while (enet_host_service(hote, &e, 5) > 0) {
        if (e.type == ENET_EVENT_TYPE_CONNECT)
          connecte = true;
        if (e.type == ENET_EVENT_TYPE_RECEIVE) {
          Paquet p;
          std::string raison;
          if (lirePaquet(e.packet->data, e.packet->dataLength, &p, &raison))
            recus.push_back(p);
          enet_packet_destroy(e.packet);
        }
      }
    }
    return recus;
  }
  ENetHost* hote = nullptr;
  ENetPeer* pair = nullptr;
  bool connecte = false;
};

bool refuse(const std::vector<Paquet>& recus, Refus r) {
  for (const Paquet& p : recus)
    if (p.genre == Genre::REFUS && p.refus == r)
      return true;
  return false;
}

TEST(Hote, RefuseUneAutreVersionDAutresDonneesLesParasitesEtLInondation) {
  ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
  Magnetoscope magnetoscope; // idle: the host records nothing here
  Hote h(magnetoscope);
  std::string erreur;
  const std::uint16_t port = 24711;
  ASSERT_TRUE(h.ouvrir(port, 0x1234, &erreur)) << erreur;

  Visiteur autreVersion(port);
  autreVersion.servir(h, 20);
  ASSERT_TRUE(autreVersion.connecte);
  std::vector<std::uint8_t> salut = ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0x1234, 0, ""});
  salut[5] = 99; // protocol 99
  salut.push_back(42); // and what it likes after
  autreVersion.envoyer(salut);
  EXPECT_TRUE(refuse(autreVersion.servir(h, 20), Refus::VERSION));

  Visiteur autresDonnees(port);
  autresDonnees.servir(h, 20);
  // Garbage and a flood of actions before any greeting: nothing comes back.
  autresDonnees.envoyer({0xEE, 1, 2, 3});
  for (int i = 0; i < 50; ++i)
    autresDonnees.envoyer(ecrireActions(Actions{static_cast<std::uint32_t>(i), {0xFF}}));
  EXPECT_TRUE(autresDonnees.servir(h, 10).empty());
  autresDonnees.envoyer(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0x9999, 0, ""}));
  EXPECT_TRUE(refuse(autresDonnees.servir(h, 20), Refus::DONNEES));

  Visiteur bon(port);
  bon.servir(h, 20);
  bon.envoyer(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0x1234, 0, ""}));
  bool accueilli = false;
  for (const Paquet& p : bon.servir(h, 20))
    accueilli = accueilli || (p.genre == Genre::BIENVENUE && p.bienvenue.joueur == 2);
  EXPECT_TRUE(accueilli) << "the first machine welcomed is player 2";

  // A flood far beyond what a game sends, beyond the reserve of a burst:
  // that machine is dropped.
  for (int i = 0; i < 15000; ++i) {
    const std::vector<std::uint8_t> o = ecrireActions(Actions{static_cast<std::uint32_t>(i), {1}});
    enet_peer_send(bon.pair, 1, enet_packet_create(o.data(), o.size(), 0));
    if (i % 200 == 0)
      enet_host_flush(bon.hote);
  }
  enet_host_flush(bon.hote);
  bool parti = false;
  for (int i = 0; i < 100 && !parti; ++i) {
    h.debutTrame();
    ENetEvent e;
    while (enet_host_service(bon.hote, &e, 5) > 0) {
      parti = parti || e.type == ENET_EVENT_TYPE_DISCONNECT;
      if (e.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(e.packet);
    }
  }
  EXPECT_TRUE(parti) << "a flooding machine is let go";
  h.fermer();
  SDL_Quit();
}

// Seats: three machines take players 2 to 4, a fourth is told the game is
// full; a connection that never greets is let go and holds no seat.
TEST(Hote, PartieCompleteEtConnexionsMuettes) {
  ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
  Magnetoscope magnetoscope;
  Hote h(magnetoscope);
  std::string erreur;
  const std::uint16_t port = 24712;
  ASSERT_TRUE(h.ouvrir(port, 0x1234, &erreur)) << erreur;

  Visiteur muet(port);
  muet.servir(h, 10);
  ASSERT_TRUE(muet.connecte);
  std::vector<std::unique_ptr<Visiteur>> joueurs;
  for (int j = 2; j <= 4; ++j) {
    joueurs.push_back(std::make_unique<Visiteur>(port));
    Visiteur& v = *joueurs.back();
    v.servir(h, 10);
    v.envoyer(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0x1234, 100u + static_cast<unsigned>(j)}));
    bool accueilli = false;
    for (const Paquet& p : v.servir(h, 20))
      accueilli = accueilli || (p.genre == Genre::BIENVENUE && p.bienvenue.joueur == j);
    EXPECT_TRUE(accueilli) << "player " << j;
  }
  Visiteur cinquieme(port);
  cinquieme.servir(h, 10);
  cinquieme.envoyer(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0x1234, 7}));
  const std::vector<Paquet> recus = cinquieme.servir(h, 20);
  EXPECT_TRUE(refuse(recus, Refus::COMPLET));
  for (const Paquet& p : recus)
    EXPECT_NE(p.genre, Genre::TRAMES) << "no stream to a refused machine";

  // The silent one is let go a little after ACCUEIL_MAX_MS; the players stay.
  bool muetParti = false, joueurParti = false;
  const Uint32 debut = SDL_GetTicks();
  while (!muetParti && SDL_GetTicks() - debut < 3 * ACCUEIL_MAX_MS) {
    h.debutTrame();
    ENetEvent e;
    while (enet_host_service(muet.hote, &e, 5) > 0) {
      muetParti = muetParti || e.type == ENET_EVENT_TYPE_DISCONNECT;
      if (e.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(e.packet);
    }
    for (auto& v : joueurs) {
      v->envoyer(ecrireActions(Actions{SDL_GetTicks(), {0}}));
      while (enet_host_service(v->hote, &e, 0) > 0) {
        joueurParti = joueurParti || e.type == ENET_EVENT_TYPE_DISCONNECT;
        if (e.type == ENET_EVENT_TYPE_RECEIVE)
          enet_packet_destroy(e.packet);
      }
    }
  }
  EXPECT_TRUE(muetParti) << "a connection that never greets is let go";
  EXPECT_FALSE(joueurParti);
  h.fermer();
  SDL_Quit();
}

// A game far along: the host sends nothing of it to a connection that has
// not greeted, then the whole of it to one that did, a bounded slice a
// frame, in order.
TEST(Hote, LHistoireVaParTranchesAQuiASalue) {
  ASSERT_EQ(SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0);
  Temps::initialiser();
  Magnetoscope magnetoscope;
  magnetoscope.enregistrerSansFichier();
  magnetoscope.sansAttente(1 << 30);
  magnetoscope.demarrer(Partie(7));
  Hote h(magnetoscope);
  std::string erreur;
  const std::uint16_t port = 24713;
  ASSERT_TRUE(h.ouvrir(port, 0x1234, &erreur)) << erreur;
  const auto trame = [&] {
    Temps::debutTrame();
    h.debutTrame();
    Temps::cadencer();
    h.finTrame();
  };
  constexpr int HISTOIRE = 20000;
  for (int i = 0; i < HISTOIRE; ++i)
    trame();

  Visiteur v(port);
  std::size_t octets = 0, recues = 0;
  bool enOrdre = true;
  const auto lire = [&](int tours) {
    for (int i = 0; i < tours; ++i) {
      h.debutTrame();
      ENetEvent e;
      while (enet_host_service(v.hote, &e, 2) > 0) {
        v.connecte = v.connecte || e.type == ENET_EVENT_TYPE_CONNECT;
        if (e.type != ENET_EVENT_TYPE_RECEIVE)
          continue;
        Paquet p;
        std::string raison;
        // The stream's channel (the other carries spare copies of the last frames).
        if (e.channelID == 0 && lirePaquet(e.packet->data, e.packet->dataLength, &p, &raison) &&
            p.genre == Genre::TRAMES) {
          octets += e.packet->dataLength;
          enOrdre = enOrdre && p.trames.premiere == recues;
          recues += p.trames.trames.size();
        }
        enet_packet_destroy(e.packet);
      }
    }
  };
  lire(20);
  ASSERT_TRUE(v.connecte);
  trame();
  lire(20);
  EXPECT_EQ(octets, 0u) << "nothing to a connection that has not greeted";
  v.envoyer(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0x1234, 1}));
  lire(20);
  trame();
  lire(30);
  EXPECT_GT(octets, 0u);
  EXPECT_LE(octets, HISTOIRE_PAR_TRAME + 64) << "one frame's slice";
  EXPECT_LT(recues, static_cast<std::size_t>(HISTOIRE));
  std::size_t jouees = HISTOIRE + 2;
  for (int i = 0; i < 400 && recues < jouees; ++i) {
    trame();
    ++jouees;
    lire(2);
  }
  lire(10);
  EXPECT_EQ(recues, jouees) << "the whole stream, then each new frame";
  EXPECT_TRUE(enOrdre);
  h.fermer();
  magnetoscope.terminer();
  Temps::initialiser();
  SDL_Quit();
}

} // namespace
