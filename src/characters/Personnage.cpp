/*
 * Keeps a player character's state and the rules that change it: class values, hit points, money,
 * energy, defence, death and return. The constructor leaves the character out of play until
 * choisirClasse brings it in, and reinitialiser takes it out again. A blow from another player
 * goes through encaisser, then setPointsDeVie, which calls mourir when no hit points are left;
 * verifierResurrection later ends the wait that mourir started. Times come from the caller, in
 * milliseconds.
 */
#include "characters/Personnage.h"

#include <algorithm>
#include <cstdio>

#include "audio/SonsTrame.h"
#include "world/Butins.h"

namespace {

struct ValeursClasse {
  int pointsDeVieMax;
  int degatsCorps;
  int degatsTir;
  int jeuImages;
  int coutAttaqueSimple;
};

// "Guerrier", "Mage", "Voleur", "Conjurateur"; the weapon is the catalogue
// entry of the class number.
const ValeursClasse classes[4] = {
    {16, 3, 2, 0, 20},
    {8, 1, 2, 2, 20},
    {12, 4, 1, 5, 30},
    {8, 2, 2, 6, 70},
};

} // namespace

Personnage::Personnage(int numero, int nx, int ny, float maintenant) {
  initialiserObjet(nx, ny, 32, 32, maintenant);
  std::printf("Creation du personnage... ");
  numeroJoueur = numero;
  camp = Camp::JOUEURS;
  classe = 0;
  enJeu = false;
  vivant = true;
  pointsDeVie = pointsDeVieMax = 16;
  argent = cles = 0;
  energie = energieMax = 100;
  jeuImages = 0;
  prendreArme(1);
  objetSecondaire = creerObjetSecondaire(-1, maintenant);
  degatsCorps = degatsTir = 1;
  course = enAttaque = enDefense = blesse = false;
  periodeRecharge = 200;
  debutRecharge = debutAttaque = maintenant;
  momentMort = 0;
  delaiResurrection = 5000;
  demandeAction = -1;
  attaqueRelachee = true;
  std::printf("OK\n");
  x = xDepart = nx;
  y = yDepart = ny;
  xPrecis = static_cast<float>(nx);
  yPrecis = static_cast<float>(ny);
  largeurDepart = hauteurDepart = 32;
}

void Personnage::choisirClasse(int c, int pointsDeVieEnPlus) {
  classe = c;
  enJeu = true;
  // A number outside 0 to 3 leaves the earlier values and weapon in place, yet the character still
  // enters the game with full hit points.
  if (c >= 0 && c < 4) {
    const ValeursClasse& v = classes[c];
    pointsDeVieMax = v.pointsDeVieMax + pointsDeVieEnPlus;
    degatsCorps = v.degatsCorps;
    degatsTir = v.degatsTir;
    jeuImages = v.jeuImages;
    coutAttaqueSimple = v.coutAttaqueSimple;
    prendreArme(c);
  }
  pointsDeVie = pointsDeVieMax;
}

void Personnage::reinitialiser() {
  enJeu = false;
  pointsDeVie = 1;
  vivant = true;
  enAttaque = course = false;
  vitesseX = vitesseY = 0;
  reculX = reculY = 0;
  delaiResurrection = 5000;
  cles = argent = 0;
  setPosition(static_cast<float>(xDepart), static_cast<float>(yDepart));
  largeur = largeurDepart;
  hauteur = hauteurDepart;
  // Clearing the type is enough to drop the item: its other fields keep their old values, so
  // readers test the type before effet or bonusDegats.
  objetSecondaire.type = -1;
}

SDL_Rect Personnage::boiteColision() {
  // At (100, 50) with a size of 32 by 32 this gives x 103, y 66, width 29, height 16, so the head
  // may overlap a wall above.
  boite = SDL_Rect{static_cast<int>(xPrecis) + 3, static_cast<int>(yPrecis) + hauteur / 2,
                   largeur - 3, hauteur / 2};
  return boite;
}

SDL_Rect Personnage::rectangle() const {
  SDL_Rect r{x, y, largeur, hauteur};
  if (enAttaque && phaseAttaque == Phase::FENTE) {
    switch (orientation) {
    case Orientation::BAS: r.y += 2; break;
    case Orientation::GAUCHE: r.x -= 2; break;
    case Orientation::DROITE: r.x += 2; break;
    case Orientation::HAUT: r.y -= 2; break;
    default: break;
    }
  }
  return r;
}

bool Personnage::setPointsDeVie(int v, Butins* butins, int indiceCarte, Hasard& hasard,
                                float maintenant) {
  pointsDeVie = v;
  if (v > 0) {
    if (pointsDeVie > pointsDeVieMax)
      pointsDeVie = pointsDeVieMax;
    return false;
  }
  // mourir runs once per death, but the result is true for any call that sets no hit points, even
  // on a character already dead.
  if (vivant)
    mourir(butins, indiceCarte, hasard, maintenant);
  return true;
}

void Personnage::mourir(Butins* butins, int indiceCarte, Hasard& hasard, float maintenant) {
  camp = Camp::JOUEURS;
  momentMort = maintenant;
  // The wait doubles before it is used: from 5 s, the first death costs 10 s, the second 20 s and
  // later ones 30 s, until reinitialiser sets it back.
  delaiResurrection = std::min(2 * delaiResurrection, 30000.0f);
  // With 100 coins, g is 10 and the purse drops to 95; with 2 to 9 coins g is 0 and nothing is
  // lost.
  const int g = argent > 1 ? argent / 10 : argent;
  if (butins != nullptr && g > 0)
    butins->disperserButins(BUTIN_PIECE, indiceCarte, x + largeur / 2, y + hauteur / 2, 150, 150,
                            g, hasard, maintenant);
  vivant = false;
  pointsDeVie = 0;
  enAttaque = false;
  argent = std::max(0, argent - g / 2);
  std::printf("Mort du personnage %d (temps %d)\n", numeroJoueur, static_cast<int>(maintenant));
}

void Personnage::verifierResurrection(float maintenant) {
  if (!vivant && maintenant - momentMort > delaiResurrection) {
    vivant = true;
    pointsDeVie = 4;
  }
}

int Personnage::secondesAvantResurrection(float maintenant) const {
  // The division drops the fraction, so 4999 ms left reads as 4.
  const int reste = static_cast<int>(delaiResurrection - (maintenant - momentMort));
  return reste / 1000;
}

void Personnage::ajouterEnergie(int n) {
  energie += n;
  if (energie > energieMax)
    energie = energieMax;
}

void Personnage::setArgent(int n) { argent = n < 10000 ? n : 9999; }

int Personnage::degatsCorpsEffectifs() const {
  const float b = objetSecondaire.type == -1 ? 0.0f : objetSecondaire.bonusDegats;
  // A bonus of 0.25 turns 4 into 5 but leaves 3 at 3, as 3.75 is truncated.
  return static_cast<int>(static_cast<float>(degatsCorps) + b * static_cast<float>(degatsCorps));
}

int Personnage::degatsTirEffectifs() const {
  const float b = objetSecondaire.type == -1 ? 0.0f : objetSecondaire.bonusDegats;
  return static_cast<int>(static_cast<float>(degatsTir) + b * static_cast<float>(degatsTir));
}

bool Personnage::encaisser(SonsTrame* sons) {
  if (!enDefense)
    return true;
  if (sons != nullptr)
    sons->noter(arme.typeArme == TypeArme::BATON_CONJURATEUR ? SonJeu::BARRIERE
                                                                : SonJeu::BOUCLIER);
  return false;
}

void Personnage::setBlesse(bool b, float maintenant) {
  blesse = b;
  // Two clocks start together: debutBlessure times the protection, while animer restarts
  // debutRouge to make the red flash flicker.
  debutBlessure = debutRouge = maintenant;
}

void Personnage::setOrientation(int o) {
  // A finished swing that is still held locks the facing.
  if (phaseAttaque == Phase::FINIE && enAttaque)
    return;
  orientation = o;
}

void Personnage::prendreDuel(int c, float maintenant) {
  camp = c;
  debutDuel = maintenant;
}

void Personnage::setObjetSecondaire(int type, float maintenant) {
  objetSecondaire = creerObjetSecondaire(type, maintenant);
}

void Personnage::prendreArme(int n) { arme = catalogueArmes().prendreArme(n); }

