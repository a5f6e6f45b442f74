// The recording file of --enregistrer / --rejouer: the text read by the
// game's own reader. A refused file gets one line telling why; an accepted
// one has frames that follow the clock and cover its events in order, each
// event goes into SDL and back unchanged and is handed to the input as a
// replay does, and the recording written back reads back the same. Then the
// replay itself runs it: each frame gives its recorded clock and, poll after
// poll, its recorded events, and the end of the tape closes the window.
#include <SDL.h>

#include <cstring>
#include <string>

#include "Commun.h"
#include "base/Enregistrement.h"
#include "base/Magnetoscope.h"
#include "input/Evenements.h"

namespace {

Evenements* evenements = nullptr;

bool memeEvenement(const EvenementEnregistre& a, const EvenementEnregistre& b) {
  return a.type == b.type && std::memcmp(a.valeurs, b.valeurs, sizeof a.valeurs) == 0;
}

FUZZ_SANS_COUVERTURE bool memeEnregistrement(const Enregistrement& a, const Enregistrement& b) {
  if (a.partie != b.partie || a.horloge != b.horloge || a.complet != b.complet ||
      a.aEmpreinte != b.aEmpreinte || a.empreinte != b.empreinte ||
      a.trames.size() != b.trames.size() || a.evenements.size() != b.evenements.size())
    return false;
  for (size_t i = 0; i < a.trames.size(); ++i) {
    const TrameEnregistree& x = a.trames[i];
    const TrameEnregistree& y = b.trames[i];
    if (x.debut != y.debut || x.fin != y.fin || x.premier != y.premier || x.nombre != y.nombre)
      return false;
  }
  for (size_t i = 0; i < a.evenements.size(); ++i)
    if (!memeEvenement(a.evenements[i], b.evenements[i]))
      return false;
  return true;
}

FUZZ_SANS_COUVERTURE void verifierTrames(const Enregistrement& lu) {
  size_t suivant = 0;
  Uint32 dernier = lu.horloge;
  for (const TrameEnregistree& t : lu.trames) {
    fuzz::verifier(t.premier == suivant, "trame hors de la suite des evenements");
    fuzz::verifier(t.nombre <= static_cast<size_t>(MAX_EVENEMENTS_TRAME), "trame trop longue");
    fuzz::verifier(t.debut >= dernier && t.fin >= t.debut, "l'horloge recule");
    suivant += t.nombre;
    dernier = t.fin;
  }
  fuzz::verifier(suivant == lu.evenements.size(), "evenements hors de toute trame");
}

// The polls a game would make to read the whole recording, or more than
// `plafond` when that is over the budget of one input.
FUZZ_SANS_COUVERTURE size_t pollsDuRejeu(const Enregistrement& lu, size_t plafond) {
  size_t polls = 0;
  for (const EvenementEnregistre& e : lu.evenements) {
    polls += e.type == EVENEMENT_VIDE ? static_cast<size_t>(e.valeurs[0]) : 1;
    if (polls > plafond)
      break;
  }
  return polls;
}

bool memeSDL(const SDL_Event& a, const SDL_Event& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void rejouer(const Enregistrement& lu) {
  Magnetoscope m;
  m.rejouer(lu, true);
  fuzz::verifier(m.demarrer(Partie(12345)) == lu.partie, "graine du rejeu");
  SDL_Event e;
  for (const TrameEnregistree& t : lu.trames) {
    fuzz::verifier(m.ouvrirTrame(0) == t.debut, "horloge du debut de trame");
    fuzz::verifier(m.dureeVoulue() == 0, "un rejeu rapide attend");
    for (size_t k = t.premier; k < t.premier + t.nombre; ++k) {
      const EvenementEnregistre& attendu = lu.evenements[k];
      if (attendu.type == EVENEMENT_VIDE) {
        for (Sint32 v = 0; v < attendu.valeurs[0]; ++v)
          fuzz::verifier(!m.lireEvenement(&e), "evenement a la place d'un vide");
        continue;
      }
      fuzz::verifier(m.lireEvenement(&e), "evenement enregistre perdu");
      SDL_Event voulu = versSDL(attendu);
      voulu.common.timestamp = t.debut;
      fuzz::verifier(memeSDL(e, voulu), "evenement rejoue different");
      evenements->getEvenement() = e;
      evenements->traiterEvenement(true);
    }
    fuzz::verifier(m.fermerTrame(0) == t.fin, "horloge de fin de trame");
  }
  // The tape is over: the window closes, then the program is asked to quit.
  m.ouvrirTrame(0);
  fuzz::verifier(m.lireEvenement(&e) && e.type == SDL_WINDOWEVENT &&
                     e.window.event == SDL_WINDOWEVENT_CLOSE,
                 "la fin du rejeu ferme la fenetre");
  fuzz::verifier(m.lireEvenement(&e) && e.type == SDL_QUIT,
                 "la fin du rejeu quitte");
  m.terminer();
  fuzz::verifier(m.mode() == Magnetoscope::AUCUN, "le rejeu reste ouvert");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  evenements = new Evenements();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string octets(reinterpret_cast<const char*>(donnees), taille);
  Enregistrement lu;
  std::string erreur;
  if (!lireEnregistrement(octets, &lu, &erreur)) {
    fuzz::verifier(!erreur.empty() && erreur.find('\n') == std::string::npos,
                   "refus sans message d'une ligne");
    return 0;
  }
  fuzz::verifier(erreur.empty(), "message pour un enregistrement accepte");
  verifierTrames(lu);

  for (size_t i = 0; i < lu.evenements.size() && i < 4096; ++i) {
    const EvenementEnregistre& e = lu.evenements[i];
    const SDL_Event sdl = versSDL(e);
    if (e.type != EVENEMENT_VIDE) // an empty poll is no event of SDL
      fuzz::verifier(memeEvenement(versEnregistre(sdl), e), "evenement change par SDL");
    evenements->getEvenement() = sdl;
    evenements->traiterEvenement(i % 2 == 0);
  }

  const std::string texte = texteEnregistrement(lu);
  Enregistrement relu;
  fuzz::verifier(lireEnregistrement(texte, &relu, &erreur), "l'enregistrement reecrit est refuse");
  fuzz::verifier(memeEnregistrement(lu, relu), "l'enregistrement reecrit change");
  fuzz::verifier(texteEnregistrement(relu) == texte, "le texte reecrit change");

  if (pollsDuRejeu(lu, 20000) <= 20000)
    rejouer(lu);
  return 0;
}
