// The game started on damaged data trees: folders missing, pictures cut
// short or full of noise, sounds and music missing or broken, no font, a
// level or settings file that is garbage, a data folder it cannot write. It
// plays a short game and ends as usual, status 0, and leaves no half file.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "durcissement/Programme.h"
#include "support/Support.h"

namespace fs = std::filesystem;

namespace {

// The test walks this list to link, copy or omit each folder; a name absent from it never reaches
// the temporary tree.
const char* const DOSSIERS[] = {"anim",     "background", "box",        "butin",      "character",
                                "font",     "hud",        "ico",        "level",      "map",
                                "music",    "particle",   "projectile", "secondaire", "weapon"};

fs::path donneesLivrees() { return support::racine() / "data"; }

// Replaces the whole content. Opening a path below a linked folder would write through the link
// into the shipped data, so a case lists a folder in copies before damaging it.
void ecrire(const fs::path& p, const std::string& contenu) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << contenu;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up in the prefix
// checks of the test rather than as an exception.
std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Bytes of noise, the same every run.
std::string bruit(size_t n, unsigned graine) {
  std::string s(n, '\0');
  for (char& c : s) {
    // Unsigned arithmetic wraps by definition, so the same seed gives the same bytes on each run.
    // The byte is taken from bit 16 up because the low bits of such a generator repeat after very
    // short cycles.
    graine = graine * 1103515245u + 12345u;
    c = static_cast<char>(graine >> 16);
  }
  return s;
}

// Every file below `dossier` with the extension, in a stable order.
std::vector<fs::path> fichiers(const fs::path& dossier, const std::string& extension) {
  std::vector<fs::path> liste;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    if (e.is_regular_file() && e.path().extension() == extension)
      liste.push_back(e.path());
  // Directory iteration has no guaranteed order, and the helpers below pick files by position;
  // without the sort, different files could be damaged from one machine to another.
  std::sort(liste.begin(), liste.end());
  return liste;
}

// The tree under construction: the shipped folders linked, the ones a case
// damages copied first.
class Arbre {
public:
  // Only records the path. The data folder must already exist when lier or copier is called, as
  // neither creates it.
  explicit Arbre(const fs::path& racine) : data(racine / "data") {}
  void lier(const std::string& dossier) const {
    fs::create_directory_symlink(donneesLivrees() / dossier, data / dossier);
  }
  fs::path copier(const std::string& dossier) const {
    fs::copy(donneesLivrees() / dossier, data / dossier, fs::copy_options::recursive);
    return data / dossier;
  }
  fs::path data;
};

// One damaged tree and what to expect of it. A folder in neither list is linked to the shipped
// one, and an empty abimer means that leaving folders out is the whole damage.
struct Cas {
  const char* nom;
  std::vector<std::string> absents; // folders left out
  std::vector<std::string> copies;  // folders copied, to be damaged
  std::function<void(const fs::path& data)> abimer;
  bool reglagesDonnes = false; // the case writes data/systeme itself
  // Runs the game as "nobody" on copies of the folders, and moves the settings checks from
  // data/systeme to the home folder.
  bool lectureSeule = false;
  const char* ligneAttendue = nullptr; // a line the game must print
};

// Cuts the files at positions 0, 2, 4 and so on of the sorted list. The minimum matters because
// resize_file would otherwise lengthen a shorter file with zeros: with taille 300, a 120-byte file
// stays at 120.
void tronquerUnSurDeux(const fs::path& dossier, const std::string& extension, size_t taille) {
  int k = 0;
  for (const fs::path& p : fichiers(dossier, extension))
    if (k++ % 2 == 0)
      fs::resize_file(p, std::min<std::uintmax_t>(taille, fs::file_size(p)));
}

// Overwrites positions 0, 3, 6 and so on with noise of the same length, the size being read before
// ecrire truncates the file. As k has already been incremented, it serves as the seeds 1, 4, 7,
// which gives each damaged file its own noise.
void bruiterUnSurTrois(const fs::path& dossier, const std::string& extension) {
  int k = 0;
  for (const fs::path& p : fichiers(dossier, extension))
    if (k++ % 3 == 0)
      ecrire(p, bruit(static_cast<size_t>(fs::file_size(p)), static_cast<unsigned>(k)));
}

// A BMP header that announces a huge picture and holds no pixel.
std::string bmpGeant() {
  std::string s(54, '\0');
  // Stores a number low byte first, as BMP headers require: 30000 is 0x7530, so 0x30 is written at
  // `at` and 0x75 after it.
  auto mot = [&](size_t at, unsigned v, int octets) {
    for (int i = 0; i < octets; ++i)
      s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  s[0] = 'B';
  s[1] = 'M';
  mot(2, 54, 4);
  mot(10, 54, 4);
  mot(14, 40, 4);
  // At 32 bits a pixel these dimensions announce 30000 x 30000 x 4 = 3.6 billion bytes, more than
  // a signed 32-bit size can hold, while the file ends after its 54 header bytes.
  mot(18, 30000, 4); // width
  mot(22, 30000, 4); // height
  mot(26, 1, 2);
  mot(28, 32, 2);
  return s;
}

// Entries are positional: after abimer come reglagesDonnes, lectureSeule and ligneAttendue, which
// keep their defaults when left out. Each name becomes part of a test name, so it must be unique
// and made of letters, digits or underscores.
const Cas CAS[] = {
    {"DossiersDImagesManquants", {"hud", "character", "map", "background", "anim"}, {}, nullptr},
    {"ArbreVide",
     {"anim", "background", "box", "butin", "character", "font", "hud", "ico", "level", "map",
      "music", "particle", "projectile", "secondaire", "weapon"},
     {},
     nullptr},
    {"ImagesTronquees",
     {},
     {"hud", "character", "background", "map"},
     [](const fs::path& d) {
       // The sizes fail at different depths: with the usual 54-byte BMP header, 40 stops inside
       // the header, 60 leaves six bytes after it, 300 keeps more of the pixels, and 0 leaves an
       // empty file.
       tronquerUnSurDeux(d / "hud", ".bmp", 40);
       tronquerUnSurDeux(d / "character", ".bmp", 300);
       tronquerUnSurDeux(d / "background", ".bmp", 0);
       tronquerUnSurDeux(d / "map", ".bmp", 60);
     }},
    {"ImagesPleinesDeBruit",
     {},
     {"hud", "butin", "background", "particle", "ico"},
     [](const fs::path& d) {
       bruiterUnSurTrois(d / "hud", ".bmp");
       bruiterUnSurTrois(d / "butin", ".bmp");
       bruiterUnSurTrois(d / "particle", ".bmp");
       ecrire(d / "background" / "0.bmp", bmpGeant());
       ecrire(d / "background" / "4.bmp", bruit(5000, 4));
       ecrire(d / "ico" / "ico.bmp", bmpGeant());
     }},
    {"UnDossierALaPlaceDUneImage",
     {},
     {"hud"},
     [](const fs::path& d) {
       fs::remove(d / "hud" / "3.bmp");
       // The path still exists, so a plain existence check passes, yet it cannot be read as a
       // picture.
       fs::create_directory(d / "hud" / "3.bmp");
     }},
    {"SonsEtMusiquesManquants", {"music"}, {}, nullptr},
    {"SonsEtMusiquesAbimes",
     {},
     {"music"},
     [](const fs::path& d) {
       // The search goes into subfolders, so a file of music/sound may be filled with noise here
       // and then cut to 100 bytes by the next step.
       bruiterUnSurTrois(d / "music", ".ogg");
       tronquerUnSurDeux(d / "music" / "sound", ".ogg", 100);
       for (const fs::path& p : fichiers(d / "music", ".mp3"))
         ecrire(p, bruit(3000, 9));
     }},
    {"PoliceManquante", {"font"}, {}, nullptr},
    {"PoliceAbimee",
     {},
     {"font"},
     [](const fs::path& d) { ecrire(d / "font" / "0.ttf", bruit(20000, 3)); }},
    {"PoliceTronquee",
     {},
     {"font"},
     [](const fs::path& d) { fs::resize_file(d / "font" / "0.ttf", 30000); }},
    {"NiveauPleinDeBruit",
     {},
     {"level"},
     [](const fs::path& d) {
       ecrire(d / "level" / "0", bruit(200000, 5));
       ecrire(d / "level" / "0M", bruit(3000, 6));
       ecrire(d / "level" / "0O", bruit(3000, 7));
     }},
    {"NiveauTronque",
     {},
     {"level"},
     [](const fs::path& d) {
       // Real beginnings with the end missing, unlike the noise case: parsing can start normally
       // and then run out of data midway.
       fs::resize_file(d / "level" / "0", fs::file_size(d / "level" / "0") / 2);
       fs::resize_file(d / "level" / "0M", fs::file_size(d / "level" / "0M") / 3);
       fs::resize_file(d / "level" / "0O", fs::file_size(d / "level" / "0O") / 2);
     }},
    {"NiveauAuxNombresFous",
     {},
     {"level"},
     [](const fs::path& d) {
       std::string texte;
       // The sign depends on i modulo 3, since 7919 leaves remainder 2: i = 0 gives -2147483647, i
       // = 1 and 2 give 2147483647, and so on. The values sit at the edges of a 32-bit int, where
       // adding or multiplying easily overflows.
       for (int i = 0; i < 4000; ++i)
         texte += std::to_string((i * 7919) % 3 == 0 ? -2147483647 : 2147483647) + " ";
       ecrire(d / "level" / "0", texte);
       ecrire(d / "level" / "0M", "-5 99999 -99999 7\n2147483647 -1 3 0\n");
       // Each line strains something else: the limits of int, then a number too large even for 64
       // bits with bytes that are not valid UTF-8, then a text of 5000 characters.
       ecrire(d / "level" / "0O", "objectif(2147483647, cle, -2147483648, \"x\");\n"
                                  "objectif(0, porte, 99999999999999999999, \"\xff\xfe\");\n"
                                  "objectif(-1, visite, -1, \"" + std::string(5000, 'a') + "\");\n");
     }},
    {"NiveauxAbsents",
     {},
     {"level"},
     [](const fs::path& d) {
       // The level folder itself stays, with its other files; only the three files of level 0 go.
       fs::remove(d / "level" / "0");
       fs::remove(d / "level" / "0M");
       fs::remove(d / "level" / "0O");
     }},
    {"UnFichierALaPlaceDuDossierDesNiveaux",
     {"level"},
     {},
     [](const fs::path& d) { ecrire(d / "level", "pas un dossier\n"); }},
    {"ReglagesPleinsDeBruit",
     {},
     {},
     [](const fs::path& d) { ecrire(d / "systeme", bruit(4000, 8)); },
     true},
    {"ReglagesAuxNombresFous",
     {},
     {},
     [](const fs::path& d) {
       std::string t = "musique: 7 - volume: -99999 \nson: -3 - volume: 2147483647 \n\n";
       const char* actions[] = {"HAUT", "GAUCHE", "DROITE", "BAS",
                                "ATTAQUE", "DEFENSE", "SECONDAIRE", "PAUSE"};
       // Keeps the layout of a settings file, four players with eight actions each, so that the
       // parser gets as far as the numbers; six out-of-the-ordinary values follow each action.
       for (int p = 1; p <= 4; ++p) {
         t += "P";
         t += std::to_string(p);
         t += "\n";
         for (const char* a : actions)
           t += std::string(a) + ": 99999 - -2147483648 - 300 - 77 - 9 - -4\n";
         t += "\n";
       }
       ecrire(d / "systeme", t);
     },
     true},
    {"UnDossierALaPlaceDesReglages",
     {},
     {},
     [](const fs::path& d) { fs::create_directory(d / "systeme"); },
     true},
    {"DossierDesDonneesEnLectureSeule",
     {},
     {},
     [](const fs::path& d) { fs::permissions(d, fs::perms(0555)); },
     false,
     true,
     "Dossier des données en lecture seule : réglages enregistrés dans "},
};

// Named in the test list by its name, not by its bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class ArbreAbime : public ::testing::TestWithParam<Cas> {};

// Builds the tree, damages it, has the real program replay a short recording there as a separate
// process, then checks its status, its output and the files it left behind.
TEST_P(ArbreAbime, LeJeuDemarreJoueEtFinitCommeDHabitude) {
  const Cas& c = GetParam();
  if (!fs::exists(programme::cheminJeu()))
    GTEST_SKIP() << "build the zalor target first: " << programme::cheminJeu();
  if (c.lectureSeule && !programme::sansPrivilegesPossible())
    GTEST_SKIP() << "a folder cannot be made unwritable for this user (not root without a "
                    "\"nobody\" account to run the game as)";

  support::RepertoireTemporaire dossier;
  Arbre arbre(dossier.chemin());
  for (const char* d : DOSSIERS) {
    const bool absent = std::find(c.absents.begin(), c.absents.end(), d) != c.absents.end();
    // The game run as "nobody" reads copies: the checkout may sit in a
    // folder only its owner can enter (root's home is one).
    const bool copie = c.lectureSeule ||
                       std::find(c.copies.begin(), c.copies.end(), d) != c.copies.end();
    // Copying is tested first, so a read-only case gets real copies of the whole list; an absent
    // folder is neither copied nor linked.
    if (copie)
      arbre.copier(d);
    else if (!absent)
      arbre.lier(d);
  }
  const fs::path court = dossier.chemin() / "court.zrec";
  // The recording is copied next to the tree for the same reason as the folders: the user running
  // the game may be unable to enter the checkout.
  fs::copy_file(programme::dossierRejeux() / "court.zrec", court);
  fs::create_directory(dossier.chemin() / "maison");
  if (c.lectureSeule) {
    // The game runs as "nobody": every folder it goes through must let it in.
    fs::permissions(dossier.chemin(), fs::perms(0755));
    const passwd* personne = getpwnam("nobody");
    ASSERT_NE(personne, nullptr);
    // The game needs a place it can write to when data is closed to it, so the home folder is
    // handed to the user it will run as.
    ASSERT_EQ(chown((dossier.chemin() / "maison").c_str(), personne->pw_uid, personne->pw_gid),
              0);
  }
  // Damage comes after the tree is complete: the read-only case removes write permission from
  // data, and nothing could be added afterwards without root rights.
  if (c.abimer)
    c.abimer(arbre.data);
  // Kept to recognise settings the game left untouched; a missing file or a folder of that name
  // counts as empty.
  const std::string reglagesAvant =
      fs::is_regular_file(arbre.data / "systeme") ? lire(arbre.data / "systeme") : "";

  programme::Lancement l;
  l.arguments = {"--rejouer", court.string(), "--rapide"};
  l.dossier = dossier.chemin();
  l.sansPrivileges = c.lectureSeule;
  // Both variables point into the temporary folder, so settings saved outside data land where the
  // test can read them and not in the real home.
  l.environnement = {"HOME=" + (dossier.chemin() / "maison").string(),
                     "XDG_DATA_HOME=" + (dossier.chemin() / "maison").string()};
  const programme::Resultat r = programme::lancer(l);
  // Write permission is given back before any check, because without it an ordinary user could not
  // delete the contents of data during cleanup.
  fs::permissions(arbre.data, fs::perms::owner_all, fs::perm_options::add);

  EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
  EXPECT_NE(r.sortie.find("\n*******************************\nLancement du jeu ..., mode debug: 1\n"),
            std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("\n*******************************\nFin du jeu\n"), std::string::npos)
      << r.sortie;
  // A game was played: its last frame has a digest.
  EXPECT_NE(r.sortie.find("\nEmpreinte : "), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("Empreinte : aucune"), std::string::npos) << r.sortie;
  // The undefined behaviour sanitizer can report an error and let the program go on to status 0,
  // so the error output is searched as well.
  EXPECT_EQ(r.erreurs.find("Sanitizer"), std::string::npos) << r.erreurs;
  EXPECT_EQ(r.erreurs.find("runtime error"), std::string::npos) << r.erreurs;
  if (c.ligneAttendue != nullptr) {
    EXPECT_NE(r.sortie.find(c.ligneAttendue), std::string::npos) << r.sortie;
  }

  // No half-written file: no temporary file left, and settings either as
  // they were given or whole.
  for (const auto& e : fs::recursive_directory_iterator(arbre.data)) {
    // This iterator lists symbolic links to folders without entering them, so the search covers
    // the copied folders and data itself, not the shipped ones.
    const std::string n = e.path().filename().string();
    EXPECT_EQ(n.find(".tmp"), std::string::npos) << e.path();
    // rfind with position 0 is a prefix test. The dot lets the settings file "systeme" through
    // while refusing leftovers such as "systeme.abc".
    EXPECT_NE(n.rfind("systeme.", 0), 0u) << e.path();
  }
  const fs::path reglages = arbre.data / "systeme";
  if (c.lectureSeule) {
    EXPECT_FALSE(fs::exists(reglages)) << "nothing written in a read-only data folder";
    const std::string ailleurs = lire(dossier.chemin() / "maison" / "ZALOR" / "zalor" / "systeme");
    EXPECT_EQ(ailleurs.rfind("musique: 1 - volume: 100 \n", 0), 0u) << ailleurs;
  } else if (c.reglagesDonnes) {
    // When the case put a folder there, there is no content to compare and this check is passed
    // over.
    if (fs::is_regular_file(reglages)) {
      const std::string apres = lire(reglages);
      EXPECT_TRUE(apres == reglagesAvant || apres.rfind("musique: ", 0) == 0) << apres;
    }
  } else if (fs::exists(reglages)) {
    const std::string texte = lire(reglages);
    EXPECT_EQ(texte.rfind("musique: ", 0), 0u) << texte;
    // The players are written in order, so finding the P4 section shows that the file was not cut
    // off before the last one.
    EXPECT_NE(texte.find("P4\n"), std::string::npos) << "whole: " << texte;
  }
}

INSTANTIATE_TEST_SUITE_P(Durcissement, ArbreAbime, ::testing::ValuesIn(CAS),
                         [](const ::testing::TestParamInfo<Cas>& i) { return i.param.nom; });

} // namespace
