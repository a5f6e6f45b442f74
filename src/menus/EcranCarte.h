#pragma once
#include "menus/PageRetour.h"

class Monde;

// The world map, opened from the pause: every screen small, the ones the
// party has seen in their colours, where it stands, the keys, doors and the
// shop it knows of, and the current objective. "Retour", PAUSE (Escape) or
// a pad's B go back to the pause; the game stays paused under it.
class EcranCarte : public PageRetour {
public:
  EcranCarte(const Services& services, const Monde* monde);
  void dessiner() const override;

private:
  const Monde* monde;
};
