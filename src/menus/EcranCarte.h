#pragma once
#include <vector>

#include "menus/Bouton.h"
#include "menus/Ecran.h"

class Monde;

// The world map, opened from the pause: every screen small, the ones the
// party has seen in their colours, where it stands, the keys, doors and the
// shop it knows of, and the current objective. "Retour", PAUSE (Escape) or
// a pad's B go back to the pause; the game stays paused under it.
class EcranCarte : public Ecran {
public:
  EcranCarte(const Services& services, const Monde* monde);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  // 0 the window was closed, 1 back to the pause.
  int resultat() const override { return res; }

private:
  Services s;
  const Monde* monde;
  std::vector<Bouton> boutons;
  int res = 1;
  bool fini = false;
};
