// The pictures of the EN LIGNE pages.
#include <SDL.h>

#include <string>
#include <vector>

#include "display/Affichage.h"
#include "base/Temps.h"
#include "display/Images.h"
#include "menus/EcranEnLigne.h"

namespace {

// Shared by the drawing and by the line count in dessinerLignes: both must cut at the same width,
// or the paragraphs would overlap or drift apart.
constexpr int LARGEUR_LIGNE = 78; // characters a line of text holds

// CHOIX and SESSION leave the switch for the general title. With no default label, a compiler that
// checks enum switches can point out a page added later.
const char* titrePage(EcranEnLigne::Page p) {
  switch (p) {
  case EcranEnLigne::Page::NOM: return "Votre nom de joueur";
  case EcranEnLigne::Page::HEBERGER: return "Héberger une partie";
  case EcranEnLigne::Page::REJOINDRE: return "Rejoindre une partie";
  case EcranEnLigne::Page::CHOIX:
  case EcranEnLigne::Page::SESSION: break;
  }
  return "En ligne";
}

// The separator goes in front of a word once something is already written, so {"a", "b"} gives "a,
// b" and an empty list gives "".
std::string joindre(const std::vector<std::string>& mots) {
  std::string t;
  for (const std::string& m : mots)
    t += (t.empty() ? "" : ", ") + m;
  return t;
}

} // namespace

// Each string is a paragraph starting at x 40, and y moves down by the lines it wraps to, so a
// longer text pushes the following ones instead of covering them.
void EcranEnLigne::dessinerLignes(const std::vector<std::string>& lignes, int y) const {
  Affichage* a = s.affichage;
  int pas = 0;
  a->mesurerTexte("Ag", a->getPolicePetite(), nullptr, &pas);
  for (const std::string& l : lignes) {
    a->ecrire(l, SDL_Rect{40, y, 0, 0}, LARGEUR_LIGNE, a->getCouleur(COULEUR_BLANCHE),
              a->getPolicePetite(), 255);
    // With a line height of 16, a paragraph cut in two moves y by 2 * 16 + 3 = 35.
    y += pas * static_cast<int>(Affichage::couperLignes(l, LARGEUR_LIGNE).size()) + 3;
  }
}

// Painted back to front: background, dark veil, title, the page's text, then the field, the
// message and the entries. It changes no state of the screen.
void EcranEnLigne::dessiner() const {
  Affichage* a = s.affichage;
  const SDL_Color blanc = a->getCouleur(COULEUR_BLANCHE);
  SDL_Rect plein{0, 0, 640, 480};
  a->dessinerTexture(s.images->getImageFond(0), &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
  a->voiler(SDL_Rect{10, 10, 620, 460}, 200);

  const char* titre = titrePage(pageCourante);
  int w = 0;
  a->mesurerTexte(titre, a->getPoliceNormale(), &w, nullptr);
  // Centred on the 640-wide picture: a title 200 wide starts at 320 - 100 = 220.
  a->ecrire(titre, SDL_Rect{320 - w / 2, 24, 0, 0}, 256, blanc, a->getPoliceNormale(), 255);

  switch (pageCourante) {
  case Page::NOM:
    dessinerLignes({"Le nom que les autres machines voient quand vous jouez en ligne. Il est "
                    "gardé avec les réglages.",
                    "Tapez-le au clavier, ou choisissez ses lettres ci-dessous (manette, souris), "
                    "puis Valider (Entrée)."},
                   70);
    break;
  case Page::CHOIX:
    dessinerLignes({"Vous jouez sous le nom : " + nom.texte(), "",
                    "Héberger : cette machine tient la partie ; vos amis la rejoignent et "
                    "prennent les joueurs 2 à 4.",
                    "Rejoindre : une partie trouvée sur le réseau local, ou l'adresse que l'hôte "
                    "vous a donnée."},
                   70);
    break;
  // The braces keep the two constants local: without them the later case labels would jump over
  // their initialisation, which C++ refuses.
  case Page::HEBERGER: {
    const std::vector<std::string> ici = s.enLigne->adressesMachine();
    const std::string port = std::to_string(s.enLigne->portHote());
    dessinerLignes({"Port : " + port + " (UDP)",
                    "Adresses de cette machine : " +
                        (ici.empty() ? std::string("aucune hors de la machine") : joindre(ici)),
                    "",
                    "Sur le réseau local, vos amis choisissent EN LIGNE puis « Rejoindre une "
                    "partie » : la vôtre est dans la liste.",
                    "Par internet : redirigez le port UDP " + port +
                        " de votre box vers cette machine et donnez-leur votre adresse publique "
                        "(voir le README).",
                    "",
                    "La partie recommence au titre quand vous la lancez : les amis qui arrivent "
                    "la suivent depuis là."},
                   70);
    break;
  }
  case Page::REJOINDRE:
    a->ecrire(parties.empty() ? "Aucune partie trouvée sur le réseau local pour l'instant "
                                "(la recherche continue)."
                              : "Parties trouvées sur le réseau local :",
              SDL_Rect{40, 74, 0, 0}, LARGEUR_LIGNE, blanc, a->getPoliceMini(), 255);
    break;
  case Page::SESSION:
    // With no online service the page keeps its title and simply has no lines.
    dessinerLignes(s.enLigne != nullptr ? s.enLigne->etatSession() : std::vector<std::string>{},
                   70);
    break;
  }

  // The field, over a darker band, with its cursor.
  if (aUnChamp()) {
    // champ() answers the address for every page but NOM, hence the aUnChamp() test before it is
    // used here.
    const int y = pageCourante == Page::NOM ? 150 : 236;
    const std::string libelle = pageCourante == Page::NOM ? "Nom : " : "Adresse : ";
    a->voiler(SDL_Rect{40, y - 4, 560, 22}, 220);
    // Shown for 400 ticks, hidden for the next 400: tick 500 gives 1, hidden; tick 900 gives 2,
    // shown.
    const bool clignote = static_cast<int>(Temps::ticksSource() / 400) % 2 == 0;
    a->ecrire(libelle + champ().texte() + (clignote ? "_" : ""), SDL_Rect{48, y, 0, 0}, 256,
              blanc, a->getPolicePetite(), 255);
  }
  if (!message.empty())
    a->ecrire(message, SDL_Rect{40, 400, 0, 0}, LARGEUR_LIGNE, a->getCouleur(COULEUR_JAUNE),
              a->getPoliceMini(), 255);
  // Last, so that the entries stay on top of the text and the veil.
  for (const Bouton& b : boutons)
    a->dessinerBouton(b, s.images);
}
