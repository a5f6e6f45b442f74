#pragma once
// EN LIGNE: hosting a game or joining one, from the title. Its pages: the
// player's name (asked the first time), the choice, hosting (the port and
// this machine's addresses), joining (the games found on the local network
// and a field to type an address), and, in a run that already plays across
// machines, where that game stands. Every entry is reached with the keys or
// a pad (the four directions move to the nearest entry that way) and the
// mouse; the fields take the keyboard's typing, or the characters shown
// one at a time.
#include <string>
#include <vector>

#include "menus/Bouton.h"
#include "menus/ChampTexte.h"
#include "menus/Ecran.h"
#include "menus/EnLigne.h"

class EcranEnLigne : public Ecran {
public:
  enum class Page { NOM, CHOIX, HEBERGER, REJOINDRE, SESSION };
  // Results: 0 the window closed, 1 back to the title, 2 a game to host or
  // join was asked for (EnLigne::demander): the title is left for it.
  static constexpr int FERMEE = 0, RETOUR = 1, DEMANDE = 2;
  // Games listed at once on the joining page.
  static constexpr int PARTIES_MONTREES = 5;

  explicit EcranEnLigne(const Services& services);
  void mettreAJour() override;
  void dessiner() const override;
  bool termine() const override { return fini; }
  int resultat() const override { return res; }

  Page page() const { return pageCourante; }
  const std::vector<Bouton>& entrees() const { return boutons; }
  const std::string& texteChamp() const { return champ().texte(); }
  // The line under the page ("" when none): what went wrong last.
  const std::string& avis() const { return message; }

private:
  // What each entry of the page does.
  enum class Role {
    CARACTERE, EFFACER, VALIDER_NOM, HEBERGER, REJOINDRE, CHANGER_NOM, LANCER, PARTIE,
    ACTUALISER, REJOINDRE_ADRESSE, RETOUR
  };

  void ouvrir(Page p);
  void ajouter(int x, int y, const std::string& texte, Role role, int indice = 0);
  void grille(const char* caracteres, int y);
  // The keys or a pad: to the nearest entry in that direction.
  void deplacer(int dx, int dy);
  void agir(Role role, int indice);
  void retour();
  void lireFrappe();
  void listerParties();
  ChampTexte& champ() { return pageCourante == Page::NOM ? nom : adresse; }
  const ChampTexte& champ() const { return pageCourante == Page::NOM ? nom : adresse; }
  bool aUnChamp() const { return pageCourante == Page::NOM || pageCourante == Page::REJOINDRE; }
  void dessinerLignes(const std::vector<std::string>& lignes, int y) const;

  Services s;
  Page pageCourante = Page::CHOIX;
  std::vector<Bouton> boutons;
  std::vector<Role> roles;
  std::vector<int> indices; // a character's byte, a game's rank
  ChampTexte nom;
  ChampTexte adresse;
  std::vector<PartieVue> parties; // as the joining page lists them
  float derniereRecherche = 0;
  std::string message;
  bool nomDemande = false; // the name page opened first: its Retour leaves
  int res = RETOUR;
  bool fini = false;
};
