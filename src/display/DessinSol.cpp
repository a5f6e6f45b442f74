// The ground of the play screen: the background and the floor cells, and
// the picture kept of it while it holds.
#include "display/Affichage.h"
#include "display/Images.h"
#include "world/Niveau.h"

namespace {

int hauteurTexture(const Image* t) { return t ? t->source.h : 0; }

// The picture a cell shows, when it is opaque and exactly a cell's size: it
// then hides whatever lies under it (floor cells and solid ones alike, the
// latter being drawn later over the same square).
const Image* caseOpaque(const Niveau* niveau, const Images* images, int colonne, int ligne) {
  const int code = niveau->getCode(colonne, ligne);
  if (code == 0)
    return nullptr;
  const Image* t = images->getImageCarte(code, niveau->getImageCase(colonne, ligne));
  return t && t->texture && t->opaque && t->source.w == TAILLE_CASE && t->source.h == TAILLE_CASE
             ? t
             : nullptr;
}

} // namespace

void Affichage::dessinerSol(const Niveau* niveau, Images* images, const Image* imageFond,
                            bool fondCouvrant, int dx, int dy) {
  if (!fondCouvrant) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
  }
  if (!images)
    return;

  if (fondCouvrant) {
    // Only where no opaque cell will hide it: in runs along each row.
    SDL_SetTextureBlendMode(imageFond->texture, SDL_BLENDMODE_NONE);
    for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
      for (int colonne = 0; colonne < COLONNES_CARTE;) {
        if (caseOpaque(niveau, images, colonne, ligne)) {
          ++colonne;
          continue;
        }
        const int debut = colonne;
        while (colonne < COLONNES_CARTE && !caseOpaque(niveau, images, colonne, ligne))
          ++colonne;
        SDL_Rect vers{TAILLE_CASE * debut, TAILLE_CASE * ligne, TAILLE_CASE * (colonne - debut),
                      TAILLE_CASE};
        const Image morceau{imageFond->texture,
                            SDL_Rect{imageFond->source.x + vers.x, imageFond->source.y + vers.y,
                                     vers.w, vers.h}};
        dessinerTexture(&morceau, &vers, nullptr, 0, 255, false, SDL_FLIP_NONE);
      }
    }
    SDL_SetTextureBlendMode(imageFond->texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_Rect fond{-dx, dy, 0, 0};
    dessinerTexture(imageFond, &fond, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }

  // Floor cells (solid cells stand in the draw list with everything else).
  // The opaque ones of a cell's size first, copied without blending (the
  // same pixels, for less of the driver's work): they overlap no other
  // cell, and a taller cell only reaches up into cells drawn before it, so
  // the picture is the same as in the plain order, as long as no cell's
  // picture is wider than a cell.
  const bool opaquesDAbord = sansMelange && images->largeurMaxCarte() <= TAILLE_CASE;
  SDL_Texture* copieBrute = nullptr; // the texture now copied without blending
  for (int passe = opaquesDAbord ? 0 : 1; passe < 2; ++passe) {
    for (int colonne = 0; colonne < COLONNES_CARTE; ++colonne) {
      for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
        const bool solide = classeColision(niveau->getColision(colonne, ligne)) == Blocage::SOLIDE;
        const int code = solide ? 0 : niveau->getCode(colonne, ligne);
        if (code == 0)
          continue;
        const Image* t = images->getImageCarte(code, niveau->getImageCase(colonne, ligne));
        const bool opaque = opaquesDAbord && t && t->texture && t->opaque &&
                            t->source.w == TAILLE_CASE && t->source.h == TAILLE_CASE;
        if (opaque != (passe == 0))
          continue;
        const int h = hauteurTexture(t);
        SDL_Rect rect{TAILLE_CASE * colonne - dx, TAILLE_CASE * ligne + dy, 0, 0};
        if (h != TAILLE_CASE)
          rect.y -= h - TAILLE_CASE; // a tall tile keeps its bottom on the cell's bottom line
        if (opaque && t->texture != copieBrute) {
          if (copieBrute)
            SDL_SetTextureBlendMode(copieBrute, SDL_BLENDMODE_BLEND);
          copieBrute = t->texture;
          SDL_SetTextureBlendMode(copieBrute, SDL_BLENDMODE_NONE);
        }
        dessinerTexture(t, &rect, nullptr, 0, 255, true, SDL_FLIP_NONE);
      }
    }
    if (copieBrute)
      SDL_SetTextureBlendMode(copieBrute, SDL_BLENDMODE_BLEND);
    copieBrute = nullptr;
  }

}

bool Affichage::copierSolGarde(const Niveau* niveau, Images* images, const Image* imageFond) {
  // What the ground is drawn from: the background, and each cell's picture
  // (none for a solid cell).
  signatureSol.clear();
  for (int colonne = 0; colonne < COLONNES_CARTE; ++colonne)
    for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
      const bool solide = classeColision(niveau->getColision(colonne, ligne)) == Blocage::SOLIDE;
      signatureSol.push_back(solide ? -1 : niveau->getCode(colonne, ligne));
      signatureSol.push_back(solide ? 0 : niveau->getImageCase(colonne, ligne));
    }
  if (!sol && !solImpossible) {
    sol = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 640, 480);
    solImpossible = sol == nullptr;
    if (sol)
      SDL_SetTextureBlendMode(sol, SDL_BLENDMODE_NONE);
    fondSol = nullptr;
  }
  if (!sol)
    return false;
  if (fondSol != imageFond || signatureSol != signatureSolGarde) {
    SDL_Texture* cible = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, sol) != 0)
      return false;
    dessinerSol(niveau, images, imageFond, true, 0, 0);
    SDL_SetRenderTarget(renderer, cible);
    fondSol = imageFond;
    signatureSolGarde = signatureSol;
  }
  SDL_Rect toile{0, 0, 640, 480};
  return dessinerTexture(sol, &toile, nullptr, 0, 255, false, SDL_FLIP_NONE);
}
