// The recorder's replay side: the tape's clock and answers given back frame
// by frame, the window closed past its end, a followed game's frames added
// as they arrive, the copy into a recording of its own, and the digest
// printed and compared at the end.
#include "base/Magnetoscope.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/ReglagesCourants.h"
#include "base/Temps.h"

namespace {

// Polls answered "nothing" in a row within one replayed frame beyond which
// the game waits for input the recording does not hold.
constexpr int MAX_ATTENTES_SANS_EVENEMENT = 100;
// Longest real wait of a replayed frame, in ms.
constexpr Uint32 MAX_DUREE_TRAME = 1000;

} // namespace

bool Magnetoscope::rejouer(const std::string& chemin, bool rapide, std::string* erreur) {
  Enregistrement lu;
  if (!chargerEnregistrement(chemin, &lu, erreur))
    return false;
  if (!lu.complet)
    std::printf("Enregistrement sans ligne FIN : rejeu de ses %zu trames entieres\n",
                lu.trames.size());
  rejouer(std::move(lu), rapide);
  return true;
}

void Magnetoscope::rejouer(Enregistrement enregistrement, bool rapide) {
  terminer();
  lecture = Lecture{};
  lecture.bande = std::move(enregistrement);
  lecture.sansAttente = rapide;
  empreinteNotee = false;
  derniereEmpreinte = Empreinte{};
  modeCourant = REJOUER;
}

void Magnetoscope::rejouerFlux(Enregistrement debut) {
  debut.trames.clear();
  debut.evenements.clear();
  debut.complet = false;
  debut.aEmpreinte = false;
  rejouer(std::move(debut), false);
  lecture.flux = true;
}

bool Magnetoscope::copierVers(const std::string& chemin, std::string* erreur) {
  if (modeCourant != REJOUER || fichier.ouvert())
    return false;
  return ouvrirFichier(chemin, erreur);
}

Partie Magnetoscope::demarrerRejeu() {
  const Enregistrement& bande = lecture.bande;
  horlogeTrame = bande.horloge;
  Temps::utiliserHorlogeTrame(this, horlogeTrame);
  if (bande.reglages.connus) {
    ReglagesCourants::tenir(bande.reglages, false);
    reglagesTenus = true;
  }
  if (fichier.ouvert()) {
    fichier.ecrire(texteEntete(bande.partie, bande.horloge, bande.reglages));
    fichier.vider();
  }
  return bande.partie;
}

// The frame being replayed, or null before the first and past the last.
const TrameEnregistree* Magnetoscope::trameRejouee() const {
  const std::vector<TrameEnregistree>& trames = lecture.bande.trames;
  if (lecture.indiceTrame < 0 || lecture.indiceTrame >= static_cast<long long>(trames.size()))
    return nullptr;
  return &trames[static_cast<std::size_t>(lecture.indiceTrame)];
}

// After the recording, the window closes: every screen then ends, and the
// program with them. Menus see the window's close, the key capture the quit.
bool Magnetoscope::fermeture(SDL_Event* e) {
  std::memset(e, 0, sizeof *e);
  if (!lecture.fermetureEnvoyee) {
    e->type = SDL_WINDOWEVENT;
    e->window.event = SDL_WINDOWEVENT_CLOSE;
  } else {
    e->type = SDL_QUIT;
  }
  e->common.timestamp = horlogeTrame;
  lecture.fermetureEnvoyee = !lecture.fermetureEnvoyee;
  return true;
}

bool Magnetoscope::lireRejeu(SDL_Event* e) {
  // The real queue is emptied and ignored by the game (a machine following a
  // game across the network reads its own keys from it), but closing the
  // real window still stops the replay.
  SDL_Event reel;
  while (SDL_PollEvent(&reel)) {
    if (observateur != nullptr)
      observateur(reel, contexteObservateur);
    if (reel.type == SDL_QUIT ||
        (reel.type == SDL_WINDOWEVENT && reel.window.event == SDL_WINDOWEVENT_CLOSE)) {
      // Closed while the tape stood still: every frame passed is whole.
      if (!lecture.interrompu)
        lecture.fermeeSuspendue = suspension;
      lecture.interrompu = true;
    }
  }
  if (lecture.bandeFinie || lecture.interrompu)
    return fermeture(e);
  if (lecture.indiceTrame < 0 || suspension)
    return false;
  if (lecture.videsRestants > 0) {
    --lecture.videsRestants;
    return false;
  }
  const Enregistrement& bande = lecture.bande;
  const TrameEnregistree& t = bande.trames[static_cast<std::size_t>(lecture.indiceTrame)];
  if (lecture.position < t.premier + t.nombre && lecture.position < bande.evenements.size()) {
    const EvenementEnregistre& suivant = bande.evenements[lecture.position++];
    if (suivant.type == EVENEMENT_VIDE) {
      lecture.videsRestants = suivant.valeurs[0] - 1;
      return false;
    }
    *e = versSDL(suivant);
    e->common.timestamp = horlogeTrame;
    return true;
  }
  if (++lecture.attentesSansEvenement > MAX_ATTENTES_SANS_EVENEMENT) {
    std::printf("Rejeu : le jeu attend une entree que l'enregistrement n'a pas, il se ferme\n");
    lecture.bandeFinie = true;
  }
  return false;
}

void Magnetoscope::ouvrirTrameRejouee() {
  copierTrames(lecture.indiceTrame);
  ++lecture.indiceTrame;
  lecture.position = 0;
  lecture.videsRestants = 0;
  lecture.attentesSansEvenement = 0;
  if (const TrameEnregistree* t = trameRejouee()) {
    lecture.position = t->premier;
    horlogeTrame = t->debut;
  } else {
    if (!lecture.bandeFinie)
      lecture.horlogeApresBande = horlogeTrame;
    lecture.bandeFinie = true;
    horlogeTrame = lecture.horlogeApresBande;
  }
}

Uint32 Magnetoscope::dureeRejouee() const {
  if (lecture.sansAttente)
    return 0;
  if (const TrameEnregistree* t = trameRejouee()) {
    Uint32 d = t->fin - t->debut;
    if (lecture.flux)
      d = d * static_cast<Uint32>(lecture.pourcentFlux) / 100;
    return d < MAX_DUREE_TRAME ? d : MAX_DUREE_TRAME;
  }
  return DUREE_TRAME;
}

void Magnetoscope::fermerTrameRejouee() {
  if (const TrameEnregistree* t = trameRejouee()) {
    horlogeTrame = t->fin;
  } else {
    lecture.horlogeApresBande += DUREE_TRAME;
    horlogeTrame = lecture.horlogeApresBande;
  }
}

// A copied replay: the frames played so far that are not written yet.
void Magnetoscope::copierTrames(long long jusqua) {
  if (!fichier.ouvert() || modeCourant != REJOUER)
    return;
  const Enregistrement& bande = lecture.bande;
  const long long dernier =
      std::min<long long>(jusqua, static_cast<long long>(bande.trames.size()) - 1);
  for (; lecture.derniereCopiee < dernier; ++lecture.derniereCopiee) {
    const TrameEnregistree& t = bande.trames[static_cast<std::size_t>(lecture.derniereCopiee + 1)];
    const EvenementEnregistre* premier = t.nombre > 0 ? &bande.evenements[t.premier] : nullptr;
    fichier.ecrire(texteTrame(t.debut, t.fin, premier, t.nombre, t.distants));
    ++tramesEcrites;
  }
  fichier.vider();
}

bool Magnetoscope::passerTrameJeu(Uint32 mots[JOUEURS_DISTANTS]) {
  if (modeCourant != REJOUER || !suspension)
    return false;
  const std::vector<TrameEnregistree>& trames = lecture.bande.trames;
  const long long suivante = lecture.indiceTrame + 1;
  if (suivante >= static_cast<long long>(trames.size()))
    return false;
  const TrameEnregistree& t = trames[static_cast<std::size_t>(suivante)];
  if ((t.distants[0] & MOT_JEU) == 0)
    return false;
  lecture.indiceTrame = suivante;
  lecture.position = t.premier + t.nombre;
  copierTrames(suivante);
  for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    mots[j] = t.distants[j];
  return true;
}

bool Magnetoscope::motsTrame(long long indice, Uint32 mots[JOUEURS_DISTANTS]) const {
  const std::vector<TrameEnregistree>& trames = lecture.bande.trames;
  if (modeCourant != REJOUER || indice < 0 || indice >= static_cast<long long>(trames.size()))
    return false;
  for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    mots[j] = trames[static_cast<std::size_t>(indice)].distants[j];
  return true;
}

void Magnetoscope::ajouterTrame(const TrameEnregistree& trame,
                                const std::vector<EvenementEnregistre>& evenements) {
  if (modeCourant != REJOUER || !lecture.flux || lecture.fluxFerme)
    return;
  Enregistrement& bande = lecture.bande;
  TrameEnregistree t = trame;
  t.premier = bande.evenements.size();
  t.nombre = evenements.size();
  bande.evenements.insert(bande.evenements.end(), evenements.begin(), evenements.end());
  bande.trames.push_back(t);
}

std::size_t Magnetoscope::tramesEnAttente() const {
  if (modeCourant != REJOUER)
    return 0;
  const long long reste =
      static_cast<long long>(lecture.bande.trames.size()) - lecture.indiceTrame - 1;
  return reste > 0 ? static_cast<std::size_t>(reste) : 0;
}

void Magnetoscope::reglerFlux(bool rattrapage, int pourcent) {
  lecture.sansAttente = rattrapage;
  lecture.pourcentFlux = pourcent < 0 ? 0 : pourcent > 100 ? 100 : pourcent;
}

// The end of a replay: the copy closed, then what was played told.
void Magnetoscope::finirRejeu() {
  if (fichier.ouvert()) {
    // The frame the real window was closed in ended on that close, which
    // the stream does not hold: the copy stops before it, where a replay
    // of it closes the same way.
    copierTrames(lecture.interrompu && !lecture.fermeeSuspendue ? lecture.indiceTrame - 1
                                                                : lecture.indiceTrame);
    if (empreinteNotee)
      fichier.ecrire(texteEmpreinte(derniereEmpreinte.valeur));
    fichier.ecrire(texteFin(tramesEcrites));
    if (!fichier.fermer())
      std::printf("Enregistrement : erreur d'ecriture dans %s\n", fichier.chemin().c_str());
  }
  const Enregistrement& bande = lecture.bande;
  const long long restantes = static_cast<long long>(bande.trames.size()) - lecture.indiceTrame - 1;
  if (lecture.interrompu && !lecture.flux)
    std::printf("Rejeu interrompu : la fenetre a ete fermee\n");
  else if (restantes > 0 && !lecture.flux)
    std::printf("Rejeu : %lld trames de l'enregistrement non jouees\n", restantes);
  if (empreinteNotee) {
    std::printf("%s\n%s\n", derniereEmpreinte.ligne().c_str(), derniereEmpreinte.resume().c_str());
    if (bande.aEmpreinte && bande.empreinte != derniereEmpreinte.valeur)
      std::printf("Rejeu different de l'enregistrement : son empreinte est %016llx\n",
                  static_cast<unsigned long long>(bande.empreinte));
  } else {
    std::printf("Empreinte : aucune image de jeu rejouee\n");
  }
  std::fflush(stdout);
  lecture = Lecture{};
  empreinteNotee = false;
  derniereEmpreinte = Empreinte{};
}
