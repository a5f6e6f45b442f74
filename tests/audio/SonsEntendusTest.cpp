// The sounds of the frames heard: each frame's list sounds once, a frame
// handed again sounds nothing, and a frame corrected cuts short what it no
// longer has and starts what it has anew, while it is recent.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/Son.h"
#include "audio/SilenceEssai.h"
#include "audio/SonsEntendus.h"
#include "audio/SonsTrame.h"
#include "support/Support.h"

namespace {

SonsTrame liste(std::initializer_list<SonJeu> effets,
                std::initializer_list<OrdreMusique> ordres = {}) {
  SonsTrame t;
  for (SonJeu s : effets)
    t.noter(s);
  for (OrdreMusique o : ordres)
    t.noterMusique(o);
  return t;
}

std::vector<int> numeros(std::initializer_list<SonJeu> effets) {
  std::vector<int> v;
  for (SonJeu s : effets)
    v.push_back(static_cast<int>(s));
  return v;
}

class Entendus : public testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Ten seconds each: an effect still sounds when the test cuts it.
    for (int i = 0; i < NB_SONS; i++)
      dossier.ecrire("data/music/sound/" + std::to_string(i) + ".ogg", essai::wavSilence(100));
    support::CaptureSortie silence;
    son = std::make_unique<Son>();
    audio = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  }
  void TearDown() override {
    support::CaptureSortie silence;
    son.reset();
  }

  support::RepertoireTemporaire dossier;
  std::unique_ptr<Son> son;
  bool audio = false;
};

TEST_F(Entendus, UneTrameSonneUneFoisEtRejoueeNeSonnePlus) {
  SonsEntendus e(son.get());
  e.entendre(0, liste({SonJeu::EPEE_2, SonJeu::PIECE_1, SonJeu::PIECE_1}));
  e.entendre(1, liste({}));
  e.entendre(2, liste({SonJeu::COUP}));
  EXPECT_EQ(son->sonsJoues(), numeros({SonJeu::EPEE_2, SonJeu::PIECE_1, SonJeu::PIECE_1,
                                       SonJeu::COUP}));
  // The same frames played again from a copy: the same lists, nothing more.
  for (long long t = 0; t <= 2; ++t)
    e.entendre(t, liste(t == 0 ? std::initializer_list<SonJeu>{SonJeu::EPEE_2, SonJeu::PIECE_1,
                                                               SonJeu::PIECE_1}
                        : t == 2 ? std::initializer_list<SonJeu>{SonJeu::COUP}
                                 : std::initializer_list<SonJeu>{}));
  EXPECT_EQ(son->sonsJoues().size(), 4u);
  EXPECT_EQ(e.tramesSilencieuses(), 3);
  EXPECT_EQ(e.effetsJoues(), 4);
  EXPECT_EQ(e.effetsCoupes(), 0);
  EXPECT_TRUE(son->sonsCoupes().empty());
  EXPECT_EQ(e.derniere(), 2);
}

// A correction replays frame T with another list: what T no longer has is
// cut short (told apart by sound and rank), what it has anew starts while T
// is recent, and is left out when T is too far behind.
TEST_F(Entendus, UneTrameCorrigeeCoupeCeQuiNAPasEuLieu) {
  struct Cas {
    const char* nom;
    std::initializer_list<SonJeu> entendu, corrige;
    int retard; // frames heard after T before the correction
    std::initializer_list<SonJeu> coupes, nouveaux;
  };
  const Cas cas[] = {
      {"un coup qui n'a pas porte", {SonJeu::EPEE_1, SonJeu::COUP}, {SonJeu::EPEE_1}, 3,
       {SonJeu::COUP}, {}},
      {"une piece de moins", {SonJeu::PIECE_1, SonJeu::PIECE_1}, {SonJeu::PIECE_1}, 1,
       {SonJeu::PIECE_1}, {}},
      {"un coup de plus, a temps", {SonJeu::EPEE_1}, {SonJeu::EPEE_1, SonJeu::MORT}, 2, {},
       {SonJeu::MORT}},
      {"un coup de plus, trop tard", {SonJeu::EPEE_1}, {SonJeu::EPEE_1, SonJeu::MORT},
       SonsEntendus::RETARD_MAX + 1, {}, {}},
      {"l'un pour l'autre", {SonJeu::BLESSE}, {SonJeu::BOUCLIER}, 0, {SonJeu::BLESSE},
       {SonJeu::BOUCLIER}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SonsEntendus e(son.get());
    e.entendre(10, liste(c.entendu));
    for (int k = 1; k <= c.retard; ++k)
      e.entendre(10 + k, liste({}));
    son->viderSonsJoues();
    const std::size_t coupesAvant = son->sonsCoupes().size();
    e.entendre(10, liste(c.corrige));
    EXPECT_EQ(e.effetsCoupes(), static_cast<long long>(c.coupes.size()));
    EXPECT_EQ(son->sonsJoues(), numeros(c.nouveaux));
    if (audio) {
      const std::vector<int> coupes(son->sonsCoupes().begin() + static_cast<long>(coupesAvant),
                                    son->sonsCoupes().end());
      EXPECT_EQ(coupes, numeros(c.coupes));
    }
    // The corrected list is now the one heard: handed again, it is silent.
    son->viderSonsJoues();
    e.entendre(10, liste(c.corrige));
    EXPECT_TRUE(son->sonsJoues().empty());
    EXPECT_EQ(e.effetsCoupes(), static_cast<long long>(c.coupes.size()));
  }
}

// The mixer gives the oldest voice of an effect to the next one when two
// already sound: a corrected frame then leaves alone the channel a later
// frame's voice took over.
TEST_F(Entendus, UnCanalRepriseParUneTramePlusRecenteNEstPasCoupe) {
  if (!audio)
    GTEST_SKIP() << "no audio device";
  SonsEntendus e(son.get());
  for (int t = 10; t < 10 + VOIX_PAR_SON + 1; ++t)
    e.entendre(t, liste({SonJeu::PIECE_1})); // the last takes frame 10's channel
  e.entendre(11, liste({})); // frame 11's voice still has its own channel: cut
  e.entendre(10, liste({})); // frame 10's channel sounds frame 12's coin now
  EXPECT_EQ(e.effetsCoupes(), 2);
  EXPECT_EQ(son->sonsCoupes(), numeros({SonJeu::PIECE_1}));
}

TEST_F(Entendus, LesOrdresDeLaMusiqueValentALaPremiereFoisSeulement) {
  support::CaptureSortie silence; // no track is playing: the resume says so
  SonsEntendus e(son.get());
  e.entendre(0, liste({}, {OrdreMusique::FONDRE}));
  EXPECT_TRUE(son->getPauseDemandee());
  e.entendre(1, liste({}, {OrdreMusique::REPRENDRE}));
  EXPECT_FALSE(son->getPauseDemandee());
  e.entendre(0, liste({}, {OrdreMusique::FONDRE})); // played again: the music goes on
  EXPECT_FALSE(son->getPauseDemandee());
}

TEST_F(Entendus, UneTrameTropAncienneOuOublieeSeTait) {
  SonsEntendus e(son.get());
  for (int t = 0; t < SonsEntendus::TRAMES_GARDEES + 5; ++t)
    e.entendre(t, liste({SonJeu::PAS_COURSE}));
  son->viderSonsJoues();
  e.entendre(0, liste({SonJeu::MORT})); // long gone: nothing to mend
  EXPECT_TRUE(son->sonsJoues().empty());
  EXPECT_EQ(e.effetsCoupes(), 0);
  // A new game starts its frames from 0 again.
  e.oublier();
  EXPECT_EQ(e.derniere(), -1);
  e.entendre(0, liste({SonJeu::MORT}));
  EXPECT_EQ(son->sonsJoues(), numeros({SonJeu::MORT}));
}

TEST(SonsTrame, LaListeEstBorneeALEcritureCommeALaLecture) {
  SonsTrame t;
  for (std::size_t i = 0; i < SonsTrame::MAX_EFFETS + 10; ++i)
    t.noter(SonJeu::PIECE_1);
  for (std::size_t i = 0; i < SonsTrame::MAX_ORDRES + 3; ++i)
    t.noterMusique(OrdreMusique::FONDRE);
  EXPECT_EQ(t.effets.size(), SonsTrame::MAX_EFFETS);
  EXPECT_EQ(t.ordres.size(), SonsTrame::MAX_ORDRES);
  t.vider();
  EXPECT_TRUE(t.vide());
  jouerSon(static_cast<SonsTrame*>(nullptr), SonJeu::COUP); // no list: nothing
}

} // namespace
