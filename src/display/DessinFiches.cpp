// The cards the menus lay under their entries: the account of a lost game,
// and the class in view on the class screen.
#include <algorithm>

#include "display/Affichage.h"
#include "display/Images.h"
#include "menus/FicheClasse.h"

namespace {

constexpr Uint8 OMBRE_FICHE = 190; // the dark panel under a card's text
constexpr int ECHELLE_PORTRAIT = 2; // the class's picture, twice its size

} // namespace

void Affichage::dessinerBilan(const std::string& vaincuPar,
                              const std::vector<std::string>& chiffres) {
  constexpr int HAUT = 250, PAS = 16;
  const SDL_Color blanc = couleurs[COULEUR_BLANCHE];
  const SDL_Color jaune = couleurs[COULEUR_JAUNE];
  int largeur = 0; // of the widest line
  mesurerTexte(vaincuPar, policePetite, &largeur, nullptr);
  for (const std::string& c : chiffres) {
    int w = 0;
    mesurerTexte(c, policePetite, &w, nullptr);
    largeur = std::max(largeur, w);
  }
  const int lignes = static_cast<int>(chiffres.size()) + (vaincuPar.empty() ? 0 : 1);
  if (lignes == 0)
    return;
  voiler(SDL_Rect{320 - largeur / 2 - 16, HAUT - 8, largeur + 32, lignes * PAS + 12},
         OMBRE_FICHE);
  int y = HAUT;
  auto centrer = [&](const std::string& texte, SDL_Color couleur) {
    int w = 0;
    mesurerTexte(texte, policePetite, &w, nullptr);
    ecrire(texte, SDL_Rect{320 - w / 2, y, 0, 0}, 256, couleur, policePetite, 255);
    y += PAS;
  };
  if (!vaincuPar.empty())
    centrer(vaincuPar, jaune);
  for (const std::string& c : chiffres)
    centrer(c, blanc);
}

void Affichage::dessinerFicheClasse(Images* images, const FicheClasse& fiche) {
  constexpr int GAUCHE = 80, HAUT = 294, LARGEUR = 480, HAUTEUR = 112;
  constexpr int TEXTE = GAUCHE + 16 + 32 * ECHELLE_PORTRAIT + 14; // right of the picture
  const SDL_Color blanc = couleurs[COULEUR_BLANCHE];
  voiler(SDL_Rect{GAUCHE, HAUT, LARGEUR, HAUTEUR}, OMBRE_FICHE);
  if (images) {
    // Standing, facing down, at twice its size (bottom-aligned, as in play).
    const Image* portrait = images->getImagePersonnage(fiche.jeuImages, 0);
    if (portrait) {
      const int w = portrait->source.w * ECHELLE_PORTRAIT;
      const int h = portrait->source.h * ECHELLE_PORTRAIT;
      constexpr int CADRE = 32 * ECHELLE_PORTRAIT; // a character's cell, enlarged
      SDL_Rect r{GAUCHE + 16 + (CADRE - w) / 2, HAUT + 12 + CADRE - h, w, h};
      dessinerTexture(portrait, &r, nullptr, 0, 255, false, SDL_FLIP_NONE);
    }
    // Its hearts full, as the panel of play shows them: a container, then
    // its quarters laid on it.
    for (int k = 0; 4 * k < fiche.pointsDeVieMax; ++k) {
      const int quarts = std::min(4, fiche.pointsDeVieMax - 4 * k);
      for (int q = 0; q <= quarts; ++q) {
        SDL_Rect r{TEXTE + 16 * k, HAUT + 30, 0, 0};
        dessinerTexture(images->getImageHud(q), &r, nullptr, 0, 255, true, SDL_FLIP_NONE);
      }
    }
  }
  ecrire(fiche.nom, SDL_Rect{TEXTE, HAUT + 8, 0, 0}, 256, couleurs[COULEUR_JAUNE], policePetite,
         255);
  ecrire(fiche.vitesse, SDL_Rect{TEXTE, HAUT + 50, 0, 0}, 256, blanc, policePetite, 255);
  ecrire(fiche.arme, SDL_Rect{TEXTE, HAUT + 66, 0, 0}, 256, blanc, policePetite, 255);
  // How it plays, on one line.
  ecrire(fiche.jeu, SDL_Rect{GAUCHE + 16, HAUT + 88, 0, 0}, 256, blanc, policePetite, 255);
}
