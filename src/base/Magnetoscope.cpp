#include "base/Magnetoscope.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Empreinte.h"
#include "base/Difficulte.h"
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
unsigned graineEnregistree = 0;
bool trameOuverte = false;
TrameEnregistree trameCourante;
std::vector<EvenementEnregistre> evenementsTrame;
std::size_t tramesEcrites = 0;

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
                    evenementsTrame.size()));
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
  // The real queue is emptied and ignored, but closing the real window
  // still stops the replay.
  SDL_Event reel;
  while (SDL_PollEvent(&reel)) {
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
}

} // namespace

bool enregistrer(const std::string& chemin, std::string* erreur) {
  terminer();
  fichier = std::fopen(chemin.c_str(), "wb");
  if (fichier == nullptr) {
    if (erreur != nullptr)
      *erreur = "Impossible de creer l'enregistrement : " + chemin;
    return false;
  }
  cheminFichier = chemin;
  trameOuverte = false;
  evenementsTrame.clear();
  tramesEcrites = 0;
  empreinteNotee = false;
  modeCourant = ENREGISTRER;
  return true;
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

unsigned demarrer(unsigned proposee) {
  switch (modeCourant) {
  case ENREGISTRER:
    graineEnregistree = proposee;
    horlogeTrame = Temps::ticksSource();
    ecrire(texteEntete(graineEnregistree, horlogeTrame, Difficulte::decouverte()));
    std::fflush(fichier);
    Temps::utiliserHorlogeTrame(true, horlogeTrame);
    return proposee;
  case REJOUER:
    horlogeTrame = bande.horloge;
    Temps::utiliserHorlogeTrame(true, horlogeTrame);
    Difficulte::regler(bande.decouverte); // the setting it was made with
    return bande.graine;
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
    const Uint32 d = t->fin - t->debut;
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
  if (modeCourant == ENREGISTRER && fichier != nullptr) {
    std::fclose(fichier);
    fichier = nullptr;
    std::remove(cheminFichier.c_str());
  }
  modeCourant = AUCUN;
  sansAttente = false;
  bande = Enregistrement{};
  Temps::utiliserHorlogeTrame(false, 0);
}

void terminer() {
  switch (modeCourant) {
  case ENREGISTRER:
    fermerFichier();
    empreinteNotee = false;
    break;
  case REJOUER: {
    const long long restantes = static_cast<long long>(bande.trames.size()) - indiceTrame - 1;
    if (interrompu)
      std::printf("Rejeu interrompu : la fenetre a ete fermee\n");
    else if (restantes > 0)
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
  Temps::utiliserHorlogeTrame(false, 0);
}

} // namespace Magnetoscope
