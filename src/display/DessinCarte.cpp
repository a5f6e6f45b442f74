// The world map of the pause (every screen small, the visited ones in the
// colours of their cells) and the line of the current objective.
#include <algorithm>
#include <array>

#include "display/Affichage.h"
#include "world/Monde.h"

namespace {

// The flat colour of each cell code and background on the map, from the
// game's palette (the same tones as the map picture of tools/monde).
constexpr std::array<Uint32, 61> COULEURS_CASE = {
    0x000000, 0x99e550, 0x99e550, 0xd95763, 0xd9a066, 0xd9a066, 0xd9a066, 0xd9a066,
    0xd9a066, 0xeec39a, 0x9badb7, 0x8a6f30, 0x847e87, 0x99e550, 0x8f563b, 0x306082,
    0x5b6ee1, 0x5b6ee1, 0x5b6ee1, 0x5b6ee1, 0x639bff, 0x639bff, 0x3f3f74, 0x3f3f74,
    0x663931, 0x000000, 0x524b24, 0x4b692f, 0xd77bba, 0x696a6a, 0xac3232, 0xeec39a,
    0x663931, 0x9badb7, 0x595652, 0xfbf236, 0x847e87, 0xd95763, 0x5b6ee1, 0xcbdbfc,
    0x9badb7, 0x8f974a, 0xdf7126, 0x37946e, 0x8f974a, 0x8f563b, 0x45283c, 0xac3232,
    0xd77bba, 0x37946e, 0x323c39, 0x8a6f30, 0x8a6f30, 0xeec39a, 0xac3232, 0xcbdbfc,
    0x696a6a, 0x8f563b, 0x847e87, 0x524b24, 0x9badb7,
};
// The last entry of the legend uses this constant too, so its swatch matches the map. The dark
// edge of the dots repeats the value as a literal and does not follow a change made here.
constexpr Uint32 COULEUR_INCONNUE = 0x222034; // a screen not visited yet

// Gives the tone laid under a whole visited screen. Cells that dessinerCarteMonde skips keep
// showing it, and a background without a case of its own gets the default green.
Uint32 couleurFond(int fond) {
  switch (fond) {
  case 3: return 0x4b692f;
  case 5: return 0xeec39a;
  case 6: return 0x595652;
  case 7: return 0x8f974a;
  default: return 0x6abe30;
  }
}

// Splits a 0xRRGGBB value: each cast keeps the low eight bits after the shift, so 0xd95763 gives
// 0xd9, 0x57 and 0x63. The colour stays set on the renderer until the next call.
void couleur(SDL_Renderer* r, Uint32 rvb) {
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(rvb >> 16), static_cast<Uint8>(rvb >> 8),
                         static_cast<Uint8>(rvb), 255);
}

} // namespace

// Screens are numbered row by row, so the remainder gives the column and the quotient the row. The
// size is one pixel less than the step, which leaves the black of the frame showing as a line
// between neighbours. The index is not checked here.
SDL_Rect Affichage::caseCarteMonde(int indiceCarte) {
  const int col = indiceCarte % NB_COLONNES_MONDE, lig = indiceCarte / NB_COLONNES_MONDE;
  return SDL_Rect{X_CARTE_MONDE + col * PAS_X_CARTE_MONDE, Y_CARTE_MONDE + lig * PAS_Y_CARTE_MONDE,
                  PAS_X_CARTE_MONDE - 1, PAS_Y_CARTE_MONDE - 1};
}

// Paints in layers, each over the one before: black frame, screens, cells, dots, white frame,
// legend. Fills replace what is under them because blending is off until the last line.
void Affichage::dessinerCarteMonde(const Monde& monde) {
  const Niveau& niveau = monde.niveau;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  // The frame and the lines between screens.
  couleur(renderer, 0x000000);
  // The last screen stops one pixel short of its step, so starting 2 before and adding 3 to the
  // size leaves a border of two pixels on all four sides.
  const SDL_Rect cadre{X_CARTE_MONDE - 2, Y_CARTE_MONDE - 2,
                       NB_COLONNES_MONDE * PAS_X_CARTE_MONDE + 3,
                       NB_LIGNES_MONDE * PAS_Y_CARTE_MONDE + 3};
  SDL_RenderFillRect(renderer, &cadre);

  auto marque = [&](const SDL_Rect& ecran, int x, int y, Uint32 rvb) {
    // A dot of 5 x 5 with a dark edge, at pixel (x, y) of that screen.
    const int mx = ecran.x + x * ecran.w / 640, my = ecran.y + y * ecran.h / 480;
    // Keeps the whole 7 x 7 edge inside its screen, even for a cell in a corner. std::clamp needs
    // its low bound not above the high one, so a screen on the map must be at least 7 pixels wide
    // and high.
    const SDL_Rect bord{std::clamp(mx - 3, ecran.x, ecran.x + ecran.w - 7),
                        std::clamp(my - 3, ecran.y, ecran.y + ecran.h - 7), 7, 7};
    couleur(renderer, 0x222034);
    SDL_RenderFillRect(renderer, &bord);
    const SDL_Rect point{bord.x + 1, bord.y + 1, 5, 5};
    couleur(renderer, rvb);
    SDL_RenderFillRect(renderer, &point);
  };

  for (int s = 0; s < NB_CARTES; ++s) {
    const SDL_Rect ecran = caseCarteMonde(s);
    // The continue also skips the doors and the shop below, so an unvisited screen gives nothing
    // away.
    if (!monde.bilan.ecrans.test(static_cast<std::size_t>(s))) {
      couleur(renderer, COULEUR_INCONNUE);
      SDL_RenderFillRect(renderer, &ecran);
      continue;
    }
    couleur(renderer, couleurFond(niveau.getFondCarte(s)));
    SDL_RenderFillRect(renderer, &ecran);
    // Its cells: one block each, the floor left in the background's colour.
    for (int c = 0; c < COLONNES_CARTE; ++c) {
      // Both edges come from the same formula, so a block ends exactly where the next begins. With
      // a width of 50 and 20 columns the edges would fall at 0, 2, 5, 7: widths differ by a pixel
      // but no gap opens.
      const int x0 = ecran.x + c * ecran.w / COLONNES_CARTE;
      const int x1 = ecran.x + (c + 1) * ecran.w / COLONNES_CARTE;
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        const int code = niveau.getCaseCarte(s, c, l).code;
        // The bounds keep the table lookup valid. Code 25 has an entry in the table but is left
        // out like the floor.
        if (code <= 0 || code >= static_cast<int>(COULEURS_CASE.size()) || code == 25)
          continue;
        const int y0 = ecran.y + l * ecran.h / LIGNES_CARTE;
        const int y1 = ecran.y + (l + 1) * ecran.h / LIGNES_CARTE;
        couleur(renderer, COULEURS_CASE[static_cast<std::size_t>(code)]);
        const SDL_Rect bloc{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(renderer, &bloc);
      }
    }
    // What the party has seen there: closed doors and the shop.
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        // A second pass over the cells, because a dot can be larger than its block and the blocks
        // of later cells would paint over it.
        const int k = niveau.getCaseCarte(s, c, l).colision;
        if (k == PORTE)
          marque(ecran, c * TAILLE_CASE + 16, l * TAILLE_CASE + 16, COULEUR_PORTE_CARTE);
        else if (k == BOUTIQUE)
          marque(ecran, c * TAILLE_CASE + 16, l * TAILLE_CASE + 16, COULEUR_BOUTIQUE_CARTE);
      }
  }
  // The keys lying on screens the party has seen.
  for (int i = 0; i < monde.butins.getNombre(); ++i) {
    const Butin& b = monde.butins.get(i);
    // A typeButin on an item for sale is read as a secondary item's type (see dessinerButin), so
    // only loot with aVendre at 0 can be a key. The index is checked before it is used to look up
    // the visited screens.
    if (b.typeButin != BUTIN_CLE || b.aVendre != 0 || b.indiceCarte < 0 ||
        b.indiceCarte >= NB_CARTES || !monde.bilan.ecrans.test(static_cast<std::size_t>(b.indiceCarte)))
      continue;
    marque(caseCarteMonde(b.indiceCarte), b.x + 16, b.y + 16, COULEUR_CLE_CARTE);
  }
  // The party's screen, framed in white.
  const SDL_Rect ici = caseCarteMonde(niveau.getIndiceCarte());
  couleur(renderer, COULEUR_ICI_CARTE);
  // The four bars lie just outside the screen's rectangle. The top and bottom ones include the
  // corners, so the side ones need only its height. They spill over the neighbouring screens and
  // must come after them.
  const SDL_Rect bords[4] = {{ici.x - 2, ici.y - 2, ici.w + 4, 2},
                             {ici.x - 2, ici.y + ici.h, ici.w + 4, 2},
                             {ici.x - 2, ici.y, 2, ici.h},
                             {ici.x + ici.w, ici.y, 2, ici.h}};
  SDL_RenderFillRects(renderer, bords, 4);
  if (fileImages)
    fileImages->apresCopie();

  // The legend.
  struct Legende {
    Uint32 rvb;
    const char* texte;
  };
  const Legende legendes[] = {{COULEUR_ICI_CARTE, "Vous êtes ici"},
                              {COULEUR_CLE_CARTE, "Clé"},
                              {COULEUR_PORTE_CARTE, "Porte fermée"},
                              {COULEUR_BOUTIQUE_CARTE, "Boutique"},
                              {COULEUR_INCONNUE, "Pas encore vu"}};
  int x = X_CARTE_MONDE;
  const int y = Y_CARTE_MONDE + NB_LIGNES_MONDE * PAS_Y_CARTE_MONDE + 6;
  for (const Legende& l : legendes) {
    couleur(renderer, 0x000000);
    const SDL_Rect bord{x, y + 1, 9, 9};
    SDL_RenderFillRect(renderer, &bord);
    couleur(renderer, l.rvb);
    const SDL_Rect point{x + 1, y + 2, 7, 7};
    SDL_RenderFillRect(renderer, &point);
    ecrire(l.texte, SDL_Rect{x + 13, y - 2, 0, 0}, 256, couleurs[COULEUR_BLANCHE], policeMini,
           255);
    int w = 0;
    mesurerTexte(l.texte, policeMini, &w, nullptr);
    // Moves past the swatch and its gap (13), the measured text and a space of 18: a text 40
    // pixels wide puts the next entry 71 further right.
    x += 13 + w + 18;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

namespace {
// Shared by hauteurObjectif and dessinerObjectif: both must cut the text alike, or the height
// announced would not fit the panel drawn.
constexpr int LARGEUR_LIGNE_OBJECTIF = 72; // characters a line of the objective holds
constexpr int PAS_OBJECTIF = 18;           // from one of its lines to the next
} // namespace

// Gives the height of the panel that dessinerObjectif draws for the same text, its margins of 5
// above and below included: two lines make 2 * 18 + 10 = 46. An empty text takes no room.
int Affichage::hauteurObjectif(const std::string& texte) {
  if (texte.empty())
    return 0;
  return PAS_OBJECTIF *
             static_cast<int>(couperLignes("Objectif : " + texte, LARGEUR_LIGNE_OBJECTIF).size()) +
         10;
}

// Here y is the top of the first line of text; the panel starts 5 pixels above it. The widest line
// is measured first, since the panel has to be laid before the text it carries.
void Affichage::dessinerObjectif(const std::string& texte, int y, Uint8 alpha) {
  if (texte.empty() || alpha == 0)
    return;
  const std::vector<std::string> lignes =
      couperLignes("Objectif : " + texte, LARGEUR_LIGNE_OBJECTIF);
  int largeur = 0;
  for (const std::string& l : lignes) {
    int w = 0;
    mesurerTexte(l, policePetite, &w, nullptr);
    largeur = std::max(largeur, w);
  }
  const int hauteur = PAS_OBJECTIF * static_cast<int>(lignes.size());
  // The panel fades with the text but stays lighter than it: an alpha of 255 gives 190, and 128
  // gives 95.
  voiler(SDL_Rect{320 - largeur / 2 - 12, y - 5, largeur + 24, hauteur + 10},
         static_cast<Uint8>(alpha * 190 / 255));
  int ligneY = y;
  for (const std::string& l : lignes) {
    int w = 0;
    mesurerTexte(l, policePetite, &w, nullptr);
    ecrire(l, SDL_Rect{320 - w / 2, ligneY, 0, 0}, 256, couleurs[COULEUR_JAUNE], policePetite,
           alpha);
    ligneY += PAS_OBJECTIF;
  }
}
