// Finding games on the local network: the packets read back as written,
// whatever does not fit refused whole, and a real exchange over the
// loopback (on a port the system picks, so that runs side by side never
// meet), the malformed and the excess left unanswered.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "net/Decouverte.h"
#include "net/Paquets.h"

using namespace Reseau;

namespace {

// Covers discovery at two levels. First the bytes: ecrireQuestion and ecrireReponse build packets
// that lireDecouverte must read back or refuse with a reason. Then the sockets: a Repondeur opens
// a port, a Chercheur or a raw Brute sends to it, and repeated calls to servir and recevoir move
// the exchange along. Those calls take the time in milliseconds as an argument, so expiry and the
// answer limit are tested by passing later times, while the short real sleeps only give datagrams
// time to arrive.
PaquetDecouverte lire(const std::vector<std::uint8_t>& octets) {
  PaquetDecouverte p;
  std::string raison;
  EXPECT_TRUE(lireDecouverte(octets.data(), octets.size(), &p, &raison)) << raison;
  return p;
}

TEST(Decouverte, QuestionEtReponseReviennentTellesQuelles) {
  const std::vector<std::uint8_t> q = ecrireQuestion(VERSION_PROTOCOLE);
  EXPECT_EQ(q.size(), TAILLE_QUESTION);
  const PaquetDecouverte question = lire(q);
  EXPECT_EQ(question.genre, GenreDecouverte::QUESTION);
  EXPECT_EQ(question.versionQuestion, VERSION_PROTOCOLE);

  // The fields are version, port, players, seats and name. The accented name checks that bytes
  // outside ASCII survive the round trip.
  const AnnoncePartie a{VERSION_PROTOCOLE, 24680, 2, 4, "Zoé la Grande"};
  const std::vector<std::uint8_t> r = ecrireReponse(a);
  EXPECT_LE(r.size(), q.size()) << "an answer never outweighs its question";
  const PaquetDecouverte reponse = lire(r);
  EXPECT_EQ(reponse.genre, GenreDecouverte::REPONSE);
  EXPECT_EQ(reponse.annonce.version, VERSION_PROTOCOLE);
  EXPECT_EQ(reponse.annonce.port, 24680);
  EXPECT_EQ(reponse.annonce.joueurs, 2);
  EXPECT_EQ(reponse.annonce.places, 4);
  EXPECT_EQ(reponse.annonce.nom, "Zoé la Grande");
  // The longest name still fits the bound.
  const AnnoncePartie longue{1, 1, 4, 4, std::string(MAX_NOM, 'x')};
  EXPECT_LE(ecrireReponse(longue).size(), TAILLE_MAX_REPONSE);
  EXPECT_EQ(lire(ecrireReponse(longue)).annonce.nom.size(), MAX_NOM);
}

TEST(Decouverte, UnAnnonceHorsLimitesNeSEcritPas) {
  // Each row breaks one rule: a zero port, no player, 3 players for 2 seats, a fifth seat, a name
  // one byte too long, a line break in the name. An empty vector is how ecrireReponse reports the
  // refusal.
  const AnnoncePartie cas[] = {
      {3, 0, 1, 4, "port nul"},       {3, 1, 0, 4, "personne"},
      {3, 1, 3, 2, "plus que places"}, {3, 1, 1, 5, "cinq places"},
      {3, 1, 1, 4, std::string(MAX_NOM + 1, 'x')}, {3, 1, 1, 4, "retour\nligne"},
  };
  for (const AnnoncePartie& a : cas) {
    SCOPED_TRACE(a.nom);
    EXPECT_TRUE(ecrireReponse(a).empty());
  }
}

// A valid answer's bytes, then changed one way each.
std::vector<std::uint8_t> reponse(const std::string& nom = "Max") {
  // With the default name the answer takes 15 bytes, the name filling offsets 12 to 14; the
  // patches and cuts below count on that layout.
  return ecrireReponse(AnnoncePartie{VERSION_PROTOCOLE, 24680, 1, 4, nom});
}

TEST(Decouverte, ToutCeQuiNeVaPasEstRefuseSansEffet) {
  // Offsets in an answer: 0 kind, 1-4 magic, 5-6 version, 7-8 port,
  // 9 players, 10 seats, 11 length of the name, 12… the name.
  auto change = [](std::vector<std::uint8_t> o, std::size_t k, std::uint8_t v) {
    // The bytes come in by value, so each row alters its own copy and changes can be nested.
    o[k] = v;
    return o;
  };
  // A question has one fixed size, so a single byte more or less is enough to have it refused.
  std::vector<std::uint8_t> questionLongue = ecrireQuestion(1);
  questionLongue.push_back(0);
  std::vector<std::uint8_t> questionCourte = ecrireQuestion(1);
  questionCourte.pop_back();
  std::vector<std::uint8_t> enTrop = reponse();
  enTrop.push_back('!');
  std::vector<std::uint8_t> coupe = reponse();
  coupe.pop_back();
  std::vector<std::uint8_t> sansNom = reponse();
  // Ten bytes stop before the seats and the name's length, so the fixed part itself is incomplete,
  // unlike the row where only the name's last byte is missing.
  sansNom.resize(10);
  // Port 24680 is 0x6068, neither byte zero, so the zero port row has to clear both offsets 7 and
  // 8. The players row writes 5 against 4 seats.
  const struct {
    const char* nom;
    std::vector<std::uint8_t> octets;
    const char* raison;
  } cas[] = {
      {"vide", {}, "vide"},
      {"trop gros", std::vector<std::uint8_t>(TAILLE_QUESTION + 1, 1), "trop gros"},
      {"autre jeu", change(reponse(), 2, 'X'), "ce n'est pas ZALOR"},
      {"en-tete coupe", {1, 'Z', 'A', 'L'}, "ce n'est pas ZALOR"},
      {"genre inconnu", change(reponse(), 0, 9), "genre inconnu"},
      {"question trop longue", questionLongue, "trop gros"},
      {"question trop courte", questionCourte, "mauvaise taille"},
      {"question mal remplie", change(ecrireQuestion(1), 20, 1), "mal remplie"},
      {"reponse coupee", sansNom, "réponse coupée"},
      {"port nul", change(change(reponse(), 7, 0), 8, 0), "port nul"},
      {"aucun joueur", change(reponse(), 9, 0), "joueurs hors limites"},
      {"plus de joueurs que de places", change(reponse(), 9, 4 + 1), "joueurs hors limites"},
      {"cinq places", change(reponse(), 10, 5), "joueurs hors limites"},
      {"nom demesure", change(reponse(), 11, 200), "nom hors limites"},
      {"nom coupe", coupe, "nom coupé"},
      {"octets en trop", enTrop, "octets en trop"},
      {"nom avec un caractere de controle", change(reponse(), 12, 7), "nom illisible"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    PaquetDecouverte p;
    p.annonce.nom = "avant";
    std::string raison;
    EXPECT_FALSE(lireDecouverte(c.octets.data(), c.octets.size(), &p, &raison));
    // Only a fragment of the reason is looked for, so the message may say more around it.
    EXPECT_NE(raison.find(c.raison), std::string::npos) << raison;
    EXPECT_EQ(p.annonce.nom, "avant") << "left as it was";
  }
}

// A raw UDP socket on the loopback, to send what no well-behaved machine
// would.
class Brute {
public:
  // The socket is never bound by hand: the first sendto gives it a local port, and answers to that
  // port are what compterRecus reads.
  Brute() { prise = socket(AF_INET, SOCK_DGRAM, 0); }
  ~Brute() { close(prise); }
  void envoyer(std::uint16_t port, const std::vector<std::uint8_t>& octets) const {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(prise, octets.data(), octets.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  // The datagrams that came within about `ms` (bounded).
  int compterRecus(int ms) const {
    // Each recv waits 10 ms at most, so ms / 10 empty waits add up to about ms: 50 allows five.
    // Empty waits are counted in total, not in a row, and the cap of 1000 turns ends the loop even
    // if datagrams keep coming.
    timeval attente{0, 10000};
    setsockopt(prise, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
    int n = 0;
    int vides = 0;
    for (int k = 0; k < 1000 && vides < ms / 10; ++k) {
      std::uint8_t o[64];
      if (recv(prise, o, sizeof o, 0) > 0)
        ++n;
      else
        ++vides;
    }
    return n;
  }
  int prise = -1;
};

TEST(Decouverte, UnHoteRepondSurLaBoucleLocale) {
  Repondeur repondeur;
  std::string erreur;
  // Port 0 lets the system choose, so the real number has to be read back through port() before
  // anyone can be asked.
  ASSERT_TRUE(repondeur.ouvrir(0, &erreur)) << erreur;
  ASSERT_NE(repondeur.port(), 0);
  Chercheur chercheur;
  ASSERT_TRUE(chercheur.ouvrir(&erreur)) << erreur;
  // Unreadable destinations are skipped; only the loopback is asked.
  EXPECT_EQ(chercheur.demander(repondeur.port(), {"127.0.0.1", "pas une adresse", "::1"},
                               VERSION_PROTOCOLE),
            1);
  const AnnoncePartie annonce{VERSION_PROTOCOLE, 24999, 3, 4, "Hôte"};
  int repondues = 0;
  // Both ends are polled in turn from this one thread, for about a second at most, until the
  // answer is listed. The time passed stays at 1000 throughout.
  for (int k = 0; k < 200 && chercheur.trouvees().empty(); ++k) {
    repondues += repondeur.servir(annonce, 1000);
    chercheur.recevoir(1000, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One question was sent, so the host must have answered once, however many times it was polled.
  EXPECT_EQ(repondues, 1);
  ASSERT_EQ(chercheur.trouvees().size(), 1u);
  const PartieTrouvee& t = chercheur.trouvees()[0];
  EXPECT_EQ(t.adresse, "127.0.0.1");
  EXPECT_EQ(t.annonce.port, 24999);
  EXPECT_EQ(t.annonce.joueurs, 3);
  EXPECT_EQ(t.annonce.nom, "Hôte");
  // Asked again, the same game is listed once; unheard for long, it goes.
  chercheur.demander(repondeur.port(), {"127.0.0.1"}, VERSION_PROTOCOLE);
  // Stops as soon as the second question is answered; the time is now 1100.
  for (int k = 0; k < 100 && repondeur.servir(annonce, 1100) == 0; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Keeps reading for about 100 ms so the second answer has time to arrive; otherwise the size
  // check could pass without a duplicate ever being tried.
  for (int k = 0; k < 20; ++k) {
    chercheur.recevoir(1100, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(chercheur.trouvees().size(), 1u);
  // The game was last heard at 1100, so it is now 5001 ms old, one more than the 5000 allowed.
  chercheur.recevoir(1100 + 5001, 5000);
  EXPECT_TRUE(chercheur.trouvees().empty());
  // The port is taken while the host listens.
  Repondeur second;
  EXPECT_FALSE(second.ouvrir(repondeur.port(), &erreur));
  EXPECT_NE(erreur.find("déjà pris"), std::string::npos) << erreur;
}

TEST(Decouverte, LeMalformeEtLExcesRestentSansReponse) {
  Repondeur repondeur;
  std::string erreur;
  ASSERT_TRUE(repondeur.ouvrir(0, &erreur)) << erreur;
  const AnnoncePartie annonce{VERSION_PROTOCOLE, 24680, 1, 4, "Hôte"};
  Brute brute;
  // Malformed questions, and an answer sent as if it were one.
  std::vector<std::uint8_t> courte = ecrireQuestion(1);
  courte.resize(8);
  brute.envoyer(repondeur.port(), courte);
  brute.envoyer(repondeur.port(), {0xFF, 0, 1});
  // This packet is well formed, but its kind is an answer, and a host replies to questions only.
  brute.envoyer(repondeur.port(), reponse());
  int repondues = 0;
  for (int k = 0; k < 20; ++k) {
    repondues += repondeur.servir(annonce, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(repondues, 0);
  // Silence is checked from both ends: the count the host returns and what really reached the
  // sender.
  EXPECT_EQ(brute.compterRecus(50), 0);
  // Fifty questions in one second of the host's clock: REPONSES_PAR_SECONDE
  // answers; the next second answers again.
  for (int k = 0; k < 50; ++k)
    brute.envoyer(repondeur.port(), ecrireQuestion(1));
  // The times passed run from 6000 to 6039, within a single second, whatever the real time spent
  // sleeping.
  for (int k = 0; k < 40; ++k) {
    repondues += repondeur.servir(annonce, 6000 + static_cast<std::uint32_t>(k));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The total still stood at zero after the malformed packets, so it counts this burst alone.
  EXPECT_EQ(repondues, static_cast<int>(REPONSES_PAR_SECONDE));
  EXPECT_EQ(brute.compterRecus(100), static_cast<int>(REPONSES_PAR_SECONDE));
  brute.envoyer(repondeur.port(), ecrireQuestion(1));
  int plusTard = 0;
  for (int k = 0; k < 100 && plusTard == 0; ++k) {
    // 7001 is more than a second after the burst began, so the limit no longer holds the answer
    // back. The time stays fixed while the loop waits for the datagram.
    plusTard = repondeur.servir(annonce, 7001);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(plusTard, 1);
}

} // namespace
