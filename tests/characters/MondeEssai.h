#pragma once
// A tiny world for the character tests: a fresh data tree, the manual clock,
// and the game's world on an all-floor level whose cells the test sets.
#include <memory>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "support/SonsNotes.h"
#include "support/Support.h"
#include "world/Monde.h"

namespace essai {

constexpr unsigned TRAME = 16; // ms of one frame

struct Monde {
  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<Son> son = nouveauSon();
  ::Monde monde{horlogeEssai()}; // the characters are made on the manual clock

  // The world's parts, under their usual names.
  Ennemis& ennemis = monde.ennemis;
  Butins& butins = monde.butins;
  Niveau& niveau = monde.niveau;
  Particules& particules = monde.particules;
  Effets& effets = monde.effets;
  Projectiles& projectiles = monde.projectiles;
  NombresFlottants& nombres = monde.nombres;
  std::vector<Personnage>& joueurs = monde.joueurs;

  Monde() {
    monde.charger(); // no level file: the all-floor default world
    monde.sons.vider();
  }
  ~Monde() { Temps::reglerPasDeTemps(0); }
  Monde(const Monde&) = delete;
  Monde& operator=(const Monde&) = delete;

  // Player i in play with class c, at (x, y).
  Personnage& joueur(int i, int classe, float x, float y) {
    Personnage& p = joueurs[static_cast<size_t>(i)];
    p.choisirClasse(classe);
    p.setPosition(x, y);
    return p;
  }

  // One frame of ms milliseconds for p.
  void trame(Personnage& p, unsigned ms = TRAME) {
    horloge.avancer(ms);
    Temps::reglerPasDeTemps(ms / 1000.0f);
    suivreHorloge(monde);
    p.mettreAJour(monde);
    entendre();
  }

  // The effects the world noted, step after step (it sounds nothing itself).
  support::SonsNotes notes{monde};
  void entendre() { notes.entendre(); }
  const std::vector<int>& sonsJoues() { return notes.tous(); }
  void viderSons() { notes.vider(); }
  const std::vector<int>& sons() { return sonsJoues(); }

private:
  // The clock's start values, then the sound (before the world that keeps it).
  static std::unique_ptr<Son> nouveauSon() {
    Temps::initialiser();
    Temps::reglerPasDeTemps(TRAME / 1000.0f);
    return std::make_unique<Son>();
  }
};

} // namespace essai
