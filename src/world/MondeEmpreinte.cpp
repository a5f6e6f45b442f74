// The digest of every field of a game.
#include "base/Archive.h"
#include "base/EmpreinteComplete.h"
#include "world/Monde.h"

#include <string>

// Starts from the object itself and adds, list by list, what the elements hold; strings and
// weapons count by capacity, the room reserved, not the length in use.
std::size_t Monde::octets() const {
  std::size_t n = sizeof(Monde) + niveau.tailleStockage();
  for (const Objectif& o : niveau.objectifs.getListe())
    n += sizeof(Objectif) + o.texte.capacity();
  for (const Personnage& p : joueurs)
    n += sizeof(Personnage) + p.objetSecondaire.nom.capacity() +
         p.objetSecondaire.description.capacity() + p.arme.armes.capacity() * sizeof(Arme);
  n += static_cast<std::size_t>(ennemis.getNombre()) * sizeof(Ennemi);
  n += static_cast<std::size_t>(butins.getNombre()) * sizeof(Butin);
  for (int i = 0; i < projectiles.getNombre(); ++i) {
    const Projectile& p = projectiles.get(i);
    // A shot that has touched 2 enemies and 1 player adds its own size plus 3 ints.
    n += sizeof(Projectile) + (p.ennemisTouches.size() + p.joueursTouches.size()) * sizeof(int);
  }
  n += static_cast<std::size_t>(particules.getNombre()) * sizeof(Particule);
  n += static_cast<std::size_t>(effets.getNombre()) * sizeof(Effet);
  n += nombres.getListe().size() * sizeof(NombreFlottant);
  return n;
}

EmpreinteComplete Monde::empreinteComplete(bool avecCases, bool avecLieux) const {
  EmpreinteComplete e;
  // The archive is built on e and champs feeds it field by field, so e is complete only after that
  // walk.
  ArchiveEmpreinte a(e, avecCases, avecLieux);
  champs(*this, a);
  return e;
}
