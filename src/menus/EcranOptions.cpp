// The options: the binding table of the four players and the two audio
// switches. The settings file is written when the screen closes.
#include <SDL.h>

#include <string>
#include <vector>

#include "base/Temps.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

namespace {

constexpr int NB_CASES = 4 * NB_ACTIONS;
constexpr int CASE_MUSIQUE = NB_CASES, CASE_SON = NB_CASES + 1, CASE_RETOUR = NB_CASES + 2;
constexpr float PERIODE_FOND = 800;

// Slot of binding cell c: player c / 8, action c % 8.
int slotDeCase(int c) { return ACTIONS_PAR_JOUEUR * (c / NB_ACTIONS) + c % NB_ACTIONS; }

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

  if (touche >= 0 && touche < SDL_NUM_SCANCODES) {
    const char* nom = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(touche)));
    // A key SDL cannot name still needs a caption the mouse can reach.
    if (nom != nullptr && nom[0] != '\0')
      return nom;
    return "Inconnu";
  }
  if (bouton != -1)
    return "BOUTON-" + std::to_string(bouton) + pad;
  if (sensAxe != -1 && numeroAxe == 0)
    return std::string("AXE-") + (sensAxe == 25000 ? "DROIT" : "GAUCHE") + pad;
  if (sensAxe != -1 && numeroAxe == 1)
    return "AXE-" + std::string(sensAxe == -25000 ? "HAUT" : sensAxe == 25000 ? "BAS" : "") + pad;
  if (chapeau != -1)
    return "HAT-" + nomDirectionChapeau(chapeau);
  return "Inconnu";
}

int ecranOptions(Affichage* affichage, Images* images, Evenements* evenements, Son* son) {
  float dernierFond = tempsJeu();
  Systeme systeme;
  systeme.chargerSysteme(evenements, son);

  const Bouton invite(0, 0, 0, 0, 0, "Entrez une touche", BOUTON_PANNEAU);
  std::vector<Bouton> boutons;
  for (int p = 0; p < 4; ++p)
    for (int a = 0; a < NB_ACTIONS; ++a)
      boutons.emplace_back(0, 173 + 100 * p, 240 + 20 * a, 0, 0,
                           libelleLiaison(evenements, ACTIONS_PAR_JOUEUR * p + a), BOUTON_CASE);
  boutons.emplace_back(0, 270, 160, 0, 0, "Musique", BOUTON_BASCULE);
  boutons.emplace_back(0, 365, 160, 0, 0, "Son", BOUTON_BASCULE);
  boutons.emplace_back(0, 365, 405, 0, 0, "Retour", BOUTON_SIMPLE);
  boutons[CASE_RETOUR].centrer();

  std::vector<Bouton> aucun;
  int resultat = 4;
  bool quitter = false;
  int phase = 0;
  while (!quitter) {
    Temps::debutTrame();
    affichage->presenter(evenements);

    // A clicked cell waits for the next key or pad input.
    for (int c = 0; c < NB_CASES && !quitter; ++c) {
      Bouton& cellule = boutons[static_cast<size_t>(c)];
      if (!cellule.estActive(affichage, evenements, true))
        continue;
      const int s = slotDeCase(c);
      affichage->dessinerBouton(invite, images);
      affichage->presenter(evenements);
      int bouton = -1, chapeau = -1, sensAxe = -1, numeroAxe = -1, idPad = -1, touche = -1;
      if (evenements->capturerEntree(&bouton, &chapeau, &sensAxe, &numeroAxe, &idPad, &touche) <
          0) {
        // The window closed while waiting: the slot keeps its binding.
        resultat = 0;
        quitter = true;
        break;
      }
      if (bouton != -1)
        evenements->lierPad(s, 1, bouton, idPad);
      if (chapeau != -1)
        evenements->lierPad(s, 2, chapeau, idPad);
      if (sensAxe != -1) {
        evenements->lierPad(s, 0, sensAxe, idPad);
        evenements->lierPad(s, 3, numeroAxe, idPad);
      } else if (touche != -1) {
        evenements->lierTouche(s, touche);
      }
      cellule.setTexte(libelleLiaison(evenements, s));
    }
    if (quitter)
      break;

    if (!evenements->gererMenu(affichage, son, &aucun, true)) {
      resultat = 0;
      quitter = true;
    }

    if (boutons[CASE_MUSIQUE].estActive(affichage, evenements, true))
      systeme.musique = !systeme.musique;
    if (boutons[CASE_SON].estActive(affichage, evenements, true))
      systeme.son = !systeme.son;
    boutons[CASE_MUSIQUE].setValeur(systeme.musique);
    boutons[CASE_SON].setValeur(systeme.son);

    if (boutons[CASE_RETOUR].estActive(affichage, evenements, true)) {
      resultat = 1;
      quitter = true;
    }

    if (tempsJeu() - dernierFond > PERIODE_FOND) {
      dernierFond = tempsJeu();
      phase = 1 - phase;
    }
    SDL_Rect plein{0, 0, 640, 480};
    affichage->dessinerTexture(images->getImageFond(phase), &plein, nullptr, 0, 255, false,
                               SDL_FLIP_NONE);
    const std::vector<Bouton> copie = boutons;
    affichage->dessinerMenu(images, " ", copie, 1);
    if (affichage->dessinerFondu(images) && resultat != 4)
      quitter = true;
    Temps::cadencer();
  }

  // Every slot as the input holds it now, then the file, read back.
  for (int s = 0; s < NB_LIAISONS; ++s) {
    systeme.touches[s] = evenements->getTouche(s);
    for (int champ = 0; champ < 5; ++champ)
      systeme.liaisonsPad[s][champ] = evenements->getLiaisonPad(s, champ);
  }
  systeme.ecrireSysteme();
  systeme.chargerSysteme(evenements, son);
  return resultat;
}
