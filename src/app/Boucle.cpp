#include "app/Boucle.h"

#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "display/Affichage.h"

int executerEcran(Ecran& ecran, const Services& services) {
  do {
    Temps::debutTrame();
    ecran.mettreAJour();
    // A fast replay shows a picture now and then; the frames between are
    // played all the same.
    if (Magnetoscope::imageVoulue()) {
      ecran.dessiner();
      services.affichage->presenter(services.evenements);
    }
    Temps::cadencer();
  } while (!ecran.termine());
  ecran.quitter();
  return ecran.resultat();
}
