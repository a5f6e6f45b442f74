/*
 * Lays textures, text, veils and fades on the canvas. Both dessinerTexture overloads end in
 * copier, which sets the opacity for one copy and then restores it; text goes from ecrire, through
 * couperLignes when it is long, to ecrireLigne, which draws a shadow and then the line over it.
 * Textures are reused from copy to copy, so a tint or opacity set here is put back to neutral
 * afterwards. A fade is started by lancerFondu, stepped by avancerFondu, and painted by
 * dessinerFondu from the values that step saved.
 */
#include <string>

#include "display/Affichage.h"
#include "display/Images.h"

SDL_Color creerCouleur(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  SDL_Color c;
  c.r = r;
  c.g = g;
  c.b = b;
  c.a = a;
  return c;
}

SDL_Color Affichage::getCouleur(int slot) const {
  if (slot < 0 || slot >= NB_COULEURS)
    return couleurs[COULEUR_NOIRE];
  return couleurs[slot];
}

namespace {

// How a picture is laid on the canvas: turned about `centre` by `angle`
// degrees, at opacity `alpha`, flipped or not.
struct Pose {
  // Borrowed for the one copy; when null, SDL turns the picture about the middle of the
  // destination.
  const SDL_Point *centre = nullptr;
  int angle = 0;
  int alpha = 255;
  SDL_RendererFlip retournement = SDL_FLIP_NONE;
};

bool copier(SDL_Renderer *renderer, FileImages *file, SDL_Texture *texture, const SDL_Rect *source,
            SDL_Rect *destination, const Pose &pose) {
  const SDL_Point *centre = pose.centre;
  const int angle = pose.angle, alpha = pose.alpha;
  const SDL_RendererFlip retournement = pose.retournement;
  // A texture is expected to stand at opacity 255 between copies: that is why 255 sets nothing
  // here and why the value is put back below. Only the low byte is kept, so alpha must stay within
  // 0 to 255 (256 would give 0).
  if (alpha != 255)
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha & 0xFF));
  if (angle != 0 || retournement != SDL_FLIP_NONE)
    SDL_RenderCopyEx(renderer, texture, source, destination, static_cast<double>(angle), centre,
                     retournement);
  else
    SDL_RenderCopy(renderer, texture, source, destination);
  if (alpha != 255)
    SDL_SetTextureAlphaMod(texture, 255);
  if (file)
    file->apresCopie();
  return true;
}

} // namespace

bool Affichage::dessinerTexture(SDL_Texture* texture, SDL_Rect* destination,
                                const SDL_Point* centre, int angle, int alpha, bool tailleAuto,
                                SDL_RendererFlip retournement) {
  if (!texture)
    return false;
  if (tailleAuto && destination)
    SDL_QueryTexture(texture, nullptr, nullptr, &destination->w, &destination->h);
  return copier(renderer, fileImages.get(), texture, nullptr, destination,
                Pose{centre, angle, alpha, retournement});
}

bool Affichage::dessinerTexture(const Image* image, SDL_Rect* destination,
                                const SDL_Point* centre, int angle, int alpha, bool tailleAuto,
                                SDL_RendererFlip retournement) {
  if (!image || !image->texture)
    return false;
  // The size is that of the picture's source area, not of the whole texture; it is written into
  // the caller's rectangle, whose x and y stay.
  if (tailleAuto && destination) {
    destination->w = image->source.w;
    destination->h = image->source.h;
  }
  return copier(renderer, fileImages.get(), image->texture, &image->source, destination,
                Pose{centre, angle, alpha, retournement});
}

// Lengths are in bytes, so an accented letter in UTF-8 counts for more than one. With longueurMax
// 5, "abc def gh" first looks at byte 5 ('e'), runs on to the space at byte 7 and gives "abc def "
// with its space, then "gh". A text shorter than the limit comes back whole, newlines included.
std::vector<std::string> Affichage::couperLignes(const std::string& texte, int longueurMax) {
  std::vector<std::string> lignes;
  const int taille = static_cast<int>(texte.size());
  if (taille < longueurMax) {
    lignes.push_back(texte);
    return lignes;
  }
  std::string copie = texte;
  const int n0 = longueurMax > 0 ? longueurMax : 0;
  int debut = 0;
  // Each turn takes at least one byte, even with a limit of 0 or less, so debut reaches the end.
  while (debut < taille) {
    int n = n0;
    int longueur = -1;
    int regarde = debut; // characters before this one hold no newline
    while (longueur < 0) {
      const int fin = debut + n < taille ? debut + n : taille;
      for (; regarde < fin; ++regarde) {
        // The newline is turned into a space and counted in this line, so the next line starts
        // just after it.
        if (copie[static_cast<size_t>(regarde)] == '\n') {
          copie[static_cast<size_t>(regarde)] = ' ';
          longueur = regarde - debut + 1;
          break;
        }
      }
      if (longueur >= 0)
        break;
      if (debut + n >= taille)
        longueur = taille - debut;
      else if (copie[static_cast<size_t>(debut + n)] == ' ')
        longueur = n + 1;
      else
        ++n; // never cut inside a word: run on to the next space or newline
    }
    lignes.push_back(copie.substr(static_cast<size_t>(debut), static_cast<size_t>(longueur)));
    debut += longueur;
  }
  return lignes;
}

void Affichage::mesurerTexte(const std::string& texte, TTF_Font* police, int* w, int* h) const {
  int largeur = 0, hauteur = 0;
  // A failed measure gives 0 x 0, as an empty text or a null font does; either output pointer may
  // be null.
  if (police && !texte.empty() && TTF_SizeUTF8(police, texte.c_str(), &largeur, &hauteur) != 0) {
    largeur = 0;
    hauteur = 0;
  }
  if (w)
    *w = largeur;
  if (h)
    *h = hauteur;
}

void Affichage::ecrire(const std::string& texte, SDL_Rect destination, int longueurMax,
                       SDL_Color couleur, TTF_Font* police, int alpha) {
  // A null font means policeNormale. Only x and y of the destination are used, as each line is
  // drawn at its own rendered size.
  TTF_Font* f = police ? police : policeNormale;
  if (!f || !renderer)
    return;
  // A text shorter than the cutting width is its own single line.
  if (static_cast<int>(texte.size()) < longueurMax) {
    ecrireLigne(texte, destination.x, destination.y, couleur, f, alpha);
    return;
  }
  const int pas = TTF_FontHeight(f);
  int y = destination.y;
  for (const std::string& ligne : couperLignes(texte, longueurMax)) {
    ecrireLigne(ligne, destination.x, y, couleur, f, alpha);
    y += pas;
  }
}

void Affichage::ecrireLigne(const std::string& ligne, int x, int y, SDL_Color couleur,
                            TTF_Font* police, int alpha) {
  if (ligne.empty())
    return;
  const SDL_Color ombre = couleurs[COULEUR_OMBRE];
  // The shadow is the white line tinted; the text is the white line itself,
  // or the line made in its colour (a coloured copy at full opacity of a
  // tinted white line is not always the same pixels on OpenGL). The opacity
  // and the tint are set on each copy and put back after it. A colour that
  // is not opaque changes the glyphs' own opacity: such a line is made in its
  // colours, as without the cache.
  if (textesGardes && couleur.a == 255 && ombre.a == 255) {
    const SDL_Color blanc{255, 255, 255, 255};
    const bool enBlanc = couleur.r == 255 && couleur.g == 255 && couleur.b == 255;
    bool blancheGardee = false, texteGarde = false;
    SDL_Texture* blanche = cacheTextes.obtenir(renderer, police, ligne, blanc, &blancheGardee);
    SDL_Texture* texte = enBlanc ? blanche
                                 : cacheTextes.obtenir(renderer, police, ligne, couleur, &texteGarde);
    // The shadow lies one pixel lower at half the opacity: 127 under a text at 255.
    SDL_Rect rectOmbre{x, y + 1, 0, 0};
    if (blanche) {
      // For white text this is also the texture of the text itself, so the tint must be gone again
      // before the text is drawn.
      SDL_SetTextureColorMod(blanche, ombre.r, ombre.g, ombre.b);
      dessinerTexture(blanche, &rectOmbre, nullptr, 0, alpha / 2, true, SDL_FLIP_NONE);
      SDL_SetTextureColorMod(blanche, 255, 255, 255);
    }
    SDL_Rect rect{x, y, 0, 0};
    dessinerTexture(texte, &rect, nullptr, 0, alpha, true, SDL_FLIP_NONE);
    // Textures the cache declined to keep belong to this call. For white text both names point to
    // one texture: the first test frees it and the second must skip it.
    if (blanche && !blancheGardee)
      SDL_DestroyTexture(blanche);
    if (texte && !enBlanc && !texteGarde)
      SDL_DestroyTexture(texte);
    return;
  }
  SDL_Texture* texte = CacheTextes::fabriquer(renderer, police, ligne.c_str(), couleur);
  SDL_Texture* texteOmbre = CacheTextes::fabriquer(renderer, police, ligne.c_str(), ombre);
  SDL_Rect rectOmbre{x, y + 1, 0, 0};
  dessinerTexture(texteOmbre, &rectOmbre, nullptr, 0, alpha / 2, true, SDL_FLIP_NONE);
  SDL_Rect rect{x, y, 0, 0};
  dessinerTexture(texte, &rect, nullptr, 0, alpha, true, SDL_FLIP_NONE);
  if (texteOmbre)
    SDL_DestroyTexture(texteOmbre);
  if (texte)
    SDL_DestroyTexture(texte);
}

void Affichage::garderTextes(bool oui) {
  textesGardes = oui;
  if (!oui)
    cacheTextes.vider();
}

void Affichage::ecrireNombre(int valeur, SDL_Rect destination, int longueurMax, SDL_Color couleur,
                             TTF_Font *police, int alpha) {
  ecrire(std::to_string(valeur), destination, longueurMax, couleur, police, alpha);
}

void Affichage::ecrireCentre(const std::string& texte, int y, int w, int h, int longueurMax,
                             SDL_Color couleur, TTF_Font* police, int alpha) {
  int largeur = 0;
  mesurerTexte(texte, policeNormale, &largeur, nullptr);
  // 320 is the middle of the 640-pixel canvas: a measured width of 100 starts the text at x = 270.
  ecrire(texte, SDL_Rect{320 - largeur / 2, y, w, h}, longueurMax, couleur, police, alpha);
}

void Affichage::voiler(SDL_Rect zone, Uint8 alpha) {
  // The draw colour and blend mode belong to the renderer, so they are saved here and put back for
  // the drawings that follow.
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, alpha);
  SDL_RenderFillRect(renderer, &zone);
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  if (fileImages)
    fileImages->apresCopie();
}

void Affichage::dessinerDetoure(const Image* image, SDL_Rect destination) {
  if (image == nullptr || image->texture == nullptr)
    return;
  static const SDL_Point decalages[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  // Tinted black, the picture becomes a silhouette; four copies, each shifted by one pixel, leave
  // a dark rim once the untinted picture covers the middle.
  SDL_SetTextureColorMod(image->texture, 0, 0, 0);
  for (const SDL_Point& d : decalages) {
    SDL_Rect contour{destination.x + d.x, destination.y + d.y, 0, 0};
    dessinerTexture(image, &contour, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }
  SDL_SetTextureColorMod(image->texture, 255, 255, 255);
  dessinerTexture(image, &destination, nullptr, 0, 255, true, SDL_FLIP_NONE);
}

void Affichage::lancerFondu(int sens, int vitesse) {
  fonduActif = true;
  fonduSens = sens;
  fonduVitesse = vitesse;
  // A sens of 1 climbs from transparent to black; 0 falls from black to transparent.
  fonduAlpha = sens == 1 ? 0 : 255;
}

void Affichage::arreterFondu() { fonduActif = false; }

void Affichage::dessinerFondu(Images* images) {
  if (!fonduVisible || !images)
    return;
  // One black pixel stretched over the canvas: the same picture as a whole
  // black background, without its 1.2 MB.
  if (!pixelNoir) {
    pixelNoir = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!pixelNoir)
      return;
    const Uint32 noir = 0xFF000000u;
    SDL_UpdateTexture(pixelNoir, nullptr, &noir, sizeof noir);
    SDL_SetTextureBlendMode(pixelNoir, SDL_BLENDMODE_BLEND);
  }
  SDL_Rect rect{0, 0, 640, 480};
  dessinerTexture(pixelNoir, &rect, nullptr, 0, fonduAlphaVisible, false, SDL_FLIP_NONE);
}

bool Affichage::avancerFondu() {
  fonduVisible = fonduActif;
  fonduAlphaVisible = fonduAlpha;
  if (!fonduActif)
    return false;
  if (fonduSens != 0) {
    // At speed 100 from 0, successive calls leave 0, 100, 200, then 255 to be shown: the third
    // overshoots to 300 and is clamped, and the fourth, now at speed 0, finds 255 and ends the
    // fade.
    fonduAlpha += fonduVitesse;
    if (fonduAlpha > 255) {
      // Clamped: the last frame at full opacity is drawn next time.
      fonduAlpha = 255;
      fonduVitesse = 0;
      return false;
    }
    if (fonduAlpha == 255) {
      fonduActif = false;
      return true;
    }
    return false;
  }
  fonduAlpha -= fonduVitesse;
  // From 255 at speed 100 the values go 155, 55, -45: the fade ends on passing below 0, so a step
  // landing exactly on 0 needs one more call.
  if (fonduAlpha < 0) {
    fonduActif = false;
    return true;
  }
  return false;
}
