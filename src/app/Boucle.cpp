#include "app/Boucle.h"

#include "app/SessionReseau.h"

#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "display/Affichage.h"

int executerEcran(Ecran& ecran, const Services& services) {
  do {
    SessionReseau::avantTrame();
    Temps::debutTrame();
    SessionReseau::debutTrame(*services.evenements);
    ecran.mettreAJour();
    SessionReseau::apresMiseAJour();
    // A fast replay shows a picture now and then; the frames between are
    // played all the same.
    if (Magnetoscope::imageVoulue()) {
      ecran.dessiner();
      services.affichage->presenter(services.evenements);
    }
    Temps::cadencer();
    SessionReseau::finTrame();
  } while (!ecran.termine());
  ecran.quitter();
  return ecran.resultat();
}
