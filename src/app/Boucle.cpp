#include "app/Boucle.h"

#include "app/SessionReseau.h"

#include <functional>

#include "base/Annonces.h"
#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "input/Evenements.h"

namespace {

// The picture of `ecran`, with the network's lines over it.
void dessinerAvecAnnonces(const Ecran& ecran, const Services& services) {
  ecran.dessiner();
  const std::uint32_t maintenant = Temps::ticksSource();
  const std::vector<Annonces::Annonce> lignes = Annonces::recentes(maintenant);
  if (!lignes.empty())
    services.affichage->dessinerAnnonces(lignes, maintenant);
}

} // namespace

int executerEcran(Ecran& ecran, const Services& services) {
  // A client waiting for the host's next frame keeps showing this screen.
  std::function<void()> precedent = SessionReseau::dessinerEnAttente([&] {
    dessinerAvecAnnonces(ecran, services);
    services.affichage->presenter(nullptr);
  });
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
      dessinerAvecAnnonces(ecran, services);
      services.affichage->presenter(services.evenements);
    }
    Temps::cadencer();
    SessionReseau::finTrame();
  } while (!ecran.termine());
  SessionReseau::dessinerEnAttente(std::move(precedent));
  ecran.quitter();
  return ecran.resultat();
}
