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

  // Play across machines runs on every machine, each frame on a clock of
  // its number from the next one on.
  ticksDebut = static_cast<float>(Temps::ticks());
  if (s.magnetoscope != nullptr)
    indiceDebut = s.magnetoscope->mode() == Magnetoscope::REJOUER
                      ? s.magnetoscope->trameJouee()
                      : static_cast<long long>(s.magnetoscope->tramesEnregistrees());
  if (s.magnetoscope != nullptr && SessionReseau::jeuPartout())
    retour = std::make_unique<JeuRetour>(
        *monde, ticksDebut + RetourArriere::PAS_MS,
        SessionReseau::hoteJeu() != nullptr ? JeuRetour::Role::HOTE : JeuRetour::Role::CLIENT,
        *s.magnetoscope, indiceDebut);

  s.affichage->arreterFondu();
  s.son->jouerMusique(0);
  // The settings, created with the current keys when the file is missing.
  Systeme systeme;
  systeme.chargerSysteme(s.evenements, s.son);
}

void Jeu::mettreAJour() {
  SessionReseau::ecranDeJeu();
  if (mettreAJourRetour())
    return;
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
  suivreVue();

  // "QUITTER" takes effect once the screen is black.
  if (s.affichage->avancerFondu() && codeRetour == 1)
    quitterPartie = true;
  if (quitterPartie)
    fini = true;
  // Left through the pause menu (once the fade is over) or by closing the
  // window: saved as it stands.
  sauvegarder(quitterPartie);
}

void Jeu::suivreVue() {
  const Monde& m = vue();
  // A step reached: the next one shows.
  const int objectif = m.niveau.objectifs.courant(m);
  if (objectif != objectifMontre) {
    objectifMontre = objectif;
    objectifDepuis = m.horloge.temps();
  }

  // The pause overlay.
  if (m.enPause && !pauseOuverte)
    ouvrirPause();
  pauseOuverte = m.enPause;
  voileVisible = m.enPause;
  if (voileVisible) {
    xTitrePause = premierePause ? 300 : 280;
    premierePause = false;
  }
  s.evenements->setEnPause(m.enPause);
}

bool Jeu::lireEtatsRetour(RetourArriere::Etats locaux[4]) {
  for (int j = 0; j < 4; ++j)
    locaux[j] = 0;
  Evenements* evenements = s.evenements;
  const Monde& m = vue();
  EntreesJeu entrees;
  if (retour->role() == JeuRetour::Role::CLIENT) {
    // The polls keep the window alive; this machine's own keys and pads
    // make its player's states.
    const bool ouverte = evenements->lireEntreesJeu(m, s.affichage, s.son, &aucunMenu, false,
                                                     &entrees);
    std::uint8_t etats = 0;
    const bool reste = SessionReseau::etatsLocauxJeu(&etats);
    locaux[0] = etats;
    return ouverte && reste;
  }
  RetourArriere::Etats choix = 0;
  bool ouverte = true;
  if (commandes) {
    commandes->mettreAJour();
    if (commandes->termine()) {
      if (commandes->resultat() == 0)
        ouverte = false;
      commandes.reset();
      ouvrirPause();
    }
    choix |= EtatsJeu::PAGE;
  } else if (m.enPause) {
    ouverte = evenements->lireEntreesJeu(m, s.affichage, s.son, &boutonsPause, true, &entrees);
    if (boutonsPause[0].estActive(s.affichage, evenements, true))
      choix |= EtatsJeu::REPRENDRE;
    if (boutonsPause[1].estActive(s.affichage, evenements, true))
      choix |= EtatsJeu::QUITTER;
    if (boutonsPause[2].estActive(s.affichage, evenements, true))
      commandes = std::make_unique<EcranCommandes>(s, &m.joueurs);
    if (boutonsPause[3].estActive(s.affichage, evenements, true))
      commandes = std::make_unique<EcranCarte>(s, &m);
  } else if (m.suivi.finDePartie) {
    ouverte = evenements->gererMenu(s.affichage, s.son, &aucunMenu, true);
  } else {
    ouverte = evenements->lireEntreesJeu(m, s.affichage, s.son, &aucunMenu,
                                         !m.niveau.enTransition(), &entrees);
  }
  for (int j = 0; j < 4; ++j)
    for (int a = 0; a < ActionJeu::NOMBRE; ++a)
      if (entrees.actions[j][a])
        locaux[j] = static_cast<RetourArriere::Etats>(locaux[j] | (1u << a));
  locaux[0] = static_cast<RetourArriere::Etats>(locaux[0] | choix);
  if (!ouverte)
    locaux[0] = static_cast<RetourArriere::Etats>(locaux[0] | EtatsJeu::FERMETURE);
  return true; // the host's window closing ends the game on every machine, in its frame
}

bool Jeu::mettreAJourRetour() {
  Magnetoscope* m = s.magnetoscope;
  if (m == nullptr)
    return false;
  const Uint32* mots = m->distantsTrame();
  const bool bande = m->mode() == Magnetoscope::REJOUER && !m->suspendu() &&
                     (mots[0] & MOT_JEU) != 0;
  if (!retour) {
    if (!bande)
      return false;
    // A recording's frames of play run everywhere: played as every machine did.
    retour = std::make_unique<JeuRetour>(*monde, ticksDebut + RetourArriere::PAS_MS,
                                         JeuRetour::Role::BANDE, *m, indiceDebut);
  }
  const bool direct = retour->role() == JeuRetour::Role::HOTE ||
                      (retour->role() == JeuRetour::Role::CLIENT && m->suspendu());
  if (retour->fin() != FinJeu::AUCUNE) {
    retour->servir();
    if (commandes)
      commandes.reset();
  } else if (direct) {
    RetourArriere::Etats locaux[4];
    if (!lireEtatsRetour(locaux)) {
      retour->partir();
    }
    if (retour->fin() == FinJeu::AUCUNE)
      retour->jouer(locaux);
  } else {
    // A replay, or a machine catching up: the recording's frame of play.
    EntreesJeu ignorees;
    const bool ouverte = s.evenements->lireEntreesJeu(vue(), s.affichage, s.son, &aucunMenu,
                                                     false, &ignorees);
    if (!retour->jouerBande(mots) || !ouverte)
      retour->partir();
  }
  // The frames played (first, or again after a correction), heard once each.
  for (const RetourArriere::SonsJoues& sj : retour->prendreSons()) {
    s.son->marquerTrame(indiceDebut + 1 + sj.trame);
    entendus.entendre(sj.trame, sj.sons);
  }
  s.son->mettreAJourSon();
  suivreVue();
  if (const Monde* sur = retour->mondeSur(); sur != nullptr && retour->fin() == FinJeu::AUCUNE)
    sauvegarder(false, *sur);

  switch (retour->fin()) {
  case FinJeu::AUCUNE:
    break;
  case FinJeu::QUITTER:
    // The picture fades out, the world stands at the frame it ended in.
    if (!fonduFinal) {
      fonduFinal = true;
      codeRetour = 1;
      s.affichage->lancerFondu(1, 10);
      if (retour->role() == JeuRetour::Role::BANDE)
        m->suspendre(true);
    }
    if (s.affichage->avancerFondu())
      finirRetour();
    break;
  case FinJeu::FIN_JOUEE:
    codeRetour = 2;
    finirRetour();
    break;
  case FinJeu::VICTOIRE:
    codeRetour = 3;
    finirRetour();
    break;
  default:
    codeRetour = 0;
    finirRetour();
    break;
  }
  return true;
}

void Jeu::finirRetour() {
  commandes.reset(); // a page over the pause shows the present of play, which goes
  retour->terminer();
  const FinJeu fin = retour->fin();
  *monde = retour->mondeFinal();
  retour.reset();
  Temps::reglerTempsPause(monde->horloge.tempsPause);
  if (fin == FinJeu::QUITTER || fin == FinJeu::FERMETURE)
    sauvegarder(true, *monde);
  else
    sauvegarder(false, *monde);
  // Every machine's input starts alike for the menus after.
  s.evenements->oublierEtats();
  voileVisible = false;
  fini = true;
}

void Jeu::sauvegarder(bool partieQuittee) { sauvegarder(partieQuittee, *monde); }

void Jeu::sauvegarder(bool partieQuittee, const Monde& m) {
  if (m.suivi.finDePartie || m.victoire.active) {
    // Every player is down, or the quest is won: the game it held is over.
    if (!sauvegardeEffacee)
      Sauvegarde::effacer();
    sauvegardeEffacee = true;
    return;
  }
  const int portes = m.bilan.portesOuvertes;
  const std::size_t ecrans = m.bilan.ecrans.count();
  if (partieQuittee || portes > portesVues || ecrans > ecransVus)
    Sauvegarde::ecrire(m);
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
  const Monde* monde = &vue();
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
  const float ecoule = vue().horloge.temps() - objectifDepuis;
  if (objectifMontre < 0 || ecoule < 0 || ecoule >= DUREE_OBJECTIF)
    return 0;
  const float reste = DUREE_OBJECTIF - ecoule;
  return reste >= FONDU_OBJECTIF ? 255 : static_cast<Uint8>(255.0f * reste / FONDU_OBJECTIF);
}

void Jeu::quitter() {
  if (codeRetour != 2 && codeRetour != 3)
    s.affichage->lancerFondu(0, 10);
}
