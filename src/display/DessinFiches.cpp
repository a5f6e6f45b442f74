// The cards the menus lay under their entries: the account of a lost game.
#include <algorithm>

#include "display/Affichage.h"
#include "display/Images.h"

namespace {

constexpr Uint8 OMBRE_FICHE = 190; // the dark panel under a card's text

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
