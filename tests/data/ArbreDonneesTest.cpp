// The shipped data tree: every file the game's rules name is there, reads,
// has the size its drawing expects, and keeps to the palette.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/Support.h"

namespace fs = std::filesystem;

namespace {

// Paths start from support::racine(), so the result does not depend on the working directory of
// the test as long as that root is absolute.
std::string chemin(const std::string& relatif) { return (support::racine() / "data" / relatif).string(); }

// With dossiers at 0 the pattern has a single %d, filled with the file number; otherwise the
// folder comes first and the file second. Numbers start at 0, so 6 files means 0 to 5.
struct Liste {
  const char* motif; // printf pattern with one or two %d
  int dossiers;      // folders (0 = flat list)
  int fichiers;      // files per folder, or in the list
};

// Lists and folder tables with the number of entries the game uses.
const Liste LISTES[] = {
    {"background/%d.bmp", 0, 6},   {"hud/%d.bmp", 0, 32},
    {"particle/%d.bmp", 0, 12},    {"box/%d/%d.bmp", 1, 7},
    {"secondaire/%d/%d.bmp", 5, 1}, {"weapon/%d/%d.bmp", 5, 2},
    {"butin/%d/%d.bmp", 5, 6},     {"character/%d/%d.bmp", 11, 20},
    {"projectile/%d/%d.bmp", 9, 2}, {"anim/%d/%d.bmp", 17, 1},
};

// Frames of each map tile code.
int imagesTuile(int code) {
  // A tile with n images needs files 0 to n - 1: code 35 needs 0.bmp to 6.bmp, and a code not
  // named here needs 0.bmp alone.
  if (code == 15 || code == 37)
    return 2;
  if (code >= 16 && code <= 22)
    return 3;
  if (code == 35)
    return 7;
  return 1;
}

// A pattern with one %d ignores b, as printf discards surplus arguments. Results longer than 255
// characters would be cut.
std::string formater(const char* motif, int a, int b) {
  char tampon[256];
  std::snprintf(tampon, sizeof tampon, motif, a, b);
  return tampon;
}

// Gives nullptr when the file is absent or unreadable; otherwise the caller must free the surface.
SDL_Surface* charger(const std::string& relatif) { return SDL_LoadBMP(chemin(relatif).c_str()); }

// Written as 0xRRGGBB, the layout the converted pixels have once their top byte is masked off.
const Uint32 PALETTE[] = {0x000000, 0x222034, 0x45283c, 0x663931, 0x8f563b, 0xdf7126, 0xd9a066,
                          0xeec39a, 0xfbf236, 0x99e550, 0x6abe30, 0x37946e, 0x4b692f, 0x524b24,
                          0x323c39, 0x3f3f74, 0x306082, 0x5b6ee1, 0x639bff, 0x5fcde4, 0xcbdbfc,
                          0xffffff, 0x9badb7, 0x847e87, 0x696a6a, 0x595652, 0x76428a, 0xac3232,
                          0xd95763, 0xd77bba, 0x8f974a, 0x8a6f30, 0x7d197d /* key */};

// Colours of a picture that are neither in the palette nor the key.
int couleursHorsPalette(SDL_Surface* s) {
  static const std::set<Uint32> permises(std::begin(PALETTE), std::end(PALETTE));
  // Conversion to 32 bits per pixel lets one loop read pictures of different depths.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
  // This counts pixels, not distinct colours: one stray colour on ten pixels gives 10.
  int hors = 0;
  for (int y = 0; y < c->h; ++y) {
    // The pitch is in bytes and may include padding, so the row is found through a byte pointer
    // before the cast.
    const Uint32* ligne = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(c->pixels) + y * c->pitch);
    for (int x = 0; x < c->w; ++x)
      if (!permises.count(ligne[x] & 0xffffff))
        ++hors;
  }
  SDL_FreeSurface(c);
  return hors;
}

// A size of -1 leaves that dimension unchecked.
void verifierImage(const std::string& relatif, int w = -1, int h = -1) {
  SDL_Surface* s = charger(relatif);
  // A failed ASSERT leaves only this function, so the calling loops go on and one run reports
  // every bad picture.
  ASSERT_NE(s, nullptr) << "illisible ou absent : data/" << relatif;
  if (w > 0) {
    EXPECT_EQ(s->w, w) << relatif;
  }
  if (h > 0) {
    EXPECT_EQ(s->h, h) << relatif;
  }
  EXPECT_EQ(couleursHorsPalette(s), 0) << "couleurs hors palette dans " << relatif;
  SDL_FreeSurface(s);
}

} // namespace

TEST(ArbreDonnees, ListesEtDossiersSansTrou) {
  for (const Liste& l : LISTES) {
    if (l.dossiers == 0) {
      // The file number goes in first here, because the flat patterns read only the first
      // argument.
      for (int n = 0; n < l.fichiers; ++n)
        verifierImage(formater(l.motif, n, 0));
    } else {
      for (int d = 0; d < l.dossiers; ++d)
        for (int n = 0; n < l.fichiers; ++n)
          verifierImage(formater(l.motif, d, n));
    }
  }
  // Both ends count: codes 0 to 60 make 61 tile folders.
  for (int code = 0; code <= 60; ++code)
    for (int f = 0; f < imagesTuile(code); ++f)
      verifierImage(formater("map/%d/%d.bmp", code, f));
  verifierImage("ico/ico.bmp");
}

TEST(ArbreDonnees, TaillesQueLeDessinSuppose) {
  struct Taille {
    const char* fichier;
    int w, h;
  };
  const Taille tailles[] = {
      {"background/0.bmp", 640, 480}, {"background/4.bmp", 640, 480},
      {"box/0/6.bmp", 158, 89},       {"character/0/0.bmp", 32, 32},
      {"character/2/0.bmp", 32, 32},  {"character/5/0.bmp", 32, 32},
      {"character/6/0.bmp", 32, 32},  {"character/7/0.bmp", 64, 75},
      {"character/8/0.bmp", 64, 75},  {"character/9/0.bmp", 22, 20},
      {"character/10/0.bmp", 22, 20}, {"butin/1/0.bmp", 10, 10},
      {"map/34/0.bmp", 32, 32},
  };
  for (const Taille& t : tailles)
    verifierImage(t.fichier, t.w, t.h);

  // The fade picture is plain black.
  SDL_Surface* noir = charger("background/4.bmp");
  ASSERT_NE(noir, nullptr);
  // In this format a pixel is one Uint32, which the indexing below relies on.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(noir, SDL_PIXELFORMAT_RGB888, 0);
  const Uint32* p = static_cast<const Uint32*>(c->pixels);
  EXPECT_EQ(p[0] & 0xffffff, 0u);
  // The pitch divided by 4 is the row length in pixels. At 640 by 480 without padding the index is
  // 320 + 240 * 640 = 153920, the centre; only this pixel and the top left corner are sampled.
  EXPECT_EQ(p[c->w / 2 + (c->h / 2) * (c->pitch / 4)] & 0xffffff, 0u);
  SDL_FreeSurface(c);
  SDL_FreeSurface(noir);
}

TEST(ArbreDonnees, SonsEtMusiques) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // The device must be open before anything loads, since SDL_mixer converts each chunk to the
  // device's format.
  ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  for (int n = 0; n < 25; ++n) {
    const std::string f = chemin("music/sound/" + std::to_string(n) + ".ogg");
    Mix_Chunk* c = Mix_LoadWAV(f.c_str());
    // EXPECT lets the loop go on to the other sounds, which is why the free below is guarded.
    EXPECT_NE(c, nullptr) << f << " : " << Mix_GetError();
    if (c)
      Mix_FreeChunk(c);
  }
  for (int n = 0; n < 2; ++n) {
    const std::string f = chemin("music/music/" + std::to_string(n) + ".mp3");
    Mix_Music* m = Mix_LoadMUS(f.c_str());
    ASSERT_NE(m, nullptr) << f << " : " << Mix_GetError();
    // The duration is in seconds. SDL_mixer returns a negative value when it cannot tell, which
    // fails here too.
    EXPECT_GE(Mix_MusicDuration(m), 45.0) << f;
    Mix_FreeMusic(m);
  }
  // Closing runs in the reverse order of opening, with SDL itself last.
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

TEST(ArbreDonnees, MondeEtPolice) {
  std::ifstream niveau(chemin("level/0"));
  ASSERT_TRUE(niveau.good()) << "data/level/0 absent";
  int lignes = 0;
  std::string l;
  // getline also counts a last line without a newline, and a final newline adds no extra line.
  while (std::getline(niveau, l))
    ++lignes;
  // The product is 77312 lines; a map saved with one line more or less fails.
  EXPECT_EQ(lignes, 256 * 302);
  EXPECT_TRUE(fs::exists(chemin("level/0M")));
  EXPECT_TRUE(fs::exists(chemin("font/0.ttf"))) << "la configuration copie la police DejaVu";
}
