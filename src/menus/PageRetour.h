#pragma once
#include <vector>

#include "menus/Bouton.h"
#include "menus/Ecran.h"

class Personnage;

// A page opened over a game or the title, with one entry, "Retour", at the
// bottom: "Retour", PAUSE (Escape) or a pad's B close it. Over a game, the
// keys of the players in play stay theirs while it is open. The pages draw
// themselves.
class PageRetour : public Ecran {
public:
  void mettreAJour() override;
  bool termine() const override { return fini; }
  // 0 the window was closed, 1 back where the page was opened.
  int resultat() const override { return res; }

protected:
  // `joueurs`: the characters of the game under the page, null over the
  // title; `hauteurRetour`: the height of the "Retour" entry.
  PageRetour(const Services& services, const std::vector<Personnage>* joueurs, int hauteurRetour);

  Services s;
  std::vector<Bouton> boutons;

private:
  int res = 1;
  bool fini = false;
};
