// The digest of every field of a game.
#include "base/EmpreinteComplete.h"
#include "world/Monde.h"

#include <string>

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
    n += sizeof(Projectile) + (p.ennemisTouches.size() + p.joueursTouches.size()) * sizeof(int);
  }
  n += static_cast<std::size_t>(particules.getNombre()) * sizeof(Particule);
  n += static_cast<std::size_t>(effets.getNombre()) * sizeof(Effet);
  n += nombres.getListe().size() * sizeof(NombreFlottant);
  return n;
}

EmpreinteComplete Monde::empreinteComplete(bool avecCases) const {
  EmpreinteComplete e;
  e.partie("partie.graine");
  e.ajouter(partie.graine);
  e.partie("partie.regles");
  partie.regles.visiter([&](const char* nom, const auto& champ, int, int) {
    e.ajouter(std::string(nom));
    e.ajouter(static_cast<int>(champ));
  });
  e.partie("partie.hasard");
  for (int i = 0; i < Hasard::MOTS; ++i)
    e.ajouter(static_cast<int>(partie.hasard.mots()[i]));
  e.ajouter(partie.hasard.avant());
  e.ajouter(partie.hasard.arriere());

  e.partie("horloge");
  for (const float v : {horloge.ticks, horloge.pas, horloge.tempsPause, horloge.debutPause,
                        horloge.tempsPauseAuDebut})
    e.ajouter(v);
  e.partie("enPause");
  e.ajouter(enPause);
  e.partie("fin");
  e.ajouter(fin.etape);
  e.ajouter(fin.sonJoue);
  e.ajouter(fin.minuteur.debut);
  e.ajouter(fin.minuteur.duree);
  e.ajouter(fin.minuteur.compte);
  e.ajouter(fin.visible);
  e.ajouter(fin.etapeVisible);
  e.partie("suivi");
  e.ajouter(suivi.nombreJoueurs);
  e.ajouter(suivi.dernierJoueur);
  for (const Uint8 v : suivi.etatJoueurs)
    e.ajouter(static_cast<int>(v));
  e.ajouter(suivi.finDePartie);
  e.partie("bilan");
  bilan.empreindre(e);

  e.partie("joueurs");
  e.ajouter(static_cast<int>(joueurs.size()));
  for (std::size_t i = 0; i < joueurs.size(); ++i)
    joueurs[i].empreindre(e, "joueurs[" + std::to_string(i) + "]");
  e.partie("ennemis");
  ennemis.empreindre(e);
  e.partie("butins");
  butins.empreindre(e);
  e.partie("projectiles");
  projectiles.empreindre(e);
  e.partie("particules");
  particules.empreindre(e);
  e.partie("effets");
  effets.empreindre(e);
  e.partie("nombres");
  nombres.empreindre(e);
  niveau.empreindre(e, avecCases);
  return e;
}
