#include "base/Magnetoscope.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Empreinte.h"
#include "base/Donnees.h"
#include "base/ReglagesCourants.h"
#include "base/Temps.h"

namespace Magnetoscope {

namespace {

// Polls answered "nothing" in a row within one replayed frame beyond which
// the game waits for input the recording does not hold.
constexpr int MAX_ATTENTES_SANS_EVENEMENT = 100;
// Longest real wait of a replayed frame, in ms.
constexpr Uint32 MAX_DUREE_TRAME = 1000;
constexpr Uint32 DUREE_TRAME = 16;

Mode modeCourant = AUCUN;
bool sansAttente = false;
// The pictures of a fast replay: one every DUREE_TRAME ms of the real clock.
bool toutesLesImages = false;
bool imageDessinee = false;
Uint32 derniereImage = 0;
Uint32 horlogeTrame = 0; // the frame clock's value, as Temps shows it

// Recording.
std::FILE* fichier = nullptr;
std::string cheminFichier;
Partie partieEnregistree{0};  // the seed and rules the recording began with
Uint32 horlogeEnregistree = 0; // the clock before the recording's first frame
bool trameOuverte = false;
TrameEnregistree trameCourante;
std::vector<EvenementEnregistre> evenementsTrame;
std::size_t tramesEcrites = 0;
ReglagesEnregistres reglagesDepart; // the settings file the recording began with

// A game followed across the network: the frames arrive while it plays.
bool flux = false;
bool fluxFerme = false;
int pourcentFlux = 100; // of each frame's recorded length
// A replay copied into a recording of its own.
long long derniereCopiee = -1;
// The real events a replay empties from the queue go there.
void (*observateur)(const SDL_Event&, void*) = nullptr;
void* contexteObservateur = nullptr;

// Replay.
Enregistrement bande;
long long indiceTrame = -1; // -1 before the first frame
std::size_t position = 0;   // next entry of the frame
int videsRestants = 0;      // empty answers left of the current VIDE entry
int attentesSansEvenement = 0;
bool bandeFinie = false;
bool interrompu = false;
bool fermetureEnvoyee = false;
Uint32 horlogeApresBande = 0;
bool empreinteNotee = false;

// The frame being replayed, or null before the first and past the last.
const TrameEnregistree* trameRejouee() {
  if (indiceTrame < 0 || indiceTrame >= static_cast<long long>(bande.trames.size()))
    return nullptr;
  return &bande.trames[static_cast<std::size_t>(indiceTrame)];
}
Empreinte derniereEmpreinte;

void ecrire(const std::string& texte) {
  if (fichier == nullptr)
    return;
  std::fwrite(texte.data(), 1, texte.size(), fichier);
}

// The frame as it was polled; empty polls that end a frame are implied.
void ecrireTrame() {
  if (!trameOuverte)
    return;
  while (!evenementsTrame.empty() && evenementsTrame.back().type == EVENEMENT_VIDE)
    evenementsTrame.pop_back();
  ecrire(texteTrame(trameCourante.debut, trameCourante.fin, evenementsTrame.data(),
                    evenementsTrame.size(), trameCourante.distants));
  // Flushed every frame: a game that stops short leaves every whole frame.
  std::fflush(fichier);
  ++tramesEcrites;
  evenementsTrame.clear();
  trameOuverte = false;
}

void fermerFichier() {
  if (fichier == nullptr)
    return;
  ecrireTrame();
  if (empreinteNotee)
    ecrire(texteEmpreinte(derniereEmpreinte.valeur));
  ecrire(texteFin(tramesEcrites));
  const bool erreurEcriture = std::ferror(fichier) != 0;
  if (std::fclose(fichier) != 0 || erreurEcriture)
    std::printf("Enregistrement : erreur d'ecriture dans %s\n", cheminFichier.c_str());
  fichier = nullptr;
}

void noter(const EvenementEnregistre& e) {
  if (static_cast<int>(evenementsTrame.size()) >= MAX_EVENEMENTS_TRAME) {
    // A recording never holds what its reader would refuse: it stops here,
    // whole up to the previous frame.
    std::printf("Enregistrement arrete : plus de %d evenements dans une trame\n",
                MAX_EVENEMENTS_TRAME);
    evenementsTrame.clear();
    trameOuverte = false;
    fermerFichier();
    modeCourant = AUCUN;
    Temps::utiliserHorlogeTrame(false, 0);
    return;
  }
  evenementsTrame.push_back(e);
}

void noterVide() {
  if (!evenementsTrame.empty()) {
    EvenementEnregistre& dernier = evenementsTrame.back();
    if (dernier.type == EVENEMENT_VIDE && dernier.valeurs[0] < MAX_VIDES_SUITE) {
      ++dernier.valeurs[0];
      return;
    }
  }
  EvenementEnregistre vide;
  vide.type = EVENEMENT_VIDE;
  vide.valeurs[0] = 1;
  noter(vide);
}

// After the recording, the window closes: every screen then ends, and the
// program with them. Menus see the window's close, the key capture the quit.
bool fermeture(SDL_Event* e) {
  std::memset(e, 0, sizeof *e);
  if (!fermetureEnvoyee) {
    e->type = SDL_WINDOWEVENT;
    e->window.event = SDL_WINDOWEVENT_CLOSE;
  } else {
    e->type = SDL_QUIT;
  }
  e->common.timestamp = horlogeTrame;
  fermetureEnvoyee = !fermetureEnvoyee;
  return true;
}

bool lireRejeu(SDL_Event* e) {
  // The real queue is emptied and ignored by the game (a machine following a
  // game across the network reads its own keys from it), but closing the
  // real window still stops the replay.
  SDL_Event reel;
  while (SDL_PollEvent(&reel)) {
    if (observateur != nullptr)
      observateur(reel, contexteObservateur);
    if (reel.type == SDL_QUIT ||
        (reel.type == SDL_WINDOWEVENT && reel.window.event == SDL_WINDOWEVENT_CLOSE))
      interrompu = true;
  }
  if (bandeFinie || interrompu)
    return fermeture(e);
  if (indiceTrame < 0)
    return false;
  if (videsRestants > 0) {
    --videsRestants;
    return false;
  }
  const TrameEnregistree& t = bande.trames[static_cast<std::size_t>(indiceTrame)];
  if (position < t.premier + t.nombre && position < bande.evenements.size()) {
    const EvenementEnregistre& suivant = bande.evenements[position++];
    if (suivant.type == EVENEMENT_VIDE) {
      videsRestants = suivant.valeurs[0] - 1;
      return false;
    }
    *e = versSDL(suivant);
    e->common.timestamp = horlogeTrame;
    return true;
  }
  if (++attentesSansEvenement > MAX_ATTENTES_SANS_EVENEMENT) {
    std::printf("Rejeu : le jeu attend une entree que l'enregistrement n'a pas, il se ferme\n");
    bandeFinie = true;
  }
  return false;
}

// A copied replay: the frames played so far that are not written yet.
void copierTrames(long long jusqua) {
  if (fichier == nullptr || modeCourant != REJOUER)
    return;
  const long long dernier = std::min<long long>(jusqua, static_cast<long long>(bande.trames.size()) - 1);
  for (; derniereCopiee < dernier; ++derniereCopiee) {
    const TrameEnregistree& t = bande.trames[static_cast<std::size_t>(derniereCopiee + 1)];
    const EvenementEnregistre* premier = t.nombre > 0 ? &bande.evenements[t.premier] : nullptr;
    ecrire(texteTrame(t.debut, t.fin, premier, t.nombre, t.distants));
    ++tramesEcrites;
  }
  std::fflush(fichier);
}

void reinitialiserRejeu() {
  indiceTrame = -1;
  position = 0;
  videsRestants = 0;
  attentesSansEvenement = 0;
  bandeFinie = false;
  interrompu = false;
  fermetureEnvoyee = false;
  horlogeApresBande = 0;
  empreinteNotee = false;
  derniereEmpreinte = Empreinte{};
  imageDessinee = false;
  flux = false;
  fluxFerme = false;
  pourcentFlux = 100;
  derniereCopiee = -1;
}

} // namespace

namespace {

// The recording's file, made now: false and a French line when it cannot be.
bool ouvrirFichier(const std::string& chemin, std::string* erreur) {
  fichier = std::fopen(chemin.c_str(), "wb");
  if (fichier == nullptr) {
    if (erreur != nullptr)
      *erreur = "Impossible de creer l'enregistrement : " + chemin;
    return false;
  }
  cheminFichier = chemin;
  tramesEcrites = 0;
  return true;
}

void commencerEnregistrement() {
  trameOuverte = false;
  evenementsTrame.clear();
  tramesEcrites = 0;
  empreinteNotee = false;
  modeCourant = ENREGISTRER;
}

} // namespace

bool enregistrer(const std::string& chemin, std::string* erreur) {
  terminer();
  if (!ouvrirFichier(chemin, erreur))
    return false;
  commencerEnregistrement();
  return true;
}

void enregistrerSansFichier() {
  terminer();
  cheminFichier.clear();
  commencerEnregistrement();
}

bool copierVers(const std::string& chemin, std::string* erreur) {
  if (modeCourant != REJOUER || fichier != nullptr)
    return false;
  return ouvrirFichier(chemin, erreur);
}

bool rejouer(const std::string& chemin, bool rapide, std::string* erreur) {
  Enregistrement lu;
  if (!chargerEnregistrement(chemin, &lu, erreur))
    return false;
  if (!lu.complet)
    std::printf("Enregistrement sans ligne FIN : rejeu de ses %zu trames entieres\n",
                lu.trames.size());
  rejouer(std::move(lu), rapide);
  return true;
}

void rejouer(Enregistrement enregistrement, bool rapide) {
  terminer();
  bande = std::move(enregistrement);
  sansAttente = rapide;
  reinitialiserRejeu();
  modeCourant = REJOUER;
}

Mode mode() { return modeCourant; }
bool rapide() { return modeCourant == REJOUER && sansAttente; }

void dessinerToutesLesImages(bool toutes) { toutesLesImages = toutes; }

bool imageVoulue() {
  if (!rapide() || toutesLesImages)
    return true;
  const Uint32 maintenant = Temps::ticksSource();
  if (imageDessinee && maintenant - derniereImage < DUREE_TRAME)
    return false;
  imageDessinee = true;
  derniereImage = maintenant;
  return true;
}

Partie demarrer(const Partie& proposee) {
  switch (modeCourant) {
  case ENREGISTRER:
    partieEnregistree = proposee;
    horlogeTrame = Temps::ticksSource();
    horlogeEnregistree = horlogeTrame;
    reglagesDepart = ReglagesCourants::lireDisque(Donnees::cheminReglages());
    ReglagesCourants::tenir(reglagesDepart, true);
    ecrire(texteEntete(partieEnregistree, horlogeTrame, reglagesDepart));
    if (fichier != nullptr)
      std::fflush(fichier);
    Temps::utiliserHorlogeTrame(true, horlogeTrame);
    return proposee;
  case REJOUER:
    horlogeTrame = bande.horloge;
    Temps::utiliserHorlogeTrame(true, horlogeTrame);
    if (bande.reglages.connus)
      ReglagesCourants::tenir(bande.reglages, false);
    if (fichier != nullptr) {
      ecrire(texteEntete(bande.partie, bande.horloge, bande.reglages));
      std::fflush(fichier);
    }
    return bande.partie;
  case AUCUN:
    break;
  }
  return proposee;
}

bool lireEvenement(SDL_Event* evenement) {
  switch (modeCourant) {
  case AUCUN:
    return SDL_PollEvent(evenement) != 0;
  case REJOUER:
    return lireRejeu(evenement);
  case ENREGISTRER:
    break;
  }
  // Events polled before the first frame wait in the queue for it, as they
  // would in a replay.
  if (!trameOuverte)
    return false;
  const bool lu = SDL_PollEvent(evenement) != 0;
  if (lu)
    noter(versEnregistre(*evenement));
  else
    noterVide();
  return lu;
}

Uint32 ouvrirTrame(Uint32 source) {
  switch (modeCourant) {
  case ENREGISTRER:
    ecrireTrame();
    trameCourante = TrameEnregistree{};
    trameCourante.debut = source;
    trameCourante.fin = source;
    trameOuverte = true;
    horlogeTrame = source;
    break;
  case REJOUER:
    copierTrames(indiceTrame);
    ++indiceTrame;
    position = 0;
    videsRestants = 0;
    attentesSansEvenement = 0;
    if (const TrameEnregistree* t = trameRejouee()) {
      position = t->premier;
      horlogeTrame = t->debut;
    } else {
      if (!bandeFinie)
        horlogeApresBande = horlogeTrame;
      bandeFinie = true;
      horlogeTrame = horlogeApresBande;
    }
    break;
  case AUCUN:
    horlogeTrame = source;
    break;
  }
  return horlogeTrame;
}

Uint32 dureeVoulue() {
  if (modeCourant != REJOUER)
    return DUREE_TRAME;
  if (sansAttente)
    return 0;
  if (const TrameEnregistree* t = trameRejouee()) {
    Uint32 d = t->fin - t->debut;
    if (flux)
      d = d * static_cast<Uint32>(pourcentFlux) / 100;
    return d < MAX_DUREE_TRAME ? d : MAX_DUREE_TRAME;
  }
  return DUREE_TRAME;
}

Uint32 fermerTrame(Uint32 source) {
  switch (modeCourant) {
  case ENREGISTRER:
    if (trameOuverte && source >= trameCourante.debut)
      trameCourante.fin = source;
    horlogeTrame = trameCourante.fin;
    break;
  case REJOUER:
    if (const TrameEnregistree* t = trameRejouee()) {
      horlogeTrame = t->fin;
    } else {
      horlogeApresBande += DUREE_TRAME;
      horlogeTrame = horlogeApresBande;
    }
    break;
  case AUCUN:
    horlogeTrame = source;
    break;
  }
  return horlogeTrame;
}

void noterEmpreinte(const Empreinte& empreinte) {
  derniereEmpreinte = empreinte;
  empreinteNotee = true;
}

void abandonner() {
  if (fichier != nullptr) {
    std::fclose(fichier);
    fichier = nullptr;
    std::remove(cheminFichier.c_str());
  }
  modeCourant = AUCUN;
  sansAttente = false;
  bande = Enregistrement{};
  reinitialiserRejeu();
  ReglagesCourants::lacher();
  Temps::utiliserHorlogeTrame(false, 0);
}

void terminer() {
  switch (modeCourant) {
  case ENREGISTRER:
    fermerFichier();
    empreinteNotee = false;
    break;
  case REJOUER: {
    if (fichier != nullptr) {
      // The frame the real window was closed in ended on that close, which
      // the stream does not hold: the copy stops before it, where a replay
      // of it closes the same way.
      copierTrames(interrompu ? indiceTrame - 1 : indiceTrame);
      if (empreinteNotee)
        ecrire(texteEmpreinte(derniereEmpreinte.valeur));
      ecrire(texteFin(tramesEcrites));
      if (std::fclose(fichier) != 0)
        std::printf("Enregistrement : erreur d'ecriture dans %s\n", cheminFichier.c_str());
      fichier = nullptr;
    }
    const long long restantes = static_cast<long long>(bande.trames.size()) - indiceTrame - 1;
    if (interrompu && !flux)
      std::printf("Rejeu interrompu : la fenetre a ete fermee\n");
    else if (restantes > 0 && !flux)
      std::printf("Rejeu : %lld trames de l'enregistrement non jouees\n", restantes);
    if (empreinteNotee) {
      std::printf("%s\n%s\n", derniereEmpreinte.ligne().c_str(),
                  derniereEmpreinte.resume().c_str());
      if (bande.aEmpreinte && bande.empreinte != derniereEmpreinte.valeur)
        std::printf("Rejeu different de l'enregistrement : son empreinte est %016llx\n",
                    static_cast<unsigned long long>(bande.empreinte));
    } else {
      std::printf("Empreinte : aucune image de jeu rejouee\n");
    }
    std::fflush(stdout);
    bande = Enregistrement{};
    reinitialiserRejeu();
    break;
  }
  case AUCUN:
    break;
  }
  modeCourant = AUCUN;
  sansAttente = false;
  ReglagesCourants::lacher();
  Temps::utiliserHorlogeTrame(false, 0);
}

void noterDistants(const Uint32 mots[JOUEURS_DISTANTS]) {
  if (modeCourant != ENREGISTRER || !trameOuverte)
    return;
  for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    trameCourante.distants[j] = mots[j] & MOT_MAX;
}

const Uint32* distantsTrame() {
  static const Uint32 AUCUN_DISTANT[JOUEURS_DISTANTS] = {0, 0, 0, 0};
  if (modeCourant == ENREGISTRER && trameOuverte)
    return trameCourante.distants;
  if (modeCourant == REJOUER)
    if (const TrameEnregistree* t = trameRejouee())
      return t->distants;
  return AUCUN_DISTANT;
}

Enregistrement entete() {
  Enregistrement e;
  if (modeCourant == ENREGISTRER) {
    e.partie = partieEnregistree;
    e.horloge = horlogeEnregistree;
    e.reglages = reglagesDepart;
  }
  return e;
}

bool trameEnCours(TrameEnregistree* trame, std::vector<EvenementEnregistre>* evenements) {
  if (modeCourant != ENREGISTRER || !trameOuverte)
    return false;
  *trame = trameCourante;
  evenements->assign(evenementsTrame.begin(), evenementsTrame.end());
  while (!evenements->empty() && evenements->back().type == EVENEMENT_VIDE)
    evenements->pop_back();
  trame->premier = 0;
  trame->nombre = evenements->size();
  return true;
}

void rejouerFlux(Enregistrement debut) {
  debut.trames.clear();
  debut.evenements.clear();
  debut.complet = false;
  debut.aEmpreinte = false;
  rejouer(std::move(debut), false);
  flux = true;
}

void ajouterTrame(const TrameEnregistree& trame, const std::vector<EvenementEnregistre>& evenements) {
  if (modeCourant != REJOUER || !flux || fluxFerme)
    return;
  TrameEnregistree t = trame;
  t.premier = bande.evenements.size();
  t.nombre = evenements.size();
  bande.evenements.insert(bande.evenements.end(), evenements.begin(), evenements.end());
  bande.trames.push_back(t);
}

void fermerFlux() { fluxFerme = true; }

std::size_t tramesEnAttente() {
  if (modeCourant != REJOUER)
    return 0;
  const long long reste = static_cast<long long>(bande.trames.size()) - indiceTrame - 1;
  return reste > 0 ? static_cast<std::size_t>(reste) : 0;
}

long long trameJouee() { return indiceTrame; }

void reglerFlux(bool rattrapage, int pourcent) {
  sansAttente = rattrapage;
  pourcentFlux = pourcent < 0 ? 0 : pourcent > 100 ? 100 : pourcent;
}

void observerEvenementsReels(void (*fonction)(const SDL_Event&, void*), void* contexte) {
  observateur = fonction;
  contexteObservateur = contexte;
}

bool empreinteCourante(std::uint64_t* valeur) {
  if (!empreinteNotee)
    return false;
  *valeur = derniereEmpreinte.valeur;
  return true;
}

} // namespace Magnetoscope
