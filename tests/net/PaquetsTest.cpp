// The packets of a game across machines: every kind written and read back
// the same, and whatever does not fit refused whole, with no effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/Paquets.h"

using namespace Reseau;

namespace {

Paquet lire(const std::vector<std::uint8_t>& octets) {
  Paquet p;
  std::string raison;
  EXPECT_TRUE(lirePaquet(octets.data(), octets.size(), &p, &raison)) << raison;
  return p;
}

TEST(Paquets, ChaqueGenreRevientTelQuel) {
  EXPECT_EQ(lire(ecrireBonjour(Bonjour{})).bonjour.version, VERSION_PROTOCOLE);
  const Paquet b = lire(ecrireBienvenue(Bienvenue{VERSION_PROTOCOLE, 3, 123456}));
  EXPECT_EQ(b.genre, Genre::BIENVENUE);
  EXPECT_EQ(b.bienvenue.joueur, 3);
  EXPECT_EQ(b.bienvenue.trame, 123456u);
  EXPECT_EQ(lire(ecrireRefus(Refus::COMPLET)).refus, Refus::COMPLET);
  const Paquet a = lire(ecrireActions(Actions{77, 0b10010001}));
  EXPECT_EQ(a.actions.trame, 77u);
  EXPECT_EQ(a.actions.etats, 0b10010001);
  const Paquet e = lire(ecrireEmpreinte(EmpreinteTrame{60, 0x0123456789abcdefull}));
  EXPECT_EQ(e.empreinte.valeur, 0x0123456789abcdefull);
  EXPECT_EQ(lire(ecrireAuRevoir()).genre, Genre::AU_REVOIR);

  // A frame: its clock, the remote players' actions, its polls' answers.
  Trame t;
  t.indice = 42;
  t.debut = 1000;
  t.fin = 1016;
  t.actionsDistantes[1] = 0x11;
  SDL_Event touche{};
  touche.type = SDL_KEYDOWN;
  touche.key.keysym.scancode = SDL_SCANCODE_SPACE;
  t.evenements.push_back(versEnregistre(touche));
  EvenementEnregistre vide;
  vide.valeurs[0] = 3; // three empty polls in a row
  t.evenements.push_back(vide);
  std::vector<std::uint8_t> octets;
  ASSERT_TRUE(ecrireTrame(t, &octets));
  const Paquet r = lire(octets);
  ASSERT_EQ(r.genre, Genre::TRAME);
  EXPECT_EQ(r.trame.indice, 42u);
  EXPECT_EQ(r.trame.fin, 1016u);
  EXPECT_EQ(r.trame.actionsDistantes[1], 0x11);
  ASSERT_EQ(r.trame.evenements.size(), 2u);
  EXPECT_EQ(versSDL(r.trame.evenements[0]).key.keysym.scancode, SDL_SCANCODE_SPACE);
  EXPECT_EQ(r.trame.evenements[1].valeurs[0], 3);
}

std::vector<std::uint8_t> avec(std::vector<std::uint8_t> v, std::size_t coupe) {
  v.resize(coupe);
  return v;
}

TEST(Paquets, CeQuiNeConvientPasEstRefuseSansEffet) {
  std::vector<std::uint8_t> trame;
  Trame t;
  t.debut = 10;
  t.fin = 26;
  ASSERT_TRUE(ecrireTrame(t, &trame));
  std::vector<std::uint8_t> recule = trame;
  recule[5] = 99; // debut 99 after fin 26
  std::vector<std::uint8_t> menteur = trame;
  menteur[17] = 5; // five answers announced, none there
  // One answer announced, and a line that is no answer in its place.
  std::vector<std::uint8_t> etranger = trame;
  etranger[17] = 1;
  etranger[21] = 4;
  etranger.insert(etranger.end(), {'X', ' ', '1', '\n'});
  std::vector<std::uint8_t> longueur = trame;
  longueur[21] = 0xFF;
  longueur[22] = 0xFF;
  longueur[23] = 0xFF;
  longueur[24] = 0x7F;
  std::vector<std::uint8_t> plus = ecrireAuRevoir();
  plus.push_back(0);
  std::vector<std::uint8_t> magie = ecrireBonjour(Bonjour{});
  magie[1] = 'X';
  std::vector<std::uint8_t> joueur = ecrireBienvenue(Bienvenue{VERSION_PROTOCOLE, 5, 0});
  const struct {
    const char* nom;
    std::vector<std::uint8_t> octets;
    const char* raison;
  } cas[] = {
      {"vide", {}, "vide"},
      {"genre inconnu", {0xEE}, "genre inconnu"},
      {"actions coupees", avec(ecrireActions(Actions{1, 2}), 3), "actions coupees"},
      {"octets en trop", plus, "octets en trop"},
      {"autre jeu", magie, "ce n'est pas ZALOR"},
      {"joueur 5", joueur, "numero de joueur hors limites"},
      {"refus inconnu", {static_cast<std::uint8_t>(Genre::REFUS), 9}, "refus inconnu"},
      {"horloge qui recule", recule, "recule"},
      {"reponses annoncees absentes", menteur, "illisibles"},
      {"ligne etrangere", etranger, "illisibles"},
      {"longueur demesuree", longueur, "trop longue"},
      {"trame coupee", avec(trame, trame.size() - 1), "trame coupee"},
      {"trop gros", std::vector<std::uint8_t>(TAILLE_MAX_PAQUET + 1, 7), "trop gros"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Paquet p;
    p.actions.trame = 4242;
    std::string raison;
    EXPECT_FALSE(lirePaquet(c.octets.data(), c.octets.size(), &p, &raison));
    EXPECT_NE(raison.find(c.raison), std::string::npos) << raison;
    EXPECT_EQ(p.actions.trame, 4242u) << "left as it was";
  }
}

} // namespace
