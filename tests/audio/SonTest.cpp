// Sound effects and music: what loads, what prints, the music fade.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "audio/Son.h"
#include "audio/SilenceEssai.h"
#include "support/Support.h"

namespace {

// A second of silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz).
std::string mp3Silence() {
  // At 128 kbit/s and 44.1 kHz a frame without padding takes 144 * 128000 / 44100 = 417 bytes,
  // header included, and holds 1152 samples: 40 frames last about 1.04 s. A frame of another
  // length would put the next header where the decoder does not look for it.
  std::string s;
  for (int i = 0; i < 40; i++) {
    std::string trame(417, '\0');
    trame[0] = static_cast<char>(0xFF);
    trame[1] = static_cast<char>(0xFB);
    trame[2] = static_cast<char>(0x90);
    trame[3] = static_cast<char>(0x64);
    s += trame;
  }
  return s;
}

// What loading prints when no file exists: effects first, then tracks, each in the order of their
// numbers. The text is compared whole, so the missing space before "ne peut" belongs to what is
// expected.
std::string transcriptVide() {
  std::string t = "Chargement de l'audio ...\n";
  for (int i = 0; i < NB_SONS; i++)
    t += "Attention ! La musique data/music/sound/" + std::to_string(i) +
         ".oggne peut pas etre chargee\n";
  for (int i = 0; i < NB_MUSIQUES; i++)
    t += "Attention ! La musique data/music/music/" + std::to_string(i) +
         ".mp3ne peut pas etre chargee\n";
  return t + "Musique:0\nFin du chargement de l'audio\n";
}

// The fixture holds the files but no Son: loading happens in Son's constructor, so each test
// writes its files first and builds its Son afterwards.
class SonTest : public testing::Test {
protected:
  // The last argument, 0, keeps a driver already chosen in the environment. This has to come
  // before a Son opens the audio device.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }

  // Every effect and both tracks, but effect `manquant`.
  void ecrireSons(int manquant) {
    // With -1 no index matches, so every effect is written.
    for (int i = 0; i < NB_SONS; i++)
      if (i != manquant)
        dossier.ecrire("data/music/sound/" + std::to_string(i) + ".ogg", essai::wavSilence());
    for (int i = 0; i < NB_MUSIQUES; i++)
      dossier.ecrire("data/music/music/" + std::to_string(i) + ".mp3", mp3Silence());
  }

  support::RepertoireTemporaire dossier;
};

TEST_F(SonTest, UnArbreVideCharge27EmplacementsVidesEtLeDit) {
  // The capture starts before the Son is built, because the constructor itself prints the loading
  // messages.
  support::CaptureSortie capture;
  Son son;
  EXPECT_EQ(capture.fin(), transcriptVide());
  for (int i = 0; i < NB_SONS; i++)
    EXPECT_FALSE(son.estCharge(i));
  EXPECT_FALSE(son.musiqueChargee(0));
  // One below and one past the valid range: both are answered with false.
  EXPECT_FALSE(son.estCharge(-1));
  EXPECT_FALSE(son.estCharge(NB_SONS));
}

TEST_F(SonTest, UnFichierManquantNeDecalePasLaNumerotation) {
  ecrireSons(3);
  support::CaptureSortie capture;
  Son son;
  const std::string sortie = capture.fin();
  // Mix_QuerySpec returns 0 while no device is open; effects cannot be loaded then, and the checks
  // below would mean nothing.
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
    GTEST_SKIP() << "no audio device";
  EXPECT_EQ(sortie, "Chargement de l'audio ...\n"
                    "Attention ! La musique data/music/sound/3.oggne peut pas etre chargee\n"
                    "Musique:0\nFin du chargement de l'audio\n");
  // The neighbours of the gap keep their own numbers: a slot's index is its file's number, not its
  // rank among the files loaded.
  EXPECT_TRUE(son.estCharge(2));
  EXPECT_FALSE(son.estCharge(3));
  EXPECT_TRUE(son.estCharge(4));
  EXPECT_TRUE(son.musiqueChargee(0));
  EXPECT_TRUE(son.musiqueChargee(1));
}

TEST_F(SonTest, JouerSonAfficheSesErreursEntreDeuxFinsDeLigne) {
  ecrireSons(3);
  Son son;
  const bool audio = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  // Three outcomes: a number out of range prints and is not recorded; an empty slot prints but is
  // recorded all the same; with effects switched off nothing is printed or recorded, even for a
  // bad number.
  struct Cas {
    int n;
    bool actifs;
    std::string attendu;
    bool joue; // recorded in the history
  } cas[] = {
      {NB_SONS, true, "\nSound " + std::to_string(NB_SONS) + " can't be played\n", false},
      {-1, true, "\nSound -1 can't be played\n", false},
      {3, true, "\nSound 3 is empty\n", true},
      {NB_SONS, false, "", false},
      {3, false, "", false},
      {0, false, "", false},
  };
  for (const Cas& c : cas) {
    // Cleared on each turn, so that the size checked below counts this case's request alone.
    son.viderSonsJoues();
    son.setSonsActifs(c.actifs);
    support::CaptureSortie capture;
    son.jouerSon(c.n);
    EXPECT_EQ(capture.fin(), c.attendu) << "sound " << c.n;
    EXPECT_EQ(son.sonsJoues().size(), c.joue ? 1u : 0u) << "sound " << c.n;
  }
  son.setSonsActifs(true);
  son.viderSonsJoues();
  support::CaptureSortie capture;
  EXPECT_TRUE(son.jouerSon(7));
  EXPECT_TRUE(son.jouerSon(20));
  const std::string sortie = capture.fin();
  // Without a device the slots may be empty and say so, hence the condition; the return values and
  // the history hold either way.
  if (audio) {
    EXPECT_EQ(sortie, "");
  }
  EXPECT_EQ(son.sonsJoues(), (std::vector<int>{7, 20}));
}

TEST_F(SonTest, LHistoriqueGardeLesDerniersSonsSansGrossirSansFin) {
  Son son;
  support::CaptureSortie capture; // "Sound n is empty": no files here
  // 20000 requests are well past the upper bound, so old entries must have been dropped. The
  // bounds leave room for trimming in blocks, but at least the 4096 latest must stay, in order.
  for (int i = 0; i < 20000; i++)
    son.jouerSon(i % NB_SONS);
  capture.fin();
  EXPECT_LE(son.sonsJoues().size(), 8192u);
  EXPECT_GE(son.sonsJoues().size(), 4096u);
  EXPECT_EQ(son.sonsJoues().back(), 19999 % NB_SONS);
  EXPECT_EQ(son.sonsJoues()[son.sonsJoues().size() - 2], 19998 % NB_SONS);
}

TEST_F(SonTest, LaMusiqueSEteintEnDixPasPuisSeMetEnPause) {
  ecrireSons(-1);
  Son son;
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
    GTEST_SKIP() << "no audio device";
  ASSERT_TRUE(son.jouerMusique(0));
  EXPECT_EQ(son.musiqueCourante(), 0);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(son.musiqueEnPause());
  EXPECT_FLOAT_EQ(son.getVolumeApplique(), 1.0f);

  son.demanderPauseMusique();
  // Nine updates leave some volume, the tenth reaches exactly 0, and only the eleventh pauses the
  // track: the silence is applied before the pause.
  for (int i = 1; i <= 9; i++) {
    son.mettreAJourSon();
    EXPECT_GT(son.getVolumeApplique(), 0.0f) << "update " << i;
  }
  son.mettreAJourSon();
  EXPECT_EQ(son.getVolumeApplique(), 0.0f);
  // An argument of -1 reads the mixer's volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_FALSE(son.musiqueEnPause());
  son.mettreAJourSon();
  EXPECT_TRUE(son.musiqueEnPause());
  EXPECT_TRUE(Mix_PausedMusic());

  son.reprendreMusique();
  EXPECT_FALSE(son.musiqueEnPause());
  EXPECT_FALSE(son.getPauseDemandee());
  // Resuming lifts the pause at once, but the volume climbs back over ten updates, as it went
  // down.
  for (int i = 1; i <= 9; i++) {
    son.mettreAJourSon();
    EXPECT_LT(son.getVolumeApplique(), 1.0f) << "update " << i;
  }
  son.mettreAJourSon();
  EXPECT_EQ(son.getVolumeApplique(), 1.0f);
  EXPECT_EQ(Mix_VolumeMusic(-1), VOLUME_MUSIQUE_MAX);
}

TEST_F(SonTest, PauseImmediateEtMusiqueCoupeeQuiContinueDeTourner) {
  ecrireSons(-1);
  Son son;
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
    GTEST_SKIP() << "no audio device";
  ASSERT_TRUE(son.jouerMusique(1));
  // Unlike demanderPauseMusique, this needs no update: the track is paused and its channel volume
  // is 0 on return.
  son.pauserMusique();
  EXPECT_TRUE(son.musiqueEnPause());
  EXPECT_EQ(son.getVolumeCanal(), 0.0f);

  // Playing a track again starts it at full volume.
  ASSERT_TRUE(son.jouerMusique(0));
  son.setMusiqueActive(false);
  for (int i = 0; i < 3; i++) {
    son.mettreAJourSon();
    EXPECT_EQ(son.getVolumeApplique(), 0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(son.musiqueEnPause());
  }
  // Switching the music off leaves the channel's own level at 1, which is why a single update
  // after switching it on restores full volume, with no fade.
  EXPECT_EQ(son.getVolumeCanal(), 1.0f);
  son.setMusiqueActive(true);
  son.mettreAJourSon();
  EXPECT_EQ(son.getVolumeApplique(), 1.0f);
}

TEST_F(SonTest, UneTroisiemeDemandeDUnSonQuiJoueDeuxFoisNeLancePasDeTroisiemeVoix) {
  ecrireSons(-1);
  // Ten seconds instead of a tenth, so that no voice ends before the channels are counted. It
  // replaces the short file just written, and must do so before the Son loads it.
  dossier.ecrire("data/music/sound/7.ogg", essai::wavSilence(100));
  dossier.ecrire("data/music/sound/20.ogg", essai::wavSilence(100));
  Son son;
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
    GTEST_SKIP() << "no audio device";
  for (int i = 0; i < 3; i++)
    EXPECT_TRUE(son.jouerSon(7));
  // Two voices for three requests, though the third also returned true. Effect 20 then adds its
  // own voice, and one more request for 7 adds none: 2 + 1 = 3.
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(son.jouerSon(20));
  EXPECT_TRUE(son.jouerSon(7));
  EXPECT_EQ(Mix_Playing(-1), 3);
  // Every request stays in the history, heard or not.
  EXPECT_EQ(son.sonsJoues(), (std::vector<int>{7, 7, 7, 20, 7}));
}

TEST_F(SonTest, LesVolumesDesReglagesAtteignentLeMixeur) {
  ecrireSons(-1);
  Son son;
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
    GTEST_SKIP() << "no audio device";
  EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
  son.reglerVolumes(37, 81);
  EXPECT_EQ(son.getVolumeMusique(), 37);
  EXPECT_EQ(son.getVolumeSon(), 81);
  // 0.81 * 128 = 103.68, rounded to 104. Channel -1 gives the average over all channels, so each
  // must have been set.
  EXPECT_EQ(Mix_Volume(-1, -1), 104); // 81 % of MIX_MAX_VOLUME
  ASSERT_TRUE(son.jouerMusique(0));
  EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.37 * VOLUME_MUSIQUE_MAX));

  // The fade multiplies the music volume: half way down, half of it.
  son.demanderPauseMusique();
  for (int i = 0; i < 5; i++)
    son.mettreAJourSon();
  // Five of the ten fade steps leave 0.5, and 0.5 * 0.37 = 0.185: the applied volume includes the
  // setting.
  EXPECT_NEAR(son.getVolumeApplique(), 0.185f, 1e-4f);
  EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.185 * VOLUME_MUSIQUE_MAX));

  // Values out of range are clamped to 0 and 100.
  son.reglerVolumes(-3, 2147483647);
  EXPECT_EQ(son.getVolumeMusique(), 0);
  EXPECT_EQ(son.getVolumeSon(), 100);
  // The new setting reaches the playing track at once, without waiting for mettreAJourSon.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
}

TEST_F(SonTest, ErreursDeLaMusique) {
  Son son; // empty tree: both tracks missing
  // The cases share one Son and run in order, so the pause requested near the end is still pending
  // when the last case updates. With no track playing, both stay silent.
  struct Cas {
    void (*action)(Son&);
    std::string attendu;
  } cas[] = {
      {[](Son& s) { s.jouerMusique(2); }, "Music 2 can't be played\n"},
      {[](Son& s) { s.jouerMusique(-1); }, "Music -1 can't be played\n"},
      {[](Son& s) { s.jouerMusique(0); }, "music NULL"},
      {[](Son& s) { s.pauserMusique(); }, "Impossible de mettre en pause la musique !\n"},
      {[](Son& s) { s.reprendreMusique(); }, "Impossible de reprendre la musique !\n"},
      {[](Son& s) { s.demanderPauseMusique(); }, ""},
      {[](Son& s) { s.mettreAJourSon(); }, ""},
  };
  for (const Cas& c : cas) {
    support::CaptureSortie capture;
    c.action(son);
    EXPECT_EQ(capture.fin(), c.attendu);
  }
  // No failed call may leave a trace: no track becomes the current one, and no pause is recorded.
  EXPECT_EQ(son.musiqueCourante(), -1);
  EXPECT_FALSE(son.musiqueEnPause());
}

} // namespace
