/*
 * Checks how a command line becomes settings or a message of refusal. Each list of words goes
 * through lire, which puts a program name in front and hands the result to lireOptions; the tests
 * then look at valide(), the options or the exact error text. Accepted lines are tried with values
 * joined by '=' and given as the next word, and refused ones sit in a table with their messages.
 * The address splitter, the help text and the version text are called directly. The tests share no
 * state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// The list is taken by value, so the insertion leaves a caller's table row as it was.
LectureOptions lire(std::vector<const char*> mots) {
  mots.insert(mots.begin(), "zalor");
  // Nothing closes the array with a null pointer as in main's argv: the count alone bounds it.
  // With no words the count is 1, the program name.
  return lireOptions(static_cast<int>(mots.size()), mots.data());
}

} // namespace

TEST(Options, SansOptionLeJeuGardeSesReglages) {
  const LectureOptions l = lire({});
  ASSERT_TRUE(l.valide());
  EXPECT_FALSE(l.options.aide);
  EXPECT_FALSE(l.options.version);
  EXPECT_FALSE(l.options.echelleEntiere);
  EXPECT_FALSE(l.options.rapide);
  EXPECT_FALSE(l.options.toutesLesImages);
  EXPECT_EQ(l.options.donnees, "");
  EXPECT_EQ(l.options.enregistrer, "");
  EXPECT_EQ(l.options.rejouer, "");
}

TEST(Options, ChaqueOptionRegleSonChamp) {
  const LectureOptions l =
      lire({"--echelle-entiere", "--donnees", "/tmp/mes données", "--enregistrer=partie.txt",
            "--rejouer", "--rapide", "--rapide", "--toutes-les-images", "--version"});
  // Stops the test here, with the parser's message, as the fields below mean little after a
  // refusal.
  ASSERT_TRUE(l.valide()) << l.erreur;
  EXPECT_TRUE(l.options.echelleEntiere);
  EXPECT_EQ(l.options.donnees, "/tmp/mes données");
  EXPECT_EQ(l.options.enregistrer, "partie.txt");
  // A value is taken as it stands, even when it looks like an option.
  EXPECT_EQ(l.options.rejouer, "--rapide");
  // Comes from the second --rapide: the first was used up as the value of --rejouer.
  EXPECT_TRUE(l.options.rapide);
  EXPECT_TRUE(l.options.toutesLesImages);
  EXPECT_TRUE(l.options.version);
  EXPECT_FALSE(l.options.aide);

  EXPECT_TRUE(lire({"--aide"}).options.aide);
  EXPECT_TRUE(lire({"--help"}).options.aide);
  // A value may hold '=' when joined to its option.
  EXPECT_EQ(lire({"--donnees=a=b"}).options.donnees, "a=b");
  EXPECT_EQ(lire({"--rejouer", "r.zrec", "--verifier-retour", "8"}).options.verifierRetour, 8);
  // The same pair in the other order: --verifier-retour needs --rejouer, but may come before it.
  EXPECT_EQ(lire({"--verifier-retour=60", "--rejouer=r.zrec"}).options.verifierRetour, 60);
  // Absent reads as -1 because 0 is a frame that can be asked for, as the next check does.
  EXPECT_EQ(lire({"--rejouer", "r.zrec"}).options.verifierSauvegarde, -1);
  EXPECT_EQ(lire({"--rejouer", "r.zrec", "--verifier-sauvegarde", "0"}).options.verifierSauvegarde,
            0);
  EXPECT_EQ(lire({"--verifier-sauvegarde=2583", "--rejouer=r.zrec"}).options.verifierSauvegarde,
            2583);
}

// Hosting takes its port or the default one; joining, an address and
// perhaps a port.
TEST(Options, JeuEnReseau) {
  const struct {
    std::vector<const char*> mots;
    bool heberger;
    int port;
    const char* autre; // the option that must still be read after it
  } cas[] = {
      {{"--heberger"}, true, 24680, nullptr},
      {{"--heberger", "--rapide"}, true, 24680, "--rapide"},
      {{"--heberger", "3000"}, true, 3000, nullptr},
      {{"--heberger=65535"}, true, 65535, nullptr},
  };
  // The port is optional: in the second row --rapide is not swallowed as a port, so the port stays
  // 24680 and the option is still read. 65535 is the last port accepted; the refusals below try
  // 65536.
  for (const auto& c : cas) {
    const LectureOptions l = lire(c.mots);
    ASSERT_TRUE(l.valide()) << l.erreur;
    EXPECT_EQ(l.options.heberger, c.heberger);
    EXPECT_EQ(l.options.port, c.port);
    // Whatever autre names, the field checked is rapide; a row with another option needs its own
    // check.
    if (c.autre != nullptr) {
      EXPECT_TRUE(l.options.rapide);
    }
  }
  // The option keeps address and port as one text; lireAdresse is what splits it.
  EXPECT_EQ(lire({"--rejoindre", "10.0.0.1:4000"}).options.rejoindre, "10.0.0.1:4000");
  std::string adresse;
  // Starts at 0 so that the 24680 expected below must have been written by the call.
  int port = 0;
  ASSERT_TRUE(lireAdresse("jeu.example.org", &adresse, &port));
  EXPECT_EQ(adresse, "jeu.example.org");
  EXPECT_EQ(port, 24680);
  ASSERT_TRUE(lireAdresse("10.0.0.1:4000", &adresse, &port));
  EXPECT_EQ(adresse, "10.0.0.1");
  EXPECT_EQ(port, 4000);
}

TEST(Options, LignesRefuseesAvecLeurRaison) {
  // The range rows for --verifier-retour and --verifier-sauvegarde also give --rejouer, or the
  // refusal would be about the missing option instead. A value of -1 is refused although it is
  // what the field holds when the option is absent.
  const struct {
    std::vector<const char*> mots;
    const char* erreur;
  } cas[] = {
      {{"--inconnue"}, "Option inconnue : --inconnue"},
      {{"-h"}, "Option inconnue : -h"},
      {{"niveau"}, "Option inconnue : niveau"},
      {{"--version", "--plein"}, "Option inconnue : --plein"},
      {{"--donnees"}, "L'option --donnees attend une valeur"},
      {{"--rejouer="}, "L'option --rejouer attend une valeur non vide"},
      {{"--enregistrer", ""}, "L'option --enregistrer attend une valeur non vide"},
      {{"--rapide=1"}, "L'option --rapide ne prend pas de valeur"},
      {{"--toutes-les-images=oui"}, "L'option --toutes-les-images ne prend pas de valeur"},
      {{"--heberger", "0"}, "Port invalide : 0 (un nombre de 1 à 65535)"},
      {{"--heberger=65536"}, "Port invalide : 65536 (un nombre de 1 à 65535)"},
      {{"--heberger", "port"}, "Port invalide : port (un nombre de 1 à 65535)"},
      {{"--rejoindre", "hote:"}, "Adresse invalide : hote: (le port manque après « : »)"},
      {{"--rejoindre", ":24680"}, "Adresse invalide : :24680 (le nom de la machine manque avant « : »)"},
      {{"--rejoindre", "hote:99999"}, "Adresse invalide : hote:99999 (le port va de 1 à 65535)"},
      {{"--verifier-retour", "8"}, "L'option --verifier-retour se donne avec --rejouer FICHIER"},
      {{"--sans-attente", "0"}, "Nombre d'images invalide : 0 (un nombre de 1 à 5184000)"},
      {{"--sans-attente=9x"}, "Nombre d'images invalide : 9x (un nombre de 1 à 5184000)"},
      {{"--sans-attente", "600", "--rejoindre", "hote"},
       "L'option --sans-attente se donne à une partie jouée ici (ou hébergée)"},
      {{"--rejouer", "r", "--verifier-retour", "0"},
       "Nombre de trames invalide : 0 (un nombre de 1 à 60)"},
      {{"--rejouer", "r", "--verifier-retour=61"},
       "Nombre de trames invalide : 61 (un nombre de 1 à 60)"},
      {{"--rejouer", "r", "--verifier-retour", "8x"},
       "Nombre de trames invalide : 8x (un nombre de 1 à 60)"},
      {{"--verifier-sauvegarde", "8"},
       "L'option --verifier-sauvegarde se donne avec --rejouer FICHIER"},
      {{"--rejouer", "r", "--verifier-sauvegarde", "-1"},
       "Trame invalide : -1 (un nombre de 0 à 1000000000)"},
      {{"--rejouer", "r", "--verifier-sauvegarde=moitie"},
       "Trame invalide : moitie (un nombre de 0 à 1000000000)"},
  };
  for (const auto& c : cas) {
    const LectureOptions l = lire(c.mots);
    EXPECT_FALSE(l.valide()) << c.erreur;
    // The whole message is compared, so a change of wording or spacing in the parser must be made
    // in the table too.
    EXPECT_EQ(l.erreur, c.erreur);
  }
}

TEST(Options, AideEtVersion) {
  const std::string aide = texteAide();
  // Searched with their placeholders, so the help must also show which options take a value and,
  // by the brackets, which part may be left out.
  for (const char* option : {"--aide", "--help", "--version", "--donnees DOSSIER",
                             "--echelle-entiere", "--enregistrer FICHIER", "--rejouer FICHIER",
                             "--rapide", "--toutes-les-images", "--heberger [PORT]",
                             "--rejoindre ADRESSE[:PORT]", "--verifier-retour N",
                             "--verifier-sauvegarde T"})
    EXPECT_NE(aide.find(option), std::string::npos) << option;
  EXPECT_EQ(aide.back(), '\n');
  EXPECT_EQ(texteVersion(), std::string("ZALOR ") + ZALOR_VERSION);
}
