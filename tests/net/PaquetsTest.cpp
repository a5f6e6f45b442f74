// The packets of a game across machines: every kind written and read back
// the same, and whatever does not fit refused whole, with no effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/Paquets.h"

using namespace Reseau;

namespace {

// Reads a packet that must be accepted. The check does not stop the test: on a refusal the reason
// is printed and p is returned as lirePaquet left it, so the caller's own checks may then fail as
// well.
Paquet lire(const std::vector<std::uint8_t>& octets) {
  Paquet p;
  std::string raison;
  EXPECT_TRUE(lirePaquet(octets.data(), octets.size(), &p, &raison)) << raison;
  return p;
}

// Each kind goes through its writer, then lirePaquet, and the fields are compared one by one. The
// values differ from field to field, so two fields swapped on the way would show.
TEST(Paquets, ChaqueGenreRevientTelQuel) {
  const Paquet salut = lire(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0xfeedull, 0xa11ce5ull, ""}));
  EXPECT_EQ(salut.bonjour.version, VERSION_PROTOCOLE);
  EXPECT_EQ(salut.bonjour.donnees, 0xfeedull);
  EXPECT_EQ(salut.bonjour.identite, 0xa11ce5ull);
  EXPECT_EQ(salut.bonjour.nom, "");
  // A name with a letter outside ASCII: the reader's check on control characters must let its
  // bytes through.
  const Paquet nomme = lire(ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 7, 9, "Zoé"}));
  EXPECT_EQ(nomme.bonjour.nom, "Zoé");
  EXPECT_EQ(nomme.bonjour.donnees, 7u);
  EXPECT_EQ(nomme.bonjour.identite, 9u);
  Bienvenue accueil;
  accueil.joueur = 3;
  accueil.trames = 123456;
  accueil.partie.graine = 99;
  accueil.horloge = 250;
  accueil.partie.regles.decouverte = true;
  accueil.reglages.connus = accueil.reglages.presents = true;
  // The length 13 is given by hand because the text holds a zero byte: built from the bare
  // literal, the string would stop after the line feed, at 11 bytes. The settings travel as raw
  // bytes, 0xff included.
  accueil.reglages.octets = std::string("musique: 1\n\0\xff", 13);
  const Paquet b = lire(ecrireBienvenue(accueil));
  EXPECT_EQ(b.genre, Genre::BIENVENUE);
  EXPECT_EQ(b.bienvenue.joueur, 3);
  EXPECT_EQ(b.bienvenue.trames, 123456u);
  EXPECT_EQ(b.bienvenue.partie.graine, 99u);
  EXPECT_TRUE(b.bienvenue.partie.regles.decouverte);
  EXPECT_EQ(b.bienvenue.reglages.octets, accueil.reglages.octets);
  EXPECT_EQ(lire(ecrireRefus(Refus::DONNEES)).refus, Refus::DONNEES);
  const Paquet a = lire(ecrireActions(Actions{77, {0b10010001, 0, 3}}));
  EXPECT_EQ(a.actions.trame, 77u);
  EXPECT_EQ(a.actions.etats[0], 0b10010001);
  EXPECT_EQ(a.actions.etats[2], 3);
  // Sixteen different hex digits: a value cut to 32 bits or with its bytes out of order would not
  // compare equal.
  const Paquet e = lire(ecrireEmpreinte(EmpreinteTrame{60, 0x0123456789abcdefull}));
  EXPECT_EQ(e.empreinte.valeur, 0x0123456789abcdefull);
  EXPECT_EQ(lire(ecrireAuRevoir()).genre, Genre::AU_REVOIR);

  // Frames: their clock, the remote players' words, their polls' answers.
  Trames t;
  t.premiere = 42;
  t.trames.resize(2);
  t.trames[0].debut = 1000;
  t.trames[0].fin = 1016;
  t.trames[0].distants[1] = MOT_TENU | 0x11;
  SDL_Event touche{};
  touche.type = SDL_KEYDOWN;
  touche.key.keysym.scancode = SDL_SCANCODE_SPACE;
  t.trames[0].evenements.push_back(versEnregistre(touche));
  EvenementEnregistre vide;
  vide.valeurs[0] = 3; // three empty polls in a row
  t.trames[0].evenements.push_back(vide);
  // A frame of zero length with no answers, right after a full one: reading it properly depends on
  // the first frame's text having been consumed to its exact end.
  t.trames[1].debut = t.trames[1].fin = 1016;
  std::vector<std::uint8_t> octets;
  ASSERT_TRUE(ecrireTrames(t, &octets));
  const Paquet r = lire(octets);
  // Kind and sizes are asserted, not just expected, since the lines after them index into the
  // vectors.
  ASSERT_EQ(r.genre, Genre::TRAMES);
  EXPECT_EQ(r.trames.premiere, 42u);
  ASSERT_EQ(r.trames.trames.size(), 2u);
  EXPECT_EQ(r.trames.trames[0].fin, 1016u);
  EXPECT_EQ(r.trames.trames[0].distants[1], MOT_TENU | 0x11);
  ASSERT_EQ(r.trames.trames[0].evenements.size(), 2u);
  EXPECT_EQ(versSDL(r.trames.trames[0].evenements[0]).key.keysym.scancode, SDL_SCANCODE_SPACE);
  EXPECT_EQ(r.trames.trames[0].evenements[1].valeurs[0], 3);
  EXPECT_TRUE(r.trames.trames[1].evenements.empty());
}

// Cuts a packet to its first `coupe` bytes. The cut must be shorter than the packet: resize would
// otherwise pad it with zeros instead of truncating it.
std::vector<std::uint8_t> avec(std::vector<std::uint8_t> v, std::size_t coupe) {
  v.resize(coupe);
  return v;
}

// A TRAMES packet of one frame, byte by byte: kind, first index (4), count
// (2), then the frame: first tick count, length (both seven bits a byte),
// which remote words follow, the words, the answers' count, the text's
// length, the text.
std::vector<std::uint8_t> trameBrute(std::vector<std::uint8_t> trame) {
  // The first index is 0 and the count is 1, low byte first. The count's low byte therefore sits
  // at offset 5, which the case with no frame overwrites.
  trame.insert(trame.begin(), {static_cast<std::uint8_t>(Genre::TRAMES), 0, 0, 0, 0, 1, 0});
  return trame;
}

// Play on every machine: a player's states go as stretches of one state;
// every field read back the same, and the welcome says which play it is.
TEST(Paquets, LesEtatsDuJeuPartoutReviennentTelsQuels) {
  // The seven states make four stretches if MAX_ETATS differs from its neighbours: three 0s, two
  // 5s, then two single states. 70000 does not fit in 16 bits, and the -1 checks that `connus`
  // keeps its sign.
  Etats e;
  e.premiere = 70000;
  e.etats = {0, 0, 0, 5, 5, MAX_ETATS, 0x104};
  e.connus[0] = 69999;
  e.connus[3] = -1;
  const Paquet pe = lire(ecrireEtats(e));
  EXPECT_EQ(pe.genre, Genre::ETATS);
  EXPECT_EQ(pe.etats.premiere, 70000u);
  EXPECT_EQ(pe.etats.etats, e.etats);
  EXPECT_EQ(pe.etats.connus[0], 69999);
  EXPECT_EQ(pe.etats.connus[3], -1);
  // Sixty-four frames of one state take a handful of bytes.
  Etats long_;
  long_.etats.assign(MAX_ETATS_PAQUET, 0x14);
  EXPECT_LT(ecrireEtats(long_).size(), 30u);
  EXPECT_EQ(lire(ecrireEtats(long_)).etats.etats, long_.etats);

  // Players 0 and 2 are left without states, so the reader must keep each list with its own player
  // and not close the gaps.
  Relais r;
  r.premieres[1] = 12;
  r.etats[1] = {1, 2, 2};
  r.premieres[3] = 40;
  r.etats[3] = {7};
  const Paquet pr = lire(ecrireRelais(r));
  EXPECT_EQ(pr.genre, Genre::RELAIS);
  EXPECT_TRUE(pr.relais.etats[0].empty());
  EXPECT_EQ(pr.relais.premieres[1], 12u);
  EXPECT_EQ(pr.relais.etats[1], r.etats[1]);
  EXPECT_EQ(pr.relais.etats[3], r.etats[3]);
  const Paquet ps = lire(ecrireSiege(Siege{2, 1234}));
  EXPECT_EQ(ps.siege.joueur, 2);
  EXPECT_EQ(ps.siege.depuis, 1234u);
  const Paquet pj = lire(ecrireEmpreinteJeu(EmpreinteTrame{59, 0xabcdefull}));
  EXPECT_EQ(pj.genre, Genre::EMPREINTE_JEU);
  EXPECT_EQ(pj.empreinte.valeur, 0xabcdefull);
  Bienvenue partout;
  partout.retour = true;
  EXPECT_TRUE(lire(ecrireBienvenue(partout)).bienvenue.retour);
  EXPECT_FALSE(lire(ecrireBienvenue(Bienvenue{})).bienvenue.retour);

  // Refused whole: a stretch of no frame, more than a packet's frames, a
  // state past twelve bits, a fifth player's seat, an unknown kind of play.
  const auto genre = [](Genre g) { return static_cast<std::uint8_t>(g); };
  // After the kind come the first frame, the number of stretches, then a length and a state for
  // each. Lengths 60 and 10 make 70 frames, over the limit of 64; the state 0x80, 0x20 is 0x20 <<
  // 7 = 4096, the first value that needs a thirteenth bit. Seats count from 0, so 4 is the fifth.
  const struct {
    const char* nom;
    std::vector<std::uint8_t> octets;
  } refuses[] = {
      {"troncon vide", {genre(Genre::ETATS), 0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"trop de trames", {genre(Genre::ETATS), 0, 2, 60, 0, 10, 0}},
      {"etat trop grand", {genre(Genre::ETATS), 0, 1, 1, 0x80, 0x20}},
      {"siege du cinquieme", {genre(Genre::SIEGE), 4, 0, 0, 0, 0}},
      {"relais coupe", {genre(Genre::RELAIS), 0, 0, 0, 0}},
  };
  for (const auto& c : refuses) {
    SCOPED_TRACE(c.nom);
    Paquet p;
    std::string raison;
    EXPECT_FALSE(lirePaquet(c.octets.data(), c.octets.size(), &p, &raison));
  }
  // The kind of play is the welcome's last byte, 0 or 1 when written from `retour`. A field added
  // after it would make back() hit something else, and the reason checked below would no longer
  // match.
  std::vector<std::uint8_t> inconnu = ecrireBienvenue(Bienvenue{});
  inconnu.back() = 2;
  Paquet p;
  std::string raison;
  EXPECT_FALSE(lirePaquet(inconnu.data(), inconnu.size(), &p, &raison));
  EXPECT_NE(raison.find("mode de jeu inconnu"), std::string::npos) << raison;
}


// Most cases start from a valid packet and spoil one thing, so that the refusal comes from that
// thing alone. The expected reason is checked too: a packet refused for another cause would prove
// nothing about its case.
TEST(Paquets, CeQuiNeConvientPasEstRefuseSansEffet) {
  std::vector<std::uint8_t> trame;
  Trames t;
  t.trames.resize(1);
  t.trames[0].debut = 10;
  t.trames[0].fin = 26;
  ASSERT_TRUE(ecrireTrames(t, &trame));
  // Ties the handmade frames below to the real writer: start 10, length 26 - 10 = 16, no remote
  // word, no answer, no text. If the layout changes, the test stops here and the bytes below must
  // be redone.
  ASSERT_EQ(trame, trameBrute({10, 16, 0, 0, 0})) << "the frame's layout";
  // The first five bytes give 0xFFFFFFF0, seven bits at a time from the lowest. Adding the length
  // 0x20 gives 0x100000010, so the frame's end no longer fits in 32 bits.
  const auto deborde = trameBrute({0xF0, 0xFF, 0xFF, 0xFF, 0x0F, 0x20, 0, 0, 0});
  const auto mot = trameBrute({10, 16, 0x02, 0x80, 0x80, 0x10, 0, 0}); // a word of 1 << 18
  // The third byte has one bit per remote player. Here bit 0 announces a word that is 0, though a
  // null word is to be left out; in the next case 0x10 sets bit 4, a fifth player.
  const auto motNul = trameBrute({10, 16, 0x01, 0x00, 0, 0});
  const auto joueur5 = trameBrute({10, 16, 0x10, 0, 0});
  // 0x8A, 0x00 also decodes to 10, but in two bytes where one is enough. Only the shortest form is
  // accepted, so a number has a single spelling.
  const auto nonMinimal = trameBrute({0x8A, 0x00, 16, 0, 0, 0});
  const auto menteur = trameBrute({10, 16, 0, 5, 0}); // five answers announced, none there
  // One answer announced, and a line that is no answer in its place.
  const auto etranger = trameBrute({10, 16, 0, 1, 4, 'X', ' ', '1', '\n'});
  // The text's length decodes to 0x7FFFFFFF, with no text behind it: the reader must refuse the
  // announced length itself.
  const auto longueur = trameBrute({10, 16, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07});
  std::vector<std::uint8_t> aucune = trame;
  aucune[5] = 0;
  std::vector<std::uint8_t> plus = ecrireAuRevoir();
  plus.push_back(0);
  std::vector<std::uint8_t> magie = ecrireBonjour(Bonjour{});
  magie[1] = 'X';
  // The greeting's name: a length past MAX_NOM, a zero length, fewer bytes
  // than announced, a control character.
  std::vector<std::uint8_t> nomLong = ecrireBonjour(Bonjour{});
  // An empty name is written as nothing at all, so the default greeting ends just where the name's
  // length byte would go. The bytes pushed here and for nomVide are read as that length.
  nomLong.push_back(static_cast<std::uint8_t>(MAX_NOM + 1));
  nomLong.insert(nomLong.end(), MAX_NOM + 1, 'a');
  std::vector<std::uint8_t> nomVide = ecrireBonjour(Bonjour{});
  nomVide.push_back(0);
  std::vector<std::uint8_t> nomCoupe = ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0, 0, "Max"});
  nomCoupe.pop_back();
  std::vector<std::uint8_t> nomControle = ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0, 0, "Max"});
  nomControle.back() = '\n';
  std::vector<std::uint8_t> nomEtSuite = ecrireBonjour(Bonjour{VERSION_PROTOCOLE, 0, 0, "Max"});
  nomEtSuite.push_back('!');
  // The writer does not check the player's number nor the settings' flags: it builds both of these
  // packets, and the refusal has to come from the reader.
  Bienvenue cinq;
  cinq.joueur = 5;
  Bienvenue reglages;
  reglages.reglages.octets = "sans reglages connus";
  // `raison` is a piece of the expected message, searched for inside the one lirePaquet gives.
  const struct {
    const char* nom;
    std::vector<std::uint8_t> octets;
    const char* raison;
  } cas[] = {
      {"vide", {}, "vide"},
      {"genre inconnu", {0xEE}, "genre inconnu"},
      {"actions coupees", avec(ecrireActions(Actions{1, {2}}), 6), "actions coupees"},
      {"octets en trop", plus, "octets en trop"},
      {"autre jeu", magie, "ce n'est pas ZALOR"},
      {"salut coupe", avec(ecrireBonjour(Bonjour{}), 8), "salut coupe"},
      {"nom trop long", nomLong, "nom du joueur hors limites"},
      {"nom vide annonce", nomVide, "nom du joueur hors limites"},
      {"nom coupe", nomCoupe, "nom du joueur coupe"},
      {"nom avec un retour a la ligne", nomControle, "nom du joueur illisible"},
      {"octets apres le nom", nomEtSuite, "octets en trop"},
      {"salut sans identite", avec(ecrireBonjour(Bonjour{}), 15), "salut coupe"},
      {"joueur 5", ecrireBienvenue(cinq), "numero de joueur hors limites"},
      {"reglages sans en-tete", ecrireBienvenue(reglages), "tete du jeu hors limites"},
      {"accueil coupe", avec(ecrireBienvenue(Bienvenue{}), 10), "accueil coupe"},
      {"refus inconnu", {static_cast<std::uint8_t>(Genre::REFUS), 9}, "refus inconnu"},
      {"horloge qui deborde", deborde, "deborde"},
      {"mot distant hors limites", mot, "joueur distant hors limites"},
      {"mot distant nul annonce", motNul, "joueur distant hors limites"},
      {"cinquieme joueur distant", joueur5, "joueur distant hors limites"},
      {"nombre ecrit trop long", nonMinimal, "trame coupee"},
      {"aucune trame", aucune, "nombre de trames hors limites"},
      {"reponses annoncees absentes", menteur, "illisibles"},
      {"ligne etrangere", etranger, "illisibles"},
      {"longueur demesuree", longueur, "trop longue"},
      {"trame coupee", avec(trame, trame.size() - 1), "trame coupee"},
      {"trop gros", std::vector<std::uint8_t>(TAILLE_MAX_PAQUET + 1, 7), "trop gros"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Paquet p;
    // A mark put in the packet beforehand: if the reader filled *p before it had accepted
    // everything, 4242 could be overwritten. In the empty case data() may be null, so the size has
    // to be looked at first.
    p.actions.trame = 4242;
    std::string raison;
    EXPECT_FALSE(lirePaquet(c.octets.data(), c.octets.size(), &p, &raison));
    EXPECT_NE(raison.find(c.raison), std::string::npos) << raison;
    EXPECT_EQ(p.actions.trame, 4242u) << "left as it was";
  }
}

} // namespace
