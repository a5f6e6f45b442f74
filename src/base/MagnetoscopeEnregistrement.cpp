// The recorder's recording side: the head written at start-up, every answer
// of the polls noted into the frame open, each frame written once the next
// one opens, and the FIN line at the end.
#include "base/Magnetoscope.h"

#include <cstdio>

#include "base/Donnees.h"
#include "base/ReglagesCourants.h"
#include "base/Temps.h"

bool Magnetoscope::enregistrer(const std::string& chemin, std::string* erreur) {
  terminer();
  if (!ouvrirFichier(chemin, erreur))
    return false;
  commencerEnregistrement();
  return true;
}

void Magnetoscope::enregistrerSansFichier() {
  terminer();
  commencerEnregistrement();
}

void Magnetoscope::commencerEnregistrement() {
  prise = Prise{};
  tramesEcrites = 0;
  avance = 0;
  empreinteNotee = false;
  modeCourant = ENREGISTRER;
}

void Magnetoscope::demarrerEnregistrement(const Partie& proposee) {
  prise.partie = proposee;
  horlogeTrame = Temps::ticksSource();
  prise.horloge = horlogeTrame;
  prise.reglages = ReglagesCourants::lireDisque(Donnees::cheminReglages());
  ReglagesCourants::tenir(prise.reglages, true);
  reglagesTenus = true;
  fichier.ecrire(texteEntete(prise.partie, horlogeTrame, prise.reglages));
  fichier.vider();
  Temps::utiliserHorlogeTrame(this, horlogeTrame);
}

bool Magnetoscope::lireEnregistre(SDL_Event* evenement) {
  // Events polled before the first frame wait in the queue for it, as they
  // would in a replay.
  if (!prise.trameOuverte)
    return false;
  const bool lu = SDL_PollEvent(evenement) != 0;
  if (lu)
    noter(versEnregistre(*evenement));
  else
    noterVide();
  return lu;
}

void Magnetoscope::ouvrirTrameEnregistree(Uint32 source) {
  ecrireTrame();
  prise.trame = TrameEnregistree{};
  // Frames without waits run ahead of the real clock by their lengths.
  const Uint32 t = sansAttenteEnCours() ? horlogeTrame : source + avance;
  prise.trame.debut = t;
  prise.trame.fin = t;
  prise.trameOuverte = true;
  horlogeTrame = t;
}

void Magnetoscope::fermerTrameEnregistree(Uint32 source) {
  if (prise.trameOuverte && sansAttenteEnCours()) {
    prise.trame.fin = prise.trame.debut + DUREE_TRAME;
    avance = prise.trame.fin - source;
  } else if (prise.trameOuverte && source + avance >= prise.trame.debut) {
    prise.trame.fin = source + avance;
  }
  horlogeTrame = prise.trame.fin;
}

// The frame as it was polled; empty polls that end a frame are implied.
void Magnetoscope::ecrireTrame() {
  if (!prise.trameOuverte)
    return;
  std::vector<EvenementEnregistre>& evenements = prise.evenements;
  while (!evenements.empty() && evenements.back().type == EVENEMENT_VIDE)
    evenements.pop_back();
  fichier.ecrire(texteTrame(prise.trame.debut, prise.trame.fin, evenements.data(),
                            evenements.size(), prise.trame.distants));
  // Flushed every frame: a game that stops short leaves every whole frame.
  fichier.vider();
  ++tramesEcrites;
  evenements.clear();
  prise.trameOuverte = false;
}

void Magnetoscope::fermerFichier() {
  if (!fichier.ouvert())
    return;
  ecrireTrame();
  if (empreinteNotee)
    fichier.ecrire(texteEmpreinte(derniereEmpreinte.valeur));
  fichier.ecrire(texteFin(tramesEcrites));
  const bool erreurEcriture = fichier.enErreur();
  if (!fichier.fermer() || erreurEcriture)
    std::printf("Enregistrement : erreur d'ecriture dans %s\n", fichier.chemin().c_str());
}

void Magnetoscope::noter(const EvenementEnregistre& e) {
  if (static_cast<int>(prise.evenements.size()) >= MAX_EVENEMENTS_TRAME) {
    // A recording never holds what its reader would refuse: it stops here,
    // whole up to the previous frame.
    std::printf("Enregistrement arrete : plus de %d evenements dans une trame\n",
                MAX_EVENEMENTS_TRAME);
    prise.evenements.clear();
    prise.trameOuverte = false;
    fermerFichier();
    modeCourant = AUCUN;
    Temps::lacherHorlogeTrame(this);
    return;
  }
  prise.evenements.push_back(e);
}

void Magnetoscope::noterVide() {
  if (!prise.evenements.empty()) {
    EvenementEnregistre& dernier = prise.evenements.back();
    if (dernier.type == EVENEMENT_VIDE && dernier.valeurs[0] < MAX_VIDES_SUITE) {
      ++dernier.valeurs[0];
      return;
    }
  }
  EvenementEnregistre vide;
  vide.type = EVENEMENT_VIDE;
  vide.valeurs[0] = 1;
  noter(vide);
}

void Magnetoscope::ajouterTrameJeu(Uint32 debut, const Uint32 mots[JOUEURS_DISTANTS]) {
  if (modeCourant != ENREGISTRER)
    return;
  ecrireTrame();
  Uint32 propres[JOUEURS_DISTANTS];
  for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    propres[j] = (mots[j] & MOT_ETATS_JEU) | MOT_JEU;
  fichier.ecrire(texteTrame(debut, debut + DUREE_TRAME, nullptr, 0, propres));
  finJeuEnregistre = debut + DUREE_TRAME;
  fichier.vider();
  ++tramesEcrites;
}

void Magnetoscope::noterDistants(const Uint32 mots[JOUEURS_DISTANTS]) {
  if (modeCourant != ENREGISTRER || !prise.trameOuverte)
    return;
  for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    prise.trame.distants[j] = mots[j] & MOT_MAX;
}

Enregistrement Magnetoscope::entete() const {
  Enregistrement e;
  if (modeCourant == ENREGISTRER) {
    e.partie = prise.partie;
    e.horloge = prise.horloge;
    e.reglages = prise.reglages;
  }
  return e;
}

bool Magnetoscope::trameEnCours(TrameEnregistree* trame,
                                std::vector<EvenementEnregistre>* evenements) const {
  if (modeCourant != ENREGISTRER || !prise.trameOuverte)
    return false;
  *trame = prise.trame;
  evenements->assign(prise.evenements.begin(), prise.evenements.end());
  while (!evenements->empty() && evenements->back().type == EVENEMENT_VIDE)
    evenements->pop_back();
  trame->premier = 0;
  trame->nombre = evenements->size();
  return true;
}
