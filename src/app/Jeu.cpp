#include "app/Jeu.h"

#include <algorithm>

#include "world/Monde.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace {

constexpr int SON_FIN = 19;
constexpr int SON_EXPLOSION = 4;

// Facing after a quarter turn: down, left, up, right, down...
int quartDeTour(int o) {
  switch (o) {
  case 2:
    return 0;
  case 0:
    return 1;
  case 1:
    return 3;
  case 3:
    return 2;
  default:
    return o;
  }
}

Personnage* joueurValide(std::vector<Personnage>* joueurs, int i) {
  if (joueurs == nullptr || i < 0 || i >= static_cast<int>(joueurs->size()))
    return nullptr;
  return &(*joueurs)[static_cast<size_t>(i)];
}

} // namespace

Jeu::Jeu() = default;

int Jeu::jouer(std::vector<Personnage>* joueurs, Affichage* affichage, Effets* effets,
               Evenements* evenements, Images* images, Son* son) {
  bool finie = false;
  const int code = partie(joueurs, affichage, effets, evenements, images, son, &finie);
  // The finished game's world is gone by now: a restart from the game-over
  // screen nests only this call and that screen.
  if (finie)
    return ecranGameOver(joueurs, affichage, images, effets, son, evenements);
  return code;
}

int Jeu::partie(std::vector<Personnage>* joueurs, Affichage* affichage, Effets* effets,
                Evenements* evenements, Images* images, Son* son, bool* finie) {
  *finie = false;

  // Set-up.
  finDePartie = false;
  SDL_Rect voile{0, 0, 640, 480};
  MinuteurFin minuteur;
  minuteur.debut = tempsJeu();
  minuteur.duree = 1000;
  minuteur.compte = 0;

  Projectiles projectiles;
  Particules particules;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  niveau.charger(&ennemis, &butins);

  std::vector<Bouton> boutonsPause;
  boutonsPause.emplace_back(0, 308, 250, 0, 0, "REPRENDRE", BOUTON_SIMPLE);
  boutonsPause.emplace_back(0, 308, 270, 0, 0, "QUITTER", BOUTON_SIMPLE);
  for (Bouton& b : boutonsPause)
    b.centrer();
  std::vector<Bouton> aucunMenu;

  evenements->setEnPause(false);

  if (ecranNombreJoueurs(affichage, &niveau, images, effets, &particules, &ennemis, son,
                         evenements, &butins, &projectiles, joueurs) == 0)
    return 0;

  nombreJoueurs = 0;
  for (const Personnage& p : *joueurs)
    if (p.enJeu)
      ++nombreJoueurs;
  for (int i = 0; i < nombreJoueurs; ++i) {
    Personnage& p = (*joueurs)[static_cast<size_t>(i)];
    p.choisirClasse(0);
    if (ecranChoixClasse(affichage, &niveau, images, effets, &particules, &ennemis, son,
                         evenements, &butins, &projectiles, &p) == 0)
      return 0;
  }

  affichage->arreterFondu();
  son->jouerMusique(0);

  // The settings, created with the current keys when the file is missing.
  Systeme systeme;
  systeme.chargerSysteme(evenements, son);

  const SDL_Color blanc = creerCouleur(255, 255, 255, 255);
  const SDL_Color rouge = creerCouleur(255, 0, 0, 255);
  SDL_Renderer* renderer = affichage->getRenderer();
  const int nombreListe = std::min(static_cast<int>(joueurs->size()), 4);

  int codeRetour = 2;
  bool quitter = false;
  bool premierePause = true;

  for (;;) {
    Temps::debutTrame();

    // Input.
    if (evenements->estEnPause()) {
      if (!evenements->gererEntreesJeu(joueurs, &niveau, affichage, son, &projectiles,
                                       &particules, effets, &boutonsPause, Temps::pasDeTemps(), true)) {
        codeRetour = 0;
        quitter = true;
      } else {
        quitter = false;
      }
      if (boutonsPause[0].estActive(affichage, evenements, true)) {
        evenements->setEnPause(false);
        son->reprendreMusique();
      }
      if (boutonsPause[1].estActive(affichage, evenements, true)) {
        affichage->lancerFondu(1, 10);
        codeRetour = 1;
      }
    } else if (finDePartie) {
      if (!evenements->gererMenu(affichage, son, &aucunMenu, true)) {
        codeRetour = 0;
        quitter = true;
      } else {
        quitter = false;
      }
    } else {
      if (!evenements->gererEntreesJeu(joueurs, &niveau, affichage, son, &projectiles,
                                       &particules, effets, &aucunMenu, Temps::pasDeTemps(),
                                       !niveau.enTransition())) {
        codeRetour = 0;
        quitter = true;
      } else {
        quitter = false;
      }
    }

    // The scene.
    affichage->dessinerScene(&niveau, images, evenements, joueurs, &ennemis, &particules,
                             &projectiles, &butins, effets);

    // The world.
    if (!finDePartie && !evenements->estEnPause() && !niveau.enTransition()) {
      butins.deriverButins(&niveau);
      int tombes = 0;
      for (int i = 0; i < nombreListe; ++i) {
        Personnage& p = (*joueurs)[static_cast<size_t>(i)];
        if (!p.enJeu)
          continue;
        p.mettreAJour(&niveau, effets, &particules, &ennemis, son, affichage, &butins, joueurs);
        const Uint8 vivant = p.vivant ? 1 : 0;
        if (vivant != etatJoueurs[i])
          dernierJoueur = i;
        etatJoueurs[i] = vivant;
        if (!p.vivant)
          ++tombes;
      }
      if (tombes == nombreJoueurs) {
        // Every player is down: the last one to change is staged.
        finDePartie = true;
        son->pauserMusique();
        particules.viderParticules();
        if (Personnage* p = joueurValide(joueurs, dernierJoueur)) {
          p->setBlesse(false);
          p->setOrientation(0);
          p->enMouvement = false;
          p->relacherAttaque();
          p->setOrientation(0);
        }
        minuteur.compte = 0;
        minuteur.debut = tempsJeu();
      }
      projectiles.mettreAJourProjectiles(&niveau, &particules, joueurs, &ennemis, &butins, effets,
                                         son, affichage);
      ennemis.mettreAJourEnnemis(&niveau, joueurs, &projectiles, &particules, son, affichage);
    } else if (finDePartie && !quitter) {
      quitter = animerFin(affichage, joueurs, &particules, &niveau, evenements, images, son,
                          &minuteur);
    }

    niveau.changerCarte(joueurs, &particules, &butins, &ennemis, &projectiles);
    particules.mettreAJourParticules();
    son->mettreAJourSon();
    if (Magnetoscope::mode() != Magnetoscope::AUCUN)
      Magnetoscope::noterEmpreinte(calculerEmpreinte(*joueurs, ennemis, butins, niveau));

    // The pause overlay.
    if (evenements->estEnPause()) {
      if (finDePartie)
        evenements->setEnPause(false);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 150);
      SDL_RenderFillRect(renderer, &voile);
      affichage->ecrire("PAUSE", SDL_Rect{premierePause ? 300 : 280, 140, 0, 0}, 256, blanc,
                        nullptr, 255);
      premierePause = false;
      affichage->ecrire("Appuyez sur SECONDAIRE et DEFENSE", SDL_Rect{75, 180, 0, 0}, 256, rouge,
                        nullptr, 255);
      affichage->ecrire("pour activer le mode duel", SDL_Rect{120, 200, 0, 0}, 256, rouge,
                        nullptr, 255);
      for (const Bouton& b : boutonsPause)
        affichage->dessinerBouton(b, images);
      Temps::compterPause();
    }

    // "QUITTER" takes effect once the screen is black.
    if (affichage->dessinerFondu(images) && codeRetour == 1)
      quitter = true;

    affichage->presenter(evenements);
    Temps::cadencer();

    if (quitter) {
      if (codeRetour == 2) {
        *finie = true;
        return 2;
      }
      affichage->lancerFondu(0, 10);
      return codeRetour;
    }
  }
}

bool Jeu::animerFin(Affichage* affichage, std::vector<Personnage>* joueurs,
                    Particules* particules, Niveau* niveau, Evenements* evenements,
                    Images* images, Son* son, MinuteurFin* minuteur) {
  Personnage* p = joueurValide(joueurs, dernierJoueur);

  SDL_Rect fond{0, 0, 642, 482};
  affichage->dessinerTexture(images->getImageFond(4), &fond, nullptr, 0, 255, false,
                             SDL_FLIP_NONE);
  if (etapeFin <= 8 && p != nullptr)
    affichage->dessinerPersonnage(p, images, niveau, evenements);
  affichage->dessinerParticules(particules, images);

  float maintenant = tempsJeu();
  if (maintenant - minuteur->debut > minuteur->duree) {
    ++minuteur->compte;
    minuteur->debut = maintenant;
    if (minuteur->compte > 1) {
      minuteur->compte = 0;
      return false;
    }
  }
  if (minuteur->compte != 1)
    return false;
  if (p == nullptr)
    return true;

  // One quarter turn; a full turn ends on facing down and counts a step.
  const int avant = p->orientation;
  p->setOrientation(quartDeTour(avant));
  if (avant == 0 && etapeFin <= 7)
    ++etapeFin;

  if (etapeFin == 0 && !sonFinJoue) {
    son->jouerSon(SON_FIN);
    sonFinJoue = true;
  }

  maintenant = tempsJeu();
  switch (etapeFin) {
  case 3:
  case 4:
    break;
  case 5:
    minuteur->duree = 70;
    minuteur->debut = maintenant;
    break;
  case 6:
    minuteur->duree = 250;
    minuteur->debut = maintenant;
    break;
  case 7:
    minuteur->duree = 500;
    minuteur->compte = 0;
    minuteur->debut = maintenant;
    p->setOrientation(0);
    etapeFin = 8;
    break;
  case 8: {
    const SDL_Rect r = p->rectangle();
    particules->creerParticules(2, r.x + r.w / 2, r.y + r.h / 2, 60, 60, 1, 15, -1, 65);
    son->jouerSon(SON_EXPLOSION);
    p->setOrientation(0);
    etapeFin = 9;
    minuteur->duree = 1200;
    minuteur->debut = maintenant;
    break;
  }
  case 9:
    return true;
  default: // the first steps, up to 2
    minuteur->duree = 30;
    minuteur->debut = maintenant;
    break;
  }
  minuteur->compte = 0;
  minuteur->debut = maintenant;
  return false;
}
