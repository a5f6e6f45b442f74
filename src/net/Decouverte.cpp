/*
 * Builds, reads and exchanges the small UDP packets by which a joining machine finds games on the
 * local network. Chercheur sends one padded question to each destination. Repondeur reads it,
 * checks it with lireDecouverte and sends its announce back to the source address, and Chercheur
 * files that answer in its list of games. Both sides use non-blocking IPv4 sockets and take the
 * time from the caller, so they make progress only when servir or recevoir is called. Until ouvrir
 * has succeeded, those calls do no network work.
 */
#include "net/Decouverte.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "net/Paquets.h"

namespace Reseau {

namespace {

// Four bytes with no terminating zero, so sizeof gives exactly what is copied and compared.
const char MAGIE[4] = {'Z', 'A', 'L', 'D'};
// 1 + 4 + 2 = 7 bytes: the version sits at offsets 5 and 6, and what is particular to each kind
// starts at 7.
constexpr std::size_t ENTETE = 1 + sizeof MAGIE + 2; // kind, magic, version

bool refuser(std::string* raison, const char* texte) {
  if (raison != nullptr)
    *raison = std::string("Paquet de découverte refusé : ") + texte;
  return false;
}

// Low byte first, whatever the machine's own order: 24681 (0x6069) goes out as 0x69, 0x60.
void u16(std::vector<std::uint8_t>* o, std::uint16_t v) {
  o->push_back(static_cast<std::uint8_t>(v & 0xFF));
  o->push_back(static_cast<std::uint8_t>(v >> 8));
}

// Checks no length: the caller makes sure that two bytes are there.
std::uint16_t lireU16(const std::uint8_t* o) {
  return static_cast<std::uint16_t>(o[0] | (o[1] << 8));
}

// The head of a packet `taille` bytes long, zeros after it.
std::vector<std::uint8_t> entete(GenreDecouverte g, std::uint16_t version,
                                 std::size_t taille = ENTETE) {
  // `taille` must be at least ENTETE, since bytes 0 to 6 are written below. The zeros left after
  // them are the padding that the reader demands of a question.
  std::vector<std::uint8_t> o(taille, 0);
  o[0] = static_cast<std::uint8_t>(g);
  std::memcpy(o.data() + 1, MAGIE, sizeof MAGIE);
  o[5] = static_cast<std::uint8_t>(version & 0xFF);
  o[6] = static_cast<std::uint8_t>(version >> 8);
  return o;
}

// The same limits as lireDecouverte puts on an answer, so a host does not send an announce that
// the asker would refuse for its port, players or name.
bool annonceValide(const AnnoncePartie& a) {
  return a.port != 0 && a.places >= 1 && a.places <= MAX_JOUEURS && a.joueurs >= 1 &&
         a.joueurs <= a.places && nomValide(a.nom);
}

// A socket that never blocks; -1 when none could be made.
int priseUdp() {
  // The receive loops run until recvfrom returns a negative value; on a blocking socket they would
  // hold up the caller once the queue was empty.
  const int p = socket(AF_INET, SOCK_DGRAM, 0);
  if (p < 0)
    return -1;
  const int drapeaux = fcntl(p, F_GETFL, 0);
  if (drapeaux < 0 || fcntl(p, F_SETFL, drapeaux | O_NONBLOCK) < 0) {
    close(p);
    return -1;
  }
  return p;
}

// An empty text means the conversion failed; recevoir and adresses both leave such an entry out.
std::string texteAdresse(const in_addr& a) {
  char texte[INET_ADDRSTRLEN] = {};
  if (inet_ntop(AF_INET, &a, texte, sizeof texte) == nullptr)
    return "";
  return texte;
}

} // namespace

std::vector<std::uint8_t> ecrireQuestion(std::uint16_t version) {
  return entete(GenreDecouverte::QUESTION, version, TAILLE_QUESTION);
}

std::vector<std::uint8_t> ecrireReponse(const AnnoncePartie& a) {
  if (!annonceValide(a))
    return {};
  std::vector<std::uint8_t> o = entete(GenreDecouverte::REPONSE, a.version);
  u16(&o, a.port);
  o.push_back(a.joueurs);
  o.push_back(a.places);
  o.push_back(static_cast<std::uint8_t>(a.nom.size()));
  for (const char c : a.nom)
    o.push_back(static_cast<std::uint8_t>(c));
  return o;
}

// Each length is checked before the bytes it covers are read. The packet is built in a local and
// moved to *sortie only at the end, so a refusal halfway leaves the caller's value untouched.
bool lireDecouverte(const std::uint8_t* octets, std::size_t taille, PaquetDecouverte* sortie,
                    std::string* raison) {
  if (octets == nullptr || taille == 0)
    return refuser(raison, "vide");
  if (taille > TAILLE_QUESTION)
    return refuser(raison, "trop gros");
  if (taille < ENTETE || std::memcmp(octets + 1, MAGIE, sizeof MAGIE) != 0)
    return refuser(raison, "ce n'est pas ZALOR");
  PaquetDecouverte p;
  const std::uint16_t version = lireU16(octets + 1 + sizeof MAGIE);
  switch (octets[0]) {
  case static_cast<std::uint8_t>(GenreDecouverte::QUESTION):
    if (taille != TAILLE_QUESTION)
      return refuser(raison, "question de la mauvaise taille");
    for (std::size_t k = ENTETE; k < taille; ++k)
      if (octets[k] != 0)
        return refuser(raison, "question mal remplie");
    p.genre = GenreDecouverte::QUESTION;
    p.versionQuestion = version;
    break;
  case static_cast<std::uint8_t>(GenreDecouverte::REPONSE): {
    // Port, players, seats, length of the name, then the name.
    if (taille < ENTETE + 5)
      return refuser(raison, "réponse coupée");
    const std::uint8_t* c = octets + ENTETE;
    AnnoncePartie& a = p.annonce;
    a.version = version;
    a.port = lireU16(c);
    a.joueurs = c[2];
    a.places = c[3];
    // A 5-byte name makes a packet of 7 + 5 + 5 = 17 bytes: 17 - 12 must equal the length
    // announced. The subtraction cannot wrap below zero, as at least 12 bytes were required above.
    const std::size_t longueur = c[4];
    if (longueur > MAX_NOM)
      return refuser(raison, "nom hors limites");
    if (taille - (ENTETE + 5) < longueur)
      return refuser(raison, "nom coupé");
    if (taille - (ENTETE + 5) > longueur)
      return refuser(raison, "octets en trop");
    a.nom.assign(reinterpret_cast<const char*>(c + 5), longueur);
    if (a.port == 0)
      return refuser(raison, "port nul");
    if (a.places < 1 || a.places > MAX_JOUEURS || a.joueurs < 1 || a.joueurs > a.places)
      return refuser(raison, "joueurs hors limites");
    if (!nomValide(a.nom))
      return refuser(raison, "nom illisible");
    p.genre = GenreDecouverte::REPONSE;
    break;
  }
  default:
    return refuser(raison, "genre inconnu");
  }
  *sortie = std::move(p);
  return true;
}

Repondeur::~Repondeur() { fermer(); }

bool Repondeur::ouvrir(std::uint16_t port, std::string* erreur) {
  fermer();
  prise = priseUdp();
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_ANY);
  adresse.sin_port = htons(port);
  // The descriptor is tested first, so bind is not tried on -1. On failure fermer also releases a
  // socket that was made but could not be bound.
  if (prise < 0 || bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    if (erreur != nullptr)
      *erreur = "Découverte sur le réseau local indisponible : port UDP " +
                std::to_string(port) + " déjà pris";
    fermer();
    return false;
  }
  // With port 0 the system has chosen the number, so the real one is read back for port().
  socklen_t taille = sizeof adresse;
  if (getsockname(prise, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0)
    portOuvert = ntohs(adresse.sin_port);
  return true;
}

int Repondeur::servir(const AnnoncePartie& annonce, std::uint32_t maintenantMs) {
  if (prise < 0)
    return 0;
  // Written once for the whole batch. If the announce is out of range this is empty, and the
  // questions are still read off the queue but get no answer.
  const std::vector<std::uint8_t> reponse = ecrireReponse(annonce);
  int envoyees = 0;
  // Bounded: a flood of questions is read a batch a frame.
  for (int k = 0; k < 64; ++k) {
    // One byte more than the longest packet: recvfrom cuts a longer datagram to the buffer, which
    // then shows 41 bytes and is refused as too big instead of passing for a 40-byte question.
    std::uint8_t octets[TAILLE_QUESTION + 1];
    sockaddr_in source{};
    socklen_t tailleSource = sizeof source;
    const ssize_t n = recvfrom(prise, octets, sizeof octets, 0,
                               reinterpret_cast<sockaddr*>(&source), &tailleSource);
    if (n < 0)
      break;
    PaquetDecouverte p;
    if (!lireDecouverte(octets, static_cast<std::size_t>(n), &p, nullptr) ||
        p.genre != GenreDecouverte::QUESTION || reponse.empty())
      continue;
    // The window opens at the first valid question after the last one ran out. Opened at 5000 ms
    // and with 20 answers used, it drops a question at 5999 and starts afresh at 6000. The
    // unsigned difference stays right when the clock wraps.
    if (!fenetreCommencee || maintenantMs - debutFenetre >= 1000) {
      fenetreCommencee = true;
      debutFenetre = maintenantMs;
      reponsesFenetre = 0;
    }
    if (reponsesFenetre >= REPONSES_PAR_SECONDE)
      continue;
    // Counted before sending, so a failed send uses up the rate too.
    ++reponsesFenetre;
    if (sendto(prise, reponse.data(), reponse.size(), 0, reinterpret_cast<sockaddr*>(&source),
               tailleSource) == static_cast<ssize_t>(reponse.size()))
      ++envoyees;
  }
  return envoyees;
}

// May be called repeatedly: ouvrir, its failure path and the destructor all rely on that, and -1
// keeps a descriptor from being closed twice.
void Repondeur::fermer() {
  if (prise >= 0)
    close(prise);
  prise = -1;
  portOuvert = 0;
}

Chercheur::~Chercheur() { fermer(); }

bool Chercheur::ouvrir(std::string* erreur) {
  fermer();
  prise = priseUdp();
  // The system refuses to send to a broadcast address unless SO_BROADCAST is set on the socket.
  const int oui = 1;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_ANY);
  if (prise < 0 || setsockopt(prise, SOL_SOCKET, SO_BROADCAST, &oui, sizeof oui) != 0 ||
      bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    if (erreur != nullptr)
      *erreur = "Recherche des parties du réseau local impossible";
    fermer();
    return false;
  }
  return true;
}

int Chercheur::demander(std::uint16_t port, const std::vector<std::string>& destinations,
                        std::uint16_t version) {
  if (prise < 0)
    return 0;
  const std::vector<std::uint8_t> question = ecrireQuestion(version);
  int envoyees = 0;
  for (const std::string& texte : destinations) {
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(port);
    // Takes dotted IPv4 text only; a host name is not looked up but skipped.
    if (inet_pton(AF_INET, texte.c_str(), &adresse.sin_addr) != 1)
      continue;
    if (sendto(prise, question.data(), question.size(), 0, reinterpret_cast<sockaddr*>(&adresse),
               sizeof adresse) == static_cast<ssize_t>(question.size()))
      ++envoyees;
  }
  return envoyees;
}

void Chercheur::recevoir(std::uint32_t maintenantMs, std::uint32_t oubliMs) {
  for (int k = 0; prise >= 0 && k < 64; ++k) {
    std::uint8_t octets[TAILLE_MAX_REPONSE + 1];
    sockaddr_in source{};
    socklen_t tailleSource = sizeof source;
    const ssize_t n = recvfrom(prise, octets, sizeof octets, 0,
                               reinterpret_cast<sockaddr*>(&source), &tailleSource);
    if (n < 0)
      break;
    PaquetDecouverte p;
    if (!lireDecouverte(octets, static_cast<std::size_t>(n), &p, nullptr) ||
        p.genre != GenreDecouverte::REPONSE)
      continue;
    const std::string adresse = texteAdresse(source.sin_addr);
    // A game is known by address and port together, so two hosts on one machine stay two entries.
    auto vue = std::find_if(parties.begin(), parties.end(), [&](const PartieTrouvee& t) {
      return t.adresse == adresse && t.annonce.port == p.annonce.port;
    });
    // A full list still refreshes the games it holds; only new ones are turned away.
    if (vue != parties.end()) {
      vue->annonce = p.annonce;
      vue->vueMs = maintenantMs;
    } else if (parties.size() < MAX_PARTIES_TROUVEES && !adresse.empty()) {
      parties.push_back(PartieTrouvee{adresse, p.annonce, maintenantMs});
    }
  }
  // Done after reading, so a game heard in this call has age 0. With oubliMs at 3000, one last
  // heard at 10000 stays at 13000 and goes at 13001.
  parties.erase(std::remove_if(parties.begin(), parties.end(),
                               [&](const PartieTrouvee& t) {
                                 return maintenantMs - t.vueMs > oubliMs;
                               }),
                parties.end());
}

// The games found go with the socket, so reopening starts from an empty list.
void Chercheur::fermer() {
  if (prise >= 0)
    close(prise);
  prise = -1;
  parties.clear();
}

namespace {

// The IPv4 networks that are up but the loopback: their address, or their
// broadcast address.
std::vector<std::string> adresses(bool diffusion) {
  std::vector<std::string> liste;
  ifaddrs* tete = nullptr;
  if (getifaddrs(&tete) != 0)
    return liste;
  for (const ifaddrs* i = tete; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET ||
        (i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0)
      continue;
    // ifa_broadaddr shares its storage with the address of a point-to-point peer, so it means a
    // broadcast address only when IFF_BROADCAST is set, which is tested next.
    const sockaddr* a = diffusion ? i->ifa_broadaddr : i->ifa_addr;
    if (diffusion && ((i->ifa_flags & IFF_BROADCAST) == 0 || a == nullptr))
      continue;
    const std::string texte = texteAdresse(reinterpret_cast<const sockaddr_in*>(a)->sin_addr);
    // Two interfaces can give the same broadcast address; listing it once avoids asking the same
    // network twice.
    if (!texte.empty() && std::find(liste.begin(), liste.end(), texte) == liste.end())
      liste.push_back(texte);
  }
  freeifaddrs(tete);
  return liste;
}

} // namespace

std::vector<std::string> adressesDiffusion() { return adresses(true); }
std::vector<std::string> adressesLocales() { return adresses(false); }

} // namespace Reseau
