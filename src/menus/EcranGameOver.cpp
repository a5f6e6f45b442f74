// The end of a game: start again at once, or back to the title; what felled
// the last player, and the run's figures.
#include <SDL.h>

#include <vector>

#include "audio/Son.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"
#include "menus/TexteBilan.h"

EcranGameOver::EcranGameOver(const Services& services, const ResultatPartie& resultat)
    : s(services), vaincuPar(texteVaincuPar(resultat.vaincuPar)), chiffres(lignesBilan(resultat)) {
  boutons.emplace_back(0, 281, 190, 104, 28, "Recommencer", BOUTON_SIMPLE);
  boutons.emplace_back(0, 281, 210, 104, 28, "Retour", BOUTON_SIMPLE);
  boutons[0].centrer();
  s.son->jouerMusique(1);
  // An attack still held from the last fight chooses nothing.
  s.evenements->ouvrirEcran();
}

void EcranGameOver::mettreAJour() {
  if (boutons[0].estActive(s.affichage, s.evenements, true)) {
    s.affichage->lancerFondu(1, 10);
    s.son->demanderPauseMusique();
    choix = IssueGameOver::RECOMMENCER;
  }
  if (boutons[1].estActive(s.affichage, s.evenements, true)) {
    s.affichage->lancerFondu(1, 10);
    s.son->demanderPauseMusique();
    choix = IssueGameOver::RETOUR;
  }
  if (!s.evenements->gererMenu(s.affichage, s.son, &boutons, true)) {
    choix = IssueGameOver::FERMEE;
    fini = true;
  }
  if (s.affichage->avancerFondu() && s.affichage->getSensFondu() == 1)
    fini = true;
  s.son->mettreAJourSon();
}

void EcranGameOver::dessiner() const {
  s.affichage->dessinerMenu(s.images, "Game Over", boutons, 6);
  s.affichage->dessinerBilan(vaincuPar, chiffres);
  s.affichage->dessinerFondu(s.images);
}

void EcranGameOver::quitter() { s.affichage->lancerFondu(0, 10); }
