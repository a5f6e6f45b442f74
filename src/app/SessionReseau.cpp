/*
 * Holds the run's one network session in file-level state: a role, the Hote or Client that goes
 * with it, and a plain pointer to the recorder both work through. A host shares the recording
 * being made; a client opens the host's stream as a replay and plays from it. preparer, heberger
 * and rejoindre open the session, the frame functions then act according to the role, and terminer
 * or abandonner bring it back to AUCUN. When every machine plays the game itself, the JeuRetour
 * given to inscrire changes how frames are awaited and counted.
 */
#include "app/SessionReseau.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/JeuRetour.h"
#include "app/Pilote.h"
#include "base/Annonces.h"
#include "base/Donnees.h"
#include "base/EmpreinteDonnees.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "net/Adresse.h"
#include "net/Client.h"
#include "net/Decouverte.h"
#include "net/Hote.h"
#include "net/Identite.h"

namespace SessionReseau {

namespace {

// AUCUN covers a replay as well as a game played alone; enSession tells the two apart by the
// recorder's mode.
enum class Role { AUCUN, HOTE, CLIENT };

// Leaves AUCUN only after the opening has succeeded, so a failed one needs no role undone.
Role role = Role::AUCUN;
// The run's recorder, given by preparer.
Magnetoscope* magnetoscope = nullptr;
std::unique_ptr<Reseau::Hote> hote;
std::unique_ptr<Reseau::Client> client;
// A client's own keys and pads, read through its own player 1 bindings.
std::unique_ptr<Evenements> clavierLocal;
Pilote pilote;
// Calls of debutTrame since the program started; terminer leaves it running. It is the script's
// frame number when there is no session.
long long tramesOuvertes = 0;
// A joining machine's own pause: an overlay over the game, which goes on.
bool enPauseLocale = false;
bool pauseTenue = false;   // its PAUSE was down the frame before
bool attaqueTenue = false;
// Raised by ecranDeJeu and lowered by each lireEtatsLocaux, so a frame without the play screen
// finds it false and closes the local pause.
bool jeuCetteTrame = false; // the play screen ran this frame
std::string fichierMesures;
std::string nomJoueur;
std::uint16_t portHote = 0;
std::string adresseHote; // the host a client follows, as typed
bool fermeeEnAttente = false; // the window closed while a client waited
// The host answers the local network's questions.
Reseau::Repondeur repondeur;
// Play on every machine.
JeuRetour* jeuCourant = nullptr;
ReglagesJeu reglagesCourants;
bool fluxSeul = false;         // --flux
std::string cheminEnregistrement;
// A floor for the exit status: desynchronise sets 3, and terminer returns the larger of this and
// the client's own status.
int statutForce = 0;
// The figures of every game played so across the run.
MesuresJeuRetour mesuresJeu;
// Stays false till a game of at least one frame is noted; the retour_ lines are then left out of
// the file.
bool jeuMesure = false;

void ligne(const std::string& texte) { Annonces::dire(texte); }

// The real events a followed game empties from the queue: this machine's
// own keys.
void lireLocal(const SDL_Event& e, void* contexte) {
  // traiterEvenement takes no event of its own, so the event is first copied into the Evenements
  // that will treat it.
  auto* local = static_cast<Evenements*>(contexte);
  local->getEvenement() = e;
  local->traiterEvenement(true);
}

// The screen in front, drawn again while a client waits.
std::function<void()> dessinAttente;
Uint32 dernierDessinAttente = 0;
constexpr Uint32 PERIODE_DESSIN_ATTENTE = 100; // ms

// While a client waits for the host: the window kept alive, its keys read,
// its picture drawn again now and then; false once it was closed.
bool pomper(void* contexte) {
  const Uint32 maintenant = Temps::ticksSource();
  // The difference is unsigned, so the period still holds when the tick count wraps round to 0.
  if (dessinAttente && maintenant - dernierDessinAttente >= PERIODE_DESSIN_ATTENTE) {
    dernierDessinAttente = maintenant;
    dessinAttente();
  }
  SDL_Event e;
  // A close does not stop the loop: the queue is emptied to its end, and fermeeEnAttente keeps the
  // fact for suiviFiniSansLeJoueur after the wait is over.
  bool ouverte = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      ouverte = false;
      fermeeEnAttente = true;
    }
    // Before brancher there is no clavierLocal and the context is null: the events are then taken
    // from the queue and dropped.
    if (contexte != nullptr)
      lireLocal(e, contexte);
  }
  return ouverte;
}

// Sorts its own copy, so the caller's samples keep their order. The index is size * pourcent /
// 100, held to the last one: with 10 values, 50 gives index 5, 90 gives index 9, and 100 gives 10,
// brought back to 9, the largest. No value gives 0.
std::uint32_t centile(std::vector<std::uint32_t> v, int pourcent) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, v.size() * static_cast<std::size_t>(pourcent) / 100)];
}

// The figures of play on every machine.
void ecrireMesuresJeu(std::FILE* f) {
  if (!jeuMesure)
    return;
  const MesuresJeuRetour& m = mesuresJeu;
  const CompteursRetour& c = m.compteurs;
  std::fprintf(f, "retour_trames=%lld\n", m.trames);
  std::fprintf(f, "retour_trames_rejouees=%lld\nretour_retours=%lld\nretour_plus_long=%lld\n",
               c.tramesRejouees, c.retours, c.plusLongRetour);
  std::fprintf(f, "retour_attentes=%lld\nretour_pas_retenus=%lld\nretour_pas_doubles=%lld\n",
               c.attentes, m.pasRetenus, m.pasDoubles);
  // Seconds of play come from the number of frames and the fixed step, not from a clock.
  const double secondes = m.trames * RetourArriere::PAS_MS / 1000.0;
  std::fprintf(f, "retour_rejouees_par_s=%.1f\n", secondes > 0 ? c.tramesRejouees / secondes : 0.0);
  std::fprintf(f, "retour_latence_locale_mediane_ms=%u\nretour_latence_locale_max_ms=%u\n",
               static_cast<unsigned>(centile(m.latencesLocales, 50)),
               static_cast<unsigned>(centile(m.latencesLocales, 100)));
  std::fprintf(f, "retour_latence_autres_mediane_ms=%u\nretour_latence_autres_p90_ms=%u\n",
               static_cast<unsigned>(centile(m.latencesAutres, 50)),
               static_cast<unsigned>(centile(m.latencesAutres, 90)));
  std::fprintf(f, "retour_latences_autres=%zu\n", m.latencesAutres.size());
  std::fprintf(f, "retour_travail_median_us=%u\nretour_travail_p99_us=%u\n",
               static_cast<unsigned>(centile(m.travailUs, 50)),
               static_cast<unsigned>(centile(m.travailUs, 99)));
}

// The run's figures (--mesures-reseau): those of play, and a client's own
// (`client`, null on the host).
void ecrireMesures(const Reseau::MesuresClient* client) {
  // An empty path means that no figures were asked for.
  if (fichierMesures.empty())
    return;
  std::FILE* f = std::fopen(fichierMesures.c_str(), "w");
  if (f == nullptr)
    return;
  ecrireMesuresJeu(f);
  // The host has no client figures: its file ends after those of play.
  if (client == nullptr) {
    std::fclose(f);
    return;
  }
  const Reseau::MesuresClient& m = *client;
  std::vector<std::uint32_t> l = m.latences;
  std::sort(l.begin(), l.end());
  // Bytes each way per second of play: what a late joiner received while
  // catching up is left out.
  const double secondes = m.dureeMs > m.debutJeuMs ? (m.dureeMs - m.debutJeuMs) / 1000.0 : 1.0;
  // The amount taken off is capped at the total, as an unsigned difference below zero would wrap
  // to a huge number.
  const std::uint64_t recus = m.octetsRecus - std::min(m.octetsRecus, m.octetsAvantJeu);
  const std::uint64_t envoyes =
      m.octetsEnvoyes - std::min(m.octetsEnvoyes, m.octetsEnvoyesAvantJeu);
  std::fprintf(f, "duree_ms=%u\n", static_cast<unsigned>(m.dureeMs));
  std::fprintf(f, "octets_recus=%llu\noctets_envoyes=%llu\n",
               static_cast<unsigned long long>(m.octetsRecus),
               static_cast<unsigned long long>(m.octetsEnvoyes));
  std::fprintf(f, "recu_ko_par_s=%.2f\nenvoye_ko_par_s=%.2f\n", recus / 1024.0 / secondes,
               envoyes / 1024.0 / secondes);
  std::fprintf(f, "aller_retour_ms=%u\n", static_cast<unsigned>(m.allerRetourMs));
  std::fprintf(f, "latences=%zu\n", l.size());
  // For an even count this is the upper of the two middle values: with 4 latencies, l[2]. Both
  // lines are left out when there is no latency to show.
  if (!l.empty())
    std::fprintf(f, "latence_mediane_ms=%u\nlatence_max_ms=%u\n",
                 static_cast<unsigned>(l[l.size() / 2]), static_cast<unsigned>(l.back()));
  std::fprintf(f, "trames_rattrapees=%u\nrattrapage_ms=%u\n",
               static_cast<unsigned>(m.tramesRattrapees), static_cast<unsigned>(m.dureeRattrapageMs));
  // 600 frames caught up in 500 ms print 1200. The line is left out when nothing was caught up,
  // which would divide by zero.
  if (m.dureeRattrapageMs > 0)
    std::fprintf(f, "rattrapage_trames_par_s=%.0f\n",
                 m.tramesRattrapees * 1000.0 / m.dureeRattrapageMs);
  std::fclose(f);
}

// A client joins `texte` (as --rejoindre takes it) and the replay of the
// stream is opened on `m`.
bool joindre(Magnetoscope& m, const std::string& texte, std::string* erreur) {
  // The address is read before a Client exists, so a mistyped one costs no connection. The name is
  // given before the greeting that carries it, and a refused greeting drops the client again.
  std::string adresse;
  std::uint16_t port = 0;
  if (!Reseau::lireAdresse(texte, &adresse, &port, erreur))
    return false;
  client = std::make_unique<Reseau::Client>(m);
  client->nommer(nomJoueur);
  Reseau::Bienvenue accueil;
  if (!client->rejoindre(adresse, port, empreinteDonnees(Donnees::dossier()),
                         Reseau::identiteMachine(Reseau::cheminIdentite()), &accueil,
                         erreur)) {
    client.reset();
    return false;
  }
  // The host's welcome becomes the head of the replay: game, clock and settings must be the host's
  // for its stream to play the same here.
  Enregistrement tete;
  tete.partie = accueil.partie;
  tete.horloge = accueil.horloge;
  tete.reglages = accueil.reglages;
  m.rejouerFlux(tete);
  role = Role::CLIENT;
  adresseHote = texte;
  return true;
}

// The host listens on `port` for the recording `m` makes; the local network
// is answered beside it when its port is free.
bool ouvrirHote(Magnetoscope& m, std::uint16_t port, std::string* erreur) {
  // Both callers have opened the recording on `m` before this. The choice between the stream alone
  // and play on every machine is given to the host before it listens.
  hote = std::make_unique<Reseau::Hote>(m);
  hote->jouerPartout(!fluxSeul);
  if (!hote->ouvrir(port, empreinteDonnees(Donnees::dossier()), erreur)) {
    hote.reset();
    return false;
  }
  role = Role::HOTE;
  portHote = port;
  // Failing to open the discovery port is said but does not stop the hosting: friends can still
  // join by address.
  std::string sansDecouverte;
  if (!repondeur.ouvrir(Reseau::PORT_DECOUVERTE, &sansDecouverte))
    ligne(sansDecouverte + " : la partie ne se montre pas aux machines du réseau local");
  return true;
}

// The host tells the machines asking on the local network about its game.
void repondreAuReseauLocal() {
  if (!repondeur.ouvert())
    return;
  Reseau::AnnoncePartie a;
  a.version = Reseau::VERSION_PROTOCOLE;
  a.port = portHote;
  a.places = Reseau::MAX_JOUEURS;
  // Spectators have no player number above 0 and are not counted; the count stops at the number of
  // places.
  for (const Reseau::Hote::Venu& v : hote->venus())
    if (v.joueur > 0 && a.joueurs < a.places)
      ++a.joueurs;
  a.nom = Reseau::nomValide(nomJoueur) ? nomJoueur : "";
  repondeur.servir(a, SDL_GetTicks());
}

} // namespace

// Returns 2 for options that clash or a file that fails, and 1 when the network could not be
// opened. The clashes are looked for before any recording or connection is opened, so those exits
// have nothing to undo.
int preparer(const Options& options, Magnetoscope& m) {
  magnetoscope = &m;
  fichierMesures = options.mesuresReseau;
  reglagesCourants.delai = options.delaiEntree;
  reglagesCourants.malPredire = options.malPredire;
  fluxSeul = options.flux;
  cheminEnregistrement = options.enregistrer;
  std::string erreur;
  if (!options.pilote.empty() && !pilote.charger(options.pilote, &erreur)) {
    ligne(erreur);
    return 2;
  }
  if (options.heberger && !options.rejoindre.empty()) {
    ligne("Les options --heberger et --rejoindre ne vont pas ensemble");
    return 2;
  }
  if ((options.heberger || !options.rejoindre.empty()) && !options.rejouer.empty()) {
    ligne("Une partie en réseau ne se rejoue pas : --rejouer ne va pas avec --heberger ou "
          "--rejoindre");
    return 2;
  }
  if (!options.enregistrer.empty() && !options.rejouer.empty()) {
    ligne("Les options --enregistrer et --rejouer ne vont pas ensemble");
    return 2;
  }
  // A replay that cannot be trusted stops the program here.
  if (!options.rejouer.empty() &&
      !m.rejouer(options.rejouer, options.rapide, &erreur)) {
    ligne(erreur);
    return 2;
  }
  m.dessinerToutesLesImages(options.toutesLesImages);

  if (!options.rejoindre.empty()) {
    if (!joindre(m, options.rejoindre, &erreur)) {
      ligne(erreur);
      return 1;
    }
    // A client may keep a copy of the stream it follows. The connection is already open here, so a
    // file that cannot be made goes through abandonner.
    if (!options.enregistrer.empty() && !m.copierVers(options.enregistrer, &erreur)) {
      ligne(erreur);
      abandonner();
      return 2;
    }
    return 0;
  }

  if (!options.enregistrer.empty() &&
      !m.enregistrer(options.enregistrer, &erreur)) {
    ligne(erreur);
    return 2;
  }
  m.sansAttente(options.sansAttente);
  if (options.heberger) {
    // The host needs a recording to share even when the player asked for no file, and it must be
    // open before the host is.
    if (options.enregistrer.empty())
      m.enregistrerSansFichier();
    if (!ouvrirHote(m, static_cast<std::uint16_t>(options.port), &erreur)) {
      ligne(erreur);
      // ouvrirHote has already dropped the host; the recording opened just above is still to be
      // given up.
      m.abandonner();
      return 1;
    }
  }
  return 0;
}

// Choosing between the stream and play on every machine still follows fluxSeul, as preparer read
// it from the options.
bool heberger(Magnetoscope& m, std::uint16_t port) {
  magnetoscope = &m;
  std::string erreur;
  m.enregistrerSansFichier();
  if (!ouvrirHote(m, port, &erreur)) {
    Annonces::dire(erreur);
    m.abandonner();
    return false;
  }
  Annonces::dire("Partie hébergée sur le port " + std::to_string(port) +
                 " : vos amis peuvent la rejoindre");
  return true;
}

bool rejoindre(Magnetoscope& m, const std::string& texte) {
  magnetoscope = &m;
  std::string erreur;
  if (!joindre(m, texte, &erreur)) {
    Annonces::dire(erreur);
    return false;
  }
  return true;
}

void nommer(const std::string& nom) { nomJoueur = nom; }

// The window can be closed in two places: while pomper waits, kept in fermeeEnAttente, or during a
// frame, known to the recorder. Either one makes this false. terminer clears what it reads, hence
// the call before it.
bool suiviFiniSansLeJoueur() {
  return role == Role::CLIENT && !fermeeEnAttente && magnetoscope != nullptr &&
         !magnetoscope->fenetreFermee();
}

bool enSession() {
  return role != Role::AUCUN ||
         (magnetoscope != nullptr && magnetoscope->mode() == Magnetoscope::REJOUER);
}

// Empty when the game is played alone. The last branch speaks for a replay, as host and client are
// answered before it.
std::vector<std::string> etat() {
  std::vector<std::string> lignes;
  if (role == Role::HOTE && hote) {
    lignes.push_back("Vous hébergez la partie sur le port " + std::to_string(portHote) +
                     " (UDP).");
    std::string ici;
    for (const std::string& a : Reseau::adressesLocales())
      ici += (ici.empty() ? "" : ", ") + a;
    lignes.push_back("Adresses de cette machine : " +
                     (ici.empty() ? std::string("aucune hors de la machine") : ici));
    lignes.push_back("");
    lignes.push_back("Joueur 1 : " + (nomJoueur.empty() ? std::string("vous") : nomJoueur) +
                     " (cette machine)");
    const std::vector<Reseau::Hote::Venu> venus = hote->venus();
    for (const Reseau::Hote::Venu& v : venus) {
      const std::string qui = v.nom.empty() ? v.adresse : v.nom + " (" + v.adresse + ")";
      lignes.push_back(v.joueur > 0 ? "Joueur " + std::to_string(v.joueur) + " : " + qui
                                    : "Spectateur : " + qui);
    }
    if (venus.empty())
      lignes.push_back("Personne n'a encore rejoint la partie.");
  } else if (role == Role::CLIENT) {
    lignes.push_back("Vous suivez la partie de l'hôte " + adresseHote + ".");
    lignes.push_back("Ses menus sont les vôtres : c'est l'hôte qui les choisit.");
  } else if (enSession()) {
    lignes.push_back("Ce jeu rejoue un enregistrement.");
  }
  return lignes;
}

void brancher() {
  if (role != Role::CLIENT)
    return;
  // If the settings cannot be read, the Evenements keeps the bindings it was made with.
  clavierLocal = std::make_unique<Evenements>();
  clavierLocal->setReglagesSurDisque(true);
  Systeme reglages;
  reglages.surDisque = true;
  if (reglages.lireFichier())
    clavierLocal->appliquerSysteme(reglages);
  // The recorder now holds a bare pointer to clavierLocal, which terminer takes back before it
  // frees the object.
  magnetoscope->observerEvenementsReels(lireLocal, clavierLocal.get());
}

std::function<void()> dessinerEnAttente(std::function<void()> dessin) {
  std::swap(dessinAttente, dessin);
  return dessin;
}

void avantTrame() {
  if (role != Role::CLIENT || !client)
    return;
  // Three cases for a client that runs the game itself: recorder suspended, return at once;
  // history received and at most 2 frames left, go live; otherwise wait for the stream as an
  // ordinary follower does.
  if (jeuCourant != nullptr && jeuCourant->role() == JeuRetour::Role::CLIENT) {
    // Play on every machine: nothing is waited for. A machine catching up
    // plays the stream's frames of play till it has them all.
    if (magnetoscope->suspendu())
      return;
    if (client->partout() && client->histoireRecue() && magnetoscope->tramesEnAttente() <= 2) {
      jeuCourant->passerEnDirect();
      return;
    }
  }
  client->avantTrame(pomper, clavierLocal.get());
}

// The script's frame comes from whoever holds the count: the running JeuRetour while the recorder
// is suspended, else the frame replayed by a client or the number recorded by a host. Alone, it is
// the count of frames opened.
void debutTrame() {
  // The scripts count the frames of the recording every machine holds.
  long long trame = tramesOuvertes;
  if (jeuCourant != nullptr && jeuCourant->role() != JeuRetour::Role::BANDE &&
      magnetoscope->suspendu())
    trame = jeuCourant->indiceBande();
  else if (role == Role::CLIENT)
    trame = magnetoscope->trameJouee();
  else if (role == Role::HOTE)
    trame = static_cast<long long>(magnetoscope->tramesEnregistrees());
  ++tramesOuvertes;
  if (pilote.charge())
    pilote.trame(trame);
  if (role == Role::HOTE && hote)
    hote->debutTrame();
}

void finTrame() {
  if (role == Role::HOTE && hote) {
    hote->finTrame();
    repondreAuReseauLocal();
  }
}

namespace {

// A client's own keys now, its own pause applied; false when its player
// left the game through that pause.
bool lireEtatsLocaux(std::uint8_t* sortie) {
  bool reste = true;
  {
    // One bit for each action, at the action's own number: actions 0 and 3 held give 1 + 8 = 9. A
    // byte has room for eight actions, so NB_ACTIONS must not go beyond 8.
    std::uint8_t etats = 0;
    for (int a = 0; a < NB_ACTIONS; ++a)
      if (clavierLocal->getAction(a))
        etats = static_cast<std::uint8_t>(etats | (1u << a));
    clavierLocal->debutLecture(); // a quick tap was sent once
    // Its PAUSE never pauses the others: in play it opens this machine's
    // own overlay, where ATTAQUE leaves the game.
    const std::uint8_t bitPause = 1u << PAUSE, bitAttaque = 1u << ATTAQUE;
    // Both are levels, compared below with those of the reading before so that only a fresh press
    // acts: PAUSE held for 30 frames toggles the overlay once.
    const bool pause = (etats & bitPause) != 0, attaque = (etats & bitAttaque) != 0;
    etats = static_cast<std::uint8_t>(etats & ~bitPause);
    if (!jeuCetteTrame) {
      enPauseLocale = false;
    } else if (pause && !pauseTenue) {
      enPauseLocale = !enPauseLocale;
      if (enPauseLocale)
        Annonces::dire("Pause sur cette machine seulement : la partie continue");
    } else if (enPauseLocale && attaque && !attaqueTenue) {
      // ATTAQUE already held when the overlay opens does not leave the game: it must be released
      // and pressed again. A fresh PAUSE in the same reading wins, as it is tested first.
      enPauseLocale = false;
      reste = false;
    }
    // Kept outside the play screen too, so a key still down from a menu is not taken for a new
    // press on the first frame of play.
    pauseTenue = pause;
    attaqueTenue = attaque;
    jeuCetteTrame = false;
    if (enPauseLocale)
      etats = 0; // its player stands still meanwhile
    *sortie = etats;
  }
  return reste;
}

} // namespace

// A frame must be read either here or by etatsLocauxJeu, not by both: a second lireEtatsLocaux
// would find jeuCetteTrame lowered and close the overlay. The recorder being suspended is what
// hands the reading over.
void apresMiseAJour() {
  // A client sends its keys as soon as the frame has read them (in play on
  // every machine, the play screen takes them itself).
  if (role == Role::CLIENT && client && clavierLocal && !magnetoscope->suspendu()) {
    std::uint8_t etats = 0;
    if (!lireEtatsLocaux(&etats))
      client->quitter();
    client->apresTrame(etats);
  }
}

// The states are zeroed first, so a host, or a client before brancher, gets no key held and true,
// which means go on.
bool etatsLocauxJeu(std::uint8_t* etats) {
  *etats = 0;
  if (role != Role::CLIENT || !client || !clavierLocal)
    return true;
  if (!lireEtatsLocaux(etats)) {
    client->quitter();
    return false;
  }
  return true;
}

bool jeuPartout() {
  return (role == Role::HOTE && hote && hote->partout()) ||
         (role == Role::CLIENT && client && client->partout());
}

ReglagesJeu reglagesJeu() { return reglagesCourants; }

// This pointer and the one below are lent: null for the other role, and no longer valid after
// terminer or abandonner.
Reseau::Hote* hoteJeu() { return role == Role::HOTE ? hote.get() : nullptr; }

Reseau::Client* clientJeu() { return role == Role::CLIENT ? client.get() : nullptr; }

// The pointer is not owned, and avantTrame and debutTrame call through it: a game must put null
// back before it is destroyed.
void inscrire(JeuRetour* jeu) { jeuCourant = jeu; }

// Adds one game to the run's total. The samples are joined end to end, so the percentiles are
// taken over all games together and not averaged. A game without frames is ignored.
void noterMesuresJeu(const MesuresJeuRetour& m) {
  if (m.trames == 0)
    return;
  jeuMesure = true;
  MesuresJeuRetour& total = mesuresJeu;
  total.latencesLocales.insert(total.latencesLocales.end(), m.latencesLocales.begin(),
                               m.latencesLocales.end());
  total.latencesAutres.insert(total.latencesAutres.end(), m.latencesAutres.begin(),
                              m.latencesAutres.end());
  total.travailUs.insert(total.travailUs.end(), m.travailUs.begin(), m.travailUs.end());
  total.trames += m.trames;
  total.pasRetenus += m.pasRetenus;
  total.pasDoubles += m.pasDoubles;
  CompteursRetour& c = total.compteurs;
  c.tramesJouees += m.compteurs.tramesJouees;
  c.tramesRejouees += m.compteurs.tramesRejouees;
  c.retours += m.compteurs.retours;
  // A longest is not a sum: games with 4 and then 7 leave 7, while their other counts add up.
  c.plusLongRetour = std::max(c.plusLongRetour, m.compteurs.plusLongRetour);
  c.attentes += m.compteurs.attentes;
  c.msRejeu += m.compteurs.msRejeu;
}

// For frame 120, a recording "a.rec" gives "a.rec.desynchronisation-120.txt", and settings at
// "/x/reglages" give "/x/desynchronisation-120.txt". Without a slash in the settings' path, the
// bare name falls in the current directory.
std::string cheminEtatJeu(long long trame) {
  const std::string nom = "desynchronisation-" + std::to_string(trame) + ".txt";
  if (!cheminEnregistrement.empty())
    return cheminEnregistrement + "." + nom;
  const std::string& reglages = Donnees::cheminReglages();
  const std::size_t barre = reglages.find_last_of('/');
  return barre == std::string::npos ? nom : reglages.substr(0, barre + 1) + nom;
}

// The status is kept here for terminer, so it holds on a host too, which has no client to tell.
void desynchronise() {
  statutForce = 3;
  if (client)
    client->desynchronise();
}

// termine is asked again after servirJeu, since what was received during the wait may have ended
// the session.
bool attendreHote(std::uint32_t ms) {
  if (role != Role::CLIENT || !client || client->termine())
    return false;
  if (!pomper(clavierLocal.get()))
    return false;
  SDL_Delay(ms);
  client->servirJeu();
  return !client->termine();
}

void ecranDeJeu() { jeuCetteTrame = true; }

bool pauseLocale() { return role == Role::CLIENT && enPauseLocale; }

void joueursChoisis(int nombre) {
  if (role == Role::CLIENT && client)
    client->joueursChoisis(nombre);
  if (role == Role::HOTE && hote)
    hote->joueursChoisis(nombre);
}

// A client's figures are copied before fermer, and its status is read after it but before the
// object goes. The state is then cleared, as another session may be opened from the title in the
// same run.
int terminer() {
  int statut = 0;
  repondeur.fermer();
  if (hote) {
    ecrireMesures(nullptr);
    hote->fermer();
    hote.reset();
  }
  if (client) {
    const Reseau::MesuresClient mesures = client->mesures();
    ecrireMesures(&mesures);
    client->fermer();
    statut = client->statut();
    client.reset();
  }
  // The observer must be taken off before clavierLocal is freed just below, or the next real event
  // would reach a dead object.
  if (magnetoscope != nullptr)
    magnetoscope->observerEvenementsReels(nullptr, nullptr);
  clavierLocal.reset();
  enPauseLocale = false;
  role = Role::AUCUN;
  magnetoscope = nullptr;
  fermeeEnAttente = false;
  // The larger status wins: a client ending with 1 after a desynchronisation gives 3. The floor
  // then returns to 0 for the next session.
  statut = std::max(statut, statutForce);
  statutForce = 0;
  mesuresJeu = MesuresJeuRetour{};
  jeuMesure = false;
  return statut;
}

// Unlike terminer, writes no figures and gives no status. The recorder gives up first, while its
// pointer is still held.
void abandonner() {
  if (magnetoscope != nullptr)
    magnetoscope->abandonner();
  repondeur.fermer();
  hote.reset();
  client.reset();
  clavierLocal.reset();
  role = Role::AUCUN;
  magnetoscope = nullptr;
}

} // namespace SessionReseau
