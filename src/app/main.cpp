#include <cstdio>
#include <ctime>
#include <memory>

#include "app/Deroulement.h"
#include "base/Difficulte.h"
#include "base/Donnees.h"
#include "base/Magnetoscope.h"
#include "app/Options.h"
#include "app/VerificationRetour.h"
#include "app/Sauvegarde.h"
#include "app/SessionReseau.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"

namespace {

void ligne(const char* texte) {
  std::printf("%s\n", texte);
  std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
  // Every progress line reaches a redirected log the moment it is printed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  const LectureOptions lecture = lireOptions(argc, argv);
  if (!lecture.valide()) {
    std::printf("%s\n%s", lecture.erreur.c_str(), texteAide().c_str());
    return 2;
  }
  const Options& options = lecture.options;
  if (options.aide) {
    std::printf("%s", texteAide().c_str());
    return 0;
  }
  if (options.version) {
    ligne(texteVersion().c_str());
    return 0;
  }
  if (!Donnees::choisirDossier(options.donnees))
    return 1;
  // Said now, before the window, when the settings cannot stay beside the data.
  Donnees::cheminReglages();
  Difficulte::charger();

  // A recording, a replay or a game across machines is opened before the
  // window: one that cannot be stops the program here. The run's recorder
  // outlives everything that reads it.
  Magnetoscope magnetoscope;
  if (const int statut = SessionReseau::preparer(options, magnetoscope); statut != 0)
    return statut;
  // The saved game: written as a game goes except in a replay (a machine
  // that follows a game across the network replays the host's); "Continuer"
  // offered only when nothing is recorded nor replayed, whose title must be
  // the same at both ends.
  Sauvegarde::regler(magnetoscope.mode() != Magnetoscope::REJOUER,
                     magnetoscope.mode() == Magnetoscope::AUCUN);
  if (options.verifierSauvegarde >= 0)
    Sauvegarde::verifierALaTrame(options.verifierSauvegarde);

  Affichage affichage;
  if (!affichage.estPret()) {
    SessionReseau::abandonner();
    return -1;
  }
  if (options.echelleEntiere)
    affichage.reglerEchelleEntiere(true);

  // A replay takes the recorded seed and rules; a recording writes these
  // down.
  Regles regles;
  regles.decouverte = Difficulte::decouverte();
  Partie partie =
      magnetoscope.demarrer(Partie(static_cast<unsigned>(std::time(nullptr)), regles));
  Difficulte::regler(partie.regles.decouverte); // a replay's, as it was made
  Temps::initialiser();

  Images images(affichage.getRenderer(), affichage.getFenetre());
  Evenements evenements;
  evenements.setMagnetoscope(&magnetoscope);
  SessionReseau::brancher();

  SDL_RenderPresent(affichage.getRenderer());
  affichage.ecrireCentre("Chargement ...", 200, 0, 0, 256, creerCouleur(255, 255, 255, 255),
                         nullptr, 255);
  SDL_RenderPresent(affichage.getRenderer());

  Son son;

  ligne("");
  ligne("*******************************");
  std::printf("Lancement du jeu ..., mode debug: %d\n", 1);
  std::fflush(stdout);

  affichage.lancerFondu(0, 6);

  std::unique_ptr<VerificationRetour> verification;
  if (options.verifierRetour > 0)
    verification = std::make_unique<VerificationRetour>(options.verifierRetour);
  const Services services{&affichage, &images, &evenements, &son,
                          &partie,    &magnetoscope, verification.get()};
  while (menuPrincipal(services) > 0) {
  }
  // The digest of a replay, or the last frame of a recording; the saved game
  // on disk.
  magnetoscope.terminer();
  Sauvegarde::attendre();
  int statut = SessionReseau::terminer();
  if (verification != nullptr) {
    if (verification->echouee())
      statut = 3;
    else
      std::printf("Verification du retour : %lld trames rejouees sans difference\n",
                  verification->tramesVerifiees());
  }
  if (options.verifierSauvegarde >= 0) {
    if (!Sauvegarde::verificationFaite()) {
      std::printf("Verification de la sauvegarde : la trame %lld n'a pas ete jouee\n",
                  options.verifierSauvegarde);
      statut = 3;
    } else if (Sauvegarde::verificationEchouee()) {
      statut = 3;
    }
  }

  ligne("");
  ligne("*******************************");
  ligne("Fin du jeu");
  // The services go in reverse order: the audio, the input, the image bank,
  // then the display.
  return statut;
}
