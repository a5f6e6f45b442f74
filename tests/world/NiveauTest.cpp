/*
 * Checks how a level of 256 screens, each 20 cells by 15, is loaded, queried, animated and broken.
 * Most tests write a text world into a temporary tree, load it through the fixture's charger, then
 * compare cells, enemies and loot with what the text calls for. MondeEcrit builds such texts from
 * a few exceptions, and a manual clock lets the animation test choose the time of each frame. The
 * tests on breaking load no file: they set cells on the current screen and look at the particles,
 * loot and sounds that come out. The last test gives the same texts to the file loader and to the
 * memory readers and expects equal results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "base/Donnees.h"
#include "base/Temps.h"
#include "audio/SonsTrame.h"
#include "effects/Particules.h"
#include "support/Support.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace {

// A world written by the test: backgrounds and a few codes, every other cell 0.
struct MondeEcrit {
  std::map<int, int> fonds;                          // screen -> background
  std::map<std::tuple<int, int, int>, int> codes;    // (screen, column, row) -> code

  // Writes 256 blocks of 302 lines: the background, 300 codes and a "-". Screens and cells both go
  // column by column, so the second block is screen 16 and not screen 1. A screen missing from
  // fonds gets background 2, a cell missing from codes gets 0.
  std::string texte() const {
    std::string t;
    for (int colonne = 0; colonne < 16; ++colonne)
      for (int ligne = 0; ligne < 16; ++ligne) {
        // Screens are numbered along the rows although they are written down the columns: column
        // 3, row 2 is 2 * 16 + 3 = 35.
        const int s = ligne * 16 + colonne;
        auto f = fonds.find(s);
        t += std::to_string(f == fonds.end() ? 2 : f->second) + "\n";
        for (int c = 0; c < 20; ++c)
          for (int l = 0; l < 15; ++l) {
            auto k = codes.find({s, c, l});
            t += std::to_string(k == codes.end() ? 0 : k->second) + "\n";
          }
        t += "-\n";
      }
    return t;
  }
};

// The exact bytes expected of a world the loader makes up: 256 equal blocks, so the order of the
// screens does not matter here.
std::string mondeParDefaut() {
  std::string bloc = "2\n";
  for (int i = 0; i < 300; ++i)
    bloc += "0\n";
  bloc += "-\n";
  std::string t;
  for (int i = 0; i < 256; ++i)
    t += bloc;
  return t;
}

class NiveauTest : public ::testing::Test {
protected:
  void SetUp() override {
    Temps::initialiser();
    // A fixed seed gives each test the same draws whatever ran before it; the bounds on coins and
    // sounds further down count on that.
    hasardEssai.semer(1234);
  }
  void TearDown() override { Temps::initialiser(); }

  // Loads the world of the temporary tree; returns what the load printed.
  std::string charger(Niveau& n, Ennemis* e, Butins* b) {
    support::CaptureSortie sortie;
    n.charger(e, b, hasardEssai, tempsJeu());
    return sortie.fin();
  }

  // As members, the tree and the clock exist before SetUp runs and last until after TearDown.
  // Tests reach the files by relative paths such as data/level/0, so the tree has to be the
  // working directory meanwhile.
  support::RepertoireTemporaire dossier;
  support::HorlogeManuelle horloge{100000};
};

TEST_F(NiveauTest, MondeParDefautEcritPuisRelu) {
  Niveau n;
  EXPECT_EQ(charger(n, nullptr, nullptr), "Chargement de la carte ... \ndata/level/0M\nOK\n");

  const std::string ecrit = dossier.lire("data/level/0");
  // A block is 2 bytes of background, 300 * 2 of codes and 2 of separator, or 604; 256 * 604 =
  // 154624.
  EXPECT_EQ(ecrit.size(), 154624u);
  EXPECT_EQ(ecrit, mondeParDefaut());
  EXPECT_TRUE(std::filesystem::exists("data/level/0M"));
  EXPECT_EQ(std::filesystem::file_size("data/level/0M"), 0u);
  // Nothing but the two files is left behind (no temporary file).
  int fichiers = 0;
  for (const auto& e : std::filesystem::directory_iterator("data/level")) {
    (void)e;
    ++fichiers;
  }
  EXPECT_EQ(fichiers, 2);

  for (int s = 0; s < NB_CARTES; ++s) {
    // ASSERT stops at the first wrong cell, where EXPECT could report up to 76,800 of them.
    ASSERT_EQ(n.getFondCarte(s), 2) << s;
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        ASSERT_EQ(n.getCaseCarte(s, c, l).code, 0);
        ASSERT_EQ(n.getCaseCarte(s, c, l).colision, SOL);
      }
  }
  EXPECT_EQ(n.getColonneCarte(), 0);
  EXPECT_EQ(n.getLigneCarte(), 0);
  // The bound leaves about 54 bytes for each of the 76,800 cells.
  EXPECT_LT(n.tailleStockage(), 4u * 1024 * 1024);

  // The second load reads the file it wrote and leaves it untouched.
  Niveau relu;
  // Leaves screen 0 before loading, so that finding index 0 afterwards shows that a load returns
  // to the first screen.
  relu.setCarte(3, 4);
  EXPECT_EQ(charger(relu, nullptr, nullptr), "Chargement de la carte ... \ndata/level/0M\nOK\n");
  EXPECT_EQ(dossier.lire("data/level/0"), ecrit);
  EXPECT_EQ(relu.getIndiceCarte(), 0);
  for (int s = 0; s < NB_CARTES; ++s) {
    ASSERT_EQ(relu.getFondCarte(s), 2);
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l)
        ASSERT_EQ(relu.getCaseCarte(s, c, l).colision, SOL);
  }
}

// A system install's world is played from its shared tree, and a missing
// one is not written there: that tree belongs to the package.
TEST_F(NiveauTest, UnJeuInstalleNEcritPasSonMonde) {
  namespace fs = std::filesystem;
  fs::remove_all("data");
  fs::create_directories("usr/games");
  fs::create_directories("usr/share/games/zalor/data/level");
  {
    support::CaptureSortie silence;
    ASSERT_TRUE(Donnees::choisirDossier("", (dossier.chemin() / "usr/games").string()));
  }
  ASSERT_TRUE(Donnees::installees());
  Niveau n;
  charger(n, nullptr, nullptr);
  EXPECT_TRUE(fs::is_empty("usr/share/games/zalor/data/level"));
  EXPECT_FALSE(fs::exists("data"));
  // The default world is still there in memory, though nothing was written.
  EXPECT_EQ(n.getFondCarte(0), 2);
  // The chosen folder outlives this test, so it is put back for those that follow.
  Donnees::reglerDossier("data");
}

TEST_F(NiveauTest, CodesDesCasesEtLeursGenres) {
  // Codes with no kind of their own, such as 999 or -7, are kept as read but behave as ground with
  // a single picture.
  struct Cas {
    int code, colision, nbImages;
  } cas[] = {{0, SOL, 1},      {15, EAU, 2},  {16, EAU, 3},  {22, EAU, 3},
             {23, EAU, 1},     {26, EAU, 1},  {24, PORTE, 1}, {34, MUR, 1},
             {35, CASSABLE_BUTIN, 7},          {37, SOL, 2},  {43, CASSABLE, 1},
             {49, MUR, 1},     {55, MUR, 1},  {60, MUR, 1},  {48, SOL, 1},
             {61, SOL, 1},     {999, SOL, 1}, {-7, SOL, 1},  {14, SOL, 1}};
  const int ecran = 35; // column 3, row 2
  MondeEcrit m;
  int i = 0;
  for (const Cas& k : cas) {
    // Cases fill the screen row by row. With 19 of them all fall in row 0; a 21st would go to
    // column 0 of row 1.
    m.codes[{ecran, i % 20, i / 20}] = k.code;
    ++i;
  }
  dossier.ecrire("data/level/0", m.texte());
  Niveau n;
  charger(n, nullptr, nullptr);
  // getCode and getColision look at the current screen, so it must be chosen first; getCaseCarte
  // is given its screen.
  n.setCarte(3, 2);
  i = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.code);
    EXPECT_EQ(n.getCode(i % 20, i / 20), k.code);
    EXPECT_EQ(n.getColision(i % 20, i / 20), k.colision);
    EXPECT_EQ(n.getCaseCarte(ecran, i % 20, i / 20).nbImages, k.nbImages);
    ++i;
  }
}

TEST_F(NiveauTest, OrdreDuFichierColonneParColonne) {
  // First block is screen (0, 0), the second screen (column 0, row 1) = 16;
  // inside a block the first 15 cells are column 0, rows 0-14.
  std::string t = "5\n34\n";
  for (int i = 1; i < 15; ++i)
    t += "0\n";
  t += "24\n"; // 16th cell: column 1, row 0
  for (int i = 16; i < 300; ++i)
    t += "0\n";
  t += "-\n7\n43\n";
  for (int i = 1; i < 300; ++i)
    t += "0\n";
  t += "-\n";
  dossier.ecrire("data/level/0", t);
  Niveau n;
  charger(n, nullptr, nullptr);
  EXPECT_EQ(n.getFondCarte(0), 5);
  EXPECT_EQ(n.getFondCarte(16), 7);
  EXPECT_EQ(n.getCaseCarte(0, 0, 0).code, 34);
  EXPECT_EQ(n.getCaseCarte(0, 1, 0).code, 24);
  EXPECT_EQ(n.getCaseCarte(0, 0, 1).code, 0);
  EXPECT_EQ(n.getCaseCarte(16, 0, 0).code, 43);
  // Screen 1 is the 17th block, past the end of this file, and gets the 0 of the last separator.
  EXPECT_EQ(n.getCaseCarte(1, 0, 0).code, 0);
}

TEST_F(NiveauTest, FichierCourtRepeteLaDerniereLigne) {
  // The number is read from the start of the line: leading blanks and a plus sign are accepted and
  // the text after it is ignored, giving 34.
  dossier.ecrire("data/level/0", "3\n  +34 murs\n");
  Niveau n;
  charger(n, nullptr, nullptr);
  EXPECT_EQ(n.getFondCarte(0), 3);
  EXPECT_EQ(n.getCaseCarte(0, 0, 0).code, 34);
  EXPECT_EQ(n.getCaseCarte(0, 19, 14).colision, MUR);
  // The repeated line stands in for backgrounds as well as cells, hence 34 here too.
  EXPECT_EQ(n.getFondCarte(255), 34);
  EXPECT_EQ(n.getCaseCarte(255, 19, 14).code, 34);

  // A file cut after a separator repeats that separator's 0.
  dossier.ecrire("data/level/0", "3\n34\n-\n");
  Niveau coupe;
  charger(coupe, nullptr, nullptr);
  EXPECT_EQ(coupe.getCaseCarte(0, 0, 0).code, 34);
  // The "-" falls where cell (0, 1) is due and reads as 0; this cell is the first one filled by
  // repeating it.
  EXPECT_EQ(coupe.getCaseCarte(0, 0, 2).code, 0);
  EXPECT_EQ(coupe.getFondCarte(255), 0);
}

TEST_F(NiveauTest, OctetsAuHasardDonnentUnMonde) {
  std::string bruit;
  for (int i = 0; i < 200000; ++i)
    bruit += static_cast<char>(hasardEssai.tirer() % 8 == 0 ? '\n' : hasardEssai.tirer() % 256);
  // The noise makes some 25,000 lines where a world takes 77,312, so these are reached too: two
  // numbers outside the range of a 32-bit int, a key, and a shop code that is then repeated to the
  // end.
  bruit += "\n99999999999999999999\n-2147483649\n25\n45\n";
  dossier.ecrire("data/level/0", bruit);
  dossier.ecrire("data/level/0M", bruit);
  Ennemis ennemis;
  Butins butins;
  Niveau n;
  // Only the 27 characters printed at the start are fixed.
  EXPECT_EQ(charger(n, &ennemis, &butins).substr(0, 27), "Chargement de la carte ... ");
  for (int s = 0; s < NB_CARTES; ++s)
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        const int k = n.getCaseCarte(s, c, l).colision;
        ASSERT_TRUE(k == MUR || k == EAU || k == SOL || k == CASSABLE || k == CASSABLE_BUTIN ||
                    k == PORTE || k == BOUTIQUE);
      }
  for (int i = 0; i < butins.getNombre(); ++i) {
    ASSERT_GE(butins.get(i).indiceCarte, 0);
    ASSERT_LT(butins.get(i).indiceCarte, NB_CARTES);
  }
}

TEST_F(NiveauTest, CleEtBoutiqueDuFichier) {
  // Screen 17 (column 1, row 1): a key at cell (2, 3), a shop at cell (5, 6).
  MondeEcrit m;
  m.codes[{17, 2, 3}] = 25;
  m.codes[{17, 5, 6}] = 45;
  dossier.ecrire("data/level/0", m.texte());
  Ennemis ennemis;
  Butins butins;
  Niveau n;
  charger(n, &ennemis, &butins);

  // The key becomes loot and its cell turns into plain ground, while the shop keeps its code and
  // gets a kind of its own.
  EXPECT_EQ(n.getCaseCarte(17, 2, 3).code, 0);
  EXPECT_EQ(n.getCaseCarte(17, 2, 3).colision, SOL);
  EXPECT_EQ(n.getCaseCarte(17, 5, 6).code, 45);
  EXPECT_EQ(n.getCaseCarte(17, 5, 6).colision, BOUTIQUE);

  struct Attendu {
    // Positions are in pixels, 32 to a cell. The key lies at the corner of its cell, (2 * 32, 3 *
    // 32). The shop's corner is (160, 192), and its two items are set 4 and 63 pixels to the right
    // of it.
    int type, x, y, aVendre, prix;
  } attendus[] = {{BUTIN_CLE, 64, 96, 0, 0}, {3, 164, 192, 1, 100}, {4, 223, 192, 1, 900}};
  // Loot is listed in reading order: the key's column 2 comes before the shop's column 5.
  ASSERT_EQ(butins.getNombre(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Butin& b = butins.get(i);
    EXPECT_EQ(b.typeButin, attendus[i].type);
    EXPECT_EQ(b.indiceCarte, 17);
    EXPECT_EQ(b.x, attendus[i].x);
    EXPECT_EQ(b.y, attendus[i].y);
    EXPECT_EQ(b.aVendre, attendus[i].aVendre);
    EXPECT_EQ(b.prix, attendus[i].prix);
    EXPECT_EQ(b.vitesseX, 0);
    EXPECT_EQ(b.vitesseY, 0);
  }
  ASSERT_EQ(ennemis.getNombre(), 1);
  EXPECT_EQ(ennemis.get(0).typeEnnemi, 7);
  EXPECT_EQ(ennemis.get(0).indiceCarte, 17);
  EXPECT_EQ(ennemis.get(0).x, 160 + 40);
  EXPECT_EQ(ennemis.get(0).y, 192 - 100);

  // Without the lists the same world loads and places nothing.
  Niveau sansListes;
  charger(sansListes, nullptr, nullptr);
  EXPECT_EQ(sansListes.getCaseCarte(17, 2, 3).code, 0);
  EXPECT_EQ(sansListes.getCaseCarte(17, 5, 6).colision, BOUTIQUE);
}

TEST_F(NiveauTest, FichierCompagnon) {
  dossier.ecrire("data/level/0", MondeEcrit{}.texte());
  // Screens 256 and -1 are out of range and their entries are dropped, but reading goes on. Blanks
  // and line breaks inside an entry do no harm, and coordinates are clamped to a million either
  // way. Neither the entry short of a number nor the one after it is placed.
  dossier.ecrire("data/level/0M", "pnj(3, 17, 100, 200);\n"
                                  "pnj(1, 256, 5, 5);\n"
                                  "pnj(1, -1, 5, 5);\n"
                                  "  pnj( 2 ,\n 0,-7, 8 ) ;\n\n"
                                  "pnj(3, 5, 99999999999, -99999999999);\n"
                                  "pnj(4, 0, 1);\n"
                                  "pnj(5, 0, 0, 0);\n");
  Ennemis ennemis;
  Niveau n;
  EXPECT_EQ(charger(n, &ennemis, nullptr), "Chargement de la carte ... \ndata/level/0M\nOK\n");
  struct Attendu {
    int type, carte, x, y;
  } attendus[] = {{3, 17, 100, 200}, {2, 0, -7, 8}, {3, 5, 1000000, -1000000}};
  ASSERT_EQ(ennemis.getNombre(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ennemis.get(i).typeEnnemi, attendus[i].type);
    EXPECT_EQ(ennemis.get(i).indiceCarte, attendus[i].carte);
    EXPECT_EQ(ennemis.get(i).x, attendus[i].x);
    EXPECT_EQ(ennemis.get(i).y, attendus[i].y);
  }
}

TEST_F(NiveauTest, ColisionBorneLesIndices) {
  Niveau n;
  // Each corner gets a different kind, so an index clamped to the wrong corner gives the wrong
  // answer.
  n.setCase(19, 14, 34, MUR);
  n.setCase(0, 0, 15, EAU);
  n.setCase(0, 14, 24, PORTE);
  n.setCase(19, 0, 43, CASSABLE);
  struct Cas {
    // Column and row are clamped separately: (25, 20) becomes (19, 14), and (-3, 20) becomes (0,
    // 14), the door.
    int colonne, ligne, attendu;
  } cas[] = {{25, 20, MUR},    {19, 14, MUR},  {-3, -1, EAU},      {0, 0, EAU},
             {-3, 20, PORTE},  {40, -9, CASSABLE}, {5, 5, SOL}};
  for (const Cas& k : cas)
    EXPECT_EQ(n.getColision(k.colonne, k.ligne), k.attendu) << k.colonne << "," << k.ligne;
  // The other queries answer harmlessly outside the screen.
  EXPECT_EQ(n.getCode(20, 0), 0);
  EXPECT_EQ(n.getCode(-1, 3), 0);
  EXPECT_EQ(n.getImageCase(0, 15), 0);
  n.setCase(-1, 99, 34, MUR);
  EXPECT_EQ(n.getCode(19, 14), 34);
  EXPECT_EQ(n.getCaseCarte(256, 0, 0).code, 0);
  SDL_Rect r = n.getRectCase(3, 2);
  EXPECT_EQ(r.x, 96);
  EXPECT_EQ(r.y, 64);
  EXPECT_EQ(r.w, 32);
  EXPECT_EQ(r.h, 32);
}

TEST_F(NiveauTest, AnimationDesCases) {
  MondeEcrit m;
  m.codes[{0, 0, 0}] = 16; // water, 3 frames every 300 ms
  m.codes[{0, 1, 0}] = 34; // still wall
  dossier.ecrire("data/level/0", m.texte());
  Niveau n;
  charger(n, nullptr, nullptr);
  // One frame: the cells' clocks run, then the picture reads them.
  auto image = [&n](int colonne, int ligne) {
    n.animerCases(tempsJeu());
    return n.getImageCase(colonne, ligne);
  };

  EXPECT_EQ(image(0, 0), 0);
  horloge.avancer(300);
  EXPECT_EQ(image(0, 0), 0); // not yet more than one period
  horloge.avancer(1);
  EXPECT_EQ(image(0, 0), 1);
  EXPECT_EQ(n.getImageCase(0, 0), 1); // reading moves nothing
  EXPECT_EQ(image(0, 0), 1);          // the period starts over
  horloge.avancer(1000);
  // 1000 ms cover more than three periods, yet the picture moves by one and the lateness is not
  // carried over: the next change again takes more than 300 ms.
  EXPECT_EQ(image(0, 0), 2); // one picture per frame at most
  horloge.avancer(301);
  EXPECT_EQ(image(0, 0), 0); // wraps after the third frame

  // Paused time is not game time: the frame stays.
  horloge.avancer(5000);
  // The clock and the paused time both grow by 5000 ms, so game time stands still.
  Temps::reglerTempsPause(Temps::tempsPause() + 5000);
  EXPECT_EQ(image(0, 0), 0);
  horloge.avancer(301);
  EXPECT_EQ(image(0, 0), 1);

  // A cell with one picture stays on 0 however long the wait.
  for (int i = 0; i < 5; ++i) {
    horloge.avancer(2000);
    EXPECT_EQ(image(1, 0), 0);
  }
}

// Works on screen 18 so that loot marked 18 must have taken its screen from the level and not from
// a default of 0.
class CasserCaseTest : public NiveauTest {
protected:
  void SetUp() override {
    // This override replaces the base SetUp, so it has to call it to reset the time and seed the
    // draws.
    NiveauTest::SetUp();
    n.setCarte(2, 1); // screen 18
  }
  Particules particules;
  Butins butins;
  SonsTrame sons; // what the cells broken note
  std::vector<int> joues; // every one noted, in order
  Niveau n;
};

TEST_F(CasserCaseTest, BuissonLaisseDesRestesEtParfoisUnePiece) {
  const int essais = 1000;
  for (int i = 0; i < essais; ++i) {
    // The bush is planted again each time, since breaking it leaves code 44, which no longer
    // breaks.
    n.setCase(4, 3, 43, CASSABLE);
    EXPECT_TRUE(n.casserCase(4, 3, &particules, &butins, &sons, hasardEssai, tempsJeu()));
    // The notes are moved to joues before sons is emptied, so each pass adds only its own.
    joues.insert(joues.end(), sons.effets.begin(), sons.effets.end());
    sons.vider();
    ASSERT_EQ(n.getCode(4, 3), 44);
    ASSERT_EQ(n.getColision(4, 3), SOL);
  }
  EXPECT_EQ(particules.getNombre(), 5 * essais);
  EXPECT_EQ(particules.getType(0), 7);
  // About one coin in five.
  EXPECT_GT(butins.getNombre(), essais / 5 - 60);
  EXPECT_LT(butins.getNombre(), essais / 5 + 60);
  for (int i = 0; i < butins.getNombre(); ++i) {
    const Butin& b = butins.get(i);
    ASSERT_EQ(b.typeButin, BUTIN_PIECE);
    ASSERT_EQ(b.indiceCarte, 18);
    // Coins start from the middle of the cell: 4 * 32 + 16 = 144, and 112 down.
    ASSERT_EQ(b.x, 4 * 32 + 16);
    ASSERT_EQ(b.y, 3 * 32 + 16);
    ASSERT_EQ(b.vitesseX, 30);
    ASSERT_EQ(b.vitesseY, 30);
    ASSERT_EQ(b.aVendre, 0);
  }
  int s14 = 0, s15 = 0;
  for (int s : joues) {
    ASSERT_TRUE(s == 14 || s == 15) << s;
    (s == 14 ? s14 : s15)++;
  }
  // Every bush notes one of its two sounds, whether the files load or not.
  EXPECT_EQ(s14 + s15, essais);
  // Each sound is expected about 500 times; a third, 333, leaves ample room for chance.
  EXPECT_GT(s14, essais / 3);
  EXPECT_GT(s15, essais / 3);

  // Broken remains do not break again.
  const int pieces = butins.getNombre();
  n.casserCase(4, 3, &particules, &butins, &sons, hasardEssai, tempsJeu());
  EXPECT_EQ(n.getCode(4, 3), 44);
  EXPECT_EQ(butins.getNombre(), pieces);
}

TEST_F(CasserCaseTest, BlocDePiecesRepandCentPieces) {
  n.setCase(6, 2, 35, CASSABLE_BUTIN);
  EXPECT_TRUE(n.casserCase(6, 2, &particules, &butins, &sons, hasardEssai, tempsJeu()));
  // Unlike the bush, this block leaves no remains: the code goes to 0, and no sound is noted.
  EXPECT_EQ(n.getCode(6, 2), 0);
  EXPECT_EQ(n.getColision(6, 2), SOL);
  EXPECT_EQ(particules.getNombre(), 5);
  EXPECT_TRUE(sons.effets.empty());
  ASSERT_EQ(butins.getNombre(), 100);
  for (int i = 0; i < 100; ++i) {
    const Butin& b = butins.get(i);
    ASSERT_EQ(b.typeButin, BUTIN_PIECE);
    ASSERT_EQ(b.indiceCarte, 18);
    ASSERT_EQ(b.x, 6 * 32 + 16);
    ASSERT_EQ(b.y, 2 * 32 + 16);
    // The bush's coin has a fixed speed of 30; here only a limit of 199 either way on each axis is
    // required.
    ASSERT_LE(std::abs(b.vitesseX), 199);
    ASSERT_LE(std::abs(b.vitesseY), 199);
  }

  // Walls, water and doors do not break.
  for (int k : {MUR, EAU, PORTE, SOL}) {
    // The code stays 34 while the kind changes, so it is the kind that keeps the cell whole.
    n.setCase(1, 1, 34, k);
    // True comes back although nothing breaks, so the result does not tell whether a cell was
    // broken.
    EXPECT_TRUE(n.casserCase(1, 1, &particules, &butins, &sons, hasardEssai, tempsJeu()));
    EXPECT_EQ(n.getCode(1, 1), 34);
    EXPECT_EQ(n.getColision(1, 1), k);
  }
  EXPECT_EQ(butins.getNombre(), 100);
  EXPECT_EQ(particules.getNombre(), 5);
}

TEST(Niveau, ClasseColision) {
  // The index is the kind of collision and the value its class; numbers outside 0 to 7 fall into
  // class 2.
  const int attendu[] = {0, 5, 2, 0, 0, 5, 0, 2};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(classeColision(k), attendu[k]) << k;
  EXPECT_EQ(classeColision(-1), 2);
  EXPECT_EQ(classeColision(8), 2);
}

TEST_F(NiveauTest, VoisinesEnTransition) {
  // Around screen 17, direction 0 is the screen below (+16), 1 the left (-1), 2 the right (+1) and
  // 3 the one above (-16). Each neighbour has its own background and code, so a mix-up shows.
  struct Cas {
    int direction, voisin, fond, code;
  } cas[] = {{0, 33, 8, 34}, {1, 16, 9, 43}, {2, 18, 10, 15}, {3, 1, 11, 24}};
  MondeEcrit m;
  for (const Cas& k : cas) {
    m.fonds[k.voisin] = k.fond;
    m.codes[{k.voisin, 7, 5}] = k.code;
  }
  dossier.ecrire("data/level/0", m.texte());
  Niveau n;
  charger(n, nullptr, nullptr);
  n.setCarte(1, 1); // 17
  for (const Cas& k : cas) {
    n.setDirection(k.direction);
    EXPECT_EQ(n.getFondVoisin(), k.fond) << k.direction;
    EXPECT_EQ(n.getCodeVoisine(7, 5), k.code) << k.direction;
  }
  n.setCarte(0, 0);
  n.setDirection(3); // no screen above: harmless
  EXPECT_EQ(n.getCodeVoisine(7, 5), 0);
  n.setTransition(true);
  n.setDecalage(-30, 40);
  int dx = 0, dy = 0;
  n.getDecalage(&dx, &dy);
  EXPECT_TRUE(n.enTransition());
  EXPECT_EQ(dx, -30);
  EXPECT_EQ(dy, 40);
}

} // namespace

TEST_F(NiveauTest, TextesEnMemoireCommeLesFichiers) {
  // charger reads its two files through the readers of texts in memory: the
  // same texts give the same world, the same enemies and the same loot.
  MondeEcrit m;
  m.fonds[17] = 5;
  m.codes[{0, 3, 4}] = 45;  // a shop
  m.codes[{17, 0, 0}] = 25; // a key
  m.codes[{17, 19, 14}] = 35;
  // Screen 17 ends before character 11,000 and survives the cut. The cut falls just after a digit,
  // so the first added line is joined to it as "0-12"; the number too large for an int is then
  // repeated to the end.
  const std::string monde = m.texte().substr(0, 20000) + "-12\n99999999999\n";
  // Two entries share a line, screen 300 is refused, and the last entry counts without its
  // semicolon.
  const std::string compagnon = "pnj(1, 17, 64, 96);\npnj(9, 300, 1, 1);pnj(4,0,-5,2000000)";
  dossier.ecrire("data/level/0", monde);
  dossier.ecrire("data/level/0M", compagnon);

  Niveau fichier;
  Ennemis ennemisFichier;
  Butins butinsFichier;
  charger(fichier, &ennemisFichier, &butinsFichier);
  Niveau memoire;
  Ennemis ennemisMemoire;
  Butins butinsMemoire;
  // World first, then companion, as enemies are compared by index and the merchant comes from the
  // world. The draws are not seeded again between the two loads, yet types, screens and positions
  // must agree.
  memoire.lireTexteNiveau(monde, &ennemisMemoire, &butinsMemoire, hasardEssai, tempsJeu());
  memoire.lireTexteCompagnon(compagnon, &ennemisMemoire, hasardEssai, tempsJeu());

  EXPECT_EQ(memoire.getIndiceCarte(), 0);
  for (int s = 0; s < NB_CARTES; ++s) {
    ASSERT_EQ(memoire.getFondCarte(s), fichier.getFondCarte(s)) << s;
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l) {
        ASSERT_EQ(memoire.getCaseCarte(s, c, l).code, fichier.getCaseCarte(s, c, l).code);
        ASSERT_EQ(memoire.getCaseCarte(s, c, l).colision, fichier.getCaseCarte(s, c, l).colision);
      }
  }
  ASSERT_EQ(ennemisMemoire.getNombre(), 3); // the merchant and two of the three entries
  ASSERT_EQ(ennemisMemoire.getNombre(), ennemisFichier.getNombre());
  for (int i = 0; i < ennemisMemoire.getNombre(); ++i) {
    EXPECT_EQ(ennemisMemoire.get(i).typeEnnemi, ennemisFichier.get(i).typeEnnemi);
    EXPECT_EQ(ennemisMemoire.get(i).indiceCarte, ennemisFichier.get(i).indiceCarte);
    EXPECT_EQ(ennemisMemoire.getRect(i).x, ennemisFichier.getRect(i).x);
    EXPECT_EQ(ennemisMemoire.getRect(i).y, ennemisFichier.getRect(i).y);
  }
  // The cell of code 35 adds nothing on loading; its coins appear when it is broken.
  ASSERT_EQ(butinsMemoire.getNombre(), 3); // the key and the two items for sale
  ASSERT_EQ(butinsMemoire.getNombre(), butinsFichier.getNombre());
  for (int i = 0; i < butinsMemoire.getNombre(); ++i) {
    EXPECT_EQ(butinsMemoire.get(i).typeButin, butinsFichier.get(i).typeButin);
    EXPECT_EQ(butinsMemoire.get(i).indiceCarte, butinsFichier.get(i).indiceCarte);
  }
}
