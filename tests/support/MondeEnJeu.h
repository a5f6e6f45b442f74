#pragma once
// A world in play for the tests of the world as a value: the all-floor
// default world, two players (a Guerrier and a Mage) and a dozen enemies, and
// the input of a frame in which player 1 walks right and strikes now and
// then, player 2 walks down.
#include <gtest/gtest.h>

#include "characters/Personnage.h"
#include "support/Support.h"
#include "world/Monde.h"

class MondeEnJeu : public ::testing::Test {
protected:
  MondeEnJeu() {
    support::CaptureSortie sortie;
    monde.charger(); // the all-floor default world, with no level file
    for (int i = 0; i < 2; ++i)
      monde.joueurs[static_cast<size_t>(i)].choisirClasse(i == 0 ? GUERRIER : MAGE);
    monde.suivi.nombreJoueurs = 2;
    for (int i = 0; i < 12; ++i)
      monde.ennemis.ajouterEnnemi(1 + i % 4, 0, 60 + 40 * i, 300, monde.partie.hasard, 0);
  }

  // A frame of 16 ms: player 1 walks right and strikes now and then, player
  // 2 walks down.
  EntreesJeu entrees(int trame) const {
    EntreesJeu e;
    e.ticks = 1000.0f + 16.0f * static_cast<float>(trame);
    e.pas = 0.016f;
    e.actions[0][ActionJeu::DROITE] = true;
    e.actions[0][ActionJeu::ATTAQUE] = trame % 20 < 3;
    e.actions[1][ActionJeu::BAS] = trame % 50 < 25;
    return e;
  }

  support::RepertoireTemporaire dossier;
  Monde monde;
};

