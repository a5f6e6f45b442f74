// How to play: every player's keys or pad buttons by action, and the rules a
// new player needs first.
#include <SDL.h>

#include <string>
#include <vector>

#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "input/NomsTouches.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

// The costs are typed into the sentence, so changing one in the game means changing it here too.
const char* const REGLE_ENERGIE =
    "Énergie (la barre sous les cœurs, 100 au plus) : un coup en coûte 5 à l'épée, 10 aux "
    "bâtons, rien à la lame du Voleur ; l'attaque chargée 20 (Guerrier, Mage), 30 (Voleur) ou "
    "70 (Conjurateur) ; la défense 5 par seconde (20 au Mage), la course du Voleur (DÉFENSE) 15 "
    "par seconde. Elle remonte de 10 par seconde. Au-dessus de 80, un coup d'épée ou de bâton "
    "tire aussi.";

namespace {

// Drawn from top to bottom in this order. The constructor stores one line count for each entry at
// the same index, so a rule added here finds its own place on the page.
const char* const REGLES[] = {
    "But : traverser le monde, vaincre ses ennemis et trouver les clés qui ouvrent ses portes. "
    "La partie est perdue quand tous les joueurs sont à terre en même temps.",
    "Attaque chargée : tenez ATTAQUE plus d'une seconde, puis relâchez.",
    REGLE_ENERGIE,
    "Changer d'écran : quand le joueur 1 atteint un bord, tout le groupe passe à l'écran voisin.",
    "Un joueur à terre se relève après 10, puis 20, puis 30 secondes.",
    "En pause, SECONDAIRE et DÉFENSE ensemble : vous vous déclarez en duel pour 30 secondes.",
};

// Four player columns end at 150 + 4 * 115 = 610, still inside the veiled panel, whose right edge
// is at 630.
constexpr int X_TABLE = 150, Y_TABLE = 64, LARGEUR_COLONNE = 115, HAUTEUR_LIGNE = 16;
constexpr int LARGEUR_REGLE = 100; // characters a line of the rules holds

} // namespace

EcranCommandes::EcranCommandes(const Services& services, const std::vector<Personnage>* joueurs)
    : PageRetour(services, joueurs, 28) {
  for (int j = 0; j < 4; ++j) {
    const bool enJeu = joueurs != nullptr && j < static_cast<int>(joueurs->size()) &&
                       (*joueurs)[static_cast<size_t>(j)].enJeu;
    // With a party, being in play decides alone, even for a player who has no keys; without one,
    // whoever has bindings gets a column.
    if (joueurs != nullptr ? enJeu : s.evenements->aDesCommandes(j))
      montres.push_back(j);
  }
  // Wrapped once here, with the same width that dessiner() gives to ecrire(): if the two differed,
  // the rules would overlap or leave gaps.
  for (const char* regle : REGLES)
    lignesRegles.push_back(static_cast<int>(Affichage::couperLignes(regle, LARGEUR_REGLE).size()));
}

void EcranCommandes::dessiner() const {
  Affichage* a = s.affichage;
  const SDL_Color blanc = a->getCouleur(COULEUR_BLANCHE);
  SDL_Rect plein{0, 0, 640, 480};
  a->dessinerTexture(s.images->getImageFond(0), &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
  a->voiler(SDL_Rect{10, 10, 620, 460}, 200);

  int w = 0;
  a->mesurerTexte("Commandes", a->getPoliceNormale(), &w, nullptr);
  a->ecrire("Commandes", SDL_Rect{320 - w / 2, 24, 0, 0}, 256, blanc, a->getPoliceNormale(), 255);

  // The table: one column a player, one row an action.
  for (int r = 0; r < NB_ACTIONS; ++r)
    a->ecrire(nomAction(r), SDL_Rect{X_TABLE - 90, Y_TABLE + HAUTEUR_LIGNE * (r + 1), 0, 0}, 256,
              blanc, a->getPoliceMini(), 255);
  for (size_t c = 0; c < montres.size(); ++c) {
    const int j = montres[c];
    // Columns follow the place among the players shown, not the player's number: with players 1
    // and 3, player 3 stands at x = 265.
    const int x = X_TABLE + LARGEUR_COLONNE * static_cast<int>(c);
    a->ecrire("Joueur " + std::to_string(j + 1), SDL_Rect{x, Y_TABLE, 0, 0}, 256, blanc,
              a->getPolicePetite(), 255);
    // Binding slots come in one block for each player, so the row must stay below
    // ACTIONS_PAR_JOUEUR or it would show the next player's keys.
    for (int r = 0; r < NB_ACTIONS; ++r)
      a->ecrire(libelleLiaison(s.evenements, j * ACTIONS_PAR_JOUEUR + r),
                SDL_Rect{x, Y_TABLE + HAUTEUR_LIGNE * (r + 1), 0, 0}, 256, blanc,
                a->getPoliceMini(), 255);
  }
  if (montres.empty())
    a->ecrire("Aucun joueur n'a encore de touche : voyez OPTIONS.",
              SDL_Rect{X_TABLE, Y_TABLE + HAUTEUR_LIGNE, 0, 0}, 256, blanc, a->getPoliceMini(),
              255);

  // The heading, the action rows and one empty row come before the rules.
  int y = Y_TABLE + HAUTEUR_LIGNE * (NB_ACTIONS + 2);
  for (size_t k = 0; k < lignesRegles.size(); ++k) {
    a->ecrire(REGLES[k], SDL_Rect{40, y, 0, 0}, LARGEUR_REGLE, blanc, a->getPoliceMini(), 255);
    // 14 px for each wrapped line and 6 between rules: a rule of two lines moves the next one down
    // by 34 px.
    y += 14 * lignesRegles[k] + 6;
  }

  for (const Bouton& b : boutons)
    a->dessinerBouton(b, s.images);
}
