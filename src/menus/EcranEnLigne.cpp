// EN LIGNE: the player's name, hosting, joining, and where a game across
// machines stands.
#include "menus/EcranEnLigne.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "audio/Son.h"
#include "base/Temps.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"

namespace {

constexpr std::size_t LONGUEUR_NOM = 24;     // bytes, as a greeting carries it
constexpr std::size_t LONGUEUR_ADRESSE = 64; // bytes
constexpr float PERIODE_RECHERCHE = 2000;    // ms of game time between two questions
// 16 columns of 22 px make 352 px, so the grid starts at 320 - 176 + 5 = 149. The 5 centres a
// character 12 px wide in its 22 px cell.
constexpr int COLONNES = 16, PAS_GRILLE = 22, X_GRILLE = 320 - COLONNES * PAS_GRILLE / 2 + 5;
constexpr int Y_RETOUR = 448;

const char CARACTERES_NOM[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
const char CARACTERES_ADRESSE[] = "0123456789.:abcdefghijklmnopqrstuvwxyz-[]";

// More than a caption: memesParties() compares games by this text, and listerParties() finds the
// selected row again by it.
std::string partieEnTexte(const PartieVue& p) {
  std::string t = (p.nom.empty() ? std::string("Partie") : p.nom) + " - " +
                  std::to_string(p.joueurs) + "/" + std::to_string(p.places) + " joueurs - " +
                  p.adresse;
  if (!p.compatible)
    t += " (autre version)";
  return t;
}

// Compares the rows as the player reads them, in order: the same games in another order count as a
// change.
bool memesParties(const std::vector<PartieVue>& a, const std::vector<PartieVue>& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (partieEnTexte(a[k]) != partieEnTexte(b[k]))
      return false;
  return true;
}

} // namespace

EcranEnLigne::EcranEnLigne(const Services& services)
    : s(services), nom(ChampTexte::Regle::NOM, LONGUEUR_NOM),
      adresse(ChampTexte::Regle::ADRESSE, LONGUEUR_ADRESSE) {
  s.evenements->ouvrirEcran();
  // Without the service, the page opened holds only "Retour", so no entry that would use the null
  // pointer is offered.
  if (s.enLigne == nullptr) {
    ouvrir(Page::SESSION);
    message = "Le jeu en réseau n'est pas disponible ici.";
    return;
  }
  // A game across machines in play: every machine shows the same page, so
  // that the host's keys do the same everywhere.
  if (s.enLigne->enSession()) {
    ouvrir(Page::SESSION);
    return;
  }
  nom.remplacer(s.enLigne->nomJoueur());
  // Judged on what the field kept of the stored name. While this is true, leaving the name page
  // ends the screen instead of going to the choices.
  nomDemande = nom.texte().empty();
  ouvrir(nomDemande ? Page::NOM : Page::CHOIX);
}

// The only place where entries are added: boutons, roles and indices must stay the same length and
// order, since an entry's role is read at its own index. A negative x asks for centring, which
// works because the button has already set its width from its caption.
void EcranEnLigne::ajouter(int x, int y, const std::string& texte, Role role, int indice) {
  boutons.emplace_back(0, x, y, 0, 0, texte, BOUTON_SIMPLE);
  if (x < 0)
    boutons.back().centrer();
  roles.push_back(role);
  indices.push_back(indice);
}

// The index carries the character's code, which agir() turns back into text. Each byte becomes an
// entry, so the set must be ASCII. The 65 characters for names fill five rows, the last at y =
// 280, just above "Valider" at 300.
void EcranEnLigne::grille(const char* caracteres, int y) {
  for (int k = 0; caracteres[k] != '\0'; ++k)
    ajouter(X_GRILLE + PAS_GRILLE * (k % COLONNES), y + 20 * (k / COLONNES),
            std::string(1, caracteres[k]), Role::CARACTERE,
            static_cast<unsigned char>(caracteres[k]));
}

// Rebuilds the page from nothing, so an index or a reference into the old entries is no longer
// valid after this call. The fields and the message are left alone. "Retour" closes every page, so
// there is at least one entry to select.
void EcranEnLigne::ouvrir(Page p) {
  pageCourante = p;
  boutons.clear();
  roles.clear();
  indices.clear();
  int premier = 0; // the entry selected first
  switch (p) {
  case Page::NOM:
    grille(CARACTERES_NOM, 200); // the first character selected: a pad writes at once
    ajouter(-1, 300, "Valider", Role::VALIDER_NOM);
    ajouter(-1, 320, "Effacer", Role::EFFACER);
    break;
  case Page::CHOIX: {
    ajouter(-1, 200, "Héberger une partie", Role::HEBERGER);
    ajouter(-1, 225, "Rejoindre une partie", Role::REJOINDRE);
    ajouter(-1, 250, "Changer de nom", Role::CHANGER_NOM);
    // One column, centred on its widest entry.
    const std::vector<Bouton> colonne = boutons;
    for (Bouton& b : boutons)
      b.centrerGroupe(colonne);
    break;
  }
  case Page::HEBERGER:
    ajouter(-1, 330, "Lancer la partie en ligne", Role::LANCER);
    break;
  case Page::REJOINDRE: {
    for (std::size_t k = 0; k < parties.size() && k < PARTIES_MONTREES; ++k)
      ajouter(60, 96 + 18 * static_cast<int>(k), partieEnTexte(parties[k]), Role::PARTIE,
              static_cast<int>(k));
    ajouter(-1, 96 + 18 * PARTIES_MONTREES + 4, "Actualiser", Role::ACTUALISER);
    // Index of the grid's first character. With no game listed it is 1, just after "Actualiser",
    // and the selection starts there, ready for an address.
    const int champs = static_cast<int>(boutons.size());
    grille(CARACTERES_ADRESSE, 262);
    ajouter(-1, 330, "Rejoindre cette adresse", Role::REJOINDRE_ADRESSE);
    ajouter(-1, 350, "Effacer", Role::EFFACER);
    premier = parties.empty() ? champs : 0;
    break;
  }
  case Page::SESSION:
    break;
  }
  ajouter(-1, Y_RETOUR, "Retour", Role::RETOUR);
  boutons[static_cast<std::size_t>(premier)].setSelectionne(true);
}

// Moves the selection to the best entry on the side asked, measured from centre to centre; when
// there is none, nothing changes and no sound plays.
void EcranEnLigne::deplacer(int dx, int dy) {
  int courant = 0;
  for (std::size_t k = 0; k < boutons.size(); ++k)
    if (boutons[k].getSelectionne())
      courant = static_cast<int>(k);
  const SDL_Rect r = boutons[static_cast<std::size_t>(courant)].getRect();
  const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  int meilleur = -1;
  long meilleurScore = 0;
  for (std::size_t k = 0; k < boutons.size(); ++k) {
    const SDL_Rect b = boutons[k].getRect();
    // Across a row, the entries beside; up and down, the rows above or below.
    const int ex = dy != 0 ? std::abs(b.x + b.w / 2 - cx) : (b.x + b.w / 2 - cx) * dx;
    const int ey = dx != 0 ? std::abs(b.y + b.h / 2 - cy) : (b.y + b.h / 2 - cy) * dy;
    const int avance = dx != 0 ? ex : ey, ecart = dx != 0 ? ey : ex;
    // Left and right stay on the row, within 4 px. Up and down accept any sideways gap, so that
    // the grid's outer columns can reach the centred entries.
    if (static_cast<int>(k) == courant || avance <= 4 || (dx != 0 && ecart > 4))
      continue;
    // Distance along the move weighs four times the sideways gap: going down, an entry 20 px below
    // and 60 aside scores 140 and beats one 40 px straight below, at 160. On a tie the earlier
    // entry stays.
    const long score = static_cast<long>(avance) * 4 + ecart;
    if (meilleur < 0 || score < meilleurScore) {
      meilleur = static_cast<int>(k);
      meilleurScore = score;
    }
  }
  if (meilleur < 0)
    return;
  boutons[static_cast<std::size_t>(courant)].setSelectionne(false);
  boutons[static_cast<std::size_t>(meilleur)].setSelectionne(true);
  jouerSon(s.son, SonJeu::MENU);
}

void EcranEnLigne::retour() {
  switch (pageCourante) {
  case Page::NOM:
    if (nomDemande) {
      fini = true; // no name yet: back to the title
      return;
    }
    ouvrir(Page::CHOIX);
    return;
  case Page::HEBERGER:
  case Page::REJOINDRE:
    message.clear();
    ouvrir(Page::CHOIX);
    return;
  case Page::CHOIX:
  case Page::SESSION:
    fini = true;
    return;
  }
}

void EcranEnLigne::agir(Role role, int indice) {
  switch (role) {
  case Role::CARACTERE:
    champ().ajouter(std::string(1, static_cast<char>(indice)));
    return;
  case Role::EFFACER:
    champ().effacer(1);
    return;
  case Role::VALIDER_NOM:
    // Tested without the surrounding spaces, so a name made only of spaces is refused.
    if (nom.texteNet().empty()) {
      message = "Choisissez un nom d'au moins une lettre.";
      return;
    }
    if (!s.enLigne->garderNom(nom.texteNet())) {
      message = "Ce nom ne peut pas être gardé.";
      return;
    }
    // Only once the name is kept does the field take its trimmed form; clearing nomDemande then
    // makes "Retour" on this page lead to the choices.
    nom.remplacer(nom.texteNet());
    nomDemande = false;
    message.clear();
    ouvrir(Page::CHOIX);
    return;
  case Role::CHANGER_NOM:
    ouvrir(Page::NOM);
    return;
  case Role::HEBERGER:
    ouvrir(Page::HEBERGER);
    return;
  case Role::REJOINDRE:
    // Emptied before the page is laid out, so games from an earlier search are not offered;
    // listerParties() fills the list as answers come.
    parties.clear();
    s.enLigne->chercher();
    derniereRecherche = tempsJeu();
    ouvrir(Page::REJOINDRE);
    return;
  case Role::ACTUALISER:
    s.enLigne->chercher();
    derniereRecherche = tempsJeu();
    return;
  case Role::LANCER:
    // The screen starts no game itself: it leaves the request with the service, then ends with
    // DEMANDE as its result.
    s.enLigne->demander(DemandeEnLigne{DemandeEnLigne::HEBERGER, ""});
    res = DEMANDE;
    fini = true;
    return;
  case Role::PARTIE:
    if (indice >= 0 && indice < static_cast<int>(parties.size())) {
      const PartieVue& p = parties[static_cast<std::size_t>(indice)];
      if (!p.compatible) {
        message = "Cette partie a une autre version du jeu : mettez le jeu à jour des deux côtés.";
        return;
      }
      s.enLigne->demander(DemandeEnLigne{DemandeEnLigne::REJOINDRE, p.adresse});
      res = DEMANDE;
      fini = true;
    }
    return;
  case Role::REJOINDRE_ADRESSE:
    if (adresse.texteNet().empty()) {
      message = "Tapez l'adresse de l'hôte (par exemple 192.168.1.20 ou 192.168.1.20:24680).";
      return;
    }
    s.enLigne->demander(DemandeEnLigne{DemandeEnLigne::REJOINDRE, adresse.texteNet()});
    res = DEMANDE;
    fini = true;
    return;
  case Role::RETOUR:
    retour();
    return;
  }
}

void EcranEnLigne::lireFrappe() {
  const Evenements::Frappe& f = s.evenements->frappe();
  if (!f.texte.empty() || f.effacements > 0) {
    // Text first, then erasures, whatever order the keys had within the frame: "ab" with one
    // erasure leaves "a" in a field with room.
    champ().ajouter(f.texte);
    champ().effacer(f.effacements);
    // A letter typed is no move: player 1's keys are letters too.
    for (int a : {HAUT, BAS, GAUCHE, DROITE, ATTAQUE})
      s.evenements->consommerMenu(a);
  }
  if (!f.entree)
    return;
  // Enter validates the field, but on a game of the list, "Actualiser" or
  // "Retour", where it chooses that entry as everywhere.
  for (std::size_t k = 0; k < boutons.size(); ++k)
    if (boutons[k].getSelectionne() &&
        (roles[k] == Role::PARTIE || roles[k] == Role::ACTUALISER || roles[k] == Role::RETOUR))
      return;
  // Spent here, or the same press could also choose the selected entry later in mettreAJour().
  s.evenements->consommerMenu(ATTAQUE);
  agir(pageCourante == Page::NOM ? Role::VALIDER_NOM : Role::REJOINDRE_ADRESSE, 0);
}

void EcranEnLigne::listerParties() {
  if (tempsJeu() - derniereRecherche > PERIODE_RECHERCHE) {
    s.enLigne->chercher();
    derniereRecherche = tempsJeu();
  }
  std::vector<PartieVue> vues = s.enLigne->parties();
  // Returning here keeps the page as it is; laying it out on each frame would put the selection
  // back on its first entry.
  if (memesParties(vues, parties))
    return;
  // The list changed: the page is laid out again, the field and the
  // selection's text kept.
  std::string choisi;
  for (const Bouton& b : boutons)
    if (b.getSelectionne())
      choisi = b.getTexte();
  parties = std::move(vues);
  ouvrir(Page::REJOINDRE);
  // ouvrir() has just selected an entry of its own, and only one may stay selected.
  for (Bouton& b : boutons)
    b.setSelectionne(false);
  bool trouve = false;
  for (Bouton& b : boutons)
    if (!trouve && b.getTexte() == choisi) {
      b.setSelectionne(true);
      trouve = true;
    }
  // The caption is gone, as when a game passes from 1/4 to 2/4 players and its row reads
  // differently: the first entry takes the selection.
  if (!trouve)
    boutons.front().setSelectionne(true);
}

void EcranEnLigne::mettreAJour() {
  if (!s.evenements->lireMenu(s.son, true)) {
    res = FERMEE;
    fini = true;
    return;
  }
  // Before the typing, because a new layout can move the selection that lireFrappe() looks at when
  // Enter is pressed.
  if (pageCourante == Page::REJOINDRE)
    listerParties();
  if (aUnChamp())
    lireFrappe();
  // Enter may have just ended the screen; going on could run a second action over its result.
  if (fini)
    return;
  // Fade to black or not, a page of its own answers the keys at once.
  if (s.evenements->prendreMenu(PAUSE)) {
    retour();
    return;
  }
  const struct {
    int action, dx, dy;
  } sens[] = {{HAUT, 0, -1}, {BAS, 0, 1}, {GAUCHE, -1, 0}, {DROITE, 1, 0}};
  for (const auto& d : sens)
    if (s.evenements->prendreMenu(d.action))
      deplacer(d.dx, d.dy);
  // The key only marks the entry; the loop below then handles it like a click, and estActive()
  // clears the mark.
  if (s.evenements->prendreMenu(ATTAQUE)) {
    for (Bouton& b : boutons)
      if (b.getSelectionne())
        b.setActive(true);
    jouerSon(s.son, SonJeu::MENU);
  }
  for (std::size_t k = 0; k < boutons.size(); ++k) {
    if (!boutons[k].estActive(s.affichage, s.evenements, true))
      continue;
    // The mouse moves the selection to what it chose.
    for (Bouton& b : boutons)
      b.setSelectionne(false);
    boutons[k].setSelectionne(true);
    // Role and index are copied out first, since agir() may call ouvrir(), which empties both
    // lists.
    const Role role = roles[k];
    const int indice = indices[k];
    agir(role, indice); // may lay the page out again: nothing more is read
    break;
  }
}
