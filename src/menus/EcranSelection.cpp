// Who plays, and with which class.
#include <SDL.h>

#include <string>
#include <vector>

#include "audio/Son.h"
#include "base/Difficulte.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

#include "base/Temps.h"
#include "world/Monde.h"

bool demandeRetour(Evenements* evenements) {
  // Player 1's PAUSE or any pad's B, then the other players' PAUSE.
  bool demande = evenements->prendreMenu(PAUSE);
  for (int j = 1; j < 4; ++j) {
    if (evenements->appuiJoueur(j, PAUSE)) {
      evenements->setAction(j * ACTIONS_PAR_JOUEUR + PAUSE, false);
      demande = true;
    }
  }
  return demande;
}

namespace {

constexpr int Y_DIFFICULTE = 300;

std::string libelleDifficulte(bool decouverte) {
  return std::string("< Difficulté : ") + Difficulte::nom(decouverte) + " >";
}

} // namespace

std::string EcranNombreJoueurs::aideDifficulte(bool decouverte) {
  return std::string(decouverte ? "Pour débuter : plus de cœurs, des coups moins durs."
                                : "Le jeu tel qu'il est écrit.") +
         "\nGAUCHE / DROITE ou un clic pour changer";
}

EcranNombreJoueurs::EcranNombreJoueurs(const Services& services, Monde* m)
    : s(services), monde(m),
      difficulte(0, 0, Y_DIFFICULTE, 0, 0, libelleDifficulte(m->partie.regles.decouverte),
                 BOUTON_SIMPLE) {
  // Out of play and back on their feet: after "Recommencer" the characters
  // of the lost game are still down where they fell.
  for (Personnage& p : monde->joueurs)
    p.reinitialiser();

  static const char* const textes[4] = {"1 J", "2 J", "3 J", "4 J"};
  boutons = colonneDeBoutons(textes, 200);
  placerDifficulte();
  s.affichage->lancerFondu(0, 5);
  s.evenements->ouvrirEcran();
}

void EcranNombreJoueurs::placerDifficulte() {
  // Centred on the width the caption is drawn at, which the mouse reaches.
  int w = 0;
  s.affichage->mesurerTexte(difficulte.getTexte(), s.affichage->getPolicePetite(), &w, nullptr);
  if (w > 0)
    difficulte.largeur = w;
  difficulte.centrer();
}

void EcranNombreJoueurs::basculerDifficulte() {
  // The setting and the game about to begin, together.
  const bool d = !monde->partie.regles.decouverte;
  monde->partie.regles.decouverte = d;
  Difficulte::regler(d);
  difficulteChangee = !difficulteChangee;
  difficulte = Bouton(0, 0, Y_DIFFICULTE, 0, 0, libelleDifficulte(d), BOUTON_SIMPLE);
  placerDifficulte();
  jouerSon(s.son, SonJeu::MENU);
}

void EcranNombreJoueurs::quitter() {
  if (difficulteChangee)
    Difficulte::enregistrer(); // beside the settings, as the options screen keeps it
}

void EcranNombreJoueurs::mettreAJour() {
  monde->horloge.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
  monde->particules.mettreAJourParticules(monde->horloge.pas, monde->partie.hasard);
  const int nombre = static_cast<int>(monde->joueurs.size());
  for (int k = 0; k < 4; ++k) {
    if (boutons[static_cast<size_t>(k)].estActive(s.affichage, s.evenements, true)) {
      for (int j = 0; j <= k && j < nombre; ++j)
        monde->joueurs[static_cast<size_t>(j)].enJeu = true;
      choisi = true;
    }
  }
  // The difficulty's entry takes its click before the menu's reading spends it.
  const bool clicDifficulte = difficulte.estActive(s.affichage, s.evenements, true);
  ouvert = s.evenements->gererMenu(s.affichage, s.son, &boutons, true);
  if (ouvert && !choisi && (clicDifficulte || s.evenements->coteMenu() != 0))
    basculerDifficulte();
  if (ouvert && !choisi && demandeRetour(s.evenements))
    retour = true;
  monde->animer(false, monde->enPause);
  s.affichage->avancerFondu();
}

void EcranNombreJoueurs::dessiner() const {
  Affichage* a = s.affichage;
  a->dessinerScene(*monde, s.images, false);
  a->dessinerMenu(s.images, "Sélectionnez le nombre de joueurs", boutons, 2);
  // The difficulty and its help on a dark band, under the panel.
  a->voiler(SDL_Rect{150, Y_DIFFICULTE - 6, 340, 58}, 170);
  a->dessinerBouton(difficulte, s.images);
  const std::string aide = aideDifficulte(monde->partie.regles.decouverte);
  const std::size_t fin = aide.find('\n');
  const SDL_Color blanc = a->getCouleur(COULEUR_BLANCHE);
  int y = Y_DIFFICULTE + 18;
  for (const std::string& ligne : {aide.substr(0, fin), aide.substr(fin + 1)}) {
    int w = 0;
    a->mesurerTexte(ligne, a->getPoliceMini(), &w, nullptr);
    a->ecrire(ligne, SDL_Rect{320 - w / 2, y, 0, 0}, 256, blanc, a->getPoliceMini(), 255);
    y += 14;
  }
  a->dessinerFondu(s.images);
}

EcranChoixClasse::EcranChoixClasse(const Services& services, Monde* m, Personnage* j)
    : s(services), monde(m), joueur(j) {
  static const char* const textes[4] = {"Guerrier", "Mage", "Voleur", "Conjurateur"};
  boutons = colonneDeBoutons(textes, 200);
  titre = "Choisissez une classe, Joueur " + std::to_string(joueur->numeroJoueur + 1) + " !";
  // Each player's own keys: the arrows and the keypad are player 2's here.
  s.evenements->ouvrirEcran(ClavierMenu::TOUCHES_DES_JOUEURS);
  for (int k = 0; k < 4; ++k)
    fiches.push_back(ficheClasse(*joueur, k, monde->partie.regles.pointsDeVieEnPlus()));
}

void EcranChoixClasse::mettreAJour() {
  monde->horloge.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
  monde->particules.mettreAJourParticules(monde->horloge.pas, monde->partie.hasard);
  // Each player chooses with their own controls; one who has none yet
  // (players 3 and 4 before their pad or keys) with player 1's. One read
  // of the frame's events and two steps, so that a move and a choice pressed
  // together both count, even when both came and went within the frame.
  const int n = joueur->numeroJoueur;
  const int qui = n >= 0 && n < 4 && s.evenements->aDesCommandes(n) ? n : 0;
  ouvert = s.evenements->lireMenu(s.son, true);
  if (ouvert)
    for (int pas = 0; pas < 2; ++pas)
      s.evenements->naviguerMenu(s.affichage, s.son, &boutons, qui);
  for (int k = 0; k < 4; ++k) {
    if (boutons[static_cast<size_t>(k)].estActive(s.affichage, s.evenements, true)) {
      joueur->choisirClasse(k, monde->partie.regles.pointsDeVieEnPlus());
      choisi = true;
    }
  }
  if (ouvert && !choisi && demandeRetour(s.evenements))
    retour = true;
  monde->animer(false, monde->enPause);
}

void EcranChoixClasse::dessiner() const {
  s.affichage->dessinerScene(*monde, s.images, false);
  s.affichage->dessinerMenu(s.images, titre, boutons, 3);
  // The class in view: the entry under the pointer, else the one selected.
  size_t enVue = 0;
  for (size_t k = 0; k < boutons.size(); ++k)
    if (boutons[k].selectionne)
      enVue = k;
  for (size_t k = 0; k < boutons.size(); ++k)
    if (boutons[k].survole)
      enVue = k;
  if (enVue < fiches.size())
    s.affichage->dessinerFicheClasse(s.images, fiches[enVue]);
}
