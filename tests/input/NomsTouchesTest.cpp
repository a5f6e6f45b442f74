// The names players read: keys in French and whole, fitting a cell of the
// options table; one name per action.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "display/Affichage.h"
#include "input/Evenements.h"
#include "input/NomsTouches.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"
#include "support/Support.h"

namespace {

class NomsTouches : public ::testing::Test {
protected:
  void SetUp() override {
    repertoire.lierDonnees("font");
    services = std::make_unique<support::Services>();
  }
  void TearDown() override { services.reset(); }
  int largeur(const std::string& texte) {
    Affichage* a = services->affichage.get();
    int w = 0;
    a->mesurerTexte(texte, a->getPoliceMini(), &w, nullptr);
    return w;
  }

  support::RepertoireTemporaire repertoire;
  std::unique_ptr<support::Services> services;
};

TEST_F(NomsTouches, EnFrancaisEtEntiers) {
  struct Cas {
    int scancode;
    const char* nom;
  } cas[] = {
      {SDL_SCANCODE_SPACE, "Espace"},        {SDL_SCANCODE_ESCAPE, "Échap"},
      {SDL_SCANCODE_RETURN, "Entrée"},       {SDL_SCANCODE_KP_0, "Pavé 0"},
      {SDL_SCANCODE_KP_ENTER, "Pavé Entrée"}, {SDL_SCANCODE_KP_PLUS, "Pavé +"},
      {SDL_SCANCODE_UP, "Flèche haut"},      {SDL_SCANCODE_LEFT, "Flèche gauche"},
      {SDL_SCANCODE_LSHIFT, "Maj gauche"},   {SDL_SCANCODE_RALT, "Alt Gr"},
      {SDL_SCANCODE_BACKSPACE, "Retour arrière"},
      {SDL_SCANCODE_W, "W"},                 {SDL_SCANCODE_5, "5"},
      {SDL_SCANCODE_SEMICOLON, ";"},         {SDL_SCANCODE_F5, "F5"},
      {SDL_SCANCODE_F13, "F13"},
      {SDL_SCANCODE_HELP, "Touche 117"},     // SDL says "Help"
      {SDL_SCANCODE_UNKNOWN, "Inconnu"},     {-1, "Inconnu"},
      {SDL_NUM_SCANCODES, "Inconnu"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(nomTouche(c.scancode), c.nom) << c.scancode;
}

// Every key SDL can name: never SDL's English word, and whole in a cell of
// the options table as the game draws it (policeMini).
TEST_F(NomsTouches, AucunNomAnglaisEtChacunTientDansSaCase) {
  int nommees = 0;
  for (int sc = 1; sc < SDL_NUM_SCANCODES; ++sc) {
    const std::string nom = nomTouche(sc);
    SCOPED_TRACE(std::to_string(sc) + " " + nom);
    EXPECT_FALSE(nom.empty());
    const char* anglais = SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
    const bool mot = std::strlen(anglais) > 1 && !(anglais[0] == 'F' && anglais[1] >= '0' &&
                                                    anglais[1] <= '9');
    // Words French keyboards print the same are kept.
    const bool commun = nom == "Tab" || nom == "Pause" || nom == "Menu";
    if (mot && !commun) {
      EXPECT_NE(nom, anglais);
      ++nommees;
    }
    EXPECT_LE(largeur(nom), LARGEUR_CASE);
  }
  EXPECT_GT(nommees, 50);
}

// The pad labels a cell shows stay whole too.
TEST_F(NomsTouches, LesLibellesDesManettesTiennentDansLeurCase) {
  Evenements* ev = services->evenements.get();
  Systeme s;
  const int pads[][5] = {
      // sensAxe, bouton, chapeau, numeroAxe, idPad
      {-1, 15, -1, -1, 12},   {25000, -1, -1, 0, 12}, {-25000, -1, -1, 0, 12},
      {-25000, -1, -1, 1, 12}, {-1, -1, 8, -1, 12},
  };
  int slot = 0;
  for (const auto& p : pads) {
    s.touches[slot] = -1;
    for (int k = 0; k < 5; ++k)
      s.liaisonsPad[slot][k] = p[k];
    ++slot;
  }
  ev->appliquerSysteme(s);
  for (int k = 0; k < slot; ++k) {
    const std::string libelle = libelleLiaison(ev, k);
    EXPECT_LE(largeur(libelle), LARGEUR_CASE) << libelle;
  }
}

TEST(NomsActions, UnMotParAction) {
  const char* const attendus[NB_ACTIONS] = {"HAUT",    "GAUCHE",  "DROITE",     "BAS",
                                            "ATTAQUE", "DÉFENSE", "SECONDAIRE", "PAUSE"};
  for (int a = 0; a < NB_ACTIONS; ++a)
    EXPECT_STREQ(nomAction(a), attendus[a]);
  EXPECT_STREQ(nomAction(-1), "");
  EXPECT_STREQ(nomAction(NB_ACTIONS), "");
}

} // namespace
