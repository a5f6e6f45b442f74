/*
 * Runs one rollback game for a host, a machine that joined, or a replay, standing between the
 * engine (moteur), the network end and the recording. In jouer, received states and local keys go
 * in first, then zero or more engine frames are played, then states go out and digests are
 * compared. Frames the engine calls sure pass once, in order, through traiterSures, which records
 * them or keeps their digest and looks for the end of the game. On a joined machine, passerBande
 * also walks the recording, feeding states to the engine and passing over frames already dealt
 * with. Once finJeu is set, finale holds the world to show.
 */
#include "app/JeuRetour.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "app/SessionReseau.h"
#include "base/Annonces.h"
#include "base/Enregistrement.h"
#include "base/Magnetoscope.h"
#include "net/Client.h"
#include "net/Hote.h"

namespace {

// A machine more than this many frames ahead of the others holds a frame
// back now and then (one loop frame in PERIODE_RETENUE); behind by as much,
// it plays two frames in one.
constexpr long long AVANCE_TOLEREE = 2;
constexpr int PERIODE_RETENUE = 4;
// Serves twice: the cap on what pasDuTour may ask for, and the lag behind the confirmed frames
// beyond which jouer keeps catching up against the clock.
constexpr int MAX_PAS_TOUR = 8;
// The share of a frame of the loop a machine far behind spends catching up.
constexpr std::uint32_t RATTRAPAGE_US = 10000;
// Waiting for the others this long is said.
constexpr std::uint32_t ATTENTE_DITE_MS = 2000;
// The recording's last frames of play, waited for at the end on a machine
// that joined.
constexpr std::uint32_t ATTENTE_BANDE_MS = 5000;
// Digests kept for the comparison, in frames.
constexpr long long EMPREINTES_GARDEES = 60 * 60;

// Multiplies before dividing, so short spans are not rounded away: at 10 MHz, 25000 ticks give
// 2500 µs, where dividing first would give 0.
std::uint32_t microsecondes(Uint64 debut) {
  const Uint64 f = SDL_GetPerformanceFrequency();
  return f > 0 ? static_cast<std::uint32_t>((SDL_GetPerformanceCounter() - debut) * 1000000 / f)
               : 0;
}

} // namespace

// The network ends are borrowed from SessionReseau. Only the host suspends the recorder here; a
// joined machine starts out following the recording, and its recorder is suspended by
// passerEnDirect.
JeuRetour::JeuRetour(const Monde& depart, float ticksDepart, Role role, Magnetoscope& m,
                     long long indice)
    : roleJeu(role), magnetoscope(m), indiceDepart(indice) {
  ReglagesRetour r;
  r.joueurs = std::clamp(depart.suivi.nombreJoueurs, 1, RetourArriere::MAX_JOUEURS);
  r.ticksDepart = ticksDepart;
  r.local = -1; // the host makes every seat it holds alike; a machine gets its seat
  const SessionReseau::ReglagesJeu reglages = SessionReseau::reglagesJeu();
  // A replay keeps the default delay and guessing, since its states come from the recording and
  // not from this session's settings.
  if (role != Role::BANDE) {
    r.delai = reglages.delai;
    r.malPredire = reglages.malPredire;
  }
  if (role == Role::HOTE) {
    hote = SessionReseau::hoteJeu();
  } else if (role == Role::CLIENT) {
    client = SessionReseau::clientJeu();
    r.echo = true;
  }
  moteur = std::make_unique<RetourArriere>(depart, r);
  if (hote != nullptr) {
    hote->commencerJeu(r.joueurs);
    magnetoscope.suspendre(true);
  }
  if (client != nullptr) {
    // The seat from the first frame, when the host gave it as play began.
    Reseau::Siege siege;
    if (client->prendreSiege(&siege) && siege.depuis == 0)
      moteur->prendrePlace(siege.joueur, 0);
  }
  // Registered last, once the engine exists, because the public methods go through moteur without
  // testing it.
  SessionReseau::inscrire(this);
}

// The figures are handed over while moteur is still alive, since mesures() reads it; the pointer
// registered by the constructor is then replaced by null.
JeuRetour::~JeuRetour() {
  if (roleJeu != Role::BANDE)
    magnetoscope.suspendre(false);
  if (hote != nullptr)
    hote->finirJeu();
  SessionReseau::noterMesuresJeu(mesures());
  SessionReseau::inscrire(nullptr);
}

// Refreshes the engine's share of the figures at each call, which is why releve is mutable. The
// reference goes on changing as play advances.
const MesuresJeuRetour& JeuRetour::mesures() const {
  releve.compteurs = moteur->compteurs();
  releve.trames = moteur->trame();
  return releve;
}

// May also be null after the first sure frame if the engine no longer gives that world, so callers
// fall back on moteur->monde().
const Monde* JeuRetour::mondeSur() const {
  return traitee >= 0 ? moteur->mondeApres(traitee) : nullptr;
}

// On a joined machine the suspended recorder is itself the mark of live play, tested across this
// class; a second call therefore does nothing.
void JeuRetour::passerEnDirect() {
  if (roleJeu != Role::CLIENT || magnetoscope.suspendu())
    return;
  magnetoscope.suspendre(true);
  // Until now traiterSures moved passee by itself. Both counters restart from the last frame dealt
  // with: after frame 499, passerBande feeds frame 500 next.
  nourrie = passee = traitee;
}

void JeuRetour::recevoirReseau() {
  const long long maintenant = moteur->trame();
  auto recu = [&](int j, long long t, RetourArriere::Etats e) {
    if (!moteur->recevoir(j, t, e))
      return;
    // Another's change reaches this screen with the rollback of this frame.
    if (t > derniereTrameAutre[j]) {
      // Only a real change by another player is timed, and not its first known state. A change for
      // frame 120 arriving when frame 123 is next counts 3 × PAS_MS; one for a frame still to come
      // counts 0.
      if (e != dernierAutre[j] && j != moteur->reglages().local && derniereTrameAutre[j] >= 0)
        releve.latencesAutres.push_back(
            static_cast<std::uint32_t>(std::max(0LL, maintenant - t) * RetourArriere::PAS_MS));
      derniereTrameAutre[j] = t;
      dernierAutre[j] = e;
    }
  };
  if (hote != nullptr) {
    // States for a seat its machine does not hold at that frame are dropped, as entrerLocaux makes
    // those here. The mask keeps a machine from setting the bits reserved for the host's own
    // player.
    for (const Reseau::Hote::EtatRecu& e : hote->prendreEtats())
      if (hote->placeTenue(e.joueur, e.trame))
        recu(e.joueur, e.trame,
             static_cast<RetourArriere::Etats>(e.etats & 0xFFu));
    // Seat 0 is the host itself, and the bounds also protect the four-entry array. Digests wait
    // here until comparerEmpreintes finds ours for the same frame.
    for (const Reseau::Hote::EmpreinteRecue& e : hote->prendreEmpreintesJeu())
      if (e.joueur > 0 && e.joueur < 4)
        empreintesMachines[e.joueur][e.empreinte.trame] = e.empreinte.valeur;
  }
  if (client != nullptr) {
    client->servirJeu();
    Reseau::Siege siege;
    if (client->prendreSiege(&siege))
      moteur->prendrePlace(siege.joueur, siege.depuis);
    for (const Reseau::Client::EtatRecu& e : client->prendreEtats())
      recu(e.joueur, e.trame, e.etats);
    for (const Reseau::EmpreinteTrame& e : client->prendreEmpreintesJeu())
      leursEmpreintes[e.trame] = e.valeur;
  }
}

void JeuRetour::entrerLocaux(const RetourArriere::Etats locaux[4]) {
  // Keys act after the input delay: with frame 100 next and a delay of 2, they go to frame 102.
  const long long t = moteur->trame() + moteur->reglages().delai;
  RetourArriere::Etats propre = locaux[0];
  if (hote != nullptr) {
    for (int j = 0; j < moteur->reglages().joueurs; ++j) {
      // Only the host's own player says what its screen chose.
      const RetourArriere::Etats e =
          j == 0 ? locaux[0] : static_cast<RetourArriere::Etats>(locaux[j] & 0xFFu);
      // Fills every frame from the first unconfirmed one, so no hole keeps the seat from being
      // confirmed. If frame 97 is the last confirmed and t is 102, frames 98 to 101 get no keys
      // and 102 gets the current ones. A frame held by a machine stops the filling.
      for (long long f = std::max(moteur->trameConfirmee(j) + 1, 0LL); f <= t; ++f) {
        if (j > 0 && hote->placeTenue(j, f))
          break;
        moteur->recevoir(j, f, f == t ? e : 0);
      }
    }
    hote->trameJeu(t);
  } else if (client != nullptr) {
    propre = static_cast<RetourArriere::Etats>(locaux[0] & 0xFFu);
    moteur->entreeLocale(propre);
  }
  // Starts the local latency clock that avancerUnPas stops. A further change before then restarts
  // it, so only the latest one is measured.
  if (propre != dernierLocal) {
    dernierLocal = propre;
    trameChangement = t;
    changementMs = SDL_GetTicks();
  }
}

// Decides how many engine frames this loop frame plays: 0 to let the others come up, 1 as a rule,
// 2 to MAX_PAS_TOUR to catch up.
int JeuRetour::pasDuTour() {
  ++tour;
  const long long present = moteur->trame() - 1;
  long long avance = LLONG_MIN;
  auto comparer = [&](int joueur, int demiAllerRetourMs) {
    const long long recue = moteur->derniereRecue(joueur);
    if (recue < 0 || demiAllerRetourMs < 0)
      return;
    // The other machine has moved on while its packet travelled. If it was at 200 and the trip
    // lasts 3 frames, it is taken to be at 203; with our last frame at 207 we lead by 4.
    const long long chemin = demiAllerRetourMs / static_cast<long long>(RetourArriere::PAS_MS);
    // The maximum measures us against the slowest machine, so we count as behind only when every
    // compared machine is ahead of us.
    avance = std::max(avance, present - (recue + chemin));
  };
  if (hote != nullptr) {
    for (int j = 1; j < moteur->reglages().joueurs; ++j)
      if (hote->placeTenue(j, moteur->trame()))
        comparer(j, hote->demiAllerRetour(j));
  } else if (client != nullptr) {
    comparer(0, static_cast<int>(client->allerRetour() / 2));
  }
  // Nobody could be compared: no seat held, nothing received yet, or no trip time known. Play
  // keeps its normal pace.
  if (avance == LLONG_MIN)
    return 1;
  if (avance > AVANCE_TOLEREE) {
    if (tour % PERIODE_RETENUE == 0) {
      ++releve.pasRetenus;
      return 0;
    }
    return 1;
  }
  // Behind: two frames in one, while the window lets it guess that far.
  const long long devant = moteur->trame() - moteur->trameConfirmee();
  if (avance < -AVANCE_TOLEREE && devant < moteur->reglages().fenetre - AVANCE_TOLEREE) {
    ++releve.pasDoubles;
    // Makes up half of the lag at a time: 10 behind gives 5 frames, 3 behind gives 1, raised to 2,
    // and 30 behind gives 15, cut to 8.
    return static_cast<int>(std::min<long long>(MAX_PAS_TOUR, std::max(2LL, -avance / 2)));
  }
  return 1;
}

void JeuRetour::avancerUnPas() {
  moteur->avancer();
  traiterSures();
  for (const EmpreinteTrame& e : moteur->prendreEmpreintes()) {
    nosEmpreintes[e.trame] = e.valeur;
    const Reseau::EmpreinteTrame r{static_cast<std::uint32_t>(e.trame), e.valeur};
    if (hote != nullptr)
      hote->envoyerEmpreinteJeu(r);
    // A joined machine still catching up from the recording keeps its digests to itself.
    if (client != nullptr && magnetoscope.suspendu())
      client->envoyerEmpreinteJeu(r);
  }
  // trame() is the next frame to play, so once it is past trameChangement the frame holding the
  // change has been played.
  if (trameChangement >= 0 && moteur->trame() > trameChangement) {
    releve.latencesLocales.push_back(SDL_GetTicks() - changementMs);
    trameChangement = -1;
  }
}

// Handles each sure frame exactly once, in order, and stops at the one that ends the game: nothing
// after it is recorded. If the engine has no world for a frame, traitee stays put and the frame is
// tried again at the next call.
void JeuRetour::traiterSures() {
  const long long sure = moteur->trameSure();
  while (traitee < sure && finJeu == FinJeu::AUCUNE) {
    const long long t = traitee + 1;
    const Monde* apres = moteur->mondeApres(t);
    if (apres == nullptr)
      break;
    traitee = t;
    Uint32 mots[JOUEURS_DISTANTS];
    for (int j = 0; j < JOUEURS_DISTANTS; ++j) {
      RetourArriere::Etats e = 0;
      moteur->etat(j, t, e);
      // MOT_JEU marks the word as belonging to a frame of play; jouerBande and passerBande stop at
      // a frame whose first word lacks it.
      mots[j] = MOT_JEU | (e & MOT_ETATS_JEU);
    }
    const Empreinte empreinte = apres->empreinte();
    if (hote != nullptr) {
      const auto debut = static_cast<Uint32>(RetourArriere::ticksTrame(t, moteur->reglages().ticksDepart));
      magnetoscope.ajouterTrameJeu(debut, mots);
      Reseau::TrameReseau trame;
      trame.debut = debut;
      trame.fin = debut + static_cast<Uint32>(RetourArriere::PAS_MS);
      for (int j = 0; j < JOUEURS_DISTANTS; ++j)
        trame.distants[j] = (mots[j] & MOT_ETATS_JEU) | MOT_JEU;
      hote->ajouterTrameJeu(trame, empreinte.valeur);
      magnetoscope.noterEmpreinte(empreinte);
    } else if (client != nullptr && magnetoscope.suspendu()) {
      // The recording is not yet read up to this frame, so the digest waits until passerBande
      // passes over it.
      empreintesSures[t] = empreinte;
    } else {
      magnetoscope.noterEmpreinte(empreinte);
      passee = t;
    }
    // The end is read from sure states and results only, never from a guess, so that machines in
    // step stop at the same frame. The host's choice comes before victory, and victory before
    // defeat.
    const Uint32 hoteEtats = mots[0];
    const ResultatTrame r = moteur->resultat(t);
    if ((hoteEtats & EtatsJeu::QUITTER) != 0)
      finJeu = FinJeu::QUITTER;
    else if ((hoteEtats & EtatsJeu::FERMETURE) != 0)
      finJeu = FinJeu::FERMETURE;
    else if (r.victoireJouee)
      finJeu = FinJeu::VICTOIRE;
    else if (r.finJouee)
      finJeu = FinJeu::FIN_JOUEE;
    // A copy, so that mondeFinal() does not depend on how long the engine keeps this frame.
    if (finJeu != FinJeu::AUCUNE)
      finale = std::make_unique<Monde>(*apres);
  }
}

void JeuRetour::envoyer() {
  const int joueurs = moteur->reglages().joueurs;
  if (hote != nullptr) {
    // Both callbacks hold references to locals of this method, so they are valid only during the
    // call. A seat beyond the players reports -1, nothing confirmed.
    hote->relayer(
        [&](int j) { return j < joueurs ? moteur->trameConfirmee(j) : -1LL; },
        [&](int j, long long t, std::uint16_t* e) {
          RetourArriere::Etats x = 0;
          if (!moteur->etat(j, t, x))
            return false;
          *e = x;
          return true;
        });
  } else if (client != nullptr) {
    Reseau::Etats p;
    const int local = moteur->reglages().local;
    if (local >= 0) {
      // Each packet repeats all own states not yet confirmed, so a lost packet is made good by the
      // next: with 40 confirmed and 45 the latest, it carries 41 to 45. Beyond MAX_ETATS_PAQUET
      // the oldest go first.
      const long long premiere =
          std::max(moteur->trameConfirmee(local) + 1, moteur->reglages().localDepuis);
      p.premiere = static_cast<std::uint32_t>(std::max(premiere, 0LL));
      for (long long t = premiere;
           t <= moteur->derniereLocale() && p.etats.size() < Reseau::MAX_ETATS_PAQUET; ++t) {
        RetourArriere::Etats e = 0;
        if (!moteur->etatLocal(t, e))
          break;
        p.etats.push_back(e);
      }
    }
    // Tells the host how far each player's states are confirmed here, -1 for a seat not in play.
    for (int j = 0; j < Reseau::MAX_JOUEURS; ++j)
      p.connus[j] = j < joueurs ? static_cast<std::int32_t>(std::min<long long>(
                                      moteur->trameConfirmee(j), INT32_MAX))
                                : -1;
    client->envoyerEtats(p);
  }
}

// Matches digests frame by frame and drops theirs once they agree. One without a counterpart
// waits, until it is more than EMPREINTES_GARDEES frames old: with traitee at 5000, anything
// before 1400 goes.
void JeuRetour::comparerEmpreintes() {
  auto confronter = [&](std::map<long long, std::uint64_t>& leurs) {
    for (auto it = leurs.begin(); it != leurs.end();) {
      const auto nous = nosEmpreintes.find(it->first);
      if (nous == nosEmpreintes.end()) {
        // Theirs came first, or ours is long gone.
        if (it->first < traitee - EMPREINTES_GARDEES)
          it = leurs.erase(it);
        else
          ++it;
        continue;
      }
      if (nous->second != it->second) {
        desynchronisation(it->first);
        return;
      }
      it = leurs.erase(it);
    }
  };
  confronter(leursEmpreintes);
  // Stops at the first difference, so a single frame is announced and written out.
  for (auto& m : empreintesMachines)
    if (finJeu != FinJeu::DESYNCHRONISATION)
      confronter(m);
  while (!nosEmpreintes.empty() && nosEmpreintes.begin()->first < traitee - EMPREINTES_GARDEES)
    nosEmpreintes.erase(nosEmpreintes.begin());
}

// Replaces whatever end was already set, as servir still compares after the game is over. The
// world kept is the last sure one, or the present one if there is none.
void JeuRetour::desynchronisation(long long trame) {
  const std::string etat = moteur->etatTexte(trame);
  const std::string chemin = SessionReseau::cheminEtatJeu(trame);
  if (!etat.empty() && !chemin.empty()) {
    if (std::FILE* f = std::fopen(chemin.c_str(), "w")) {
      std::fwrite(etat.data(), 1, etat.size(), f);
      std::fclose(f);
    }
  }
  Annonces::dire("Désynchronisation à la trame " + std::to_string(trame));
  if (!etat.empty() && !chemin.empty())
    Annonces::dire("État de la trame écrit dans " + chemin);
  finJeu = FinJeu::DESYNCHRONISATION;
  const Monde* sur = mondeSur();
  finale = std::make_unique<Monde>(sur != nullptr ? *sur : moteur->monde());
  SessionReseau::desynchronise();
}

void JeuRetour::passerBande() {
  if (client == nullptr || !magnetoscope.suspendu())
    return;
  // Frame t of play sits at index indiceDepart + 1 + t. The next to feed is nourrie + 1, hence the
  // + 2 below: with nourrie at -1, the first read is indiceDepart + 1.
  Uint32 mots[JOUEURS_DISTANTS];
  // The recording's frames hold every state the host decided: what the
  // relay lost or stopped sending is there too.
  while (magnetoscope.motsTrame(indiceDepart + 2 + nourrie, mots) && (mots[0] & MOT_JEU) != 0) {
    const long long t = nourrie + 1;
    bool pris = true;
    // A refused state is fine if the engine already has one for that frame. If it has none,
    // nourrie stays and the whole frame is offered again later.
    for (int j = 0; j < moteur->reglages().joueurs; ++j) {
      RetourArriere::Etats deja = 0;
      const auto e = static_cast<RetourArriere::Etats>(mots[j] & MOT_ETATS_JEU);
      // Too far ahead of this machine: taken again later.
      if (!moteur->recevoir(j, t, e) && !moteur->etat(j, t, deja))
        pris = false;
    }
    if (!pris)
      break;
    nourrie = t;
  }
  // The reader never goes past traitee, so each frame passed over has already been played and its
  // digest computed here.
  while (passee < traitee && magnetoscope.passerTrameJeu(mots)) {
    ++passee;
    const auto it = empreintesSures.find(passee);
    if (it != empreintesSures.end()) {
      magnetoscope.noterEmpreinte(it->second);
      empreintesSures.erase(empreintesSures.begin(), std::next(it));
    }
    // The client counts by index in the recording, not by frame of play.
    client->oublierEmpreinte(static_cast<std::uint32_t>(indiceDepart + 1 + passee));
  }
}

// The order matters: received states go in before the local ones, so that entrerLocaux and
// pasDuTour work from up-to-date confirmed frames, and sending comes after the steps so that it
// carries their outcome.
void JeuRetour::jouer(const RetourArriere::Etats locaux[4]) {
  const Uint64 debut = SDL_GetPerformanceCounter();
  recevoirReseau();
  passerBande();
  entrerLocaux(locaux);
  const int pas = pasDuTour();
  for (int k = 0; k < pas && finJeu == FinJeu::AUCUNE; ++k)
    avancerUnPas();
  // Far behind what every machine has confirmed (back from a cut): the
  // frames known for sure are played at once, within a share of the frame.
  while (finJeu == FinJeu::AUCUNE && moteur->trameConfirmee() - moteur->trame() > MAX_PAS_TOUR &&
         microsecondes(debut) < RATTRAPAGE_US) {
    avancerUnPas();
    ++releve.pasDoubles;
  }
  // With no frame played, late states must still correct the past, and frames that became sure
  // must still be dealt with.
  if (pas == 0) {
    moteur->corriger();
    traiterSures();
  }
  envoyer();
  comparerEmpreintes();
  passerBande();
  // The host is gone (it said goodbye, or the link is lost): what it sent
  // is played to its end, the game ends there.
  if (client != nullptr && client->termine() && finJeu == FinJeu::AUCUNE) {
    // Plays only frames whose states are all confirmed, so nothing is guessed after the host has
    // gone. partir() then changes nothing if one of them ended the game.
    for (int n = 0; n < 1000000 && finJeu == FinJeu::AUCUNE &&
                    moteur->trameConfirmee() >= moteur->trame();
         ++n) {
      avancerUnPas();
      passerBande();
    }
    partir();
  }
  // Waiting at the window's edge a while is said, once a wait.
  const std::uint32_t maintenant = SDL_GetTicks();
  if (moteur->enAttente()) {
    if (!enAttente)
      debutAttente = maintenant;
    enAttente = true;
    if (!attenteLongue && maintenant - debutAttente >= ATTENTE_DITE_MS) {
      attenteLongue = true;
      Annonces::dire("En attente des autres joueurs…");
    }
  } else {
    enAttente = attenteLongue = false;
  }
  releve.travailUs.push_back(microsecondes(debut));
}

// Once the game has ended, further frames of play are accepted but not played. The end of the
// recording counts as BANDE_FINIE only if no other end came first.
bool JeuRetour::jouerBande(const std::uint32_t mots[4]) {
  if ((mots[0] & MOT_JEU) == 0) {
    if (finJeu == FinJeu::AUCUNE) {
      finJeu = FinJeu::BANDE_FINIE;
      const Monde* sur = mondeSur();
      finale = std::make_unique<Monde>(sur != nullptr ? *sur : moteur->monde());
    }
    return false;
  }
  if (finJeu != FinJeu::AUCUNE)
    return true;
  const long long t = moteur->trame();
  // Every seat's state is given before the step, so the frame is played without guessing.
  for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    moteur->recevoir(j, t, static_cast<RetourArriere::Etats>(mots[j] & MOT_ETATS_JEU));
  avancerUnPas();
  if (client != nullptr)
    client->servirJeu();
  return true;
}

// After the end the host must go on relaying, and a joined machine must go on acknowledging, so
// that the others can reach the final frame too.
void JeuRetour::servir() {
  if (hote != nullptr) {
    envoyer();
  } else if (client != nullptr && magnetoscope.suspendu()) {
    recevoirReseau();
    envoyer();
    passerBande();
  }
  if (finJeu != FinJeu::DESYNCHRONISATION)
    comparerEmpreintes();
}

// The first end reached wins. The sure world is preferred, as the present one may rest on guesses.
void JeuRetour::partir() {
  if (finJeu == FinJeu::AUCUNE) {
    finJeu = FinJeu::PARTI;
    const Monde* sur = mondeSur();
    finale = std::make_unique<Monde>(sur != nullptr ? *sur : moteur->monde());
  }
}

void JeuRetour::terminer() {
  if (client == nullptr || !magnetoscope.suspendu() || finJeu == FinJeu::PARTI ||
      finJeu == FinJeu::DESYNCHRONISATION)
    return;
  // The stream goes on after the frame play ended in: every frame of play
  // before it passed over first.
  const std::uint32_t debut = SDL_GetTicks();
  // attendreHote is tested last, so it waits only while frames are missing and time remains. The
  // unsigned difference stays right when the tick counter wraps.
  while (true) {
    passerBande();
    // What came before the host's goodbye is passed over all the same.
    if (passee >= traitee || SDL_GetTicks() - debut >= ATTENTE_BANDE_MS ||
        !SessionReseau::attendreHote(10)) {
      passerBande();
      break;
    }
  }
}
