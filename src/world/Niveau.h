#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "base/Donnees.h"
#include "base/Hasard.h"
#include "characters/Objet.h"
#include "world/Objectifs.h"

class Ennemis;
class Butins;
class Particules;
class SonsTrame;
class Personnage;
class Projectiles;
class Monde;

enum TypeColision {
  MUR = 0,
  EAU = 1,
  SOL = 2,
  CASSABLE = 3,
  CASSABLE_BUTIN = 4,
  EAU_AUTRE = 5, // produced by no cell code; classified like water
  PORTE = 6,
  BOUTIQUE = 7
};

// What a cell's kind means to whoever walks into it.
namespace Blocage {
constexpr int SOLIDE = 0;
constexpr int LIBRE = 2;
constexpr int EAU = 5; // crossed with the magic cloud only
} // namespace Blocage

// The blocking class (Blocage) of a cell kind.
int classeColision(int k);

constexpr int NB_COLONNES_MONDE = 16, NB_LIGNES_MONDE = 16, NB_CARTES = 256;
constexpr int COLONNES_CARTE = 20, LIGNES_CARTE = 15, TAILLE_CASE = 32;

// An enemy the companion file places that waits, unseen, until the party
// first stands on its screen (a guardian: types whose row says `gardien`).
struct PlaceEnAttente {
  int type = 0;
  int indiceCarte = 0;
  int x = 0, y = 0;
  bool operator==(const PlaceEnAttente&) const = default;
};

struct Case {
  int code = 0;
  int imageAffichee = 0;
  int nbImages = 1;
  float debutAnimation = 0;
  float periodeAnimation = 50;
  int imageCourante = 0;
  int colision = SOL;
};

// The world: 16 x 16 screens of 20 x 15 cells, the screen shown, and the
// state of the screen transition.
class Niveau {
public:
  Niveau();

  // Reads data/level/0 and data/level/0M (writing the defaults when missing),
  // placing enemies, the merchant and loot. Starts on screen (0, 0).
  void charger(Ennemis* ennemis, Butins* butins, Hasard& hasard, float maintenant);
  // The two texts charger reads, taken from memory. The world text gives the
  // background and the cells of every screen, one number a line (once it is
  // exhausted, the last value repeats); it starts again on screen (0, 0).
  // The companion text lists "pnj(type, carte, x, y);" entries.
  void lireTexteNiveau(const std::string& texte, Ennemis* ennemis, Butins* butins,
                       Hasard& hasard, float maintenant);
  void lireTexteCompagnon(const std::string& texte, Ennemis* ennemis, Hasard& hasard,
                          float maintenant);
  // The quest's objectives (data/level/0O, Objectifs::lire); a line left
  // out is named on the error output. A world without that file has none.
  void lireTexteObjectifs(const std::string& texte);
  bool lireCase(int code, int colonne, int ligne, Butins* butins, Ennemis* ennemis,
                Hasard& hasard, float maintenant);
  // The cell `code` at `place` (pixels) of screen `indiceCarte`; read from
  // the file, it also places what stands on it (loot, the merchant).
  void initialiserCase(Case &c, int code, int indiceCarte, SDL_Rect place, Butins *butins,
                       Ennemis *ennemis, bool depuisFichier, Hasard &hasard, float maintenant);

  // Queries on the current screen.
  int getCode(int colonne, int ligne) const;
  int getColision(int colonne, int ligne) const;
  // The picture of the cell's animation to show now.
  int getImageCase(int colonne, int ligne) const;
  // Once a frame: the animated cells shown on the current screen move on
  // by one picture when their period is over.
  void animerCases(float maintenant);
  SDL_Rect getRectCase(int colonne, int ligne) const;
  int getFond() const;
  int getIndiceCarte() const { return ligneCarte * NB_COLONNES_MONDE + colonneCarte; }
  int getColonneCarte() const { return colonneCarte; }
  int getLigneCarte() const { return ligneCarte; }
  void setCarte(int colonne, int ligne);

  // Transition drawing.
  int getDirection() const { return direction; }
  void getDecalage(int* dx, int* dy) const;
  int getDecalageX() const { return decalageX; }
  int getDecalageY() const { return decalageY; }
  bool enTransition() const { return transition; }
  // Game time at which the party arrived on the current screen.
  float getArriveeCarte() const { return arriveeCarte; }
  int getCodeVoisine(int colonne, int ligne) const;
  int getFondVoisin() const;
  // Transition state, driven by changerCarte.
  void setTransition(bool t) { transition = t; }
  void setDirection(int d) { direction = d; }
  void setDecalage(int dx, int dy) {
    decalageX = dx;
    decalageY = dy;
  }

  void setCase(int colonne, int ligne, int code, int colision);
  bool casserCase(int colonne, int ligne, Particules* particules, Butins* butins, SonsTrame* sons,
                  Hasard& hasard, float maintenant);

  // Once per frame: edge tests, gathering, scroll, arrival on a new screen.
  void changerCarte(Monde& monde);

  // The enemies still waiting for the party on their screen; those of the
  // current screen are handed out once and leave the list.
  const std::vector<PlaceEnAttente>& getEnAttente() const { return enAttente; }
  std::vector<PlaceEnAttente> prendreEnAttente(int indiceCarte);

  // Any screen (index 0-255), for tests, the map and the benchmark.
  const Case& getCaseCarte(int indiceCarte, int colonne, int ligne) const;
  int getFondCarte(int indiceCarte) const;
  size_t tailleStockage() const {
    return cases.capacity() * sizeof(Case) + enAttente.capacity() * sizeof(PlaceEnAttente);
  }
  // Every field of the world's screens, to an archive (base/Archive.h):
  // the parts "niveau", "niveau.objectifs" and "niveau.cases" (left out
  // when the archive says so).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.partie("niveau");
    a.intervalle(s.colonneCarte, 0, NB_COLONNES_MONDE - 1);
    a.intervalle(s.ligneCarte, 0, NB_LIGNES_MONDE - 1);
    a.intervalle(s.direction, 0, Orientation::NOMBRE - 1);
    a(s.decalageX);
    a(s.decalageY);
    a(s.transition);
    a(s.arriveeCarte);
    a.lieu(s.cheminNiveau);
    for (auto& f : s.fonds)
      a(f);
    a.liste(s.enAttente, MAX_EN_ATTENTE, [&](auto& p) {
      a(p.type);
      a.intervalle(p.indiceCarte, 0, NB_CARTES - 1);
      a(p.x);
      a(p.y);
    });
    a.partie("niveau.objectifs");
    Objectifs::champs(s.objectifs, a);
    if (!a.avecCases)
      return;
    a.partie("niveau.cases");
    a.liste(s.cases, CASES, [&](auto& c) {
      for (auto* v : {&c.code, &c.imageAffichee, &c.nbImages, &c.imageCourante, &c.colision})
        a(*v);
      a(c.debutAnimation);
      a(c.periodeAnimation);
    });
    if (s.cases.size() != CASES)
      a.refuser("le monde n'a pas le bon nombre de cases");
  }
  // The most enemies a saved game may keep waiting for the party.
  static constexpr std::size_t MAX_EN_ATTENTE = 1024;
  // Cells in the world: 256 screens of 20 x 15.
  static constexpr std::size_t CASES =
      static_cast<std::size_t>(NB_CARTES) * COLONNES_CARTE * LIGNES_CARTE;
  // Whether every cell of every screen holds the same values, bit for bit.
  bool memesCases(const Niveau& autre) const;

  std::string cheminNiveau = cheminDonnees("data/level/0");
  // The quest's steps, read with the world (cheminNiveau + "O").
  Objectifs objectifs;

private:
  // Unchecked: callers check the screen and the cell first.
  Case& caseCarte(int indiceCarte, int colonne, int ligne);
  // The neighbouring screen in `direction`, or -1 when there is none.
  int indiceVoisin() const;
  static bool dansCarte(int colonne, int ligne);
  static bool carteValide(int indiceCarte);

  int colonneCarte = 0, ligneCarte = 0;
  std::vector<PlaceEnAttente> enAttente;
  bool transition = false;
  float arriveeCarte = 0;
  int direction = Orientation::BAS; // of the scroll
  int decalageX = 0, decalageY = 0;
  int fonds[NB_CARTES] = {};
  std::vector<Case> cases; // [indiceCarte][colonne][ligne], one allocation
};
