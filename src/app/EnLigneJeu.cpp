/*
 * Keeps the player's name in a file, gathers the games heard on the local network and holds one
 * requested game until it is taken. A search has two halves: chercher opens the searcher if needed
 * and sends the request, then parties takes in the answers and turns them into rows for the
 * screen. Taking the request closes the searcher, so parties returns an empty list until chercher
 * runs again. The session's state is asked of SessionReseau at each call and never stored here.
 */
#include "app/EnLigneJeu.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/SessionReseau.h"
#include "base/Donnees.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "net/Paquets.h"

namespace {

constexpr std::uint32_t OUBLI_MS = 6000; // a game unheard this long leaves the list

} // namespace

std::string EnLigneJeu::nomFichier() {
  const std::string& reglages = Donnees::cheminReglages();
  if (reglages.empty())
    return "";
  // The slash stays in the folder part: "jeu/reglages" gives "jeu/nom-joueur", and a path without
  // a slash gives plain "nom-joueur".
  const std::size_t barre = reglages.find_last_of('/');
  return (barre == std::string::npos ? std::string() : reglages.substr(0, barre + 1)) +
         "nom-joueur";
}

EnLigneJeu::EnLigneJeu(std::uint16_t p) : port(p) {
  const std::string chemin = nomFichier();
  std::string contenu;
  // No path or a failed read leaves the name empty without a message; the message below is for a
  // file that was read but whose first line is refused.
  if (chemin.empty() || !Donnees::lireDebut(chemin, 256, &contenu))
    return;
  const std::string ligne = contenu.substr(0, contenu.find('\n'));
  if (!ligne.empty() && Reseau::nomValide(ligne))
    nom = ligne;
  else
    std::printf("Nom du joueur illisible dans %s : il sera demandé de nouveau\n", chemin.c_str());
}

bool EnLigneJeu::garderNom(const std::string& nouveau) {
  // Tested before anything changes: a refused name leaves the current name, the session and the
  // file as they were.
  if (nouveau.empty() || !Reseau::nomValide(nouveau))
    return false;
  nom = nouveau;
  SessionReseau::nommer(nom);
  const std::string chemin = nomFichier();
  if (chemin.empty() || !Donnees::ecrireAtomique(chemin, nom + "\n"))
    std::printf("Le nom du joueur ne peut pas être gardé (%s) : il vaut pour cette fois\n",
                chemin.c_str());
  return true;
}

bool EnLigneJeu::enSession() const { return SessionReseau::enSession(); }

std::vector<std::string> EnLigneJeu::etatSession() const { return SessionReseau::etat(); }

std::vector<std::string> EnLigneJeu::adressesMachine() const { return Reseau::adressesLocales(); }

void EnLigneJeu::chercher() {
  if (!chercheur.ouvert() && !chercheur.ouvrir(nullptr))
    return;
  // The local networks' broadcast addresses, and this machine itself (a
  // game hosted here from another window).
  std::vector<std::string> destinations = Reseau::adressesDiffusion();
  destinations.push_back("127.0.0.1");
  chercheur.demander(Reseau::PORT_DECOUVERTE, destinations, Reseau::VERSION_PROTOCOLE);
}

std::vector<PartieVue> EnLigneJeu::parties() {
  std::vector<PartieVue> vues;
  if (!chercheur.ouvert())
    return vues;
  chercheur.recevoir(SDL_GetTicks(), OUBLI_MS);
  // A game of this machine answers from the loopback and from its own
  // addresses: it is listed once, at the loopback.
  const std::vector<std::string> ici = Reseau::adressesLocales();
  // An answer from one of this machine's own addresses is dropped only when a loopback answer with
  // the same port is there to stand for it. The list `ici` must not hold the loopback itself, or
  // that entry would match itself and vanish.
  auto deCetteMachine = [&](const Reseau::PartieTrouvee& t) {
    if (std::find(ici.begin(), ici.end(), t.adresse) == ici.end())
      return false;
    for (const Reseau::PartieTrouvee& u : chercheur.trouvees())
      if (u.adresse == "127.0.0.1" && u.annonce.port == t.annonce.port)
        return true;
    return false;
  };
  for (const Reseau::PartieTrouvee& t : chercheur.trouvees()) {
    if (deCetteMachine(t))
      continue;
    PartieVue v;
    v.adresse = t.adresse + ":" + std::to_string(t.annonce.port);
    v.nom = t.annonce.nom;
    v.joueurs = t.annonce.joueurs;
    v.places = t.annonce.places;
    v.compatible = t.annonce.version == Reseau::VERSION_PROTOCOLE;
    vues.push_back(v);
  }
  return vues;
}

DemandeEnLigne EnLigneJeu::prendreDemande() {
  // Copied before the reset, so a second call returns a default request.
  const DemandeEnLigne d = demandee;
  demandee = DemandeEnLigne{};
  chercheur.fermer();
  return d;
}

void afficherAttente(Affichage& affichage, Images& images, const std::string& texte) {
  SDL_Rect plein{0, 0, 640, 480};
  affichage.dessinerTexture(images.getImageFond(0), &plein, nullptr, 0, 255, false,
                            SDL_FLIP_NONE);
  affichage.voiler(SDL_Rect{0, 220, 640, 40}, 200);
  int w = 0;
  affichage.mesurerTexte(texte, affichage.getPolicePetite(), &w, nullptr);
  affichage.ecrire(texte, SDL_Rect{320 - w / 2, 232, 0, 0}, 256,
                   affichage.getCouleur(COULEUR_BLANCHE), affichage.getPolicePetite(), 255);
  SDL_RenderPresent(affichage.getRenderer());
}
