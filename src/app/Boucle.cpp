#include "app/Boucle.h"

#include "app/SessionReseau.h"

#include "base/Annonces.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "input/Evenements.h"

int executerEcran(Ecran& ecran, const Services& services) {
  do {
    SessionReseau::avantTrame();
    Temps::debutTrame();
    SessionReseau::debutTrame();
    // What machines across the network play this frame (a host notes it,
    // a replay gives it back) reaches the input before the frame reads it.
    Magnetoscope* magnetoscope = services.magnetoscope;
    if (magnetoscope != nullptr)
      services.evenements->appliquerDistants(magnetoscope->distantsTrame());
    ecran.mettreAJour();
    SessionReseau::apresMiseAJour();
    // A fast replay shows a picture now and then; the frames between are
    // played all the same.
    if (magnetoscope == nullptr || magnetoscope->imageVoulue()) {
      ecran.dessiner();
      // The network's lines over whatever screen is in front.
      const std::uint32_t maintenant = Temps::ticksSource();
      const std::vector<Annonces::Annonce> lignes = Annonces::recentes(maintenant);
      if (!lignes.empty())
        services.affichage->dessinerAnnonces(lignes, maintenant);
      services.affichage->presenter(services.evenements);
    }
    Temps::cadencer();
    SessionReseau::finTrame();
  } while (!ecran.termine());
  ecran.quitter();
  return ecran.resultat();
}
