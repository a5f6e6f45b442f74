/*
 * Draws what lies over the scene on the 640 x 480 canvas: the players' panels, the floating
 * numbers, the red edge after a hurt, the announcements, the guardian's bar and the victory words.
 * The functions read the game's state and change only the renderer. Those that fill rectangles
 * directly save the draw colour and blend mode, put them back afterwards, then notify fileImages
 * when there is one. The red edge is timed against tempsScene, which dessinerScene sets at the
 * start of a frame, so it must be drawn after that.
 */
#include "characters/Personnage.h"
#include "display/Affichage.h"

#include <algorithm>

#include "display/FileImages.h"
#include "display/Images.h"
#include "effects/NombresFlottants.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"
#include "world/TypeEnnemi.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The size of the position tables below, which are indexed by player; a fifth player would get no
// panel.
constexpr int NB_PANNEAUX = 4;

// Corner positions of the four panels, by player.
constexpr int Y_COEURS[NB_PANNEAUX] = {10, 10, 460, 460};
constexpr int Y_BARRE[NB_PANNEAUX] = {25, 25, 443, 443};
constexpr SDL_Point MARQUEUR[NB_PANNEAUX] = {{0, 2}, {608, 2}, {0, 432}, {608, 432}};
constexpr SDL_Point PIECES[NB_PANNEAUX] = {{4, 47}, {595, 48}, {4, 416}, {595, 416}};
// The keys' line: below the coins at the top of the screen, above them at the bottom.
constexpr int DECALAGE_CLES[NB_PANNEAUX] = {14, 14, -14, -14};

// Players count from 0, so 1 and 3 have the panels on the right, which are laid out from the right
// edge of the canvas.
bool aDroite(int n) { return n == 1 || n == 3; }

// The red edge after a hurt: how long it shows, how thick it is, how opaque
// it starts.
constexpr float DUREE_ALERTE = 300.0f;
constexpr int BORD_ALERTE = 10;
constexpr float OPACITE_ALERTE = 170.0f;

} // namespace

// Copes with missing arguments: without images or players only the floating numbers are drawn,
// without numbers only the panels, and without a level the numbers are not shifted.
void Affichage::dessinerHud(Images* images, const std::vector<Personnage>* joueurs,
                            const Niveau* niveau, const NombresFlottants* nombres) {
  if (images && joueurs) {
    // The first player out of play ends the loop instead of being skipped, so the panels cover the
    // unbroken run of players in play from the start of the list.
    for (int n = 0; n < NB_PANNEAUX && static_cast<size_t>(n) < joueurs->size(); ++n) {
      const Personnage& p = (*joueurs)[static_cast<size_t>(n)];
      if (!p.enJeu)
        break;
      // Four points of life make a heart 16 pixels wide. On the right, 12 points give 640 - 48 =
      // 592, so the third heart ends on the canvas edge.
      const int gauche = aDroite(n) ? 640 - (p.pointsDeVieMax / 4) * 16 : 4;
      const int y = Y_COEURS[n];

      for (int k = 0; 4 * k < p.pointsDeVieMax; ++k) {
        SDL_Rect r{gauche + 16 * k, y, 0, 0};
        dessinerTexture(images->getImageHud(0), &r, nullptr, 0, 255, true, SDL_FLIP_NONE);
      }
      // Each point lays one quarter on its heart, pictures 1 to 4 in turn. Point j = 5 goes to the
      // second heart with picture 2, so 6 points show one full heart and a half.
      for (int j = 0; j < p.pointsDeVie; ++j) {
        SDL_Rect r{gauche + 16 * (j / 4), y, 0, 0};
        dessinerTexture(images->getImageHud(j % 4 + 1), &r, nullptr, 0, 255, true,
                        SDL_FLIP_NONE);
      }

      const Image* cinq = images->getImageHud(5);
      const int w5 = cinq ? cinq->source.w : 0;
      SDL_Rect barre{aDroite(n) ? 637 - w5 : 4, Y_BARRE[n], 0, 0};
      dessinerTexture(images->getImageHud(6), &barre, nullptr, 0, 255, true, SDL_FLIP_NONE);
      // Relies on the call above having written the picture's size into barre, which starts at 0 x
      // 0. The slot and the gauge below are sized from it, so that drawing must stay first.
      const int w6 = barre.w, h6 = barre.h;

      SDL_Rect boite{aDroite(n) ? 634 - w6 - 12 : w6 + 6, Y_BARRE[n], 12, 12};
      // A type of -1 means that no secondary item is carried: the slot then shows only its frame,
      // which is drawn further down so as to lie over the item.
      if (p.objetSecondaire.type != -1)
        dessinerTexture(images->getImageSecondaire(p.objetSecondaire.type, 0), &boite, nullptr, 0,
                        255, false, SDL_FLIP_NONE);

      // Stays at 0 when energieMax is 0, which avoids the division. Otherwise it is the share of
      // the bar's width: 40 of 80 on a bar of 60 pixels fills 30.
      int remplie = 0;
      if (p.energieMax > 0)
        remplie = static_cast<int>(static_cast<float>(p.energie) /
                                   static_cast<float>(p.energieMax) * static_cast<float>(w6));
      SDL_Rect jauge{barre.x, barre.y, remplie, h6};
      dessinerTexture(images->getImageHud(5), &jauge, nullptr, 0, 255, false, SDL_FLIP_NONE);

      dessinerTexture(images->getImageHud(23), &boite, nullptr, 0, 255, false, SDL_FLIP_NONE);

      // The threshold is a fixed 80 points, whatever this player's energieMax is.
      if (p.energie > 79) {
        SDL_Rect pleine{barre.x, barre.y, 0, 0};
        dessinerTexture(images->getImageHud(10), &pleine, nullptr, 0, 255, true, SDL_FLIP_NONE);
      }

      SDL_Rect marqueur{MARQUEUR[n].x, MARQUEUR[n].y, 0, 0};
      dessinerDetoure(images->getImageHud(13 + n), marqueur);

      SDL_Rect piece{PIECES[n].x, PIECES[n].y, 0, 0};
      dessinerTexture(images->getImageButin(1, 0), &piece, nullptr, 0, 255, true, SDL_FLIP_NONE);
      ecrireNombre(p.argent, SDL_Rect{PIECES[n].x + 12, PIECES[n].y + 1, 0, 0}, 256,
                   couleurs[COULEUR_BLANCHE], policePetite, 255);

      // The keys carried, on the line next to the coins (further in from
      // the edge of the screen).
      SDL_Rect cle{PIECES[n].x, PIECES[n].y + DECALAGE_CLES[n], 0, 0};
      dessinerTexture(images->getImageButin(BUTIN_CLE, 0), &cle, nullptr, 0, 255, true,
                      SDL_FLIP_NONE);
      ecrireNombre(p.cles, SDL_Rect{PIECES[n].x + 12, PIECES[n].y + DECALAGE_CLES[n] + 1, 0, 0},
                   256, couleurs[COULEUR_BLANCHE], policePetite, 255);
    }
  }

  if (nombres == nullptr)
    return;
  int dx = 0, dy = 0;
  if (niveau)
    niveau->getDecalage(&dx, &dy);
  // Types 0 to 2 pick one of three consecutive colours starting at COULEUR_ROUGE; the test keeps
  // other types from reading elsewhere in the table. Positions are in the map's coordinates, hence
  // the shift.
  for (const NombreFlottant& nf : nombres->getListe())
    if (nf.type >= 0 && nf.type <= 2)
      ecrireNombre(nf.valeur, SDL_Rect{nf.x - dx, nf.y + dy, nf.w, nf.h}, 256,
                   couleurs[COULEUR_ROUGE + nf.type], policePetite, nf.alpha);
}

void Affichage::dessinerAlerteBlessure(const std::vector<Personnage>& joueurs) {
  // The latest hurt still showing sets the edge's opacity.
  float depuis = DUREE_ALERTE;
  // Keeps the smallest age among the players in play. A hurt dated after tempsScene has a negative
  // age and is ignored; if none qualifies, depuis keeps its starting value and nothing is drawn.
  for (const Personnage& p : joueurs) {
    const float e = tempsScene - p.debutBlessure;
    if (p.enJeu && p.blesse && e >= 0 && e < depuis)
      depuis = e;
  }
  if (depuis >= DUREE_ALERTE)
    return;
  // Fades in a straight line: 150 ms after the hurt, half of 170 remains, so 85.
  const Uint8 alpha = static_cast<Uint8>(OPACITE_ALERTE * (1.0f - depuis / DUREE_ALERTE));
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 220, 0, 0, alpha);
  // The side bars start below the top one and stop above the bottom one. Overlapping corners would
  // be blended twice and look darker.
  const SDL_Rect bords[4] = {{0, 0, 640, BORD_ALERTE},
                             {0, 480 - BORD_ALERTE, 640, BORD_ALERTE},
                             {0, BORD_ALERTE, BORD_ALERTE, 480 - 2 * BORD_ALERTE},
                             {640 - BORD_ALERTE, BORD_ALERTE, BORD_ALERTE, 480 - 2 * BORD_ALERTE}};
  SDL_RenderFillRects(renderer, bords, 4);
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  if (fileImages)
    fileImages->apresCopie();
}

void Affichage::dessinerAnnonces(const std::vector<Annonces::Annonce>& lignes,
                                 std::uint32_t maintenantMs) {
  constexpr std::uint32_t FONDU_MS = 1000;
  constexpr int HAUTEUR = 20;
  // The palette's pale blue marks a line said by the game, not the world.
  const SDL_Color bleu = creerCouleur(0x5f, 0xcd, 0xe4, 255);
  int y = 4;
  for (const Annonces::Annonce& a : lignes) {
    // Unsigned subtraction gives the right age even when the millisecond counter has wrapped round
    // to 0 since the line was posted.
    const std::uint32_t age = maintenantMs - a.depuisMs;
    const std::uint32_t reste = age >= Annonces::DUREE_MS ? 0 : Annonces::DUREE_MS - age;
    // Full until the last second, then proportional to what remains: 500 ms left gives 127.
    const int alpha = reste >= FONDU_MS ? 255 : static_cast<int>(255 * reste / FONDU_MS);
    // A finished line is skipped before y moves on, so the lines after it close the gap.
    if (alpha <= 0)
      continue;
    int w = 0, h = 0;
    mesurerTexte(a.texte, policePetite, &w, &h);
    w = std::min(w, 600);
    const SDL_Rect bande{320 - w / 2 - 10, y, w + 20, HAUTEUR};
    voiler(bande, static_cast<Uint8>(alpha * 200 / 255));
    Uint8 r = 0, g = 0, b = 0, aa = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &aa);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, bleu.r, bleu.g, bleu.b, static_cast<Uint8>(alpha));
    const SDL_Rect trait{bande.x, bande.y, 2, bande.h};
    SDL_RenderFillRect(renderer, &trait);
    SDL_SetRenderDrawColor(renderer, r, g, b, aa);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    if (fileImages)
      fileImages->apresCopie();
    ecrire(a.texte, SDL_Rect{320 - w / 2, y + (HAUTEUR - h) / 2, 0, 0}, 256,
           couleurs[COULEUR_BLANCHE], policePetite, alpha);
    y += HAUTEUR + 2;
  }
}

namespace {

// The guardian's bar: where it stands, its frame and its colours.
constexpr SDL_Rect BARRE_GARDIEN{170, 450, 300, 10};
constexpr SDL_Color CADRE_GARDIEN{40, 24, 16, 255};
constexpr SDL_Color FOND_GARDIEN{70, 20, 20, 255};
constexpr SDL_Color VIE_CALME{214, 170, 40, 255};  // gold while it is calm
constexpr SDL_Color VIE_FURIE{222, 70, 30, 255};   // fire once enraged

// Leaves the renderer's draw colour changed; dessinerBarreGardien saves it before the first call
// and restores it after the last.
void remplir(SDL_Renderer* renderer, SDL_Rect r, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &r);
}

// "le gardien du trésor" -> "Le gardien du trésor".
std::string majuscule(std::string nom) {
  // Only the plain letters a to z are raised. An empty name or one starting with an accented
  // letter comes back as it was.
  if (!nom.empty() && nom[0] >= 'a' && nom[0] <= 'z')
    nom[0] = static_cast<char>(nom[0] - 'a' + 'A');
  return nom;
}

} // namespace

void Affichage::dessinerBarreGardien(const Ennemis& ennemis, const Niveau& niveau) {
  const Ennemi* g = ennemis.gardienSur(niveau.getIndiceCarte());
  // Besides the case of no guardian on this screen, this rules out a maximum of 0, by which the
  // width is divided below.
  if (g == nullptr || g->pointsDeVieMax <= 0)
    return;
  Uint8 r = 0, v = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &v, &b, &a);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);

  const SDL_Rect z = BARRE_GARDIEN;
  remplir(renderer, SDL_Rect{z.x - 2, z.y - 2, z.w + 4, z.h + 4}, CADRE_GARDIEN);
  remplir(renderer, z, FOND_GARDIEN);
  // Clamped so that the fill can neither turn negative nor run past the frame: 45 points of 60
  // give 300 * 45 / 60 = 225 pixels.
  const int vie = std::clamp(g->pointsDeVie, 0, g->pointsDeVieMax);
  const int plein = z.w * vie / g->pointsDeVieMax;
  // The colour follows the guardian's phase, not the width of the bar.
  remplir(renderer, SDL_Rect{z.x, z.y, plein, z.h}, g->phase >= 2 ? VIE_FURIE : VIE_CALME);
  // The half-way mark: below it, the rage.
  remplir(renderer, SDL_Rect{z.x + z.w / 2, z.y, 1, z.h}, CADRE_GARDIEN);

  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_SetRenderDrawColor(renderer, r, v, b, a);
  if (fileImages)
    fileImages->apresCopie();
  const std::string nom = majuscule(typeEnnemi(g->typeEnnemi).appellation);
  int w = 0;
  mesurerTexte(nom, policePetite, &w, nullptr);
  ecrire(nom, SDL_Rect{320 - w / 2, z.y - 17, 0, 0}, 256, couleurs[COULEUR_BLANCHE], policePetite,
         255);
}

void Affichage::dessinerVictoire(float depuis) {
  // A dark band fading in, the word growing bright over it.
  const float montee = std::clamp(depuis / 600.0f, 0.0f, 1.0f);
  voiler(SDL_Rect{0, 190, 640, 90}, static_cast<Uint8>(160 * montee));
  // Both the band and the word rise over 600 ms: at 300 ms the band is at 80 of its 160 and the
  // word at 128 of 255.
  const int alpha = static_cast<int>(std::lround(255 * montee));
  int w = 0, h = 0;
  mesurerTexte("Victoire !", policeTitre, &w, &h);
  ecrire("Victoire !", SDL_Rect{320 - w / 2, 235 - h / 2, 0, 0}, 640, couleurs[COULEUR_JAUNE],
         policeTitre, alpha);
  // The second line appears at once, without a fade, 600 ms after the word has reached full
  // brightness.
  if (depuis > 1200) {
    const char* ligne = "Le gardien du trésor est vaincu";
    mesurerTexte(ligne, policePetite, &w, nullptr);
    ecrire(ligne, SDL_Rect{320 - w / 2, 262, 0, 0}, 640, couleurs[COULEUR_BLANCHE], policePetite,
           255);
  }
}
