/*
 * Runs one step of play and the changes of state around it: guardians waking, the party's fall,
 * victory, the short digest. A step settles loot and characters first, then decides whether the
 * party is down, and only then moves shots and enemies. The parts share suivi, bilan, sons and
 * horloge: the step records which player changed last, and the end sequence and the final result
 * read it back.
 */
#include "world/Monde.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "audio/SonsTrame.h"

Monde::Monde(const HorlogeJeu& h) : horloge(h) {
  for (int n = 0; n < 4; ++n)
    joueurs.emplace_back(n, 320, 240, horloge.temps());
}

Monde::Monde(std::vector<Personnage> j, Effets e) : joueurs(std::move(j)), effets(std::move(e)) {}

void Monde::charger() { niveau.charger(&ennemis, &butins, partie.hasard, horloge.temps()); }

void Monde::animer(bool avecJoueurs, bool enPause) {
  niveau.animerCases(horloge.temps());
  effets.animer(horloge.temps());
  if (avecJoueurs)
    for (Personnage& p : joueurs)
      if (p.enJeu && p.vivant)
        p.animer(enPause, horloge.temps(), partie.regles.dureeProtection());
  nombres.vieillir();
}

bool Monde::mettreAJour() {
  bilan.compterPas(horloge.temps(), niveau.getIndiceCarte());
  eveillerGardiens();
  butins.deriverButins(&niveau, partie.hasard, horloge);
  // Compared below with suivi.nombreJoueurs, which must therefore be set before the first step:
  // left at 0, it would equal 0 fallen players and end the game at once.
  int tombes = 0;
  const int nombreListe = std::min(static_cast<int>(joueurs.size()), 4);
  for (int i = 0; i < nombreListe; ++i) {
    Personnage& p = joueurs[static_cast<size_t>(i)];
    if (!p.enJeu)
      continue;
    p.mettreAJour(*this);
    const Uint8 vivant = p.vivant ? 1 : 0;
    // Only a change counts: going from 1 to 0 adds one fall, and later steps find 0 equal to 0. A
    // living player's first step also changes the initial 0, which moves dernierJoueur without
    // adding a fall.
    if (vivant != suivi.etatJoueurs[i]) {
      suivi.dernierJoueur = i;
      if (!vivant)
        ++bilan.morts;
    }
    suivi.etatJoueurs[i] = vivant;
    if (!p.vivant)
      ++tombes;
  }
  // The guardian fell in this step: the quest is won, whoever is down.
  const bool fin = tombes == suivi.nombreJoueurs && !victoire.active;
  if (fin) {
    // Every player is down: the last one to change is staged.
    suivi.finDePartie = true;
    sons.noterMusique(OrdreMusique::COUPER);
    particules.viderParticules();
    if (Personnage* p = joueurFinal()) {
      p->setBlesse(false, horloge.temps());
      p->setOrientation(Orientation::BAS);
      p->enMouvement = false;
      p->relacherAttaque(horloge.temps());
      p->setOrientation(Orientation::BAS);
    }
  }
  // The end is already decided here, so a player felled by these two calls is noticed by the loop
  // of the next step.
  projectiles.mettreAJourProjectiles(*this);
  ennemis.mettreAJourEnnemis(*this);
  return fin;
}

void Monde::eveillerGardiens() {
  if (niveau.getEnAttente().empty())
    return;
  for (const PlaceEnAttente& a : niveau.prendreEnAttente(niveau.getIndiceCarte())) {
    ennemis.ajouterEnnemi(a.type, a.indiceCarte, a.x, a.y, partie.hasard, horloge.temps());
    // Takes the last of the list as the guardian just added, so ajouterEnnemi has to append.
    Ennemi& g = ennemis.get(ennemis.getNombre() - 1);
    g.phase = 1;
    sons.noter(SonJeu::GRONDEMENT);
  }
}

void Monde::commencerVictoire() {
  // A second call must not move debut, or the wait of SequenceVictoire::DUREE would start again.
  if (victoire.active)
    return;
  victoire.active = true;
  victoire.debut = horloge.temps();
  std::printf("Victoire ! (temps %d)\n", static_cast<int>(horloge.temps()));
  sons.noterMusique(OrdreMusique::COUPER);
  sons.noter(SonJeu::VICTOIRE);
  // The party stands still (the step runs no more, shots stand where they are).
  for (Personnage& p : joueurs)
    if (p.enJeu && p.vivant) {
      p.setVitesse(0, 0);
      p.enMouvement = false;
    }
}

ResultatPartie Monde::resultat() const {
  ResultatPartie r = bilan.resultat(suivi.dernierJoueur);
  for (std::size_t i = 0; i < joueurs.size() && i < 4; ++i)
    r.classes[i] = joueurs[i].enJeu ? joueurs[i].classe : -1;
  r.victoire = victoire.active;
  return r;
}

void Monde::avancerToujours() {
  // The step does not run during a transition, so the transition has to advance here or play would
  // never resume.
  niveau.changerCarte(*this);
  particules.mettreAJourParticules(horloge.pas, partie.hasard);
}

Personnage* Monde::joueurFinal() {
  const int i = suivi.dernierJoueur;
  if (i < 0 || i >= static_cast<int>(joueurs.size()))
    return nullptr;
  return &joueurs[static_cast<size_t>(i)];
}

const Personnage* Monde::joueurFinal() const {
  // The cast is harmless: the other overload changes nothing, and its pointer goes back out as
  // const.
  return const_cast<Monde*>(this)->joueurFinal();
}

Empreinte Monde::empreinte() const { return calculerEmpreinte(joueurs, ennemis, butins, niveau); }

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
