#include "app/Deroulement.h"

#include <utility>

#include "app/Boucle.h"
#include "app/Jeu.h"
#include "app/Sauvegarde.h"
#include "app/SessionReseau.h"
#include "base/Temps.h"
#include "base/Difficulte.h"
#include "characters/Personnage.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/EcranEnLigne.h"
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
// or back to the title, 2 every player went down, 3 the quest is won.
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

// The saved game, resumed: its characters, classes and players are the
// save's, no choice is asked. The time between the save and now counts as
// paused, so every timer of the game goes on where it stood. 1 (back to
// the title) when the save is refused after all.
int reprendreEtJouer(const Services& s, Monde& monde) {
  if (!Sauvegarde::charger(&monde))
    return 1;
  HorlogeJeu& h = monde.horloge;
  const float ecart = static_cast<float>(Temps::ticks()) - h.ticks;
  h.ticks += ecart;
  h.debutPause += ecart;
  h.tempsPause += ecart;
  h.tempsPauseAuDebut += ecart;
  s.evenements->setEnPause(monde.enPause);
  Jeu jeu(s, &monde);
  return executerEcran(jeu, s);
}

// The game-over screen after a game that ended so, and how it ended.
IssueGameOver finDePartie(const Services& s, const ResultatPartie& resultat) {
  EcranGameOver fin(s, resultat);
  executerEcran(fin, s);
  return fin.issue();
}

// After a quest won: the figures, then the credits; 0 when the window
// closed on the way, 2 for the title.
int finDeQuete(const Services& s, const ResultatPartie& resultat) {
  EcranVictoire victoire(s, resultat);
  executerEcran(victoire, s);
  if (victoire.issue() == IssueVictoire::FERMEE)
    return 0;
  Particules feuilles; // the credits' own leaves
  return ecranCredits(s, &feuilles) == 0 ? 0 : 2;
}

} // namespace

int jouerPartie(const Services& s, std::vector<Personnage>* joueurs, Effets* effets,
                bool reprise) {
  for (;; reprise = false) {
    int code = 0;
    ResultatPartie resultat; // what the game leaves to the game-over screen
    {
      // The world of one game; it is gone before the game-over screen runs.
      Monde monde(std::move(*joueurs), std::move(*effets));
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
      // A resumed game brings its own level, seed, rules and clock.
      if (!reprise)
        monde.charger();
      s.evenements->setEnPause(false);
      code = reprise ? reprendreEtJouer(s, monde) : choisirEtJouer(s, monde);
      resultat = monde.resultat();
      if (s.partie != nullptr)
        s.partie->hasard = monde.partie.hasard;
      Temps::reglerTempsPause(monde.horloge.tempsPause);
      *joueurs = std::move(monde.joueurs);
      *effets = std::move(monde.effets);
    }
    if (code == 3)
      return finDeQuete(s, resultat);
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

  EcranTitre titre(s, &particules, Sauvegarde::disponible());
  executerEcran(titre, s);
  switch (titre.issue()) {
  case IssueTitre::QUITTER:
    return 0;
  case IssueTitre::JOUER:
    return jouerPartie(s, &joueurs, &effets);
  case IssueTitre::CONTINUER:
    return jouerPartie(s, &joueurs, &effets, true);
  case IssueTitre::OPTIONS:
    return ecranOptions(s);
  case IssueTitre::CREDITS:
    return ecranCredits(s, &particules);
  case IssueTitre::COMMANDES: {
    EcranCommandes commandes(s, nullptr);
    return executerEcran(commandes, s);
  }
  case IssueTitre::EN_LIGNE: {
    // A game to host or join ends this run's menus: the program opens it
    // and shows the title again (main).
    EcranEnLigne enLigne(s);
    const int r = executerEcran(enLigne, s);
    return r == EcranEnLigne::DEMANDE ? 0 : r;
  }
  }
  return 0;
}
