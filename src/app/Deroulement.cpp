#include "app/Deroulement.h"

#include <utility>

#include "app/Boucle.h"
#include "app/Jeu.h"
#include "base/Temps.h"
#include "base/Difficulte.h"
#include "characters/Personnage.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Ecrans.h"
#include "world/Monde.h"

namespace {

// Who plays and with which class: SELECTION_CHOISIE, SELECTION_FERMEE, or
// SELECTION_RETOUR when the count screen was left for the title. PAUSE on
// a class screen goes back to the count screen.
int choisirJoueurs(const Services& s, Monde& monde) {
  for (;;) {
    {
      EcranNombreJoueurs nombre(s, &monde);
      const int r = executerEcran(nombre, s);
      if (r != SELECTION_CHOISIE)
        return r;
    }
    monde.suivi.nombreJoueurs = 0;
    for (const Personnage& p : monde.joueurs)
      if (p.enJeu)
        ++monde.suivi.nombreJoueurs;
    int r = SELECTION_CHOISIE;
    for (int i = 0; i < monde.suivi.nombreJoueurs && r == SELECTION_CHOISIE; ++i) {
      Personnage& p = monde.joueurs[static_cast<size_t>(i)];
      p.choisirClasse(0);
      EcranChoixClasse choix(s, &monde, &p);
      r = executerEcran(choix, s);
    }
    if (r != SELECTION_RETOUR)
      return r;
  }
}

// The choice of the players, then the play: 0 window closed, 1 "QUITTER"
// or back to the title, 2 every player went down.
int choisirEtJouer(const Services& s, Monde& monde) {
  switch (choisirJoueurs(s, monde)) {
  case SELECTION_FERMEE:
    return 0;
  case SELECTION_RETOUR:
    return 1;
  default:
    break;
  }
  Jeu jeu(s, &monde);
  return executerEcran(jeu, s);
}

} // namespace

int jouerPartie(const Services& s, std::vector<Personnage>* joueurs, Effets* effets) {
  for (;;) {
    int code = 0;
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
      if (s.partie != nullptr)
        s.partie->hasard = monde.partie.hasard;
      Temps::reglerTempsPause(monde.horloge.tempsPause);
      *joueurs = std::move(monde.joueurs);
      *effets = std::move(monde.effets);
    }
    if (code != 2)
      return code;
    EcranGameOver fin(s);
    const int choix = executerEcran(fin, s);
    if (choix != 1)
      return choix;
  }
}

int ecranGameOver(const Services& s, std::vector<Personnage>* joueurs, Effets* effets) {
  EcranGameOver fin(s);
  const int choix = executerEcran(fin, s);
  if (choix != 1)
    return choix;
  return jouerPartie(s, joueurs, effets);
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
  switch (executerEcran(titre, s)) {
  case 0:
    return 0;
  case 1:
    return jouerPartie(s, &joueurs, &effets);
  case 2:
    return ecranOptions(s);
  case 3:
    return ecranCredits(s, &particules);
  case 4: {
    EcranCommandes commandes(s, nullptr);
    return executerEcran(commandes, s);
  }
  default:
    return 0;
  }
}
