// Where a game is hosted, as typed: every accepted form and every refused
// one with the line that names what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "net/Adresse.h"

namespace {

using Reseau::lireAdresse;

// Runs lireAdresse over two tables of typed text, one that must parse and one that must be
// refused. A success returns true, fills the name and port and leaves the error empty. A refusal
// returns false, fills the error with one exact sentence and leaves the name and port as they
// were. Both loops preset the outputs with values no row expects, so an output left unwritten, or
// written when it should not be, shows up.
TEST(Adresse, FormesAcceptees) {
  // A row without a port expects 24680. Blanks around the text, tabs and newlines included, are
  // dropped, but the final dot of a name is kept. Ports 1 and 65535 are the two ends of the range.
  const struct {
    const char* texte;
    const char* nom;
    std::uint16_t port;
  } cas[] = {
      {"127.0.0.1", "127.0.0.1", 24680},
      {"127.0.0.1:4000", "127.0.0.1", 4000},
      {"  192.168.1.20:24681  ", "192.168.1.20", 24681},
      {"\tjeu.example.org\n", "jeu.example.org", 24680},
      {"localhost:1", "localhost", 1},
      {"salon-2:65535", "salon-2", 65535},
      {"mon_pc", "mon_pc", 24680},
      {"0.0.0.0", "0.0.0.0", 24680},
      {"255.255.255.255:80", "255.255.255.255", 80},
      {"machine.local.", "machine.local.", 24680},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    std::string nom = "?", erreur;
    std::uint16_t port = 0;
    // A refused row ends the whole test here, because its name and port would mean nothing.
    ASSERT_TRUE(lireAdresse(c.texte, &nom, &port, &erreur)) << erreur;
    EXPECT_EQ(nom, c.nom);
    EXPECT_EQ(port, c.port);
    EXPECT_TRUE(erreur.empty());
  }
}

TEST(Adresse, ChaqueFormeRefuseeDitPourquoi) {
  const std::string v6 = " — le jeu en réseau passe par IPv4 seulement (une adresse comme "
                         "192.168.1.20 ou un nom de machine)";
  // The text is a std::string because some rows are built at run time: 64 letters is one over the
  // limit for a part, 254 one over the limit for a name. The latter also breaks the limit for a
  // part, so the total length has to win. Likewise hote:000001 is refused although its value is 1.
  // Messages quote the address without its outer blanks.
  const struct {
    std::string texte;
    std::string erreur;
  } cas[] = {
      {"", "Adresse vide : le nom ou l'adresse IPv4 de la machine qui héberge"},
      {"   ", "Adresse vide : le nom ou l'adresse IPv4 de la machine qui héberge"},
      {"hote:", "Adresse invalide : hote: (le port manque après « : »)"},
      {":24680", "Adresse invalide : :24680 (le nom de la machine manque avant « : »)"},
      {" :24680 ", "Adresse invalide : :24680 (le nom de la machine manque avant « : »)"},
      {"hote:99999", "Adresse invalide : hote:99999 (le port va de 1 à 65535)"},
      {"hote:0", "Adresse invalide : hote:0 (le port va de 1 à 65535)"},
      {"hote:000001", "Adresse invalide : hote:000001 (le port va de 1 à 65535)"},
      {"hote:port", "Adresse invalide : hote:port (le port « port » n'est pas un nombre)"},
      {"hote:-1", "Adresse invalide : hote:-1 (le port « -1 » n'est pas un nombre)"},
      {"mon hote", "Adresse invalide : mon hote (une espace au milieu de l'adresse)"},
      {"hote/jeu", "Adresse invalide : hote/jeu (caractère « / » non permis dans un nom de machine)"},
      {"moi@hote", "Adresse invalide : moi@hote (caractère « @ » non permis dans un nom de machine)"},
      {"h\xc3\xb4te", "Adresse invalide : h\xc3\xb4te (caractère non permis dans un nom de machine)"},
      {"300.1.1.1", "Adresse invalide : 300.1.1.1 (« 300 » dépasse 255 dans une adresse IPv4)"},
      {"10.0.0", "Adresse invalide : 10.0.0 (une adresse IPv4 a quatre nombres séparés par des points)"},
      {"10.0.0.1.2", "Adresse invalide : 10.0.0.1.2 (une adresse IPv4 a quatre nombres séparés par des points)"},
      {"10..0.1", "Adresse invalide : 10..0.1 (un nombre manque entre deux points)"},
      {"jeu..org", "Adresse invalide : jeu..org (deux points de suite, ou un point au début du nom)"},
      {".jeu.org", "Adresse invalide : .jeu.org (deux points de suite, ou un point au début du nom)"},
      {"10.0.0.1.", "Adresse invalide : 10.0.0.1. (une adresse IPv4 a quatre nombres séparés par des points)"},
      {"-jeu.org", "Adresse invalide : -jeu.org (une partie du nom commence ou finit par « - »)"},
      {std::string(64, 'a') + ".org",
       "Adresse invalide : " + std::string(64, 'a') + ".org (une partie du nom dépasse 63 caractères)"},
      {std::string(254, 'a'),
       "Adresse invalide : " + std::string(254, 'a') + " (nom de machine trop long (253 caractères au plus))"},
      {"::1", "Adresse IPv6 : ::1" + v6},
      {"[::1]:24680", "Adresse IPv6 : [::1]:24680" + v6},
      {" fe80::1%eth0 ", "Adresse IPv6 : fe80::1%eth0" + v6},
      {"[::1]", "Adresse IPv6 : [::1]" + v6},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    std::string nom = "avant", erreur;
    std::uint16_t port = 7;
    EXPECT_FALSE(lireAdresse(c.texte, &nom, &port, &erreur));
    // The whole sentence is compared, so rewording a message in lireAdresse means changing its row
    // here.
    EXPECT_EQ(erreur, c.erreur);
    EXPECT_EQ(nom, "avant") << "nothing is written on a refusal";
    EXPECT_EQ(port, 7);
  }
}

} // namespace
