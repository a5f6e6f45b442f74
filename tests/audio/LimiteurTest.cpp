// The post-mix limiter, on buffers given directly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/Limiteur.h"

namespace {

// A stereo buffer of `frames` frames of a 441 Hz sine of amplitude a, from
// frame `debut` of the tone on.
std::vector<Sint16> sinus(int frames, double a, int debut = 0) {
  std::vector<Sint16> b;
  for (int f = debut; f < debut + frames; f++) {
    const auto v = static_cast<Sint16>(std::lround(a * std::sin(2 * M_PI * 441.0 * f / 44100)));
    b.push_back(v);
    b.push_back(v);
  }
  return b;
}

int crete(const std::vector<Sint16>& b) {
  int c = 0;
  for (Sint16 v : b)
    c = std::max(c, std::abs(static_cast<int>(v)));
  return c;
}

TEST(LimiteurTest, UnSignalModereEstSeulementRemonteDuGainDeSortie) {
  Limiteur l;
  const std::vector<Sint16> entree = sinus(1024, 12000);
  std::vector<Sint16> b = entree;
  l.traiter(b.data(), static_cast<int>(b.size()));
  for (size_t i = 0; i < b.size(); i++)
    ASSERT_EQ(b[i], entree[i] * GAIN_SORTIE) << i;
  EXPECT_EQ(l.getGain(), 1.0f);
}

TEST(LimiteurTest, UnSignalAPleineEchelleResteFortSansJamaisAtteindreLeSeuil) {
  Limiteur l;
  // Half a second at the mixer's full scale, in the mixer's 1024-frame
  // buffers: twice too loud once brought up.
  int plusFort = 0;
  for (int k = 0; k < 22; k++) {
    std::vector<Sint16> b = sinus(1024, 32767, k * 1024);
    l.traiter(b.data(), static_cast<int>(b.size()));
    ASSERT_LE(crete(b), Limiteur::SEUIL) << "buffer " << k;
    plusFort = std::max(plusFort, crete(b));
  }
  EXPECT_GE(plusFort, Limiteur::SEUIL - 2);
  EXPECT_LT(l.getGain(), 0.6f);

  // Quiet again: the gain comes back up within a few tenths of a second and
  // the signal passes untouched.
  for (int k = 0; k < 20; k++) {
    std::vector<Sint16> b = sinus(1024, 3000, k * 1024);
    l.traiter(b.data(), static_cast<int>(b.size()));
  }
  EXPECT_EQ(l.getGain(), 1.0f);
}

TEST(LimiteurTest, LeGainDescendAvantUnPicSansLeCouperNet) {
  Limiteur l;
  std::vector<Sint16> b(2 * 1024, 8000);
  b[2 * 600] = b[2 * 600 + 1] = 30000;
  l.traiter(b.data(), static_cast<int>(b.size()));
  EXPECT_LE(crete(b), Limiteur::SEUIL);
  EXPECT_GE(b[2 * 600], Limiteur::SEUIL - 2);
  // The frames just before the peak are lowered already, the gain falling
  // step by step; well before it, nothing changes.
  EXPECT_LT(b[2 * 599], 16000);
  EXPECT_GT(b[2 * 599], b[2 * 598] - 500);
  EXPECT_LT(b[2 * 599], b[2 * 590]);
  EXPECT_EQ(b[2 * 400], 16000);
}

} // namespace
