// The settings file data/systeme: creation, format, reading, atomic writes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "audio/Son.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "support/Support.h"

namespace fs = std::filesystem;

namespace {

// Exact bytes expected of a new settings file, down to the space after each volume and the empty
// line closing each block. A binding line holds the scancode, then five pad values, and -1 means
// unbound, so players 3 and 4 start with nothing.
const char* const TEXTE_PAR_DEFAUT =
    "musique: 1 - volume: 100 \n"
    "son: 1 - volume: 100 \n"
    "\n"
    "P1\n"
    "HAUT: 26 - -1 - -1 - -1 - -1 - -1\n"
    "GAUCHE: 4 - -1 - -1 - -1 - -1 - -1\n"
    "DROITE: 7 - -1 - -1 - -1 - -1 - -1\n"
    "BAS: 22 - -1 - -1 - -1 - -1 - -1\n"
    "ATTAQUE: 44 - -1 - -1 - -1 - -1 - -1\n"
    "DEFENSE: 20 - -1 - -1 - -1 - -1 - -1\n"
    "SECONDAIRE: 8 - -1 - -1 - -1 - -1 - -1\n"
    "PAUSE: 41 - -1 - -1 - -1 - -1 - -1\n"
    "\n"
    "P2\n"
    "HAUT: 82 - -1 - -1 - -1 - -1 - -1\n"
    "GAUCHE: 80 - -1 - -1 - -1 - -1 - -1\n"
    "DROITE: 79 - -1 - -1 - -1 - -1 - -1\n"
    "BAS: 81 - -1 - -1 - -1 - -1 - -1\n"
    "ATTAQUE: 98 - -1 - -1 - -1 - -1 - -1\n"
    "DEFENSE: 88 - -1 - -1 - -1 - -1 - -1\n"
    "SECONDAIRE: 34 - -1 - -1 - -1 - -1 - -1\n"
    "PAUSE: 87 - -1 - -1 - -1 - -1 - -1\n"
    "\n"
    "P3\n"
    "HAUT: -1 - -1 - -1 - -1 - -1 - -1\n"
    "GAUCHE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "DROITE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "BAS: -1 - -1 - -1 - -1 - -1 - -1\n"
    "ATTAQUE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "DEFENSE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "SECONDAIRE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "PAUSE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "\n"
    "P4\n"
    "HAUT: -1 - -1 - -1 - -1 - -1 - -1\n"
    "GAUCHE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "DROITE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "BAS: -1 - -1 - -1 - -1 - -1 - -1\n"
    "ATTAQUE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "DEFENSE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "SECONDAIRE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "PAUSE: -1 - -1 - -1 - -1 - -1 - -1\n"
    "\n";

// The order is the slot order within a player: with `bloc(2, 30)`, DROITE is entry 2 and gets 32.
const char* const ACTIONS[8] = {"HAUT",    "GAUCHE",  "DROITE",     "BAS",
                                "ATTAQUE", "DEFENSE", "SECONDAIRE", "PAUSE"};

// A player block whose lines hold `touche` = base + action and pad values -1.
std::string bloc(int numero, int base) {
  std::string t = "P" + std::to_string(numero) + "\n";
  for (int a = 0; a < 8; a++)
    t += std::string(ACTIONS[a]) + ": " + std::to_string(base + a) + " - -1 - -1 - -1 - -1 - -1\n";
  return t + "\n";
}

// Gives each test its own folder, input and mixer. A test writes data/systeme through `dossier`,
// loads it with `charger`, then checks the record, the input and the mixer, since loading feeds
// all three.
class SystemeTest : public testing::Test {
protected:
  void SetUp() override {
    // The event subsystem has to be up before the input is built. A failure here skips the test
    // body, but TearDown still runs, where resetting an empty pointer does nothing.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    support::CaptureSortie capture;
    evenements = std::make_unique<Evenements>();
    son = std::make_unique<Son>();
  }
  void TearDown() override {
    // Both objects go before SDL's event subsystem is shut down, in the reverse order of their
    // creation.
    son.reset();
    evenements.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // Returns what the load printed, so a test can also require a silent load by expecting an empty
  // string.
  std::string charger(Systeme& s) {
    support::CaptureSortie capture;
    s.chargerSysteme(evenements.get(), son.get());
    return capture.fin();
  }
  // Files of data/ other than the settings file itself.
  std::vector<std::string> restes() const {
    std::vector<std::string> noms;
    // Lists whatever a write left beside the settings file, such as a temporary file. The iterator
    // throws if data/ does not exist.
    for (const auto& e : fs::directory_iterator(dossier.chemin() / "data"))
      if (e.path().filename() != "systeme")
        noms.push_back(e.path().filename().string());
    return noms;
  }

  support::RepertoireTemporaire dossier;
  std::unique_ptr<Evenements> evenements;
  std::unique_ptr<Son> son;
};

TEST_F(SystemeTest, UnFichierAbsentEstRecreeAvecLesTouchesParDefaut) {
  // Both switches are turned off first, so finding them on afterwards proves that the load set
  // them.
  son->setSonsActifs(false);
  son->setMusiqueActive(false);
  Systeme s;
  EXPECT_EQ(charger(s), "SYSTEME: Impossible d'ouvrir le fichier, création ... Ok !\n");
  EXPECT_EQ(dossier.lire("data/systeme"), TEXTE_PAR_DEFAUT);
  EXPECT_EQ(s.texte(), TEXTE_PAR_DEFAUT);
  EXPECT_TRUE(son->getSonsActifs());
  EXPECT_TRUE(son->getMusiqueActive());
  // Each player owns twelve slots, of which the file names eight. Player 2 starts at slot 12, so
  // its PAUSE is slot 19.
  EXPECT_EQ(evenements->getTouche(12 + PAUSE), 87);
  EXPECT_TRUE(restes().empty());

  // Read back: the same bindings, and slots 8-11 are left unset.
  Systeme relu;
  EXPECT_EQ(charger(relu), "");
  EXPECT_EQ(relu.texte(), TEXTE_PAR_DEFAUT);
  EXPECT_EQ(evenements->getTouche(0), 26);
  EXPECT_EQ(evenements->getTouche(8), -1);
}

TEST_F(SystemeTest, UnAllerRetourGardeToutesLesValeurs) {
  Systeme s;
  charger(s);
  s.musique = false;
  // The two volumes differ from each other and from the default 100, so a swap or a value left
  // unread would show.
  s.volumeMusique = 37;
  s.son = true;
  s.volumeSon = 81;
  s.touches[12 + ATTAQUE] = -1;
  // The columns are sensAxe, bouton, chapeau, numeroAxe and idPad. This row is button 3 of pad 2,
  // the next is axis 1 of pad 0 in the negative direction, and the last is hat value 8 on pad 5.
  const int pad[5] = {-1, 3, -1, -1, 2};
  const int axe[5] = {-25000, -1, -1, 1, 0};
  const int chapeau[5] = {-1, -1, 8, -1, 5};
  for (int c = 0; c < 5; c++) {
    s.liaisonsPad[12 + ATTAQUE][c] = pad[c];
    s.liaisonsPad[36 + GAUCHE][c] = axe[c];
    s.liaisonsPad[36 + HAUT][c] = chapeau[c];
  }
  s.touches[36 + GAUCHE] = -1;
  s.touches[36 + HAUT] = -1;
  ASSERT_TRUE(s.ecrireSysteme());
  EXPECT_TRUE(restes().empty());
  EXPECT_NE(dossier.lire("data/systeme").find("musique: 0 - volume: 37 \nson: 1 - volume: 81 \n"),
            std::string::npos);

  Systeme relu;
  EXPECT_EQ(charger(relu), "");
  EXPECT_EQ(relu.texte(), s.texte());
  EXPECT_FALSE(relu.musique);
  EXPECT_EQ(relu.volumeMusique, 37);
  EXPECT_EQ(relu.volumeSon, 81);
  EXPECT_FALSE(son->getMusiqueActive());
  EXPECT_TRUE(son->getSonsActifs());
  EXPECT_EQ(son->getVolumeMusique(), 37); // loading hands the volumes to the mixer
  EXPECT_EQ(son->getVolumeSon(), 81);
  for (int c = 0; c < 5; c++) {
    EXPECT_EQ(evenements->getLiaisonPad(12 + ATTAQUE, c), pad[c]);
    EXPECT_EQ(evenements->getLiaisonPad(36 + GAUCHE, c), axe[c]);
    EXPECT_EQ(evenements->getLiaisonPad(36 + HAUT, c), chapeau[c]);
  }
  EXPECT_EQ(evenements->getTouche(12 + ATTAQUE), -1);
  EXPECT_EQ(evenements->getTouche(12 + HAUT), 82);
}

TEST_F(SystemeTest, LesBlocsSontLusDansLOrdreDuFichier) {
  // The labels run backwards, from P4 to P1, to show that position decides the player and the
  // number in the label does not.
  dossier.ecrire("data/systeme", "musique: 0 - volume: 5 \nson: 0 - volume: 6 \n\n" +
                                     bloc(4, 10) + bloc(3, 20) + bloc(2, 30) + bloc(1, 50));
  Systeme s;
  EXPECT_EQ(charger(s), "");
  // The first block, labelled P4, goes to player 1 with keys 10 to 17. The next two start at 20
  // and 30, and the last at 50.
  for (int p = 0; p < 4; p++)
    for (int a = 0; a < 8; a++)
      EXPECT_EQ(evenements->getTouche(12 * p + a), (p == 3 ? 50 : 10 * (p + 1)) + a);
  EXPECT_FALSE(son->getSonsActifs());
  EXPECT_FALSE(son->getMusiqueActive());
  EXPECT_EQ(s.volumeSon, 6);
}

TEST_F(SystemeTest, UnFichierTronqueLaisseLeResteNonLie) {
  const std::string complet = "musique: 1 - volume: 100 \nson: 0 - volume: 100 \n\n" +
                              bloc(1, 10) + bloc(2, 30);
  // Cut in the middle of player 2's DROITE line, after its scancode.
  const size_t coupe = complet.find("DROITE: 32 - ") + 13;
  // "DROITE: 32 - " is 13 characters long, so the text stops right after the separator, before any
  // pad value.
  dossier.ecrire("data/systeme", complet.substr(0, coupe));
  Systeme s;
  EXPECT_EQ(charger(s), "");
  for (int a = 0; a < 8; a++)
    EXPECT_EQ(evenements->getTouche(a), 10 + a);
  EXPECT_EQ(evenements->getTouche(12 + HAUT), 30);
  EXPECT_EQ(evenements->getTouche(12 + GAUCHE), 31);
  EXPECT_EQ(evenements->getTouche(12 + DROITE), 32); // read before the cut
  // Covers the rest of player 2 and the players who have no block at all.
  for (int s2 = 12 + BAS; s2 < NB_LIAISONS; s2++)
    EXPECT_EQ(evenements->getTouche(s2), -1) << "slot " << s2;
  EXPECT_FALSE(son->getSonsActifs());

  // A garbage file sets nothing and keeps the switches as they were.
  dossier.ecrire("data/systeme", "\x01garbage %n %s\n");
  Systeme g;
  EXPECT_EQ(charger(g), "");
  EXPECT_TRUE(g.musique);
  EXPECT_EQ(g.volumeMusique, 100);
  // Unlike an absent file, which brings back the default keys, an unreadable one leaves every slot
  // unbound.
  for (int s2 = 0; s2 < NB_LIAISONS; s2++)
    EXPECT_EQ(evenements->getTouche(s2), -1);
}

TEST_F(SystemeTest, LesValeursHorsLimitesComptentCommeNonLiees) {
  struct Cas {
    const char* valeurs; // touche - sensAxe - bouton - chapeau - numeroAxe - idPad
    int attendu[6];
  } cas[] = {
      {"511 - 25000 - 255 - 8 - 1 - 0", {511, 25000, 255, 8, 1, 0}},
      {"512 - 100 - 256 - 3 - 2 - -2", {-1, -1, -1, -1, -1, -1}},
      {"-5 - -25000 - -3 - 0 - -1 - 2147483647", {-1, -25000, -1, -1, -1, 2147483647}},
      {"99999999999999 - 0 - 7 - 16 - 0 - 4", {-1, -1, 7, -1, 0, 4}},
  };
  // Each field is judged alone, so a bad one does not spoil its neighbours. Key 511 and button 255
  // pass while 512 and 256 become -1. The overlong number in the last case is refused, yet button
  // 7 after it is still read.
  for (const Cas& c : cas) {
    std::string texte = "musique: 1 - volume: 100 \nson: 1 - volume: 100 \n\nP1\n";
    texte += std::string("HAUT: ") + c.valeurs + "\n";
    dossier.ecrire("data/systeme", texte);
    Systeme s;
    charger(s);
    EXPECT_EQ(evenements->getTouche(0), c.attendu[0]) << c.valeurs;
    for (int k = 0; k < 5; k++)
      EXPECT_EQ(evenements->getLiaisonPad(0, k), c.attendu[k + 1]) << c.valeurs << " field " << k;
  }
}

TEST_F(SystemeTest, UneEcritureRateeLaisseLAncienFichierEntier) {
  dossier.ecrire("data/systeme", TEXTE_PAR_DEFAUT);
  Systeme s;
  charger(s);
  // Makes the record differ from the file, so a write that went through would be noticed.
  s.volumeSon = 12;

  // The disk fills up in the middle of the write (a file size limit bites
  // even when the tests run as root).
  struct rlimit avant {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
  // By default this signal kills the process. Once ignored, a write past the limit fails with an
  // error that the code can report.
  auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = avant;
  // The default text is far longer than 100 bytes, so the write must break partway. Only the soft
  // limit is lowered, which lets it be raised again without privileges.
  limite.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  const bool ecrit = s.ecrireSysteme();
  // The limit is lifted before any check, as it applies to every file the process writes,
  // including the test's own output.
  setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, ancienSignal);
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(dossier.lire("data/systeme"), TEXTE_PAR_DEFAUT);
  EXPECT_TRUE(restes().empty());

  // A folder that cannot be written.
  if (geteuid() != 0) {
    // Without write permission no file can be created in the folder, though it can still be
    // listed. Root would bypass this, hence the guard.
    fs::permissions(dossier.chemin() / "data", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(s.ecrireSysteme());
    fs::permissions(dossier.chemin() / "data", fs::perms::owner_all);
    EXPECT_EQ(dossier.lire("data/systeme"), TEXTE_PAR_DEFAUT);
    EXPECT_TRUE(restes().empty());
  }
  // The same record can still be saved once the obstacle is gone, and the new volume then reaches
  // the file.
  EXPECT_TRUE(s.ecrireSysteme());
  EXPECT_EQ(dossier.lire("data/systeme"), s.texte());
}

TEST_F(SystemeTest, UnFichierImpossibleACreerLaisseLesReglagesParDefaut) {
  son->setSonsActifs(false);
  Systeme s;
  // The parent folder does not exist, so the file can be neither opened nor created.
  s.chemin = "data/absent/systeme";
  EXPECT_EQ(charger(s), "SYSTEME: Impossible d'ouvrir le fichier, création ... \n"
                        "Impossible de créer le fichier systeme.\n");
  EXPECT_FALSE(fs::exists("data/absent"));
  // The defaults reach the mixer even though no file could be written.
  EXPECT_TRUE(son->getSonsActifs());
  EXPECT_TRUE(son->getMusiqueActive());
  EXPECT_EQ(evenements->getTouche(0), 26); // the input keeps its defaults
  EXPECT_EQ(s.touches[0], 26);
}

} // namespace

TEST_F(SystemeTest, LeTexteEnMemoireSeLitCommeLeFichier) {
  // The reader of the file and the reader of a text in memory are one: the
  // same text gives the same record either way.
  const std::string pads = "musique: 0 - volume: -3 \nson: 1 - volume: 2147483647 \n\nP1\n"
                           "HAUT: -1 - -25000 - -1 - -1 - 1 - 0\nGAUCHE: -1 - -1 - 7 - -1 - -1 - 2\n";
  // Dropping the last 9 characters removes "- -1 - 2" and its newline, which cuts the GAUCHE line
  // after its hat value.
  const std::string textes[] = {TEXTE_PAR_DEFAUT, pads, pads.substr(0, pads.size() - 9),
                                "\x01garbage %n %s\n", ""};
  for (const std::string& texte : textes) {
    dossier.ecrire("data/systeme", texte);
    Systeme fichier;
    charger(fichier);
    Systeme memoire;
    // Fills only the record, with no input or mixer involved, so the comparison is made on the
    // text each record produces.
    memoire.lireTexte(texte);
    EXPECT_EQ(memoire.texte(), fichier.texte()) << texte;
  }
}
