#include "display/Affichage.h"

#include <algorithm>

#include "display/Images.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"

namespace {

constexpr int MENU_PRINCIPAL = 0, MENU_OPTIONS = 1, MENU_NOMBRE = 2, MENU_CLASSE = 3,
              MENU_CREDITS = 5, MENU_GAME_OVER = 6;
// How dark the panel behind a text over a busy or pale backdrop is.
constexpr Uint8 OMBRE_PANNEAU = 170;
// How dark the veil between the map and the title picture of the count and
// class screens is: the title reads, the map stays a shadow behind it.
constexpr Uint8 VOILE_CARTE = 200;

int largeurImage(const Image* image) {
  return image ? image->source.w : 0;
}

const char* const COLONNES_OPTIONS[] = {"Joueur 1", "Joueur 2", "Joueur 3", "Joueur 4"};
const char* const LIGNES_OPTIONS[] = {"Haut", "Gauche", "Droite", "Bas",
                                      "Attq", "Def",    "Second.", "Pause"};

} // namespace

void Affichage::dessinerMenu(Images* images, const std::string& titre,
                             const std::vector<Bouton>& boutons, int ecran, const Image* dessous) {
  const SDL_Color blanc = couleurs[COULEUR_BLANCHE];
  if (ecran == MENU_NOMBRE || ecran == MENU_CLASSE)
    voiler(SDL_Rect{0, 0, 640, 480}, VOILE_CARTE);
  if (images) {
    const Image* fond = images->getImageFond(0);
    SDL_Rect toile{0, 0, 640, 480};
    if (fond != dessous || !melangeExact)
      dessinerTexture(fond, &toile, nullptr, 0, 125, false, SDL_FLIP_NONE);
  }

  if (ecran != MENU_PRINCIPAL) {
    int w = 0, h = 0;
    mesurerTexte(titre, policeNormale, &w, &h);
    const int y = ecran == MENU_CREDITS ? 54 : 144;
    // A title over the doubled backdrop of the selection screens, or over
    // the pale sky of the others, stands on a dark band.
    if (ecran != MENU_OPTIONS && w > 0)
      voiler(SDL_Rect{320 - w / 2 - 12, y - 4, w + 24, h + 8}, OMBRE_PANNEAU);
    ecrire(titre, SDL_Rect{320 - w / 2, y, 0, 0}, 256, blanc, policeNormale, 255);
  }

  if (images) {
    int panneau = -1, yPanneau = 0;
    switch (ecran) {
    case MENU_PRINCIPAL:
      panneau = 25;
      yPanneau = 334;
      break;
    case MENU_OPTIONS:
      panneau = 29;
      yPanneau = 0;
      break;
    case MENU_NOMBRE:
      panneau = 26;
      yPanneau = 194;
      break;
    case MENU_CLASSE:
      panneau = 27;
      yPanneau = 194;
      break;
    default:
      break;
    }
    if (panneau >= 0) {
      const Image* t = images->getImageHud(panneau);
      SDL_Rect r{320 - largeurImage(t) / 2, yPanneau, 0, 0};
      dessinerTexture(t, &r, nullptr, 0, 255, true, SDL_FLIP_NONE);
      // An entry above the title's first row ("Continuer"): the panel's top
      // half is laid again that much higher, its plain middle joining the two.
      const int plusHaut = ecran == MENU_PRINCIPAL && !boutons.empty() ? 339 - boutons[0].y : 0;
      if (t != nullptr && plusHaut > 0 && plusHaut < t->source.h / 2) {
        Image haut = *t;
        haut.source.h = t->source.h / 2;
        SDL_Rect rh{r.x, yPanneau - plusHaut, 0, 0};
        dessinerTexture(&haut, &rh, nullptr, 0, 255, true, SDL_FLIP_NONE);
      }
    }
  }

  // The entries of the credits and game-over screens, and the credits'
  // texts, on a dark panel too.
  if ((ecran == MENU_CREDITS || ecran == MENU_GAME_OVER) && !boutons.empty()) {
    const SDL_Rect r = boutons[0].getRect();
    int gauche = r.x, haut = r.y, droite = r.x + r.w, bas = r.y + r.h;
    for (const Bouton& b : boutons) {
      gauche = std::min(gauche, b.x);
      haut = std::min(haut, b.y);
      droite = std::max(droite, b.x + b.largeur);
      bas = std::max(bas, b.y + b.hauteur);
    }
    voiler(SDL_Rect{gauche - 16, haut - 6, droite - gauche + 32, bas - haut + 12}, OMBRE_PANNEAU);
  }
  if (ecran == MENU_CREDITS)
    voiler(SDL_Rect{30, 144, 580, 126}, OMBRE_PANNEAU);

  if (ecran == MENU_CREDITS) {
    ecrire(CREDITS_CREATEUR, SDL_Rect{40, 150, 0, 0}, 256, blanc, policePetite, 255);
    ecrire(CREDITS_GRAPHISME, SDL_Rect{40, 170, 0, 0}, 256, blanc, policePetite, 255);
    ecrire(CREDITS_REMERCIEMENTS, SDL_Rect{40, 190, 0, 0}, 50, blanc, policeMini, 255);
  }

  for (const Bouton& b : boutons)
    dessinerBouton(b, images);

  if (ecran == MENU_OPTIONS) {
    int w = 0;
    mesurerTexte("Options", policeTitre, &w, nullptr);
    ecrire("Options", SDL_Rect{320 - w / 2, 48, 0, 0}, 256, blanc, policeTitre, 255);
    const int x0 = boutons.empty() ? 0 : boutons[0].x;
    for (int k = 0; k < 4; ++k)
      ecrire(COLONNES_OPTIONS[k], SDL_Rect{x0 + 100 * k, 220, 0, 0}, 256, blanc, policeMini, 255);
    for (size_t j = 0; j < 8 && j < boutons.size(); ++j)
      ecrire(LIGNES_OPTIONS[j], SDL_Rect{x0 - 70, boutons[j].y + 1, 0, 0}, 256, blanc,
             policeMini, 255);
  }
}

void Affichage::dessinerBouton(const Bouton& b, Images* images) {
  const SDL_Color blanc = couleurs[COULEUR_BLANCHE];
  int w = 0, h = 0;
  mesurerTexte(b.texte, policePetite, &w, &h);
  switch (b.type) {
  case BOUTON_SIMPLE:
    ecrire(b.texte, SDL_Rect{b.x, b.y, 0, 0}, 256, blanc,
           b.survole ? policePetiteSoulignee : policePetite, 255);
    if (b.selectionne && images) {
      SDL_Rect curseur{b.x - 7, b.y, 0, 0};
      dessinerTexture(images->getImageHud(24), &curseur, nullptr, 0, 255, true, SDL_FLIP_NONE);
    }
    break;
  case BOUTON_CASE:
    ecrire(b.texte, SDL_Rect{b.x, b.y, 0, 0}, 256, blanc,
           b.survole ? policeMiniSoulignee : policeMini, 255);
    if (b.selectionne && images) {
      // The cell the keys or a pad act on: the menus' cursor, left of it.
      SDL_Rect curseur{b.x - 8, b.y - 1, 0, 0};
      dessinerTexture(images->getImageHud(24), &curseur, nullptr, 0, 255, true, SDL_FLIP_NONE);
    }
    break;
  case BOUTON_BASCULE:
    if (images) {
      SDL_Rect boite{b.x, b.y, b.largeur, b.hauteur};
      dessinerTexture(images->getImageBoite(0, b.valeur ? 4 : 5), &boite, nullptr, 0, 255, false,
                      SDL_FLIP_NONE);
    }
    ecrire(b.texte, SDL_Rect{b.x + b.largeur / 2 - w / 2, b.y - h, 0, 0}, 256, blanc, policePetite,
           255);
    if (b.selectionne && images) {
      SDL_Rect curseur{b.x - 8, b.y + 1, 0, 0};
      dessinerTexture(images->getImageHud(24), &curseur, nullptr, 0, 255, true, SDL_FLIP_NONE);
    }
    break;
  case BOUTON_PANNEAU:
    if (images) {
      SDL_Rect panneau{320 - b.largeur / 2, 240, b.largeur, b.hauteur};
      dessinerTexture(images->getImageBoite(0, 6), &panneau, nullptr, 0, 255, false,
                      SDL_FLIP_NONE);
    }
    ecrire(b.texte, SDL_Rect{331 - b.largeur / 2, 275, 0, 0}, 20, blanc, policeMini, 255);
    break;
  default:
    break;
  }
}
