// The options: the binding table of the four players and the two audio
// switches. The settings file is written when the screen closes.
#include <SDL.h>

#include <string>
#include <vector>

#include "base/Difficulte.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "audio/Son.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "input/NomsTouches.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

namespace {

constexpr int NB_CASES = 4 * NB_ACTIONS;
constexpr int CASE_MUSIQUE = NB_CASES, CASE_SON = NB_CASES + 1, CASE_RETOUR = NB_CASES + 2,
              CASE_DIFFICULTE = NB_CASES + 3, CASE_DEFAUT = NB_CASES + 4;

// The prompt says how to leave it without binding: on a PAUSE cell Escape
// is what players bind, and only a pad's Start held cancels.
const char* const TEXTE_INVITE = "Entrez une touche\nou un bouton\nAnnuler : \xC3\x89" "chap\n"
                                 "ou Start tenu 1 s";
const char* const TEXTE_INVITE_PAUSE = "Entrez une touche\nou un bouton\n\xC3\x89" "chap se lie ici.\n"
                                       "Annuler : Start\ntenu 1 s";
const char* const TEXTE_CONFIRMATION = "Remettre les touches\npar d\xC3\xA9" "faut ?";
const char* const TEXTE_DEFAUT = "Touches par d\xC3\xA9" "faut";
const char* const AVIS_DEFAUT = "Touches par d\xC3\xA9" "faut remises";
// The actions as the players read them, in the swap's message.
const char* const NOMS_ACTIONS[NB_ACTIONS] = {"Haut",    "Gauche",  "Droite",     "Bas",
                                              "Attaque", "D\xC3\xA9" "fense", "Secondaire", "Pause"};
constexpr float DUREE_AVIS = 4000; // ms a message stays under the switches

std::string libelleDifficulte() {
  return std::string("Difficulté : ") + Difficulte::nom(Difficulte::decouverte());
}
constexpr float PERIODE_FOND = 800;

// Slot of binding cell c: player c / 8, action c % 8.
int slotDeCase(int c) { return ACTIONS_PAR_JOUEUR * (c / NB_ACTIONS) + c % NB_ACTIONS; }
// Cell of a slot of the players' eight actions, -1 for any other.
int caseDeSlot(int slot) {
  const int a = slot % ACTIONS_PAR_JOUEUR;
  return slot < 0 || slot >= NB_LIAISONS || a >= NB_ACTIONS ? -1
                                                            : NB_ACTIONS * (slot / ACTIONS_PAR_JOUEUR) + a;
}

std::string nomDirectionChapeau(int chapeau) {
  switch (chapeau) {
  case SDL_HAT_UP:
    return "HAUT";
  case SDL_HAT_LEFT:
    return "GAUCHE";
  case SDL_HAT_RIGHT:
    return "DROITE";
  case SDL_HAT_DOWN:
    return "BAS";
  default:
    return "";
  }
}

} // namespace

std::string libelleLiaison(Evenements* evenements, int slot) {
  if (evenements == nullptr || slot < 0 || slot >= NB_LIAISONS)
    return "Inconnu";
  const int touche = evenements->getTouche(slot);
  const int sensAxe = evenements->getLiaisonPad(slot, 0);
  const int bouton = evenements->getLiaisonPad(slot, 1);
  const int chapeau = evenements->getLiaisonPad(slot, 2);
  const int numeroAxe = evenements->getLiaisonPad(slot, 3);
  const std::string pad = " P" + std::to_string(evenements->getLiaisonPad(slot, 4));

  if (touche >= 0 && touche < SDL_NUM_SCANCODES)
    return nomTouche(touche);
  if (bouton != -1)
    return "BOUTON-" + std::to_string(bouton) + pad;
  if (sensAxe != -1 && numeroAxe == 0)
    return std::string("AXE-") + (sensAxe == 25000 ? "DROIT" : "GAUCHE") + pad;
  if (sensAxe != -1 && numeroAxe == 1)
    return "AXE-" + std::string(sensAxe == -25000 ? "HAUT" : sensAxe == 25000 ? "BAS" : "") + pad;
  if (chapeau != -1)
    return "HAT-" + nomDirectionChapeau(chapeau);
  if (touche == -1 && numeroAxe == -1 && evenements->getLiaisonPad(slot, 4) == -1)
    return "Aucune"; // nothing bound yet (players 3 and 4 at first)
  return "Inconnu";
}

EcranOptions::EcranOptions(const Services& services)
    : s(services), dernierFond(tempsJeu()),
      invite(0, 0, 0, 0, 0, TEXTE_INVITE, BOUTON_PANNEAU),
      panneauConfirmation(0, 0, 0, 0, 0, TEXTE_CONFIRMATION, BOUTON_PANNEAU) {
  systeme.chargerSysteme(s.evenements, s.son);
  for (int p = 0; p < 4; ++p)
    for (int a = 0; a < NB_ACTIONS; ++a)
      boutons.emplace_back(0, 173 + 100 * p, 240 + 20 * a, 0, 0,
                           libelleLiaison(s.evenements, ACTIONS_PAR_JOUEUR * p + a), BOUTON_CASE);
  boutons.emplace_back(0, 270, 160, 0, 0, "Musique", BOUTON_BASCULE);
  boutons.emplace_back(0, 365, 160, 0, 0, "Son", BOUTON_BASCULE);
  boutons.emplace_back(0, 365, 405, 0, 0, "Retour", BOUTON_SIMPLE);
  boutons[CASE_RETOUR].centrer();
  boutons.emplace_back(0, 470, 160, 0, 0, libelleDifficulte(), BOUTON_BASCULE);
  boutons[CASE_DIFFICULTE].setValeur(Difficulte::decouverte());
  // Under the row heads, on the line of "Retour": the mouse reaches the
  // text drawn, not the width of twelve pixels a letter, which would run
  // over "Retour".
  boutons.emplace_back(0, 103, 405, 0, 0, TEXTE_DEFAUT, BOUTON_SIMPLE);
  int largeur = 0;
  if (s.affichage != nullptr)
    s.affichage->mesurerTexte(TEXTE_DEFAUT, s.affichage->getPolicePetite(), &largeur, nullptr);
  if (largeur > 0)
    boutons[CASE_DEFAUT].largeur = largeur;
  reponses.emplace_back(0, 290, 305, 0, 0, "Oui", BOUTON_SIMPLE);
  reponses.emplace_back(0, 335, 305, 0, 0, "Non", BOUTON_SIMPLE);
  selectionner(0);
  s.evenements->ouvrirEcran(); // the press that chose OPTIONS opens no prompt
}

std::string EcranOptions::texteInvite() const {
  return caseInvite == AUCUNE_CASE ? std::string() : invite.getTexte();
}

std::string EcranOptions::texteCase(int joueur, int action) const {
  if (joueur < 0 || joueur >= 4 || action < 0 || action >= NB_ACTIONS)
    return "";
  return boutons[static_cast<size_t>(NB_ACTIONS * joueur + action)].getTexte();
}

void EcranOptions::ouvrirInvite(int c) {
  caseInvite = c;
  invite.setTexte(slotDeCase(c) % ACTIONS_PAR_JOUEUR == PAUSE ? TEXTE_INVITE_PAUSE : TEXTE_INVITE);
}

void EcranOptions::dire(const std::string& texte) {
  avis = texte;
  avisDepuis = tempsJeu();
}

void EcranOptions::lireConfirmation() {
  std::vector<Bouton> aucunMenu;
  if (!s.evenements->gererMenu(s.affichage, s.son, &aucunMenu, true)) {
    confirmation = false;
    res = 0;
    fini = true;
    return;
  }
  // Any direction goes to the other answer.
  for (int action : {HAUT, BAS, GAUCHE, DROITE})
    if (s.evenements->prendreMenu(action)) {
      jouerSon(s.son, SonJeu::MENU);
      reponse = 1 - reponse;
      break;
    }
  bool oui = reponses[0].estActive(s.affichage, s.evenements, true);
  bool non = reponses[1].estActive(s.affichage, s.evenements, true);
  if (s.evenements->prendreMenu(ATTAQUE)) {
    jouerSon(s.son, SonJeu::MENU);
    (reponse == 0 ? oui : non) = true;
  }
  if (s.evenements->prendreMenu(PAUSE))
    non = true;
  reponses[0].setSelectionne(reponse == 0);
  reponses[1].setSelectionne(reponse == 1);
  if (oui) {
    // In effect at once, and in the settings file as the screen closes.
    s.evenements->remettreParDefaut();
    for (int c = 0; c < NB_CASES; ++c)
      boutons[static_cast<size_t>(c)].setTexte(libelleLiaison(s.evenements, slotDeCase(c)));
    dire(AVIS_DEFAUT);
    confirmation = false;
  } else if (non) {
    confirmation = false;
  }
}

void EcranOptions::selectionner(int entree) {
  for (Bouton& b : boutons)
    b.setSelectionne(false);
  selection = entree;
  boutons[static_cast<size_t>(selection)].setSelectionne(true);
}

void EcranOptions::deplacerSelection() {
  Evenements* e = s.evenements;
  int vers = selection;
  bool demande = false;
  for (int action : {HAUT, BAS, GAUCHE, DROITE}) {
    if (!e->prendreMenu(action))
      continue;
    demande = true;
    if (selection < NB_CASES) {
      const int joueur = selection / NB_ACTIONS, ligne = selection % NB_ACTIONS;
      if (action == HAUT)
        vers = ligne > 0 ? selection - 1
                         : (joueur < 2 ? CASE_MUSIQUE : joueur == 2 ? CASE_SON : CASE_DIFFICULTE);
      else if (action == BAS)
        vers = ligne < NB_ACTIONS - 1 ? selection + 1 : CASE_RETOUR;
      else if (action == GAUCHE && joueur > 0)
        vers = selection - NB_ACTIONS;
      else if (action == DROITE && joueur < 3)
        vers = selection + NB_ACTIONS;
      if (vers < NB_CASES)
        colonneRetenue = vers / NB_ACTIONS;
    } else if (selection == CASE_MUSIQUE) {
      if (action == DROITE)
        vers = CASE_SON;
      else if (action == BAS)
        vers = 0;
    } else if (selection == CASE_SON) {
      if (action == GAUCHE)
        vers = CASE_MUSIQUE;
      else if (action == DROITE)
        vers = CASE_DIFFICULTE;
      else if (action == BAS)
        vers = 2 * NB_ACTIONS;
    } else if (selection == CASE_DIFFICULTE) {
      if (action == GAUCHE)
        vers = CASE_SON;
      else if (action == BAS)
        vers = 3 * NB_ACTIONS;
    } else if (selection == CASE_RETOUR || selection == CASE_DEFAUT) {
      if (action == HAUT)
        vers = colonneRetenue * NB_ACTIONS + NB_ACTIONS - 1;
      else if (action == GAUCHE)
        vers = CASE_DEFAUT;
      else if (action == DROITE)
        vers = CASE_RETOUR;
    }
    break; // one move a frame
  }
  if (!demande)
    return;
  jouerSon(s.son, SonJeu::MENU);
  if (vers != selection)
    selectionner(vers);
}

void EcranOptions::lireInvite() {
  EntreeCapturee e;
  switch (s.evenements->capturerEntree(&e)) {
  case ResultatCapture::ATTENTE:
    return;
  case ResultatCapture::FERMETURE:
    // The slot keeps its binding; the file is written as the screen closes.
    caseInvite = AUCUNE_CASE;
    res = 0;
    fini = true;
    return;
  case ResultatCapture::ANNULEE:
    caseInvite = AUCUNE_CASE; // a pad's Start held: the cell keeps what it had
    return;
  case ResultatCapture::PRISE:
    break;
  }
  const int c = caseInvite;
  caseInvite = AUCUNE_CASE;
  const int slot = slotDeCase(c);
  const bool caseDePause = slot % ACTIONS_PAR_JOUEUR == PAUSE;
  if (e.touche == SDL_SCANCODE_ESCAPE && !caseDePause)
    return; // cancelled: the cell keeps what it had
  const int autre = s.evenements->lierEntree(slot, e);
  boutons[static_cast<size_t>(c)].setTexte(libelleLiaison(s.evenements, slot));
  const int caseAutre = caseDeSlot(autre);
  if (caseAutre >= 0) {
    boutons[static_cast<size_t>(caseAutre)].setTexte(libelleLiaison(s.evenements, autre));
    // U+2013 between the player and the action.
    dire(std::string("\xC3\x89" "chang\xC3\xA9" "e avec Joueur ") +
         std::to_string(autre / ACTIONS_PAR_JOUEUR + 1) + " \xE2\x80\x93 " +
         NOMS_ACTIONS[autre % ACTIONS_PAR_JOUEUR]);
  }
}

void EcranOptions::mettreAJour() {
  // While the prompt is open the frame is its own, the one its input comes
  // in too: the rest of the screen (its input, its clocks, the fade) waits.
  if (caseInvite != AUCUNE_CASE) {
    lireInvite();
    return;
  }
  // The same for the question before the default keys come back.
  if (confirmation) {
    lireConfirmation();
    return;
  }
  if (!avis.empty() && tempsJeu() - avisDepuis > DUREE_AVIS)
    avis.clear();

  for (int c = 0; c < NB_CASES; ++c) {
    if (boutons[static_cast<size_t>(c)].estActive(s.affichage, s.evenements, true)) {
      // What the frame still holds is the prompt's, read from the next frame on.
      ouvrirInvite(c);
      return;
    }
  }

  std::vector<Bouton> aucunMenu;
  if (!s.evenements->gererMenu(s.affichage, s.son, &aucunMenu, true)) {
    res = 0;
    fini = true;
  }

  // Without a mouse: the keys or a pad move the selection, ATTAQUE (A)
  // presses the entry, PAUSE (B) leaves like "Retour".
  deplacerSelection();
  if (s.evenements->prendreMenu(ATTAQUE)) {
    jouerSon(s.son, SonJeu::MENU);
    if (selection < NB_CASES) {
      ouvrirInvite(selection);
      return;
    }
    boutons[static_cast<size_t>(selection)].setActive(true);
  }
  if (s.evenements->prendreMenu(PAUSE)) {
    res = 1;
    fini = true;
  }

  if (boutons[CASE_MUSIQUE].estActive(s.affichage, s.evenements, true))
    systeme.musique = !systeme.musique;
  if (boutons[CASE_SON].estActive(s.affichage, s.evenements, true))
    systeme.son = !systeme.son;
  boutons[CASE_MUSIQUE].setValeur(systeme.musique);
  boutons[CASE_SON].setValeur(systeme.son);
  if (boutons[CASE_DIFFICULTE].estActive(s.affichage, s.evenements, true)) {
    Difficulte::regler(!Difficulte::decouverte());
    boutons[CASE_DIFFICULTE].setTexte(libelleDifficulte());
    boutons[CASE_DIFFICULTE].setValeur(Difficulte::decouverte());
  }

  if (boutons[CASE_RETOUR].estActive(s.affichage, s.evenements, true)) {
    res = 1;
    fini = true;
  }
  if (boutons[CASE_DEFAUT].estActive(s.affichage, s.evenements, true) && !fini) {
    // "Non" first: a second press of ATTAQUE changes nothing.
    confirmation = true;
    reponse = 1;
    reponses[0].setSelectionne(false);
    reponses[1].setSelectionne(true);
  }

  if (tempsJeu() - dernierFond > PERIODE_FOND) {
    dernierFond = tempsJeu();
    phase = 1 - phase;
  }
  if (s.affichage->avancerFondu() && res != 4)
    fini = true;
}

void EcranOptions::dessiner() const {
  SDL_Rect plein{0, 0, 640, 480};
  const Image* fond = s.images->getImageFond(phase);
  s.affichage->dessinerTexture(fond, &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
  s.affichage->dessinerMenu(s.images, " ", boutons, 1, fond);
  if (!avis.empty()) {
    int w = 0;
    TTF_Font* police = s.affichage->getPolicePetite();
    s.affichage->mesurerTexte(avis, police, &w, nullptr);
    s.affichage->ecrire(avis, SDL_Rect{320 - w / 2, 192, 0, 0}, 256,
                        s.affichage->getCouleur(COULEUR_JAUNE), police, 255);
  }
  s.affichage->dessinerFondu(s.images);
  // The prompt, or the question, over the screen as it stood when it opened.
  if (caseInvite != AUCUNE_CASE)
    s.affichage->dessinerBouton(invite, s.images);
  if (confirmation) {
    s.affichage->dessinerBouton(panneauConfirmation, s.images);
    for (const Bouton& b : reponses)
      s.affichage->dessinerBouton(b, s.images);
  }
}

void EcranOptions::quitter() {
  // Every slot as the input holds it now, then the file, read back.
  systeme.prendreLiaisons(*s.evenements);
  systeme.ecrireSysteme();
  systeme.chargerSysteme(s.evenements, s.son);
  Difficulte::enregistrer(); // beside the settings, in a file of its own
}
