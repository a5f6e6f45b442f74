// The quest won: the figures of the run and who played which class, then on
// to the credits.
#include <SDL.h>

#include <vector>

#include "audio/Son.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"
#include "menus/TexteBilan.h"

EcranVictoire::EcranVictoire(const Services& services, const ResultatPartie& resultat)
    : s(services), chiffres(lignesVictoire(resultat)) {
  boutons.emplace_back(0, 281, 190, 104, 28, "Continuer", BOUTON_SIMPLE);
  boutons[0].centrer();
  // An attack still held from the last blow chooses nothing.
  s.evenements->ouvrirEcran();
}

void EcranVictoire::mettreAJour() {
  const bool retour = s.evenements->prendreMenu(PAUSE);
  if (!choisi && (boutons[0].estActive(s.affichage, s.evenements, true) || retour)) {
    s.affichage->lancerFondu(1, 10);
    choisi = true;
  }
  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, true)) {
    choix = IssueVictoire::FERMEE;
    fini = true;
  }
  if (s.affichage->avancerFondu() && s.affichage->getSensFondu() == 1)
    fini = true;
  s.son->mettreAJourSon();
}

void EcranVictoire::dessiner() const {
  s.affichage->dessinerMenu(s.images, "Victoire !", boutons, 6);
  s.affichage->dessinerBilan("La quête est accomplie : le trésor est à vous !", chiffres);
  s.affichage->dessinerFondu(s.images);
}

void EcranVictoire::quitter() { s.affichage->lancerFondu(0, 10); }
