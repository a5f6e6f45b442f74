#include "app/Deroulement.h"

#include <utility>

#include "app/Boucle.h"
#include "app/Jeu.h"
#include "app/SessionReseau.h"
#include "base/Temps.h"
#include "base/Difficulte.h"
#include "characters/Personnage.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Ecrans.h"
#include "world/Monde.h"

namespace {

// Who plays and with which class: CHOISIE, FERMEE, or RETOUR when the
// count screen was left for the title. PAUSE on a class screen goes back to
// the count screen.
IssueSelection choisirJoueurs(const Services& s, Monde& monde) {
  for (;;) {
    {
      EcranNombreJoueurs nombre(s, &monde);
      executerEcran(nombre, s);
      if (nombre.issue() != IssueSelection::CHOISIE)
        return nombre.issue();
    }
    monde.suivi.nombreJoueurs = 0;
    for (const Personnage& p : monde.joueurs)
      if (p.enJeu)
        ++monde.suivi.nombreJoueurs;
    SessionReseau::joueursChoisis(monde.suivi.nombreJoueurs);
    IssueSelection issue = IssueSelection::CHOISIE;
    for (int i = 0; i < monde.suivi.nombreJoueurs && issue == IssueSelection::CHOISIE; ++i) {
      Personnage& p = monde.joueurs[static_cast<size_t>(i)];
      p.choisirClasse(0, monde.partie.regles.pointsDeVieEnPlus());
      EcranChoixClasse choix(s, &monde, &p);
      executerEcran(choix, s);
      issue = choix.issue();
    }
    if (issue != IssueSelection::RETOUR)
      return issue;
  }
}

// The choice of the players, then the play: 0 window closed, 1 "QUITTER"
// or back to the title, 2 every player went down.
int choisirEtJouer(const Services& s, Monde& monde) {
  switch (choisirJoueurs(s, monde)) {
  case IssueSelection::FERMEE:
    return 0;
  case IssueSelection::RETOUR:
    return 1;
  case IssueSelection::CHOISIE:
    break;
  }
  Jeu jeu(s, &monde);
  return executerEcran(jeu, s);
}

// The game-over screen after a game that ended so, and how it ended.
IssueGameOver finDePartie(const Services& s, const ResultatPartie& resultat) {
  EcranGameOver fin(s, resultat);
  executerEcran(fin, s);
  return fin.issue();
}

} // namespace

int jouerPartie(const Services& s, std::vector<Personnage>* joueurs, Effets* effets) {
  for (;;) {
    int code = 0;
    ResultatPartie resultat; // what the game leaves to the game-over screen
    {
      // The world of one game; it is gone before the game-over screen runs.
      Monde monde(s.son, std::move(*joueurs), std::move(*effets));
      // The game takes the run's generator for as long as it lasts, with the
      // difficulty chosen now.
      if (s.partie != nullptr)
        monde.partie = *s.partie;
      // Its clock goes on from the program's: the time paused in the games
      // before counts in its game time as it does in the menus'.
      monde.horloge.tempsPause = Temps::tempsPause();
      monde.horloge.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
      monde.partie.regles.decouverte = Difficulte::decouverte();
      monde.partie.regles.bonus = s.evenements->modeBonus;
      monde.charger();
      s.evenements->setEnPause(false);
      code = choisirEtJouer(s, monde);
      resultat = monde.resultat();
      if (s.partie != nullptr)
        s.partie->hasard = monde.partie.hasard;
      Temps::reglerTempsPause(monde.horloge.tempsPause);
      *joueurs = std::move(monde.joueurs);
      *effets = std::move(monde.effets);
    }
    if (code != 2)
      return code;
    switch (finDePartie(s, resultat)) {
    case IssueGameOver::RECOMMENCER:
      break; // the next game
    case IssueGameOver::RETOUR:
      return 2;
    case IssueGameOver::FERMEE:
      return 0;
    }
  }
}

int ecranGameOver(const Services& s, std::vector<Personnage>* joueurs, Effets* effets,
                  const ResultatPartie& resultat) {
  switch (finDePartie(s, resultat)) {
  case IssueGameOver::RECOMMENCER:
    return jouerPartie(s, joueurs, effets);
  case IssueGameOver::RETOUR:
    return 2;
  case IssueGameOver::FERMEE:
    break;
  }
  return 0;
}

int ecranCredits(const Services& s, Particules* particules) {
  EcranCredits credits(s, particules);
  return executerEcran(credits, s);
}

int ecranOptions(const Services& s) {
  EcranOptions options(s);
  return executerEcran(options, s);
}

int menuPrincipal(const Services& s) {
  // What one showing of the title owns: its leaves, the effects and the
  // four characters of the games it starts.
  Particules particules;
  Effets effets;
  std::vector<Personnage> joueurs;
  for (int n = 0; n < 4; ++n)
    joueurs.emplace_back(n, 320, 240, tempsJeu());

  EcranTitre titre(s, &particules);
  executerEcran(titre, s);
  switch (titre.issue()) {
  case IssueTitre::QUITTER:
    return 0;
  case IssueTitre::JOUER:
    return jouerPartie(s, &joueurs, &effets);
  case IssueTitre::OPTIONS:
    return ecranOptions(s);
  case IssueTitre::CREDITS:
    return ecranCredits(s, &particules);
  case IssueTitre::COMMANDES: {
    EcranCommandes commandes(s, nullptr);
    return executerEcran(commandes, s);
  }
  }
  return 0;
}
