// The class screen's card: for the class in view (the entry selected with
// player 1's keys, or the one under the pointer), its picture, its hearts,
// its speed, its weapon and how it plays.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/Personnage.h"
#include "menus/EcranEssai.h"
#include "menus/Ecrans.h"
#include "world/Monde.h"

namespace {

class ChoixClasse : public essai::Ecran {
protected:
  void SetUp() override {
    essai::Ecran::SetUp();
    repertoire.lierDonnees("hud");
    repertoire.lierDonnees("character");
    services = std::make_unique<support::Services>(true); // exact pixels
    support::CaptureSortie silence;
    monde = std::make_unique<Monde>();
    monde->charger();
  }

  // One frame with these events; its picture.
  std::vector<Uint32> trame(EcranChoixClasse& ecran, std::vector<SDL_Event> evenements = {}) {
    for (SDL_Event& e : evenements)
      SDL_PushEvent(&e);
    Temps::debutTrame();
    ecran.mettreAJour();
    SDL_Renderer* r = affichage()->getRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ecran.dessiner();
    Temps::cadencer();
    std::vector<Uint32> pixels(640 * 480);
    const SDL_Rect tout{0, 0, 640, 480};
    EXPECT_EQ(SDL_RenderReadPixels(r, &tout, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 640 * 4), 0);
    return pixels;
  }
  static SDL_Event touche(Uint32 type, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    return e;
  }
  static SDL_Event souris(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // The card's name line (yellow) and weapon line (white) were drawn.
  bool carte(const char* nom, const char* arme) {
    const CacheTextes& cache = affichage()->getCacheTextes();
    TTF_Font* police = affichage()->getPolicePetite();
    return cache.contient(nom, police, affichage()->getCouleur(COULEUR_JAUNE)) &&
           cache.contient(arme, police, affichage()->getCouleur(COULEUR_BLANCHE));
  }
  // Red pixels of the card's row of hearts.
  static int rouges(const std::vector<Uint32>& p) {
    int n = 0;
    for (int y = 320; y < 346; ++y)
      for (int x = 170; x < 300; ++x) {
        const Uint32 c = p[static_cast<size_t>(y * 640 + x)];
        n += ((c >> 16) & 0xFF) > 150 && ((c >> 8) & 0xFF) < 100 && (c & 0xFF) < 100;
      }
    return n;
  }
  // The card's picture of the class.
  static std::vector<Uint32> portrait(const std::vector<Uint32>& p) {
    std::vector<Uint32> v;
    for (int y = 300; y < 372; ++y)
      for (int x = 90; x < 170; ++x)
        v.push_back(p[static_cast<size_t>(y * 640 + x)]);
    return v;
  }

  std::unique_ptr<Monde> monde;
};

TEST_F(ChoixClasse, LaCarteMontreLaClasseEnVue) {
  Personnage& joueur = monde->joueurs[0];
  joueur.choisirClasse(VOLEUR); // the cards are made on copies of it
  EcranChoixClasse ecran(ecrans(), monde.get(), &joueur);

  const std::vector<Uint32> guerrier = trame(ecran);
  EXPECT_TRUE(carte("Guerrier", "Arme : épée et bouclier")) << "the first entry, selected";
  EXPECT_FALSE(carte("Mage", "Arme : bâton de mage"));
  const int coeursGuerrier = rouges(guerrier);
  EXPECT_GT(coeursGuerrier, 0);

  // Player 1's BAS: the Mage, two hearts where the Guerrier has four.
  trame(ecran, {touche(SDL_KEYDOWN, essai::VERS_LE_BAS)});
  const std::vector<Uint32> mage = trame(ecran, {touche(SDL_KEYUP, essai::VERS_LE_BAS)});
  EXPECT_TRUE(carte("Mage", "Arme : bâton de mage"));
  EXPECT_EQ(2 * rouges(mage), coeursGuerrier);
  EXPECT_NE(portrait(mage), portrait(guerrier)) << "its own picture";
  EXPECT_NE(portrait(mage), std::vector<Uint32>(portrait(mage).size(), 0xFF000000u));

  // The pointer over "Conjurateur" shows it, the selection staying on "Mage".
  EXPECT_FALSE(carte("Conjurateur", "Arme : bâton d'orbes"));
  trame(ecran, {souris(280, 265)});
  EXPECT_TRUE(carte("Conjurateur", "Arme : bâton d'orbes"));
  std::vector<Uint32> retour = trame(ecran, {souris(600, 20)});
  EXPECT_EQ(portrait(retour), portrait(mage)) << "the pointer gone, the Mage again";
  EXPECT_FALSE(ecran.termine());
  EXPECT_EQ(joueur.classe, VOLEUR) << "looking chooses nothing";
  EXPECT_EQ(joueur.pointsDeVieMax, 12);
}

TEST_F(ChoixClasse, LaCarteCompteLesCoeursDeDecouverte) {
  Personnage& joueur = monde->joueurs[0];
  int coeurs[2] = {};
  for (const bool decouverte : {false, true}) {
    monde->partie.regles.decouverte = decouverte;
    EcranChoixClasse ecran(ecrans(), monde.get(), &joueur);
    coeurs[decouverte] = rouges(trame(ecran));
  }
  // The Guerrier's four hearts, and the two more the game will give him.
  EXPECT_GT(coeurs[0], 0);
  EXPECT_EQ(coeurs[1] * 4, coeurs[0] * 6);
}

} // namespace
