/*
 * Draws one frame of the game world, back to front: background, floor cells, the neighbouring
 * screen during a slide, effects, then everything that stands up, particles and the overlays.
 * Solid cells, players, enemies, loot and projectiles go into listeAffichage as a type and an
 * index; the list is sorted by bottom edge and dessinerElements hands each entry to its drawing
 * function. The list is refilled for each frame, and its indices hold only as long as the world
 * does not change before it is drawn. The methods also share tempsScene, set at the start of
 * dessinerScene and read for countdowns, the charge glow and the red edge.
 */
#include <algorithm>
#include <cstdio>

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// Tags for ElementAffichage::type, set in dessinerScene and read back in dessinerElements. A new
// kind needs both a place that adds it and a case there.
constexpr int ELEMENT_JOUEUR = 0, ELEMENT_BUTIN = 1, ELEMENT_ENNEMI = 2, ELEMENT_PROJECTILE = 3,
              ELEMENT_CASE = 5;

// A missing picture counts as height 0, so callers can compare heights without testing the
// pointer.
int hauteurTexture(const Image* t) {
  return t ? t->source.h : 0;
}

// The shift of the view while screens slide, or zero without a level. Its two parts are applied
// with opposite signs: a thing at (x, y) on the map is drawn at (x - dx, y + dy).
void decalage(const Niveau* niveau, int* dx, int* dy) {
  *dx = 0;
  *dy = 0;
  if (niveau)
    niveau->getDecalage(dx, dy);
}

// The picture a cell shows, when it is opaque and exactly a cell's size: it
// then hides whatever lies under it (floor cells and solid ones alike, the
// latter being drawn later over the same square).
const Image* caseOpaque(const Niveau* niveau, const Images* images, int colonne, int ligne) {
  const int code = niveau->getCode(colonne, ligne);
  if (code == 0)
    return nullptr;
  const Image* t = images->getImageCarte(code, niveau->getImageCase(colonne, ligne));
  // A picture without a texture does not qualify, so the background is still laid where that cell
  // would be.
  return t && t->texture && t->opaque && t->source.w == TAILLE_CASE && t->source.h == TAILLE_CASE
             ? t
             : nullptr;
}

// The last line of a shop item's text, for a player with `argent` coins.
std::string texteAchat(int prix, int argent) {
  // Called only with 1 or more: the price is above 0 by then, and the missing sum is positive.
  // With a price of 30 and 29 coins it gives the singular, "1 pièce".
  auto pieces = [](int n) { return std::to_string(n) + (n > 1 ? " pièces" : " pièce"); };
  if (prix <= 0)
    return "ATTAQUE : prendre";
  if (argent < prix)
    return "Il vous manque " + pieces(prix - argent);
  return "ATTAQUE : acheter (" + pieces(prix) + ")";
}

} // namespace

// With avecJoueurs false the world is drawn without the players, their panels, the red edge, the
// guardian's bar or the shop text; the floating numbers still appear. The order of the steps
// decides what covers what.
void Affichage::dessinerScene(const Monde& monde, Images* images, bool avecJoueurs) {
  // Must come first: dessinerAlerteBlessure, dessinerJoueur and dessinerArme measure their times
  // against it.
  tempsScene = monde.horloge.temps();
  const Niveau* niveau = &monde.niveau;
  const std::vector<Personnage>* joueurs = avecJoueurs ? &monde.joueurs : nullptr;
  const Ennemis* ennemis = &monde.ennemis;
  const Butins* butins = &monde.butins;
  const Projectiles* projectiles = &monde.projectiles;
  const Particules* particules = &monde.particules;
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  // An opaque background laid square on the canvas covers all of it: it is
  // copied as it is, without blending and without clearing first, and not
  // under the opaque cells (the same pixels, for less of the driver's work).
  const Image* imageFond = images ? images->getImageFond(niveau->getFond()) : nullptr;
  // All of these must hold for the background to hide the whole canvas. A shift would uncover a
  // strip at an edge, and a picture under 640 x 480 would leave part of the last frame visible.
  const bool fondCouvrant = sansMelange && imageFond && imageFond->texture && imageFond->opaque &&
                            dx == 0 && dy == 0 && imageFond->source.w >= 640 &&
                            imageFond->source.h >= 480;
  if (!fondCouvrant) {
    // SDL_RenderClear fills with the current draw colour, so that colour is set to black for the
    // clear and then put back.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
  }
  // Without pictures the frame ends here, as a black canvas.
  if (!images)
    return;
  listeAffichage.clear();

  if (fondCouvrant) {
    // Only where no opaque cell will hide it: in runs along each row.
    SDL_SetTextureBlendMode(imageFond->texture, SDL_BLENDMODE_NONE);
    for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
      // The loop has no step of its own: each path in the body moves colonne on. With a single
      // opaque cell in column 3, the row is copied as columns 0 to 2, then from 4 to the end.
      for (int colonne = 0; colonne < COLONNES_CARTE;) {
        if (caseOpaque(niveau, images, colonne, ligne)) {
          ++colonne;
          continue;
        }
        const int debut = colonne;
        // Goes forward at least once, since the test above has just found the cell at debut not
        // opaque.
        while (colonne < COLONNES_CARTE && !caseOpaque(niveau, images, colonne, ligne))
          ++colonne;
        SDL_Rect vers{TAILLE_CASE * debut, TAILLE_CASE * ligne, TAILLE_CASE * (colonne - debut),
                      TAILLE_CASE};
        // A piece of the same texture, taken at the same offset as it is laid, so that the
        // separate runs join into one unbroken picture.
        const Image morceau{imageFond->texture,
                            SDL_Rect{imageFond->source.x + vers.x, imageFond->source.y + vers.y,
                                     vers.w, vers.h}};
        dessinerTexture(&morceau, &vers, nullptr, 0, 255, false, SDL_FLIP_NONE);
      }
    }
    // The blend mode belongs to the texture and outlasts this call, so it is put back for later
    // draws of the same background, such as the one in a slide.
    SDL_SetTextureBlendMode(imageFond->texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_Rect fond{-dx, dy, 0, 0};
    dessinerTexture(imageFond, &fond, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }

  // Floor cells now; solid cells stand in the draw list with everything else.
  // The opaque ones of a cell's size first, copied without blending (the
  // same pixels, for less of the driver's work): they overlap no other
  // cell, and a taller cell only reaches up into cells drawn before it, so
  // the picture is the same as in the plain order, as long as no cell's
  // picture is wider than a cell.
  const bool opaquesDAbord = sansMelange && images->largeurMaxCarte() <= TAILLE_CASE;
  SDL_Texture* copieBrute = nullptr; // the texture now copied without blending
  // Pass 0 takes the opaque cells and pass 1 all others. When the split is not allowed only pass 1
  // runs, and opaque is then false for each cell, so none is missed.
  for (int passe = opaquesDAbord ? 0 : 1; passe < 2; ++passe) {
    for (int colonne = 0; colonne < COLONNES_CARTE; ++colonne) {
      for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
        const bool solide = classeColision(niveau->getColision(colonne, ligne)) == Blocage::SOLIDE;
        // Solid cells join the list in pass 1 only; adding them in both passes would draw them
        // twice.
        if (solide && passe == 1) {
          ElementAffichage e;
          e.type = ELEMENT_CASE;
          e.indice = colonne;
          e.indice2 = ligne;
          // Used for sorting alone, in map coordinates like the rectangles of the other entries.
          // dessinerElements works out the place on the canvas from the two indices.
          e.rectangle = SDL_Rect{TAILLE_CASE * colonne, TAILLE_CASE * ligne, TAILLE_CASE,
                                 TAILLE_CASE};
          listeAffichage.push_back(e);
          continue;
        }
        // In pass 0 a solid cell is given code 0, so the next test drops it.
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
        // Cells may share a texture, so the mode is changed only when the texture does. The
        // previous one is first returned to blending, which leaves at most one texture in the
        // unblended state.
        if (opaque && t->texture != copieBrute) {
          if (copieBrute)
            SDL_SetTextureBlendMode(copieBrute, SDL_BLENDMODE_BLEND);
          copieBrute = t->texture;
          SDL_SetTextureBlendMode(copieBrute, SDL_BLENDMODE_NONE);
        }
        dessinerTexture(t, &rect, nullptr, 0, 255, true, SDL_FLIP_NONE);
      }
    }
    // Needed before pass 1, which may draw cells with transparent parts from this very texture.
    if (copieBrute)
      SDL_SetTextureBlendMode(copieBrute, SDL_BLENDMODE_BLEND);
    copieBrute = nullptr;
  }

  // During a slide the neighbouring screen is laid one full canvas away on the side the view moves
  // to. Going right, sx is 640: with dx at 320, this screen starts at -320 and the neighbour at
  // 320, so each fills half.
  if (niveau->enTransition()) {
    int sx = 0, sy = 0;
    switch (niveau->getDirection()) {
    case Orientation::BAS:
      sy = 480;
      break;
    case Orientation::GAUCHE:
      sx = -640;
      break;
    case Orientation::DROITE:
      sx = 640;
      break;
    case Orientation::HAUT:
      sy = -480;
      break;
    default:
      break;
    }
    SDL_Rect voisin{-dx + sx, dy + sy, 0, 0};
    dessinerTexture(images->getImageFond(niveau->getFondVoisin()), &voisin, nullptr, 0, 255, true,
                    SDL_FLIP_NONE);
    // The neighbour's cells are all painted flat, solid ones too, with their first picture. They
    // stay out of the sorted list, so whatever is in it covers them.
    for (int colonne = 0; colonne < COLONNES_CARTE; ++colonne) {
      for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
        const int code = niveau->getCodeVoisine(colonne, ligne);
        if (code == 0)
          continue;
        SDL_Rect rect{TAILLE_CASE * colonne - dx + sx, TAILLE_CASE * ligne + dy + sy, 0, 0};
        dessinerTexture(images->getImageCarte(code, 0), &rect, nullptr, 0, 255, true,
                        SDL_FLIP_NONE);
      }
    }
  }

  // Drawn before the list, so effects lie on the floor and under anything that stands.
  dessinerEffets(monde.effets, images, niveau);

  if (joueurs) {
    for (size_t n = 0; n < joueurs->size(); ++n) {
      const Personnage& p = (*joueurs)[n];
      // Only players out of play are left out. A dead one stays in the list, because
      // dessinerJoueur draws its tomb and countdown.
      if (!p.enJeu)
        continue;
      ElementAffichage e;
      e.type = ELEMENT_JOUEUR;
      e.indice = static_cast<int>(n);
      e.rectangle = SDL_Rect{p.x, p.y, p.largeur, p.hauteur};
      listeAffichage.push_back(e);
    }
  }
  const int carte = niveau->getIndiceCarte();
  if (ennemis) {
    for (int i = 0; i < ennemis->getNombre(); ++i) {
      const Ennemi& en = ennemis->get(i);
      // The collection also holds enemies of other screens; only those of the current one are
      // listed. The index kept is the one in the whole collection, as dessinerEnnemi expects.
      if (en.indiceCarte != carte)
        continue;
      ElementAffichage e;
      e.type = ELEMENT_ENNEMI;
      e.indice = i;
      e.rectangle = SDL_Rect{en.x, en.y, en.largeur, en.hauteur};
      listeAffichage.push_back(e);
    }
  }
  if (butins) {
    for (int i = 0; i < butins->getNombre(); ++i) {
      const Butin& bu = butins->get(i);
      if (bu.indiceCarte != carte)
        continue;
      ElementAffichage e;
      e.type = ELEMENT_BUTIN;
      e.indice = i;
      e.rectangle = SDL_Rect{bu.x, bu.y, bu.largeur, bu.hauteur};
      listeAffichage.push_back(e);
    }
  }
  if (projectiles) {
    for (int i = 0; i < projectiles->getNombre(); ++i) {
      // Projectiles are listed without a test on the screen, unlike enemies and loot.
      const Projectile& pr = projectiles->get(i);
      ElementAffichage e;
      e.type = ELEMENT_PROJECTILE;
      e.indice = i;
      e.rectangle = SDL_Rect{pr.x, pr.y, pr.largeur, pr.hauteur};
      listeAffichage.push_back(e);
    }
  }

  // What stands lower on the screen covers what stands higher.
  std::sort(listeAffichage.begin(), listeAffichage.end(),
            [](const ElementAffichage& a, const ElementAffichage& b) {
              // Compares bottom edges: a thing at y 100 with height 32 (bottom 132) is drawn
              // after, and so over, one at y 90 with height 40 (bottom 130). The comparison must
              // stay strict, as std::sort requires.
              return a.rectangle.y + a.rectangle.h < b.rectangle.y + b.rectangle.h;
            });
  dessinerElements(niveau, images, joueurs, ennemis, projectiles, butins);

  for (int i = 0; i < particules->getNombre(); ++i)
    dessinerParticule(i, particules, images, niveau);

  if (joueurs)
    dessinerAlerteBlessure(*joueurs);
  // Called even without players, since the floating numbers do not depend on them. It follows the
  // red edge so that the panels stay readable over it.
  dessinerHud(images, joueurs, niveau, &monde.nombres);
  // The bar is held back during a slide between screens.
  if (joueurs && !niveau->enTransition())
    dessinerBarreGardien(monde.ennemis, *niveau);
  if (joueurs)
    dessinerArticleEnVente(monde);
}

// Shows a single text at most: the first match, by order of players and then of items, ends the
// search. Two players on two items therefore see only the first one's.
void Affichage::dessinerArticleEnVente(const Monde& monde) {
  // The item a player stands on in the shop: its name and what it does.
  const int carte = monde.niveau.getIndiceCarte();
  for (const Personnage& p : monde.joueurs) {
    if (!p.enJeu || !p.vivant)
      continue;
    const SDL_Rect corps = p.getRect();
    for (int i = 0; i < monde.butins.getNombre(); ++i) {
      const Butin& b = monde.butins.get(i);
      SDL_Rect article = b.getRect(), commun{};
      // SDL_IntersectRect needs a real overlap; rectangles that merely touch do not count. The
      // common area itself is not used.
      if (b.aVendre != 1 || b.indiceCarte != carte ||
          !SDL_IntersectRect(&corps, &article, &commun))
        continue;
      // Built only to read its name and description. For an item on sale, typeButin holds the type
      // of a secondary item.
      const ObjetSecondaire o = creerObjetSecondaire(b.typeButin, monde.horloge.temps());
      if (o.nom.empty())
        continue;
      // Its name and use, then how this player buys it with the coins it has.
      const std::string texte = o.nom + " : " + o.description;
      const std::string achat = texteAchat(b.prix, p.argent);
      // The text is cut at the same 80 given to ecrire below, and the extra 1 is for the line on
      // buying. A text of two lines gives 3, so that line starts at 362 + 2 * pas.
      const int lignes = static_cast<int>(couperLignes(texte, 80).size()) + 1;
      const int pas = policeMini ? TTF_FontHeight(policeMini) : 12;
      // Above the panels of players 3 and 4.
      voiler(SDL_Rect{20, 356, 600, std::max(40, lignes * pas + 12)}, 190);
      ecrire(texte, SDL_Rect{30, 362, 0, 0}, 80, couleurs[COULEUR_BLANCHE], policeMini, 255);
      // Red in the same case where texteAchat says that coins are missing: the price is above what
      // this player has.
      ecrire(achat, SDL_Rect{30, 362 + (lignes - 1) * pas, 0, 0}, 256,
             couleurs[b.prix > p.argent ? COULEUR_ROUGE : COULEUR_JAUNE], policeMini, 255);
      return;
    }
  }
}

// Goes through the list in its sorted order, so it must run after the sort. Entries carry no
// pointer: each index is looked up again in the collection passed in, and a null collection skips
// its entries.
void Affichage::dessinerElements(const Niveau* niveau, Images* images,
                                 const std::vector<Personnage>* joueurs, const Ennemis* ennemis,
                                 const Projectiles* projectiles, const Butins* butins) {
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  for (size_t k = 0; k < listeAffichage.size(); ++k) {
    const ElementAffichage e = listeAffichage[k];
    switch (e.type) {
    case ELEMENT_JOUEUR:
      if (joueurs && e.indice >= 0 && static_cast<size_t>(e.indice) < joueurs->size())
        dessinerJoueur(e.indice, (*joueurs)[static_cast<size_t>(e.indice)], images);
      break;
    case ELEMENT_ENNEMI:
      if (ennemis)
        dessinerEnnemi(ennemis, e.indice, images, niveau);
      break;
    case ELEMENT_BUTIN:
      if (butins)
        dessinerButin(e.indice, butins, images, niveau);
      break;
    case ELEMENT_PROJECTILE:
      if (projectiles)
        dessinerProjectile(e.indice, projectiles, images, niveau);
      break;
    case ELEMENT_CASE: {
      // This break leaves the switch, not the loop: the next entries are still handled.
      if (!niveau || !images)
        break;
      const int code = niveau->getCode(e.indice, e.indice2);
      const Image* t = images->getImageCarte(code, niveau->getImageCase(e.indice, e.indice2));
      SDL_Rect rect{TAILLE_CASE * e.indice - dx, TAILLE_CASE * e.indice2 + dy, 0, 0};
      dessinerTexture(t, &rect, nullptr, 0, 255, true, SDL_FLIP_NONE);
      break;
    }
    default:
      // An unknown type is reported with its place in the list, and drawing goes on with the next
      // entry.
      std::printf("Vecteur d'affichage contient un objet inconnu. Attention ! - %d %d\n",
                  static_cast<int>(k), e.type);
      break;
    }
  }
}

// Draws from the ground up: marker, shadow, then body, or countdown and tomb for a dead player.
// The number n only chooses the marker, and pictures 13 + n are the ones its panel shows too.
void Affichage::dessinerJoueur(int n, const Personnage& personnage, Images* images) {
  const Personnage* p = &personnage;
  if (!images)
    return;
  const SDL_Rect r = p->rectangle();
  SDL_Rect marque{r.x, r.y - 15, 0, 0};
  dessinerDetoure(images->getImageHud(13 + n), marque);
  // A player outside the players' camp gets a second picture over its marker, at the same place.
  if (p->camp != Camp::JOUEURS) {
    SDL_Rect duel{r.x, r.y - 15, 0, 0};
    dessinerTexture(images->getImageHud(19 + n), &duel, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }
  if (p->vivant) {
    // The shadow starts a quarter of the height down and comes before the body, which covers most
    // of it. It ignores hauteurSaut, so it stays on the ground during a jump.
    SDL_Rect ombre{r.x + 1, static_cast<int>(r.y + r.h * 0.25), 0, 0};
    dessinerTexture(images->getImageAnim(10, 0), &ombre, nullptr, 0, 130, true, SDL_FLIP_NONE);
    // A protected character blinks: its shadow and marker stay.
    if (!p->cache)
      dessinerPersonnage(*p, images);
  } else {
    ecrireNombre(p->secondesAvantResurrection(tempsScene), SDL_Rect{r.x + 5, r.y - 5, 0, 0}, 256,
                 couleurs[COULEUR_OMBRE], policePetite, 255);
    SDL_Rect tombe{r.x, r.y, 0, 0};
    dessinerTexture(images->getImageHud(18), &tombe, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }
  // Facing down, the weapon belongs in front. dessinerPersonnage has drawn it already, but a
  // shield may have come after it, so it is laid once more on top.
  if (p->enAttaque && p->orientation == Orientation::BAS && !p->cache)
    dessinerArme(*p, images);
}

// Depth comes from the order of drawing: body, weapon, shield, and then the body again when the
// weapon or shield should be behind it.
void Affichage::dessinerPersonnage(const Personnage& personnage, Images* images) {
  const Personnage* p = &personnage;
  if (!images)
    return;
  SDL_Rect r = p->rectangle();
  r.y -= p->hauteurSaut;

  // Pictures go in groups of four, one per orientation for each step of the animation: orientation
  // 2 at step 3 is picture 14.
  int f = p->orientation + 4 * p->imageAnimation;
  const int h0 = hauteurTexture(images->getImagePersonnage(p->jeuImages, 0));
  const int hf = hauteurTexture(images->getImagePersonnage(p->jeuImages, f));
  // Positions are set for the height of picture 0. If that is 32 and this frame is 40, it moves up
  // by 8, so that the growth goes to the top.
  if (h0 < hf)
    r.y -= hf - h0; // taller frames keep the same feet line
  // The red copies come 20 pictures after the plain ones, so 14 becomes 34. The heights were
  // compared before this, on the plain frame.
  if (p->blesse && p->rouge)
    f += 20; // the red copy

  const Image* corps = images->getImagePersonnage(p->jeuImages, f);
  dessinerTexture(corps, &r, nullptr, 0, 255, true, SDL_FLIP_NONE);

  if (p->enAttaque)
    dessinerArme(*p, images);

  const int typeArme = p->arme.typeArme;
  if (p->enDefense) {
    // A copy, because the offsets below are for the shield alone; r is still needed to lay the
    // body again at its own place.
    SDL_Rect d = r;
    if (typeArme == TypeArme::BATON_MAGE) {
      dessinerTexture(images->getImageAnim(15, 0), &d, nullptr, 0, 200, true, SDL_FLIP_NONE);
    } else if (typeArme == TypeArme::BATON_CONJURATEUR) {
      dessinerTexture(images->getImageAnim(16, 0), &d, nullptr, 0, 200, true, SDL_FLIP_NONE);
    } else {
      // Stays at -1 for an orientation outside the four, and then no shield is drawn. The offsets
      // move the shield to the side the character faces.
      int dossier = -1;
      switch (p->orientation) {
      case Orientation::HAUT:
        dossier = 14;
        d.x += 7;
        d.y -= 2;
        break;
      case Orientation::BAS:
        dossier = 11;
        d.x -= 1;
        d.y += 6;
        break;
      case Orientation::GAUCHE:
        dossier = 13;
        d.y += 4;
        break;
      case Orientation::DROITE:
        dossier = 12;
        d.x += 4;
        d.y += 4;
        break;
      default:
        break;
      }
      if (dossier >= 0)
        dessinerTexture(images->getImageAnim(dossier, 0), &d, nullptr, 0, 255, true,
                        SDL_FLIP_NONE);
    }
  }

  // A swing to the side or upwards goes behind the body; so does a shield
  // held upwards.
  const int o = p->orientation;
  const bool derriere =
      o == Orientation::HAUT || o == Orientation::GAUCHE || o == Orientation::DROITE;
  // Laying the same picture again at the same place hides the part of the weapon that crosses the
  // body. Attack is tested first, so a character doing both takes this branch.
  if (p->enAttaque && derriere) {
    dessinerTexture(corps, &r, nullptr, 0, 255, true, SDL_FLIP_NONE);
  } else if (p->enDefense && o == Orientation::HAUT) {
    // With the sword, the body is laid again to cover the shield held behind it. The two staffs
    // lay their protection once more instead, as it goes over the character.
    if (typeArme == TypeArme::BATON_MAGE)
      dessinerTexture(images->getImageAnim(15, 0), &r, nullptr, 0, 200, true, SDL_FLIP_NONE);
    else if (typeArme == TypeArme::BATON_CONJURATEUR)
      dessinerTexture(images->getImageAnim(16, 0), &r, nullptr, 0, 200, true, SDL_FLIP_NONE);
    else if (typeArme == TypeArme::EPEE)
      dessinerTexture(corps, &r, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }
}

void Affichage::dessinerArme(const Personnage& personnage, Images* images) {
  const Personnage* p = &personnage;
  if (!images)
    return;
  int angle = 0, retournement = 0;
  const SDL_Rect rect = p->rectangleArme(&angle, &retournement, nullptr);
  // The pivot is counted from the rectangle's own corner, not from the canvas. The weapon and its
  // glow share it, along with the angle and the flip, so they turn together.
  const SDL_Point centre{1, 1};
  const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>(retournement);
  SDL_Rect r = rect;
  dessinerTexture(images->getImageArme(p->arme.image, 0), &r, &centre, angle, 255, true, flip);
  // The glow needs a ready charge, an attack whose phase is FINIE and the blink at 0; the last
  // condition makes it flash.
  if (p->chargePrete(tempsScene) && p->enAttaque && p->phaseAttaque == Phase::FINIE &&
      p->phaseClignotement == 0) {
    // Starts from rect again, since r was handed by pointer to the first drawing and may have been
    // changed.
    SDL_Rect lueur = rect; // the charge glow, blinking
    dessinerTexture(images->getImageArme(p->arme.image, 1), &lueur, &centre, angle, 255, true,
                    flip);
  }
}

void Affichage::dessinerEnnemi(const Ennemis* ennemis, int i, Images* images,
                               const Niveau* niveau) {
  // The index is checked before get, so a bad one draws nothing.
  if (!ennemis || !images || i < 0 || i >= ennemis->getNombre())
    return;
  const Ennemi& e = ennemis->get(i);
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  SDL_Rect r{e.x - dx, e.y + dy, e.largeur, e.hauteur};
  r.y -= e.hauteurSaut;
  // Keeps the raised position for the shadow, before r is passed on to be drawn.
  const SDL_Rect s = r;
  const int carte = niveau ? niveau->getIndiceCarte() : e.indiceCarte;
  // Without a level, carte was set to the enemy's own screen, so the test on the screen always
  // passes.
  if (!e.vivant || e.indiceCarte != carte || e.hauteurSaut < 0)
    return;

  dessinerTexture(images->getImagePersonnage(e.jeuImages, ennemis->getImage(i)),
                  &r, nullptr, 0, 255, false, SDL_FLIP_NONE);

  const int w = r.w;
  // Half as wide as the enemy and centred over it: for a width of 40 the bar starts 10 pixels in
  // and is 20 long.
  SDL_Rect barre{r.x + w / 2 - w / 4, r.y - 10, w / 2, 4};
  dessinerTexture(images->getImageHud(8), &barre, nullptr, 0, 255, false, SDL_FLIP_NONE);
  int remplie = 0;
  // Multiplies before dividing to keep the precision of whole numbers: 20 * 15 / 60 gives 5
  // pixels. With no life left or no maximum, the fill stays at 0.
  if (e.pointsDeVieMax > 0 && e.pointsDeVie > 0)
    remplie = (w / 2) * e.pointsDeVie / e.pointsDeVieMax;
  barre.w = remplie;
  const int couleurBarre = e.camp != Camp::JOUEURS ? 9 : 30;
  dessinerTexture(images->getImageHud(couleurBarre), &barre, nullptr, 0, 255, false,
                  SDL_FLIP_NONE);

  // Adding hauteurSaut cancels the lift already in s.y, so the shadow stays on the ground. At y
  // 100, height 40 and a jump of 10, it is 90 + 8 + 10 = 108, the same as without the jump.
  SDL_Rect ombre{s.x + 1, static_cast<int>(s.y + 0.2 * s.h + e.hauteurSaut), s.w, s.h};
  dessinerTexture(images->getImageAnim(10, 0), &ombre, nullptr, 0, 100, false, SDL_FLIP_NONE);
}

void Affichage::dessinerButin(int i, const Butins* butins, Images* images,
                              const Niveau* niveau) {
  if (!butins || !images || i < 0 || i >= butins->getNombre())
    return;
  const Butin& b = butins->get(i);
  // The screen is compared only when a level is given; without one, the loot is drawn unshifted
  // wherever it belongs.
  if (niveau && b.indiceCarte != niveau->getIndiceCarte())
    return;
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  SDL_Rect r{b.x - dx, b.y + dy, b.largeur, b.hauteur};
  // The value of aVendre also decides how typeButin is read: 0 takes a loot picture, 1 a secondary
  // item's. Any other value draws nothing.
  if (b.aVendre == 0) {
    dessinerTexture(images->getImageButin(b.typeButin, b.imageButin), &r, nullptr, 0, 255, true,
                    SDL_FLIP_NONE);
  } else if (b.aVendre == 1) {
    dessinerTexture(images->getImageSecondaire(b.typeButin, 0), &r, nullptr, 0, 255, true,
                    SDL_FLIP_NONE);
    if (b.prix > 0) {
      int w = 0, h = 0;
      // Measuring three digits gives each price tag the same width, whatever the price.
      mesurerTexte("000", policeMini, &w, &h);
      SDL_Rect etiquette{r.x, r.y + 24, w, h};
      voiler(SDL_Rect{r.x - 2, r.y + 23, w + 4, h + 2}, 170); // the price over a pale floor
      dessinerTexture(images->getImageHud(31), &etiquette, nullptr, 0, 255, false,
                      SDL_FLIP_NONE);
      int x = r.x;
      // Moves a shorter price one digit to the right. If "000" is 18 pixels wide, 45 starts 6
      // pixels in and ends level with a price of three digits.
      if (b.prix < 100)
        x += w / 3;
      ecrireNombre(b.prix, SDL_Rect{x, r.y + 24, w, h}, 256, couleurs[COULEUR_BLANCHE], policeMini,
                   255);
    }
  }
}

void Affichage::dessinerProjectile(int i, const Projectiles* projectiles, Images* images,
                                   const Niveau* niveau) {
  if (!projectiles || !images || i < 0 || i >= projectiles->getNombre())
    return;
  const Projectile& p = projectiles->get(i);
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  SDL_Rect r{p.x - dx, p.y + dy, p.largeur, p.hauteur};
  dessinerTexture(images->getImageProjectile(p.typeProjectile, p.imageProjectile), &r, nullptr,
                  p.angle, p.opacite, !p.perforant, SDL_FLIP_NONE);
}

void Affichage::dessinerParticule(int i, const Particules* particules, Images* images,
                                  const Niveau* niveau) {
  if (!particules || !images || i < 0 || i >= particules->getNombre())
    return;
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  const Particule& p = particules->get(i);
  SDL_Rect r{p.x - dx, p.y + dy, p.largeur, p.hauteur};
  // The angle is cut to whole degrees for drawing only; the particle keeps its own value.
  dessinerTexture(images->getImageParticule(p.typeParticule), &r, nullptr,
                  static_cast<int>(p.angle), p.opacite, true, SDL_FLIP_NONE);
}

// Draws particles outside a scene: with no level the shift is zero, so their positions are taken
// directly as places on the canvas.
void Affichage::dessinerParticules(const Particules* particules, Images* images) {
  if (!particules || !images)
    return;
  for (int i = 0; i < particules->getNombre(); ++i)
    dessinerParticule(i, particules, images, nullptr);
}

void Affichage::dessinerEffets(const Effets& effets, Images* images, const Niveau* niveau) {
  if (!images)
    return;
  int dx = 0, dy = 0;
  decalage(niveau, &dx, &dy);
  for (int i = 0; i < effets.getNombre(); ++i) {
    const Effet& e = effets.get(i);
    SDL_Rect r{e.x - dx, e.y + dy, e.largeur, e.hauteur};
    const int h0 = hauteurTexture(images->getImageAnim(e.dossier, 0));
    const Image* t = images->getImageAnim(e.dossier, e.imageEffet);
    const int h = hauteurTexture(t);
    // As with characters, a picture taller than the first of its series is raised by the
    // difference, so the effect grows upwards from a fixed base.
    if (h0 < h)
      r.y -= h - h0;
    dessinerTexture(t, &r, nullptr, 0, 255, true, SDL_FLIP_NONE);
  }
}
