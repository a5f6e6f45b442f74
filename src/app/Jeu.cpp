#include "app/Jeu.h"

#include <algorithm>
#include <string>

#include "world/Monde.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/EcranCarte.h"
#include "menus/Ecrans.h"
#include "app/Sauvegarde.h"
#include "app/SessionReseau.h"
#include "app/VerificationRetour.h"


Jeu::Jeu(const Services& services, Monde* m) : s(services), monde(m), entendus(services.son) {
  monde->horloge.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
  monde->fin = SequenceFin{};
  if (s.verification != nullptr)
    s.verification->commencer();
  monde->fin.minuteur.debut = monde->horloge.temps();
  boutonsPause.emplace_back(0, 308, 250, 0, 0, "REPRENDRE", BOUTON_SIMPLE);
  boutonsPause.emplace_back(0, 308, 270, 0, 0, "QUITTER", BOUTON_SIMPLE);
  boutonsPause.emplace_back(0, 308, 290, 0, 0, "COMMANDES", BOUTON_SIMPLE);
  boutonsPause.emplace_back(0, 308, 310, 0, 0, "CARTE", BOUTON_SIMPLE);
  for (Bouton& b : boutonsPause)
    b.centrer();
  // A resumed game is saved again at its next step forward only.
  portesVues = monde->bilan.portesOuvertes;
  ecransVus = monde->bilan.ecrans.count();

  objectifMontre = monde->niveau.objectifs.courant(*monde);
  objectifDepuis = monde->horloge.temps();

  s.affichage->arreterFondu();
  s.son->jouerMusique(0);
  // The settings, created with the current keys when the file is missing.
  Systeme systeme;
  systeme.chargerSysteme(s.evenements, s.son);
}

void Jeu::mettreAJour() {
  SessionReseau::ecranDeJeu();
  Evenements* evenements = s.evenements;
  EntreesJeu entrees;
  if (commandes) {
    commandes->mettreAJour();
    if (commandes->termine()) {
      if (commandes->resultat() == 0) {
        codeRetour = 0;
        fini = true;
        sauvegarder(true); // the window closed on the page: the game as it stands
      }
      commandes.reset();
      ouvrirPause();
    }
    // Still paused: the paused time goes on counting, the music on fading.
    entrees.pageOuverte = true;
    jouer(entrees);
    s.son->mettreAJourSon();
    return;
  }
  bool quitterPartie = false;

  // Input.
  if (monde->enPause) {
    if (!evenements->lireEntreesJeu(*monde, s.affichage, s.son, &boutonsPause, true, &entrees)) {
      codeRetour = 0;
      quitterPartie = true;
    }
    entrees.reprendre = boutonsPause[0].estActive(s.affichage, evenements, true);
    if (boutonsPause[1].estActive(s.affichage, evenements, true)) {
      s.affichage->lancerFondu(1, 10);
      codeRetour = 1;
    }
    if (boutonsPause[2].estActive(s.affichage, evenements, true))
      commandes = std::make_unique<EcranCommandes>(s, &monde->joueurs);
    if (boutonsPause[3].estActive(s.affichage, evenements, true))
      commandes = std::make_unique<EcranCarte>(s, monde);
  } else if (monde->suivi.finDePartie) {
    if (!evenements->gererMenu(s.affichage, s.son, &aucunMenu, true)) {
      codeRetour = 0;
      quitterPartie = true;
    }
  } else {
    if (!evenements->lireEntreesJeu(*monde, s.affichage, s.son, &aucunMenu,
                                    !monde->niveau.enTransition(), &entrees)) {
      codeRetour = 0;
      quitterPartie = true;
    }
  }

  // The world.
  entrees.fermeture = quitterPartie;
  const ResultatTrame trame = jouer(entrees);
  if (trame.finJouee)
    quitterPartie = true;
  if (trame.victoireJouee) {
    codeRetour = 3;
    quitterPartie = true;
  }
  if ((s.verification != nullptr && s.verification->echouee()) ||
      Sauvegarde::verificationEchouee()) {
    codeRetour = 0; // the self-check found a difference: the run stops here
    quitterPartie = true;
  }
  s.son->mettreAJourSon();
  if (s.magnetoscope != nullptr && s.magnetoscope->mode() != Magnetoscope::AUCUN)
    s.magnetoscope->noterEmpreinte(monde->empreinte());
  // A step reached: the next one shows.
  const int objectif = monde->niveau.objectifs.courant(*monde);
  if (objectif != objectifMontre) {
    objectifMontre = objectif;
    objectifDepuis = monde->horloge.temps();
  }

  // The pause overlay.
  if (monde->enPause && !pauseOuverte)
    ouvrirPause();
  pauseOuverte = monde->enPause;
  voileVisible = monde->enPause;
  if (voileVisible) {
    xTitrePause = premierePause ? 300 : 280;
    premierePause = false;
  }
  evenements->setEnPause(monde->enPause);

  // "QUITTER" takes effect once the screen is black.
  if (s.affichage->avancerFondu() && codeRetour == 1)
    quitterPartie = true;
  if (quitterPartie)
    fini = true;
  // Left through the pause menu (once the fade is over) or by closing the
  // window: saved as it stands.
  sauvegarder(quitterPartie);
}

void Jeu::sauvegarder(bool partieQuittee) {
  if (monde->suivi.finDePartie || monde->victoire.active) {
    // Every player is down, or the quest is won: the game it held is over.
    if (!sauvegardeEffacee)
      Sauvegarde::effacer();
    sauvegardeEffacee = true;
    return;
  }
  const int portes = monde->bilan.portesOuvertes;
  const std::size_t ecrans = monde->bilan.ecrans.count();
  if (partieQuittee || portes > portesVues || ecrans > ecransVus)
    Sauvegarde::ecrire(*monde);
  portesVues = portes;
  ecransVus = ecrans;
}

ResultatTrame Jeu::jouer(const EntreesJeu& entrees) {
  // The frame's clock, as the program's clock gives it (one value a frame
  // in recordings and replays): the world takes it with the input.
  EntreesJeu e = entrees;
  e.ticks = static_cast<float>(Temps::ticks());
  e.pas = Temps::pasDeTemps();
  s.son->marquerTrame(s.magnetoscope != nullptr ? s.magnetoscope->trameJouee() : -1);
  const long long numero = trameJeu++;
  if (s.verification != nullptr)
    s.verification->avant(*monde, e, numero);
  const ResultatTrame r = monde->jouerTrame(e);
  // The frame's sounds, once: the step only noted them.
  entendus.entendre(numero, monde->sons);
  if (s.verification != nullptr)
    s.verification->apres(*monde, s.magnetoscope != nullptr ? s.magnetoscope->trameJouee() : -1,
                          &entendus);
  // --verifier-sauvegarde: the replay goes on from the world read back.
  if (s.magnetoscope != nullptr && s.magnetoscope->mode() == Magnetoscope::REJOUER)
    Sauvegarde::apresTrame(*monde, s.magnetoscope->trameJouee());
  // The program's clock keeps the world's time paused for the menus after.
  Temps::reglerTempsPause(monde->horloge.tempsPause);
  return r;
}

void Jeu::ouvrirPause() {
  unsigned enJeu = 0;
  for (size_t j = 0; j < 4 && j < monde->joueurs.size(); ++j)
    if (monde->joueurs[j].enJeu)
      enJeu |= 1u << j;
  s.evenements->ouvrirEcran(ClavierMenu::AVEC_TOUCHES_MENU, enJeu);
}

void Jeu::dessiner() const {
  if (commandes) {
    commandes->dessiner();
    return;
  }
  Affichage* affichage = s.affichage;
  affichage->dessinerScene(*monde, s.images, true);

  if (monde->fin.visible) {
    SDL_Rect fond{0, 0, 642, 482};
    affichage->dessinerTexture(s.images->getImageFond(4), &fond, nullptr, 0, 255, false,
                               SDL_FLIP_NONE);
    const Personnage* p = monde->joueurFinal();
    if (monde->fin.etapeVisible <= 8 && p != nullptr)
      affichage->dessinerPersonnage(*p, s.images);
    affichage->dessinerParticules(&monde->particules, s.images);
  }
  if (monde->victoire.active)
    affichage->dessinerVictoire(monde->horloge.temps() - monde->victoire.debut);

  if (voileVisible) {
    static const SDL_Color blanc = creerCouleur(255, 255, 255, 255);
    static const SDL_Color rouge = creerCouleur(255, 0, 0, 255);
    SDL_Renderer* renderer = affichage->getRenderer();
    const SDL_Rect voile{0, 0, 640, 480};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 150);
    SDL_RenderFillRect(renderer, &voile);
    affichage->ecrire("PAUSE", SDL_Rect{xTitrePause, 140, 0, 0}, 256, blanc, nullptr, 255);
    affichage->ecrire("Appuyez sur SECONDAIRE et DÉFENSE", SDL_Rect{75, 180, 0, 0}, 256, rouge,
                      nullptr, 255);
    affichage->ecrire("pour activer le mode duel", SDL_Rect{120, 200, 0, 0}, 256, rouge, nullptr,
                      255);
    for (const Bouton& b : boutonsPause)
      affichage->dessinerBouton(b, s.images);
    affichage->dessinerObjectif(monde->niveau.objectifs.texte(objectifMontre), 350, 255);
  } else if (SessionReseau::pauseLocale()) {
    // A joining machine's own pause: the game goes on underneath.
    static const SDL_Color blanc = creerCouleur(255, 255, 255, 255);
    static const SDL_Color jaune = creerCouleur(255, 220, 90, 255);
    affichage->voiler(SDL_Rect{0, 0, 640, 480}, 150);
    affichage->ecrire("PAUSE", SDL_Rect{280, 140, 0, 0}, 256, blanc, nullptr, 255);
    affichage->ecrire("La partie continue chez les autres", SDL_Rect{80, 190, 0, 0}, 256, jaune,
                      nullptr, 255);
    affichage->ecrire("PAUSE : reprendre", SDL_Rect{190, 250, 0, 0}, 256, blanc, nullptr, 255);
    affichage->ecrire("ATTAQUE : quitter la partie", SDL_Rect{130, 280, 0, 0}, 256, blanc,
                      nullptr, 255);
  } else if (!monde->fin.visible && !monde->suivi.finDePartie) {
    // Over the play, its strip ends above the panels of players 3 and 4.
    const std::string& texte = monde->niveau.objectifs.texte(objectifMontre);
    affichage->dessinerObjectif(texte, 438 - Affichage::hauteurObjectif(texte) + 5,
                                opaciteObjectif());
  }

  affichage->dessinerFondu(s.images);
}

Uint8 Jeu::opaciteObjectif() const {
  const float ecoule = monde->horloge.temps() - objectifDepuis;
  if (objectifMontre < 0 || ecoule < 0 || ecoule >= DUREE_OBJECTIF)
    return 0;
  const float reste = DUREE_OBJECTIF - ecoule;
  return reste >= FONDU_OBJECTIF ? 255 : static_cast<Uint8>(255.0f * reste / FONDU_OBJECTIF);
}

void Jeu::quitter() {
  if (codeRetour != 2 && codeRetour != 3)
    s.affichage->lancerFondu(0, 10);
}
