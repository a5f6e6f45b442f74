/*
 * Builds secondary items from a fixed table of models and runs their effect on the character that
 * holds them. creerObjetSecondaire copies a model and starts its pulse, a count that swaps between
 * 0 and 1; mettreAJourObjet then has to run once a frame to advance the pulse, blow the cloud's
 * puffs and start a jump. The effects act through the character and the particles, and a null
 * pointer for either skips what needs it.
 */
#include "characters/ObjetSecondaire.h"

#include "base/Temps.h"
#include "characters/Personnage.h"
#include "effects/Particules.h"

namespace {

struct Modele {
  int type;
  const char* nom;
  const char* description;
  int effet;
  float bonusDegats;
  float periodeAnimation;
};

// The items of the game, by type.
const Modele modeles[] = {
    {0, "La bombadaboum", "à ton avis ? Pov con", 0, 0.0f, 3000},
    {1, "Collier brisé", "Augmente les dégats de 25%", -1, 0.25f, 3000},
    {2, "CURSEUR DIVIN", "Le curseur divin permet maintenant de frapper des cibles.", 1, 0.0f,
     3000},
    {3, "NUAGE MAGIQUE",
     "Permet de voler au dessus de certains éléments du décors, comme l'eau par exemple.", 2,
     0.0f, 50},
    {4, "SA FER PEUR !!!", "Vous pouvez sauter.", 3, 0.0f, 50},
};

} // namespace

ObjetSecondaire creerObjetSecondaire(int type, float maintenant) {
  ObjetSecondaire o;
  o.type = type;
  o.nom.clear();
  o.description.clear();
  o.effet = -1;
  o.bonusDegats = 0;
  o.periodeAnimation = 3000;
  // A type outside the table, such as -1, matches no model and keeps the neutral values set above:
  // no effect, no bonus.
  for (const Modele& m : modeles) {
    if (m.type == type) {
      o.nom = m.nom;
      o.description = m.description;
      o.effet = m.effet;
      o.bonusDegats = m.bonusDegats;
      o.periodeAnimation = m.periodeAnimation;
    }
  }
  o.debutAnimation = maintenant;
  o.compteAnimation = 0;
  return o;
}

void ObjetSecondaire::mettreAJourObjet(Personnage* p, Particules* particules, Hasard& hasard,
                                       float maintenant) {
  const float t = maintenant;
  if (t - debutAnimation > periodeAnimation) {
    compteAnimation += 1;
    debutAnimation = t;
    if (compteAnimation > 1)
      compteAnimation = 0;
  }

  // Without an item (type -1) nothing acts, even if the fields of the item
  // last held are still there.
  const bool porte = type != -1;

  // The cloud: two puffs under the feet, one drifting to each side.
  if (porte && effet == 2 && compteAnimation == 1) {
    // Going back to 0 at once gives one pair of puffs per period, a little over 50 ms with the
    // cloud's model, rather than one in each frame where the count is 1.
    compteAnimation = 0;
    debutAnimation = t;
    if (p != nullptr && particules != nullptr) {
      const int pieds = p->y + p->hauteur - 4;
      const int nuage = TypeParticule::NUAGE;
      particules->creerParticule(Lancer{.type = nuage,
                                        .x = p->x + (p->largeur - 3) - 9,
                                        .y = pieds,
                                        .vx = -80,
                                        .vy = -15,
                                        .disparition = 8},
                                 hasard);
      particules->creerParticule(
          Lancer{.type = nuage, .x = p->x + 2, .y = pieds, .vx = 80, .vy = -15, .disparition = 8},
          hasard);
    }
  }

  // The jump, on the secondary key, from the ground only.
  if (porte && effet == 3 && p != nullptr && p->demandeAction == 1 && p->hauteurSaut == 0)
    p->setVitesseSaut(-210);
}
