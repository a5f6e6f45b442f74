#include "net/Client.h"

#include "base/Annonces.h"

#include <enet/enet.h>

#include <SDL.h>


#include "base/Annonces.h"
#include "base/Magnetoscope.h"
#include "net/Enet.h"

namespace Reseau {

namespace {

constexpr Uint32 ATTENTE_CONNEXION_MS = 5000;
constexpr Uint32 SILENCE_SIGNALE_MS = 3000; // the host silent this long: the player is told
// Silent this long, the host is given up (the link is lost); it keeps the
// seat longer, for the machine to join again.
constexpr unsigned ABANDON_MS = 20000;
constexpr Uint32 ENVOI_RATTRAPAGE_MS = 16;  // while catching up, actions go at most this often
constexpr int CIBLE_MIN = 2, CIBLE_MAX = 4;
constexpr int RETARD_RATTRAPAGE = 30;       // frames behind beyond which none is drawn
constexpr int CALME_AVANT_BAISSE = 600;     // frames without a dry buffer before it shrinks
constexpr int CALME_AVANT_HAUSSE = 120;     // a dry buffer again within these frames: it grows
constexpr std::size_t MAX_EN_VOL = 64u << 20; // bytes of the stream waiting to be read

std::uint8_t lire8(const Uint32 mot) { return static_cast<std::uint8_t>(mot & 0xFFu); }

} // namespace

Client::Client(Magnetoscope& m) : magnetoscope(m) {}

Client::~Client() { fermer(); }

bool Client::rejoindre(const std::string& nom, std::uint16_t port, std::uint64_t donnees,
                       std::uint64_t identite, Bienvenue* accueil, std::string* erreur) {
  const std::string cible = nom + ":" + std::to_string(port);
  if (!initialiserEnet()) {
    *erreur = "Réseau indisponible (ENet ne démarre pas)";
    return false;
  }
  ENetAddress adresse{};
  if (enet_address_set_host(&adresse, nom.c_str()) != 0) {
    *erreur = "Adresse inconnue : " + nom;
    return false;
  }
  adresse.port = port;
  hote = enet_host_create(nullptr, 1, CANAUX, 0, 0);
  if (hote == nullptr) {
    *erreur = "Réseau indisponible (pas de port local)";
    return false;
  }
  limiterHote(hote, MAX_EN_VOL);
  pair = enet_host_connect(hote, &adresse, CANAUX, 0);
  const Uint32 debut = SDL_GetTicks();
  ENetEvent e;
  bool connecte = false;
  while (!connecte && SDL_GetTicks() - debut < ATTENTE_CONNEXION_MS &&
         enet_host_service(hote, &e, 50) >= 0) {
    if (e.type == ENET_EVENT_TYPE_CONNECT)
      connecte = true;
  }
  if (!connecte || pair == nullptr) {
    *erreur = "Impossible de joindre " + cible;
    fermer();
    return false;
  }
  enet_peer_timeout(pair, 0, ABANDON_MS, ABANDON_MS);
  garderDebit(pair);
  envoyer(pair, ecrireBonjour(Bonjour{VERSION_PROTOCOLE, donnees, identite, nomDuJoueur}), true);
  enet_host_flush(hote);
  while (SDL_GetTicks() - debut < 2 * ATTENTE_CONNEXION_MS) {
    if (enet_host_service(hote, &e, 50) <= 0)
      continue;
    if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
      pair = nullptr;
      *erreur = "L'hôte " + cible + " a fermé la connexion sans répondre";
      fermer();
      return false;
    }
    if (e.type != ENET_EVENT_TYPE_RECEIVE)
      continue;
    Paquet p;
    std::string raison;
    const bool lu = lirePaquet(e.packet->data, e.packet->dataLength, &p, &raison);
    enet_packet_destroy(e.packet);
    if (!lu)
      continue;
    if (p.genre == Genre::REFUS) {
      switch (p.refus) {
      case Refus::VERSION:
        *erreur = "Connexion refusée par l'hôte : il joue une autre version du jeu en réseau";
        break;
      case Refus::DONNEES:
        *erreur = "Connexion refusée par l'hôte : ses données du jeu ne sont pas les nôtres";
        break;
      case Refus::COMPLET:
        *erreur = "La partie est complète (" + std::to_string(MAX_JOUEURS) + " joueurs)";
        break;
      }
      fermer();
      return false;
    }
    if (p.genre == Genre::BIENVENUE) {
      if (p.bienvenue.version != VERSION_PROTOCOLE) {
        *erreur = "Connexion refusée : l'hôte joue une autre version du jeu en réseau";
        fermer();
        return false;
      }
      *accueil = p.bienvenue;
      joueur = p.bienvenue.joueur;
      retour = p.bienvenue.retour;
      tramesAccueil = p.bienvenue.trames;
      debutMs = dernierRecuMs = SDL_GetTicks();
      if (joueur > 0)
        Annonces::dire("Connecté à " + cible + ", joueur " + std::to_string(joueur));
      else
        Annonces::dire("Connecté à " + cible + ", spectateur");
      return true;
    }
  }
  *erreur = "L'hôte " + cible + " ne répond pas";
  fermer();
  return false;
}

void Client::hoteParti(bool auRevoir) {
  if (fini)
    return;
  fini = true;
  if (auRevoir) {
    // It said goodbye: the game ended there.
    Annonces::dire("L'hôte a quitté la partie");
    return;
  }
  // Gone without a word (stopped, crashed, the link cut for too long).
  if (pair != nullptr)
    enet_peer_reset(pair);
  pair = nullptr;
  if (!perdu)
    Annonces::dire("Connexion perdue avec l'hôte…");
  perdu = true;
  if (codeSortie == 0)
    codeSortie = 4;
}

void Client::comparer(std::uint32_t trame, std::uint64_t attendue, std::uint64_t locale) {
  if (attendue == locale || codeSortie != 0)
    return;
  Annonces::dire("Désynchronisation à la trame " + std::to_string(trame));
  codeSortie = 3;
  fini = true;
  enAttente.clear();
  magnetoscope.fermerFlux();
}

void Client::traiter(const std::uint8_t* octets, std::size_t taille) {
  Paquet p;
  std::string raison;
  if (!lirePaquet(octets, taille, &p, &raison))
    return;
  switch (p.genre) {
  case Genre::TRAMES:
    // Frames come on the ordered channel and again, the last ones, on the
    // fast one: the first copy of each is taken, a gap waits for the
    // ordered channel to fill it.
    if (p.trames.premiere > tramesRecues || fini)
      return;
    for (std::size_t k = 0; k < p.trames.trames.size(); ++k) {
      if (p.trames.premiere + k < tramesRecues)
        continue;
      enAttente.push_back(std::move(p.trames.trames[k]));
      ++tramesRecues;
    }
    break;
  case Genre::EMPREINTE: {
    auto locale = locales.find(p.empreinte.trame);
    if (locale != locales.end()) {
      comparer(p.empreinte.trame, p.empreinte.valeur, locale->second);
      locales.erase(locale);
    } else if (static_cast<long long>(p.empreinte.trame) > magnetoscope.trameJouee()) {
      attendues[p.empreinte.trame] = p.empreinte.valeur;
    } else {
      // Played already with no digest of ours: we had none, the host had one.
      comparer(p.empreinte.trame, p.empreinte.valeur, ~p.empreinte.valeur);
    }
    break;
  }
  case Genre::AU_REVOIR:
    hoteParti(true);
    break;
  case Genre::RELAIS:
    for (int j = 0; j < MAX_JOUEURS; ++j)
      for (std::size_t k = 0; k < p.relais.etats[j].size() && etatsRecus.size() < 65536; ++k)
        etatsRecus.push_back(EtatRecu{j, static_cast<long long>(p.relais.premieres[j]) +
                                             static_cast<long long>(k),
                                      p.relais.etats[j][k]});
    break;
  case Genre::SIEGE:
    siege = p.siege;
    siegeRecu = true;
    break;
  case Genre::EMPREINTE_JEU:
    if (empreintesJeu.size() < 1024)
      empreintesJeu.push_back(p.empreinte);
    break;
  default:
    break;
  }
}

std::vector<Client::EtatRecu> Client::prendreEtats() {
  std::vector<EtatRecu> sortie;
  sortie.swap(etatsRecus);
  return sortie;
}

bool Client::prendreSiege(Siege* s) {
  if (!siegeRecu)
    return false;
  siegeRecu = false;
  *s = siege;
  return true;
}

std::vector<EmpreinteTrame> Client::prendreEmpreintesJeu() {
  std::vector<EmpreinteTrame> sortie;
  sortie.swap(empreintesJeu);
  return sortie;
}

void Client::envoyerEtats(const Etats& e) {
  if (hote == nullptr || pair == nullptr || fini)
    return;
  if (pair->roundTripTime > 0) {
    sommeAllerRetour += pair->roundTripTime;
    ++mesuresAllerRetour;
  }
  // Unordered: each packet holds what the host has not confirmed yet.
  envoyer(pair, ecrireEtats(e), false);
  enet_host_flush(hote);
}

void Client::envoyerEmpreinteJeu(const EmpreinteTrame& e) {
  if (hote == nullptr || pair == nullptr || fini)
    return;
  envoyer(pair, ecrireEmpreinteJeu(e), true);
}

std::uint32_t Client::allerRetour() const {
  return pair != nullptr ? pair->roundTripTime : 0;
}

void Client::oublierEmpreinte(std::uint32_t trame) {
  attendues.erase(trame);
  locales.erase(trame);
}

void Client::desynchronise() {
  codeSortie = 3;
  fini = true;
  enAttente.clear();
  magnetoscope.fermerFlux();
}

void Client::servir(std::uint32_t attenteMs) {
  if (hote == nullptr)
    return;
  ENetEvent e;
  for (int n = 0; n < 65536 && enet_host_service(hote, &e, n == 0 ? attenteMs : 0) > 0; ++n) {
    if (e.type == ENET_EVENT_TYPE_RECEIVE) {
      dernierRecuMs = SDL_GetTicks();
      traiter(e.packet->data, e.packet->dataLength);
      enet_packet_destroy(e.packet);
    } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
      hoteParti(false);
    }
  }
  // The host silent a few seconds: said at once, and again when it is back.
  if (!fini) {
    const Uint32 silence = SDL_GetTicks() - dernierRecuMs;
    if (!perdu && silence >= SILENCE_SIGNALE_MS) {
      perdu = true;
      Annonces::dire("Connexion perdue avec l'hôte…");
    } else if (perdu && silence < SILENCE_SIGNALE_MS) {
      perdu = false;
      if (pair != nullptr)
        relancer(pair);
      Annonces::dire("Connexion rétablie avec l'hôte");
    }
    if (silence >= ABANDON_MS)
      hoteParti(false);
  }
  for (const TrameReseau& t : enAttente) {
    TrameEnregistree r;
    r.debut = t.debut;
    r.fin = t.fin;
    for (int j = 0; j < MAX_JOUEURS; ++j)
      r.distants[j] = t.distants[j];
    magnetoscope.ajouterTrame(r, t.evenements);
  }
  enAttente.clear();
  if (fini)
    magnetoscope.fermerFlux();
}

void Client::avantTrame(bool (*pomper)(void*), void* contexte) {
  servir(0);
  bool sec = false;
  while (magnetoscope.tramesEnAttente() == 0 && !fini) {
    // Ran dry twice within a couple of seconds: one frame more is kept.
    if (!sec && !rattrapage && calme < CALME_AVANT_HAUSSE && cible < CIBLE_MAX)
      ++cible;
    sec = true;
    calme = 0;
    if (pomper != nullptr && !pomper(contexte)) {
      fermer();
      fini = true;
      magnetoscope.fermerFlux();
      break;
    }
    servir(5);
  }
  const int enStock = static_cast<int>(magnetoscope.tramesEnAttente());
  const Uint32 maintenant = SDL_GetTicks();
  if (!rattrapage && enStock > cible + RETARD_RATTRAPAGE) {
    rattrapage = true;
    debutRattrapage = maintenant;
  } else if (rattrapage && enStock <= cible) {
    rattrapage = false;
    releve.dureeRattrapageMs += maintenant - debutRattrapage;
  }
  if (!rattrape && !rattrapage) {
    // The figures of play leave the first catching up out.
    rattrape = true;
    releve.octetsAvantJeu = hote->totalReceivedData;
    releve.octetsEnvoyesAvantJeu = hote->totalSentData;
    releve.debutJeuMs = maintenant - debutMs;
  }
  // A little faster while more than the buffer waits.
  magnetoscope.reglerFlux(rattrapage, enStock > cible ? 80 : 100);
  if (++calme > CALME_AVANT_BAISSE && cible > CIBLE_MIN) {
    --cible;
    calme = 0;
  }
}

void Client::apresTrame(std::uint8_t etats) {
  const long long jouee = magnetoscope.trameJouee();
  const Uint32 maintenant = SDL_GetTicks();
  if (rattrapage)
    ++releve.tramesRattrapees;
  if (jouee >= 0 && (jouee + 1) % 60 == 0) {
    const auto t = static_cast<std::uint32_t>(jouee);
    std::uint64_t locale = 0;
    const bool aUne = magnetoscope.empreinteCourante(&locale);
    auto attendue = attendues.find(t);
    if (attendue != attendues.end()) {
      comparer(t, attendue->second, aUne ? locale : ~attendue->second);
      attendues.erase(attendue);
    } else if (aUne) {
      // Kept until the host's digest comes (it sends one for each of ours).
      locales[t] = locale;
    }
  }
  // The frame shows our last change: its latency is measured.
  if (changementEnVol && joueur > 0) {
    const Uint32 mot = magnetoscope.distantsTrame()[joueur - 1];
    if ((mot & MOT_TENU) != 0 && lire8(mot) == etatsEnvoyes) {
      releve.latences.push_back(maintenant - changementMs);
      changementEnVol = false;
    }
  }
  if (hote == nullptr || pair == nullptr || fini)
    return;
  if (pair->roundTripTime > 0) {
    sommeAllerRetour += pair->roundTripTime;
    ++mesuresAllerRetour;
  }
  for (int k = HISTOIRE_ACTIONS - 1; k > 0; --k)
    histoire[k] = histoire[k - 1];
  histoire[0] = etats;
  ++compteTrames;
  if (etats != etatsEnvoyes && !rattrapage) {
    etatsEnvoyes = etats;
    changementMs = maintenant;
    changementEnVol = true;
  }
  // Catching up plays many frames in a moment: the host hears our keys at
  // the pace of a frame all the same.
  if (rattrapage && maintenant - dernierEnvoiMs < ENVOI_RATTRAPAGE_MS)
    return;
  dernierEnvoiMs = maintenant;
  Actions a;
  a.trame = compteTrames;
  std::copy(std::begin(histoire), std::end(histoire), std::begin(a.etats));
  // Unordered: an older packet arriving late changes nothing at the host.
  envoyer(pair, ecrireActions(a), false);
  enet_host_flush(hote);
}

void Client::joueursChoisis(int nombre) {
  if (joueur > nombre)
    Annonces::dire("Vous regardez la partie");
}

MesuresClient Client::mesures() const {
  MesuresClient m = releve;
  if (hote != nullptr) {
    m.octetsRecus = hote->totalReceivedData;
    m.octetsEnvoyes = hote->totalSentData;
  }
  m.dureeMs = SDL_GetTicks() - debutMs;
  if (mesuresAllerRetour > 0)
    m.allerRetourMs = static_cast<std::uint32_t>(sommeAllerRetour / mesuresAllerRetour);
  return m;
}

void Client::quitter() {
  fini = true;
  fermer();
  magnetoscope.fermerFlux();
}

void Client::fermer() {
  if (hote == nullptr)
    return;
  // The game ended where the stream does: the host ended it, and its
  // goodbye is on the way.
  const Uint32 debutAttente = SDL_GetTicks();
  while (pair != nullptr && !fini && magnetoscope.tramesEnAttente() == 0 && tramesRecues > 0 &&
         SDL_GetTicks() - debutAttente < 2000)
    servir(20);
  if (pair != nullptr) {
    envoyer(pair, ecrireAuRevoir(), true);
    enet_peer_disconnect_later(pair, 0);
    const Uint32 debut = SDL_GetTicks();
    ENetEvent e;
    while (SDL_GetTicks() - debut < 300 && enet_host_service(hote, &e, 20) >= 0) {
      if (e.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(e.packet);
      if (e.type == ENET_EVENT_TYPE_DISCONNECT)
        break;
    }
    pair = nullptr;
  }
  enet_host_destroy(hote);
  hote = nullptr;
}

} // namespace Reseau
