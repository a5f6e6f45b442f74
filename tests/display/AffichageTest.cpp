// The display core: start-up lines, texture copy, text cutting, fades.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Toile.h"

using Lignes = std::vector<std::string>;

TEST(Affichage, DemarrageEtArretAnnoncesSurLaSortie) {
  essai::Toile t;
  std::string sortie;
  {
    support::CaptureSortie capture;
    {
      Affichage affichage;
      EXPECT_TRUE(affichage.estPret());
      EXPECT_NE(affichage.getRenderer(), nullptr);
      EXPECT_NE(affichage.getPolicePetiteSoulignee(), nullptr);
      EXPECT_EQ(TTF_GetFontStyle(affichage.getPolicePetiteSoulignee()), TTF_STYLE_UNDERLINE);
      EXPECT_EQ(TTF_GetFontStyle(affichage.getPolicePetite()), TTF_STYLE_NORMAL);
      const SDL_Color jaune = affichage.getCouleur(COULEUR_JAUNE);
      EXPECT_EQ(jaune.g, 243);
      int w = 0, h = 0;
      SDL_RenderGetLogicalSize(affichage.getRenderer(), &w, &h);
      EXPECT_EQ(w, 640);
      EXPECT_EQ(h, 480);
    }
    sortie = capture.fin();
  }
  EXPECT_EQ(sortie, "Chargement de l'affichage ... OK\nDestruction de l'affichage... OK\n");
}

TEST(Affichage, CouperLignes) {
  struct Cas {
    const char* texte;
    int longueurMax;
    Lignes attendu;
  } cas[] = {
      {"abcd", 5, {"abcd"}},
      // Exactly longueurMax characters takes the cutting path: the newline
      // breaks there; one character more and the text is a single line.
      {"ab\ncd", 5, {"ab ", "cd"}},
      {"ab\ncd", 6, {"ab\ncd"}},
      {"aaa bbb ccc", 3, {"aaa ", "bbb ", "ccc"}},
      // A word never breaks: the line runs on to the next space...
      {"abcdefgh ij", 3, {"abcdefgh ", "ij"}},
      // ...or to the end when there is none.
      {"abcdefghij", 3, {"abcdefghij"}},
      // A newline inside the window always breaks, whatever follows.
      {"a\nbcdefgh", 4, {"a ", "bcdefgh"}},
      // A newline met while running on ends the line too.
      {"abcd efgh\nij", 4, {"abcd ", "efgh ", "ij"}},
      // A nonsense width never reads before the text.
      {"ab cd", -3, {"ab ", "cd"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Affichage::couperLignes(c.texte, c.longueurMax), c.attendu)
        << '"' << c.texte << "\" / " << c.longueurMax;
}

// Rows of the canvas holding a lit pixel in columns [x0, x1).
static std::vector<bool> lignesAllumees(const essai::Toile& t, int x0, int x1, int y1) {
  std::vector<bool> allumee(static_cast<size_t>(y1), false);
  for (int y = 0; y < y1; ++y)
    for (int x = x0; x < x1 && !allumee[static_cast<size_t>(y)]; ++x)
      allumee[static_cast<size_t>(y)] = t.pixel(x, y) > 0x808080;
  return allumee;
}

TEST(Affichage, EcrireDescendDUneHauteurDePoliceParLigne) {
  essai::Toile t;
  t.demarrer();
  Affichage& a = *t.affichage;
  ASSERT_NE(a.getPoliceNormale(), nullptr);
  const int pas = TTF_FontHeight(a.getPoliceNormale());
  ASSERT_GT(pas, 0);
  a.ecrire("HHH HHH", SDL_Rect{10, 10, 0, 0}, 3, a.getCouleur(COULEUR_BLANCHE), nullptr, 255);
  const std::vector<bool> allumee = lignesAllumees(t, 10, 60, 10 + 3 * pas);
  int premiere = -1, derniere = -1;
  for (int y = 0; y < static_cast<int>(allumee.size()); ++y)
    if (allumee[static_cast<size_t>(y)]) {
      if (premiere < 0)
        premiere = y;
      derniere = y;
    }
  ASSERT_GE(premiere, 10);
  ASSERT_LT(premiere, 10 + pas);
  // The second line is the same glyphs one font height lower, and there is
  // no third.
  EXPECT_TRUE(allumee[static_cast<size_t>(premiere + pas)]);
  EXPECT_LT(derniere, 10 + 2 * pas);
}

TEST(Affichage, SansPoliceLeTexteNeDessineRien) {
  support::RepertoireTemporaire dossier; // no data/font here
  std::string sortie;
  {
    support::CaptureSortie capture;
    Affichage a;
    EXPECT_EQ(a.getPoliceNormale(), nullptr);
    a.ecrire("rien", SDL_Rect{0, 0, 0, 0}, 256, a.getCouleur(COULEUR_BLANCHE), nullptr, 255);
    a.ecrireCentre("rien", 200, 0, 0, 256, a.getCouleur(COULEUR_BLANCHE), a.getPoliceMini(), 100);
    a.ecrireNombre(-12, SDL_Rect{0, 0, 0, 0}, 256, a.getCouleur(COULEUR_BLANCHE), nullptr, 255);
    int w = 5, h = 5;
    a.mesurerTexte("rien", a.getPoliceNormale(), &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    sortie = capture.fin();
  }
  EXPECT_EQ(sortie.rfind("Chargement de l'affichage ... ", 0), 0u) << sortie;
}

TEST(Affichage, DessinerTextureRemetLOpacite) {
  essai::Toile t;
  t.demarrer();
  Affichage& a = *t.affichage;
  SDL_Texture* tex =
      SDL_CreateTexture(a.getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 7, 5);
  ASSERT_NE(tex, nullptr);
  Uint8 opacite = 0;

  SDL_Rect r{3, 4, 0, 0};
  SDL_SetTextureAlphaMod(tex, 77);
  EXPECT_TRUE(a.dessinerTexture(tex, &r, nullptr, 0, 255, true, SDL_FLIP_NONE));
  SDL_GetTextureAlphaMod(tex, &opacite);
  EXPECT_EQ(opacite, 77) << "255 leaves the modulation alone";
  EXPECT_EQ(r.w, 7) << "tailleAuto writes the texture's size back";
  EXPECT_EQ(r.h, 5);

  EXPECT_TRUE(a.dessinerTexture(tex, &r, nullptr, 30, 100, false, SDL_FLIP_HORIZONTAL));
  SDL_GetTextureAlphaMod(tex, &opacite);
  EXPECT_EQ(opacite, 255) << "any other opacity is restored to 255";

  SDL_Rect intact{1, 2, 3, 4};
  EXPECT_FALSE(a.dessinerTexture(static_cast<SDL_Texture*>(nullptr), &intact, nullptr, 0, 100,
                                 true, SDL_FLIP_NONE));
  EXPECT_FALSE(a.dessinerTexture(static_cast<const Image*>(nullptr), &intact, nullptr, 0, 100,
                                 true, SDL_FLIP_NONE));
  EXPECT_EQ(intact.w, 3);
  SDL_DestroyTexture(tex);
}

TEST(Affichage, EtapesDuFondu) {
  essai::Toile t;
  essai::ecrireBmp("data/background/0.bmp", 4, 4, 0x000000);
  essai::ecrireBmp("data/background/1.bmp", 4, 4, 0x000000);
  essai::ecrireBmp("data/background/2.bmp", 4, 4, 0x000000);
  essai::ecrireBmp("data/background/3.bmp", 4, 4, 0x000000);
  t.demarrer();
  Affichage& a = *t.affichage;
  // A white canvas: the fade darkens it by its opacity.
  auto blanchir = [&t] {
    SDL_Renderer* r = t.affichage->getRenderer();
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
  };

  struct Cas {
    int sens, vitesse;
    std::vector<int> opacites; // drawn on each frame
    std::vector<bool> fins;    // what each frame reports
  } cas[] = {
      // 100 does not divide 255: clamped on one frame, finished on the next.
      {1, 100, {0, 100, 200, 255}, {false, false, false, true}},
      {1, 51, {0, 51, 102, 153, 204}, {false, false, false, false, true}},
      // 51 divides 255: one frame at 0 is drawn before the end.
      {0, 51, {255, 204, 153, 102, 51, 0}, {false, false, false, false, false, true}},
      {0, 100, {255, 155, 55}, {false, false, true}},
  };
  for (const Cas& c : cas) {
    a.lancerFondu(c.sens, c.vitesse);
    EXPECT_EQ(a.getSensFondu(), c.sens);
    for (size_t k = 0; k < c.fins.size(); ++k) {
      ASSERT_TRUE(a.estEnFondu()) << c.sens << "/" << c.vitesse << " frame " << k;
      EXPECT_EQ(a.getAlphaFondu(), c.opacites[k]) << c.sens << "/" << c.vitesse << " frame " << k;
      EXPECT_EQ(a.avancerFondu(), c.fins[k]) << c.sens << "/" << c.vitesse << " frame " << k;
      // The picture shows the fade as it stood before the step, as often as it is drawn.
      for (int fois = 0; fois < 2; ++fois) {
        blanchir();
        a.dessinerFondu(t.images.get());
        for (const SDL_Point p : {SDL_Point{0, 0}, SDL_Point{320, 240}, SDL_Point{639, 479}}) {
          const Uint32 gris = t.pixel(p.x, p.y) & 0xFF;
          EXPECT_NEAR(static_cast<int>(gris), 255 - c.opacites[k], 1)
              << "the fade over the whole canvas at its opacity, at " << p.x << "," << p.y;
        }
      }
    }
    EXPECT_FALSE(a.estEnFondu());
    EXPECT_FALSE(a.avancerFondu());
    blanchir();
    a.dessinerFondu(t.images.get());
    EXPECT_EQ(t.pixel(320, 240), 0xFFFFFFu) << "nothing once the fade is over";
  }

  a.lancerFondu(1, 5);
  a.arreterFondu();
  EXPECT_FALSE(a.estEnFondu());
}
