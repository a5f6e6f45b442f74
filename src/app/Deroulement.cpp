#include "app/Deroulement.h"

#include <utility>

#include "app/Boucle.h"
#include "app/Jeu.h"
#include "characters/Personnage.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Ecrans.h"
#include "world/Monde.h"

namespace {

// The choice of the players, then the play: 0 window closed, 1 "QUITTER",
// 2 every player went down.
int choisirEtJouer(const Services& s, Monde& monde) {
  {
    EcranNombreJoueurs nombre(s, &monde);
    if (executerEcran(nombre, s) == 0)
      return 0;
  }
  monde.suivi.nombreJoueurs = 0;
  for (const Personnage& p : monde.joueurs)
    if (p.enJeu)
      ++monde.suivi.nombreJoueurs;
  for (int i = 0; i < monde.suivi.nombreJoueurs; ++i) {
    Personnage& p = monde.joueurs[static_cast<size_t>(i)];
    p.choisirClasse(0);
    EcranChoixClasse choix(s, &monde, &p);
    if (executerEcran(choix, s) == 0)
      return 0;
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
      monde.charger();
      s.evenements->setEnPause(false);
      code = choisirEtJouer(s, monde);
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
    joueurs.emplace_back(n, 320, 240);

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
  default:
    return 0;
  }
}
