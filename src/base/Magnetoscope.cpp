/*
 * Routes each frame of a run to live play, recording or replay according to modeCourant. Within a
 * frame, ouvrirTrame comes first, polls go through lireEvenement, and fermerTrame ends it; the two
 * frame calls set horlogeTrame, the tick count they return. These calls test the suspension before
 * the mode, since a suspended loop's frames are not the recording's. The clock and settings taken
 * by demarrer go back through rendre, whichever way the run ends.
 */
#include "base/Magnetoscope.h"

#include "base/ReglagesCourants.h"
#include "base/Temps.h"

namespace {

constexpr Uint32 AUCUN_DISTANT[JOUEURS_DISTANTS] = {0, 0, 0, 0};

} // namespace

Magnetoscope::~Magnetoscope() { rendre(); }

bool Magnetoscope::ouvrirFichier(const std::string& chemin, std::string* erreur) {
  if (!fichier.ouvrir(chemin)) {
    if (erreur != nullptr)
      *erreur = "Impossible de creer l'enregistrement : " + chemin;
    return false;
  }
  // copierVers comes here without passing through commencerEnregistrement, so the count written on
  // the FIN line must restart here.
  tramesEcrites = 0;
  return true;
}

void Magnetoscope::rendre() {
  if (reglagesTenus)
    ReglagesCourants::lacher();
  reglagesTenus = false;
  Temps::lacherHorlogeTrame(this);
}

bool Magnetoscope::imageVoulue() {
  if (!rapide() || toutesLesImages)
    return true;
  const Uint32 maintenant = Temps::ticksSource();
  // With the last picture at 1000, a frame at 1010 is skipped and one at 1016 is drawn. The
  // unsigned difference stays right when the tick count wraps, and imageDessinee lets the first
  // picture through.
  if (lecture.imageDessinee && maintenant - lecture.derniereImage < DUREE_TRAME)
    return false;
  lecture.imageDessinee = true;
  lecture.derniereImage = maintenant;
  return true;
}

Partie Magnetoscope::demarrer(const Partie& proposee) {
  switch (modeCourant) {
  case ENREGISTRER:
    demarrerEnregistrement(proposee);
    return proposee;
  case REJOUER:
    return demarrerRejeu();
  case AUCUN:
    break;
  }
  return proposee;
}

void Magnetoscope::suspendre(bool oui) {
  // A recording goes on after play with a clock past its last frame of play.
  if (suspension && !oui && modeCourant == ENREGISTRER) {
    const Uint32 source = Temps::ticksSource();
    // With source at 5000, avance at 0 and finJeuEnregistre at 5200, avance becomes 200: the clock
    // resumes at 5200, not before a frame already written.
    if (source + avance < finJeuEnregistre)
      avance = finJeuEnregistre - source;
  }
  suspension = oui && modeCourant != AUCUN;
}

bool Magnetoscope::lireEvenement(SDL_Event* evenement) {
  if (suspension && modeCourant == ENREGISTRER)
    return SDL_PollEvent(evenement) != 0;
  switch (modeCourant) {
  case AUCUN:
    break;
  case REJOUER:
    return lireRejeu(evenement);
  case ENREGISTRER:
    return lireEnregistre(evenement);
  }
  return SDL_PollEvent(evenement) != 0;
}

Uint32 Magnetoscope::ouvrirTrame(Uint32 source) {
  if (suspension && modeCourant == ENREGISTRER) {
    // Later calls in the same suspension find no frame open and write nothing.
    ecrireTrame(); // the frame play began in
    horlogeTrame = source + avance;
    return horlogeTrame;
  }
  if (suspension && modeCourant == REJOUER) {
    // fermerTrame leaves this value alone, so each suspended frame counts its 16 ms once.
    horlogeTrame += DUREE_TRAME;
    return horlogeTrame;
  }
  switch (modeCourant) {
  case ENREGISTRER:
    ouvrirTrameEnregistree(source);
    break;
  case REJOUER:
    ouvrirTrameRejouee();
    break;
  case AUCUN:
    horlogeTrame = source;
    break;
  }
  return horlogeTrame;
}

Uint32 Magnetoscope::dureeVoulue() const {
  // A suspended followed game keeps its 16 ms wait even when catching up; other fast replays do
  // not wait.
  if (suspension)
    return (modeCourant == REJOUER && lecture.sansAttente && !lecture.flux) ||
                   sansAttenteEnCours()
               ? 0
               : DUREE_TRAME;
  if (sansAttenteEnCours())
    return 0;
  return modeCourant == REJOUER ? dureeRejouee() : DUREE_TRAME;
}

Uint32 Magnetoscope::fermerTrame(Uint32 source) {
  if (suspension && modeCourant != AUCUN) {
    if (modeCourant == ENREGISTRER)
      horlogeTrame = source + avance;
    return horlogeTrame;
  }
  switch (modeCourant) {
  case ENREGISTRER:
    fermerTrameEnregistree(source);
    break;
  case REJOUER:
    fermerTrameRejouee();
    break;
  case AUCUN:
    horlogeTrame = source;
    break;
  }
  return horlogeTrame;
}

void Magnetoscope::noterEmpreinte(const Empreinte& empreinte) {
  derniereEmpreinte = empreinte;
  empreinteNotee = true;
}

const Uint32* Magnetoscope::distantsTrame() const {
  if (suspension)
    return AUCUN_DISTANT;
  if (modeCourant == ENREGISTRER && prise.trameOuverte)
    return prise.trame.distants;
  // The pointer leads into the tape's vector, which ajouterTrame may reallocate, so it must be
  // read before more frames are added.
  if (modeCourant == REJOUER)
    if (const TrameEnregistree* t = trameRejouee())
      return t->distants;
  return AUCUN_DISTANT;
}

void Magnetoscope::observerEvenementsReels(void (*fonction)(const SDL_Event&, void*),
                                           void* contexte) {
  observateur = fonction;
  contexteObservateur = contexte;
}

bool Magnetoscope::empreinteCourante(std::uint64_t* valeur) const {
  if (!empreinteNotee)
    return false;
  *valeur = derniereEmpreinte.valeur;
  return true;
}

void Magnetoscope::abandonner() {
  fichier.supprimer();
  modeCourant = AUCUN;
  prise = Prise{};
  lecture = Lecture{};
  empreinteNotee = false;
  derniereEmpreinte = Empreinte{};
  rendre();
}

void Magnetoscope::terminer() {
  switch (modeCourant) {
  case ENREGISTRER:
    fermerFichier();
    prise = Prise{};
    empreinteNotee = false;
    break;
  case REJOUER:
    finirRejeu();
    break;
  case AUCUN:
    break;
  }
  // The mode falls only after the switch because copierTrames, called by finirRejeu, does nothing
  // outside REJOUER, and the copy would lose its last frames.
  modeCourant = AUCUN;
  suspension = false;
  rendre();
}
