/*
 * Holds the cells of the world's 256 screens, fills them from text files and answers for the
 * screen the party stands on. Loading turns the whole world to floor, then reads the world text,
 * the companion text and the objectives, in that order. A cell's code passes through
 * initialiserCase, which derives its collision kind and animation and, when read from the file,
 * places loot and the merchant. The current column and row of the world are shared state: the cell
 * queries and edits act on the screen they name, and the loader moves them as it reads. Guardians
 * go to a waiting list that is emptied screen by screen.
 */
#include "world/Niveau.h"
#include "world/TypeEnnemi.h"


#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "base/Temps.h"
#include "audio/SonsTrame.h"
#include "effects/Particules.h"
#include "world/Butins.h"
#include "world/Ennemis.h"

namespace {

// 20 x 15 = 300 cells a screen, so NB_CASES below is 256 x 300 = 76800.
constexpr size_t CASES_PAR_CARTE = static_cast<size_t>(COLONNES_CARTE * LIGNES_CARTE);
constexpr size_t NB_CASES = static_cast<size_t>(NB_CARTES) * CASES_PAR_CARTE;

// Pixel coordinates read from the companion file stay within this bound, so
// that the precise (float) position of what they place truncates safely.
constexpr long long LIMITE_COORDONNEE = 1000000;

// Returned by reference from getCaseCarte for a place outside the world, so it must outlive the
// call. It reads as plain floor: code 0, kind SOL.
const Case caseVide{};

// Compares the bytes directly, so the locale plays no part and a negative char raises no problem.
bool estBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// Conversion of one line of the level file, the way atoi reads it (leading
// blanks, optional sign, digits, anything else ends the number), saturated
// to the range of an int.
int versEntier(const char* p, size_t n) {
  // A line without digits gives 0: for the separator "-" the sign is taken, no digit follows and v
  // stays 0.
  size_t i = 0;
  while (i < n && estBlanc(p[i]))
    ++i;
  bool negatif = false;
  if (i < n && (p[i] == '+' || p[i] == '-')) {
    negatif = p[i] == '-';
    ++i;
  }
  long long v = 0;
  for (; i < n && estChiffre(p[i]); ++i) {
    v = v * 10 + (p[i] - '0');
    // The cap is one above INT_MAX so that "-2147483648" still reaches INT_MIN exactly; a positive
    // number at the cap comes down to INT_MAX below. Capping at each digit also keeps v * 10 from
    // overflowing on a very long number.
    if (v > static_cast<long long>(INT_MAX) + 1)
      v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negatif)
    v = -v;
  if (v > INT_MAX)
    v = INT_MAX;
  if (v < INT_MIN)
    v = INT_MIN;
  return static_cast<int>(v);
}

// The whole file in one read; false when it cannot be opened.
bool lireFichier(const std::string& chemin, std::string* contenu, bool* absent) {
  // Both outputs are reset first, so a failed open leaves an empty text. absent becomes true for
  // ENOENT alone: a file refused for its permissions is not reported as missing, and charger then
  // does not write defaults over it.
  contenu->clear();
  *absent = false;
  std::FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) {
    *absent = errno == ENOENT;
    return false;
  }
  char tampon[65536];
  size_t lus = 0;
  // Appends by length and not as a C string, so zero bytes in the file are kept.
  while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0)
    contenu->append(tampon, lus);
  std::fclose(f);
  return true;
}

// Builds the text lireTexteNiveau expects: for a screen, a background line "2", 300 cell lines "0"
// and a separator, that is 302 lines. The layout must change together with that reader.
std::string mondeParDefaut() {
  std::string bloc = "2\n";
  for (size_t i = 0; i < CASES_PAR_CARTE; ++i)
    bloc += "0\n";
  bloc += "-\n";
  std::string tout;
  tout.reserve(bloc.size() * NB_CARTES);
  for (int i = 0; i < NB_CARTES; ++i)
    tout += bloc;
  return tout;
}

// Walks the text of the level file line by line. A line is at most 63
// characters (a longer one is read in pieces); once the text is exhausted,
// every further line repeats the value of the last one read.
class LecteurLignes {
public:
  // Keeps a reference to the text, which must outlive the reader.
  explicit LecteurLignes(const std::string& t) : texte(t) {}
  int suivante() {
    if (position < texte.size()) {
      const size_t debut = position;
      // A line of 70 characters is read as 63 and then 7, so it yields two values and shifts what
      // follows by one.
      const size_t limite = std::min(texte.size(), position + 63);
      while (position < limite) {
        if (texte[position++] == '\n')
          break;
      }
      dernier = versEntier(texte.data() + debut, position - debut);
    }
    // On an empty text this is the initial 0. A text cut after "5" gives 5 for the remaining
    // backgrounds and cells; one that ends on a separator gives 0.
    return dernier;
  }

private:
  const std::string& texte;
  size_t position = 0;
  int dernier = 0;
};

// Reader of the companion file's entries "pnj(type, carte, x, y);".
class LecteurCompagnon {
public:
  explicit LecteurCompagnon(const std::string& t) : texte(t) {}

  // Next entry; false at the end or at the first entry that does not give
  // four numbers.
  bool entree(long long valeurs[4]) {
    // Set by an earlier entry whose closing was damaged. "pnj(1, 2, 30, 40" is still returned
    // once, then this test ends the reading.
    if (fini)
      return false;
    blancs();
    if (!mot("pnj"))
      return false;
    blancs();
    if (!mot("("))
      return false;
    for (int i = 0; i < 4; ++i) {
      if (i > 0) {
        blancs();
        if (!mot(","))
          return false;
      }
      // Numbers are stored as they are read, so after a false return the array may be partly
      // overwritten.
      if (!nombre(&valeurs[i]))
        return false;
    }
    // The closing of an entry: when it is damaged, this entry still counts
    // but the reading stops here.
    blancs();
    if (!mot(")"))
      fini = true;
    else {
      blancs();
      if (!mot(";"))
        fini = true;
    }
    return true;
  }

private:
  void blancs() {
    while (position < texte.size() && estBlanc(texte[position]))
      ++position;
  }
  // Moves past the word when the whole of it matches; otherwise the position stays where it was.
  bool mot(const char* m) {
    size_t i = 0;
    while (m[i] != '\0') {
      if (position + i >= texte.size() || texte[position + i] != m[i])
        return false;
      ++i;
    }
    position += i;
    return true;
  }
  bool nombre(long long* v) {
    blancs();
    bool negatif = false;
    if (position < texte.size() && (texte[position] == '+' || texte[position] == '-')) {
      negatif = texte[position] == '-';
      ++position;
    }
    if (position >= texte.size() || !estChiffre(texte[position]))
      return false;
    long long n = 0;
    while (position < texte.size() && estChiffre(texte[position])) {
      // n never exceeds INT_MAX before this step, so the product fits a long long. The result lies
      // between -INT_MAX and INT_MAX, which lets the callers narrow it to int.
      n = n * 10 + (texte[position] - '0');
      if (n > INT_MAX)
        n = INT_MAX;
      ++position;
    }
    *v = negatif ? -n : n;
    return true;
  }

  const std::string& texte;
  size_t position = 0;
  bool fini = false;
};

long long borner(long long v, long long mini, long long maxi) {
  return v < mini ? mini : (v > maxi ? maxi : v);
}

} // namespace

// BOUTIQUE and SOL, like a value not listed here, fall through to LIBRE. A new blocking kind must
// be added to one of these tests or it can be walked through.
int classeColision(int k) {
  if (k == MUR || k == CASSABLE || k == CASSABLE_BUTIN || k == PORTE)
    return Blocage::SOLIDE;
  if (k == EAU || k == EAU_AUTRE)
    return Blocage::EAU;
  return Blocage::LIBRE;
}

// Sizes the store at once, so caseCarte has cells to index before charger is called.
Niveau::Niveau() : cases(NB_CASES) {}

bool Niveau::dansCarte(int colonne, int ligne) {
  return colonne >= 0 && colonne < COLONNES_CARTE && ligne >= 0 && ligne < LIGNES_CARTE;
}

bool Niveau::carteValide(int indiceCarte) { return indiceCarte >= 0 && indiceCarte < NB_CARTES; }

Case& Niveau::caseCarte(int indiceCarte, int colonne, int ligne) {
  // Rows run fastest, then columns, then screens: screen 1, column 2, row 3 is (1 * 20 + 2) * 15 +
  // 3 = 333. getCaseCarte repeats this formula, and the two must stay alike.
  return cases[(static_cast<size_t>(indiceCarte) * COLONNES_CARTE + static_cast<size_t>(colonne)) *
                   LIGNES_CARTE +
               static_cast<size_t>(ligne)];
}

const Case& Niveau::getCaseCarte(int indiceCarte, int colonne, int ligne) const {
  if (!carteValide(indiceCarte) || !dansCarte(colonne, ligne))
    return caseVide;
  return cases[(static_cast<size_t>(indiceCarte) * COLONNES_CARTE + static_cast<size_t>(colonne)) *
                   LIGNES_CARTE +
               static_cast<size_t>(ligne)];
}

int Niveau::getFondCarte(int indiceCarte) const {
  return carteValide(indiceCarte) ? fonds[indiceCarte] : 0;
}

// Puts back the state kept here before reading: cells, scroll, waiting guardians, objectives.
// ennemis and butins may be null, in which case nothing is placed in them.
void Niveau::charger(Ennemis* ennemis, Butins* butins, Hasard& hasard, float maintenant) {
  std::printf("Chargement de la carte ... ");
  arriveeCarte = maintenant; // the party stands on the first screen

  // The whole world floor, code 0; the store keeps its one allocation.
  cases.assign(NB_CASES, Case{});
  // Null stores and depuisFichier false: this pass sets cells and places nothing. It also gives
  // the timers a starting value, which matters for codes 49 to 60, whose timer fields
  // initialiserCase leaves alone.
  for (int s = 0; s < NB_CARTES; ++s)
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l)
        initialiserCase(caseCarte(s, c, l), 0, s,
                        SDL_Rect{c * TAILLE_CASE, l * TAILLE_CASE, TAILLE_CASE, TAILLE_CASE},
                        nullptr, nullptr, false, hasard, maintenant);
  decalageX = 0;
  decalageY = 0;
  transition = false;
  // Must come before the companion text is read, since that reading appends to the list; otherwise
  // guardians of an earlier load would wait twice.
  enAttente.clear();

  std::string texte;
  bool absent = false;
  if (lireFichier(cheminNiveau, &texte, &absent)) {
    lireTexteNiveau(texte, ennemis, butins, hasard, maintenant);
  } else {
    // A missing world is written with its defaults (never into the shared
    // tree of a system install); one that exists but cannot be read is left
    // as it is and played as the default world.
    if (absent && !Donnees::installees())
      Donnees::ecrireAtomique(cheminNiveau, mondeParDefaut());
    // The same background as in mondeParDefaut, so this session matches what the written file
    // gives at the next load. The cells are already floor.
    for (int& f : fonds)
      f = 2;
  }

  const std::string cheminCompagnon = cheminNiveau + "M";
  std::printf("\n%s\n", cheminCompagnon.c_str());

  if (lireFichier(cheminCompagnon, &texte, &absent)) {
    lireTexteCompagnon(texte, ennemis, hasard, maintenant);
  } else if (absent && !Donnees::installees()) {
    Donnees::ecrireAtomique(cheminCompagnon, "");
  }

  // The objectives: an older world has none, and none is written for it.
  objectifs.vider();
  if (lireFichier(cheminNiveau + "O", &texte, &absent))
    lireTexteObjectifs(texte);

  // lireTexteNiveau ends on this screen too, but it is not run when the world file could not be
  // read.
  colonneCarte = 0;
  ligneCarte = 0;
  std::printf("OK\n");
}

void Niveau::lireTexteNiveau(const std::string& texte, Ennemis* ennemis, Butins* butins,
                             Hasard& hasard, float maintenant) {
  LecteurLignes lignes(texte);
  // The loops run on the members themselves because getIndiceCarte and lireCase take the screen
  // from them. The text goes down a column of screens first, while indices go along a row: its
  // first block is screen 0, its second is screen 16.
  for (colonneCarte = 0; colonneCarte < NB_COLONNES_MONDE; ++colonneCarte) {
    for (ligneCarte = 0; ligneCarte < NB_LIGNES_MONDE; ++ligneCarte) {
      fonds[getIndiceCarte()] = lignes.suivante();
      for (int c = 0; c < COLONNES_CARTE; ++c)
        for (int l = 0; l < LIGNES_CARTE; ++l)
          lireCase(lignes.suivante(), c, l, butins, ennemis, hasard, maintenant);
      // Skipped by position, its content unchecked: a block without this line would shift the
      // screens after it.
      lignes.suivante(); // the separator "-"
    }
  }
  // The loop leaves colonneCarte at 16, outside the world.
  colonneCarte = 0;
  ligneCarte = 0;
}

void Niveau::lireTexteCompagnon(const std::string& texte, Ennemis* ennemis, Hasard& hasard,
                                float maintenant) {
  LecteurCompagnon lecteur(texte);
  long long v[4] = {0, 0, 0, 0};
  while (lecteur.entree(v)) {
    // Clamping to -1..256 keeps an invalid screen invalid: 300 becomes 256 and the entry is
    // skipped. The entries after it are still read.
    if (!carteValide(static_cast<int>(borner(v[1], -1, NB_CARTES))))
      continue;
    const int x = static_cast<int>(borner(v[2], -LIMITE_COORDONNEE, LIMITE_COORDONNEE));
    const int y = static_cast<int>(borner(v[3], -LIMITE_COORDONNEE, LIMITE_COORDONNEE));
    // A guardian draws nothing and counts for nothing until the party
    // reaches it, so the world before its screen plays as if it were not.
    if (typeEnnemi(static_cast<int>(borner(v[0], 0, 1000))).gardien) {
      // Kept even when ennemis is null. The clamped type above serves the lookup alone; the number
      // as read is what is stored.
      enAttente.push_back(PlaceEnAttente{static_cast<int>(v[0]), static_cast<int>(v[1]), x, y});
      continue;
    }
    if (ennemis)
      ennemis->ajouterEnnemi(static_cast<int>(v[0]), static_cast<int>(v[1]), x, y, hasard, maintenant);
  }
}

void Niveau::lireTexteObjectifs(const std::string& texte) {
  // A refused line costs that objective alone; the others stay in the list and the load goes on.
  std::vector<std::string> refus;
  objectifs.lire(texte, &refus);
  for (const std::string& r : refus)
    std::fprintf(stderr, "%sO, objectif ignoré, %s\n", cheminNiveau.c_str(), r.c_str());
}

bool Niveau::lireCase(int code, int colonne, int ligne, Butins* butins, Ennemis* ennemis,
                      Hasard& hasard, float maintenant) {
  // A place outside is ignored and still answers true, so the result does not tell whether a cell
  // was written.
  if (!dansCarte(colonne, ligne) || !carteValide(getIndiceCarte()))
    return true;
  initialiserCase(caseCarte(getIndiceCarte(), colonne, ligne), code, getIndiceCarte(),
                  SDL_Rect{colonne * TAILLE_CASE, ligne * TAILLE_CASE, TAILLE_CASE, TAILLE_CASE},
                  butins, ennemis, true, hasard, maintenant);
  return true;
}

void Niveau::initialiserCase(Case &c, int code, int indiceCarte, SDL_Rect place, Butins *butins,
                             Ennemis *ennemis, bool depuisFichier, Hasard &hasard,
                             float maintenant) {
  const int x = place.x, y = place.y;
  // Codes not named below keep these values: floor you can walk on, with one picture. Only x and y
  // of the rectangle are used.
  int colision = SOL;
  int nbImages = 1;
  float periode = 50;
  bool periodeFixee = true;
  if (code == 15) {
    colision = EAU;
    nbImages = 2;
    periode = 2000;
  } else if (code >= 16 && code <= 22) {
    colision = EAU;
    nbImages = 3;
    periode = 300;
  } else if (code == 23 || code == 26) {
    colision = EAU;
  } else if (code == 24) {
    colision = PORTE;
  } else if (code == 34) {
    colision = MUR;
  } else if (code == 35) {
    // This kind is solid until casserCase turns it into floor.
    colision = CASSABLE_BUTIN;
    nbImages = 7;
    periode = 150;
  } else if (code == 37) {
    // An animated floor: the kind stays SOL.
    nbImages = 2;
    periode = 2000;
  } else if (code == 43) {
    colision = CASSABLE;
  } else if (code == 45) {
    colision = BOUTIQUE;
  } else if (code >= 49 && code <= 60) {
    colision = MUR;
    periodeFixee = false; // one still frame: the timer is never read
  }

  c.code = code;
  c.colision = colision;
  c.nbImages = nbImages;
  c.imageAffichee = 0;
  // When skipped, the three fields keep what the cell held before. The floor pass of charger has
  // filled them, so they are not left over from an earlier world.
  if (periodeFixee) {
    c.periodeAnimation = periode;
    c.debutAnimation = maintenant;
    c.imageCourante = 0;
  }

  if (code == 25) {
    // A key lies on the cell; the cell itself is plain floor from now on.
    if (depuisFichier && butins)
      butins->ajouterButin(BUTIN_CLE, indiceCarte, x, y, 0, 0, 0, maintenant);
    // Done even when no key is placed, so code 25 never stays in the store.
    c.code = 0;
  } else if (code == 45 && depuisFichier) {
    // The shop: the merchant above the counter and the two items for sale.
    if (ennemis)
      ennemis->ajouterEnnemi(7, indiceCarte, x + 40, y - 100, hasard, maintenant);
    // The offsets are in pixels and reach beyond the 32-pixel cell: for a counter at x = 64 the
    // items lie at 68 and 127, and the merchant stands at 104.
    if (butins) {
      butins->ajouterButin(3, indiceCarte, x + 4, y, 0, 0, 1, maintenant);
      butins->ajouterButin(4, indiceCarte, x + 63, y, 0, 0, 1, maintenant);
    }
  }
}

int Niveau::getCode(int colonne, int ligne) const {
  return getCaseCarte(getIndiceCarte(), colonne, ligne).code;
}

int Niveau::getColision(int colonne, int ligne) const {
  // Unlike getCode, which gives 0 outside the screen, this answers for the nearest edge cell:
  // column -1 reads column 0 and column 20 reads column 19.
  colonne = colonne < 0 ? 0 : (colonne > COLONNES_CARTE - 1 ? COLONNES_CARTE - 1 : colonne);
  ligne = ligne < 0 ? 0 : (ligne > LIGNES_CARTE - 1 ? LIGNES_CARTE - 1 : ligne);
  return getCaseCarte(getIndiceCarte(), colonne, ligne).colision;
}

int Niveau::getImageCase(int colonne, int ligne) const {
  if (!dansCarte(colonne, ligne) || !carteValide(getIndiceCarte()))
    return 0;
  return getCaseCarte(getIndiceCarte(), colonne, ligne).imageAffichee;
}

// Works on the current screen alone; the timers of the others stand still, so their cells can step
// at the first call after the party arrives.
void Niveau::animerCases(float maintenant) {
  const int carte = getIndiceCarte();
  if (!carteValide(carte))
    return;
  for (int colonne = 0; colonne < COLONNES_CARTE; ++colonne) {
    for (int ligne = 0; ligne < LIGNES_CARTE; ++ligne) {
      Case& c = caseCarte(carte, colonne, ligne);
      // The cells the picture shows: every solid one, and the others but
      // the empty ones.
      if (c.nbImages <= 1 || (classeColision(c.colision) != Blocage::SOLIDE && c.code == 0))
        continue;
      // One picture a call at most: the timer restarts from now, so a long frame is not caught up.
      // With 3 pictures and a period of 300, the sequence is 0, 1, 2, 0, and a step needs more
      // than 300 to have passed.
      if (maintenant - c.debutAnimation > c.periodeAnimation) {
        ++c.imageCourante;
        c.debutAnimation = maintenant;
        if (c.imageCourante >= c.nbImages)
          c.imageCourante = 0;
      }
      c.imageAffichee = c.imageCourante;
    }
  }
}

SDL_Rect Niveau::getRectCase(int colonne, int ligne) const {
  return SDL_Rect{colonne * TAILLE_CASE, ligne * TAILLE_CASE, TAILLE_CASE, TAILLE_CASE};
}

int Niveau::getFond() const { return getFondCarte(getIndiceCarte()); }

void Niveau::setCarte(int colonne, int ligne) {
  // Out-of-range values go to the nearest border screen, 16 becoming 15. The arrival time and the
  // scroll state are not touched.
  colonneCarte = colonne < 0 ? 0 : (colonne >= NB_COLONNES_MONDE ? NB_COLONNES_MONDE - 1 : colonne);
  ligneCarte = ligne < 0 ? 0 : (ligne >= NB_LIGNES_MONDE ? NB_LIGNES_MONDE - 1 : ligne);
}

void Niveau::getDecalage(int* dx, int* dy) const {
  if (dx)
    *dx = decalageX;
  if (dy)
    *dy = decalageY;
}

int Niveau::indiceVoisin() const {
  const int s = getIndiceCarte();
  int voisin = -1;
  switch (direction) {
  // Indices run along rows of 16 screens, so a vertical step is 16: going down from screen 250
  // gives 266, which the last test turns into -1.
  case Orientation::BAS: voisin = s + NB_COLONNES_MONDE; break;
  case Orientation::GAUCHE: voisin = s - 1; break;
  case Orientation::DROITE: voisin = s + 1; break;
  case Orientation::HAUT: voisin = s - NB_COLONNES_MONDE; break;
  default: break;
  }
  return carteValide(voisin) ? voisin : -1;
}

int Niveau::getCodeVoisine(int colonne, int ligne) const {
  const int voisin = indiceVoisin();
  // Without a neighbour the answer is 0, the code of plain floor.
  return voisin < 0 ? 0 : getCaseCarte(voisin, colonne, ligne).code;
}

int Niveau::getFondVoisin() const {
  const int voisin = indiceVoisin();
  return voisin < 0 ? 0 : fonds[voisin];
}

void Niveau::setCase(int colonne, int ligne, int code, int colision) {
  if (!dansCarte(colonne, ligne) || !carteValide(getIndiceCarte()))
    return;
  Case& c = caseCarte(getIndiceCarte(), colonne, ligne);
  // Code and kind change alone; the picture count and the timer stay those of the former code.
  c.code = code;
  c.colision = colision;
}

bool Niveau::casserCase(int colonne, int ligne, Particules* particules, Butins* butins, SonsTrame* sons,
                        Hasard& hasard, float maintenant) {
  // The result is true on every path, including when nothing was broken.
  if (!dansCarte(colonne, ligne) || !carteValide(getIndiceCarte()))
    return true;
  Case& c = caseCarte(getIndiceCarte(), colonne, ligne);
  const int x = colonne * TAILLE_CASE;
  const int y = ligne * TAILLE_CASE;
  const int s = getIndiceCarte();

  // Both branches end with kind SOL, so a second blow on the same cell changes nothing.
  if (c.colision == CASSABLE) {
    if (particules)
      particules->creerParticules(Gerbe{.type = TypeParticule::FEUILLE,
                                        .x = x,
                                        .y = y,
                                        .largeur = 100,
                                        .hauteur = 100,
                                        .marque = 1,
                                        .disparition = 10,
                                        .nombre = 5},
                                  hasard);
    // The draw is an argument of the call, so it is made even when sons is null.
    jouerSon(sons, hasard.entre(100) > 49 ? SonJeu::BUISSON_2 : SonJeu::BUISSON_1);
    // The draw comes before the test of butins, so a number is taken from hasard with or without a
    // loot store. The offset of 16 is half a cell: for column 3, x is 96 and the coin is placed at
    // 112.
    if (hasard.entre(100) < 20 && butins)
      butins->ajouterButin(BUTIN_PIECE, s, x + 16, y + 16, 30, 30, 0, maintenant);
    // The broken remains stay drawn as tile 44.
    c.code = 44;
    c.colision = SOL;
  } else if (c.colision == CASSABLE_BUTIN) {
    if (particules)
      particules->creerParticules(Gerbe{.type = TypeParticule::FEUILLE,
                                        .x = x,
                                        .y = y,
                                        .largeur = 100,
                                        .hauteur = 100,
                                        .marque = 1,
                                        .disparition = 10,
                                        .nombre = 5},
                                  hasard);
    if (butins)
      butins->disperserButins(BUTIN_PIECE, s, x + 16, y + 16, 200, 200, 100, hasard, maintenant);
    // No remains here, unlike the other kind: the cell goes back to code 0.
    c.code = 0;
    c.colision = SOL;
  }
  return true;
}

bool Niveau::memesCases(const Niveau& autre) const {
  // A cell is seven 4-byte fields and no padding: its bytes are its values.
  static_assert(sizeof(Case) == 7 * 4);
  // Sizes are compared first so that memcmp stays within both stores, and the empty case avoids
  // passing it a null pointer. Animation timers count too: equal codes with different start times
  // make two worlds differ.
  return cases.size() == autre.cases.size() &&
         (cases.empty() ||
          std::memcmp(cases.data(), autre.cases.data(), cases.size() * sizeof(Case)) == 0);
}

std::vector<PlaceEnAttente> Niveau::prendreEnAttente(int indiceCarte) {
  std::vector<PlaceEnAttente> pris;
  for (auto it = enAttente.begin(); it != enAttente.end();) {
    if (it->indiceCarte == indiceCarte) {
      // Copied before the erase, which destroys the element. The order of the file is kept in both
      // lists, and a second call for the same screen returns an empty list.
      pris.push_back(*it);
      // erase returns the element after the removed one, so the iterator must not be advanced as
      // well.
      it = enAttente.erase(it);
    } else {
      ++it;
    }
  }
  return pris;
}
