#include "world/Monde.h"

#include <algorithm>

#include "characters/Personnage.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

Empreinte calculerEmpreinte(const std::vector<Personnage>& joueurs, const Ennemis& ennemis,
                            const Butins& butins, const Niveau& niveau) {
  Empreinte e;
  const int nombre = std::min(static_cast<int>(joueurs.size()), 4);
  for (int i = 0; i < nombre; ++i) {
    const Personnage& p = joueurs[static_cast<size_t>(i)];
    Empreinte::Joueur& j = e.joueurs[i];
    j.enJeu = p.enJeu;
    j.vivant = p.vivant;
    j.x = p.x;
    j.y = p.y;
    j.pointsDeVie = p.pointsDeVie;
    j.energie = p.energie;
    j.argent = p.argent;
    j.cles = p.cles;
  }
  for (int i = 0; i < ennemis.getNombre(); ++i)
    if (ennemis.get(i).vivant)
      ++e.ennemisVivants;
  e.butins = butins.getNombre();
  e.carte = niveau.getIndiceCarte();
  e.sceller();
  return e;
}
