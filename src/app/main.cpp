#include <cstdio>
#include <cstdint>
#include <ctime>
#include <memory>

#include "app/Deroulement.h"
#include "app/EnLigneJeu.h"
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

  // The player's name, kept beside the settings, goes with a greeting.
  EnLigneJeu enLigne(static_cast<std::uint16_t>(options.port));
  SessionReseau::nommer(enLigne.nomJoueur());

  // A recording, a replay or a game across machines is opened before the
  // window: one that cannot be stops the program here. The run's recorder
  // outlives everything that reads it.
  auto magnetoscope = std::make_unique<Magnetoscope>();
  if (const int statut = SessionReseau::preparer(options, *magnetoscope); statut != 0)
    return statut;
  // The saved game: written as a game goes except in a replay (a machine
  // that follows a game across the network replays the host's); "Continuer"
  // offered only when nothing is recorded nor replayed, whose title must be
  // the same at both ends.
  auto reglerSauvegarde = [&] {
    Sauvegarde::regler(magnetoscope->mode() != Magnetoscope::REJOUER,
                       magnetoscope->mode() == Magnetoscope::AUCUN);
  };
  reglerSauvegarde();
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
  Partie partie(0);
  auto demarrer = [&] {
    Regles regles;
    regles.decouverte = Difficulte::decouverte();
    partie = magnetoscope->demarrer(Partie(static_cast<unsigned>(std::time(nullptr)), regles));
    Difficulte::regler(partie.regles.decouverte); // a replay's, as it was made
    Temps::initialiser();
  };
  demarrer();

  Images images(affichage.getRenderer(), affichage.getFenetre());
  Evenements evenements;
  evenements.setMagnetoscope(magnetoscope.get());
  SessionReseau::brancher();

  SDL_RenderPresent(affichage.getRenderer());
  affichage.ecrireCentre("Chargement ...", 200, 0, 0, 256, creerCouleur(255, 255, 255, 255),
                         nullptr, 255);
  SDL_RenderPresent(affichage.getRenderer());

  Son son;
  if (!options.journalSons.empty() && !son.ouvrirJournal(options.journalSons))
    std::printf("Journal des sons impossible a ecrire : %s\n", options.journalSons.c_str());

  ligne("");
  ligne("*******************************");
  std::printf("Lancement du jeu ..., mode debug: %d\n", 1);
  std::fflush(stdout);

  affichage.lancerFondu(0, 6);

  std::unique_ptr<VerificationRetour> verification;
  if (options.verifierRetour > 0)
    verification = std::make_unique<VerificationRetour>(options.verifierRetour);
  int statut = 0;
  // One run of the menus, then another when EN LIGNE asked for a game to
  // host or join: it starts as a fresh run would, in the same window, its
  // recorder the stream's start.
  for (bool depuisLeTitre = false;;) {
    const Services services{&affichage,          &images,         &evenements, &son,
                            &partie,             magnetoscope.get(), verification.get(),
                            &enLigne};
    while (menuPrincipal(services) > 0) {
    }
    const DemandeEnLigne demande = enLigne.prendreDemande();
    // A game followed from the title that the host ended (or whose link was
    // lost) leaves this machine on its own title.
    const bool retourAuTitre = depuisLeTitre && SessionReseau::suiviFiniSansLeJoueur();
    // The digest of a replay, or the last frame of a recording; the saved
    // game on disk.
    magnetoscope->terminer();
    Sauvegarde::attendre();
    statut = SessionReseau::terminer();
    if (verification != nullptr) {
      if (verification->echouee())
        statut = 3;
      else
        std::printf("Verification du retour : %lld trames rejouees sans difference\n",
                    verification->tramesVerifiees());
    }
    if (demande.genre == DemandeEnLigne::AUCUNE && !retourAuTitre)
      break;
    verification.reset();
    auto suivant = std::make_unique<Magnetoscope>();
    evenements.setMagnetoscope(suivant.get());
    magnetoscope = std::move(suivant);
    depuisLeTitre = true;
    if (demande.genre == DemandeEnLigne::HEBERGER) {
      SessionReseau::heberger(*magnetoscope, static_cast<std::uint16_t>(options.port));
    } else if (demande.genre == DemandeEnLigne::REJOINDRE) {
      afficherAttente(affichage, images, "Connexion à " + demande.adresse + " ...");
      SessionReseau::rejoindre(*magnetoscope, demande.adresse);
    }
    reglerSauvegarde();
    demarrer();
    SessionReseau::brancher();
    affichage.lancerFondu(0, 6);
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
