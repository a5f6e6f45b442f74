// The credits: "Retour", the window's close box, the hidden sequence, and
// texts that name nobody's address.
#include <string>

#include "effects/Particules.h"
#include "menus/EcranEssai.h"
#include "app/Deroulement.h"
#include "menus/Ecrans.h"

namespace {

// Runs the credits screen under a frame script and checks what it returns: 1 through "Retour", 0
// when the window closes. The fixture tests fill the script before calling credits(), which
// returns only once the screen has ended. The last test opens no screen and reads the text
// constants alone.
constexpr int X_RETOUR = 290, Y_RETOUR = 405; // "Retour" at (284, 400), 72 x 12

class Credits : public essai::Ecran {
protected:
  int credits() { return ecranCredits(ecrans(), &particules); }
  Particules particules;
};

TEST_F(Credits, RetourRendUnDansLaTrameMeme) {
  script->clic(3, X_RETOUR, Y_RETOUR);
  script->limite(20);
  EXPECT_EQ(credits(), 1);
  EXPECT_EQ(script->trame(), 3);
  EXPECT_FALSE(affichage()->estEnFondu());
}

TEST_F(Credits, RetourAuClavier) {
  script->appui(1, essai::ESPACE); // the one entry is selected first
  script->limite(20);
  EXPECT_EQ(credits(), 1);
  EXPECT_EQ(script->trame(), 1);
}

TEST_F(Credits, FermerLaFenetreRendZero) {
  script->fermer(2);
  EXPECT_EQ(credits(), 0);
  EXPECT_EQ(script->trame(), 2);
}

TEST_F(Credits, LaSequenceCacheeEstReconnue) {
  // Cleared first, so that finding it true afterwards can only come from this run.
  ev()->modeBonus = false;
  const SDL_Scancode sequence[5] = {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_A,
                                    SDL_SCANCODE_D, SDL_SCANCODE_Q};
  // Presses fall on frames 0, 2, 4, 6 and 8, so the close on frame 12 follows the whole sequence.
  for (int k = 0; k < 5; ++k)
    script->appui(2 * k, sequence[k]);
  script->fermer(12);
  EXPECT_EQ(credits(), 0);
  EXPECT_TRUE(ev()->modeBonus);
  ev()->modeBonus = false;
}

TEST(TextesCredits, RolesOrdreEtAucuneAdresse) {
  EXPECT_STREQ(CREDITS_CREATEUR, "DÉVELOPPEUR / CRÉATEUR / GAME DESIGNER - VORDEK");
  const std::string graphisme = CREDITS_GRAPHISME;
  // Searching back from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(graphisme.rfind("AIDE AU GRAPHISME - ", 0), 0u);
  const std::string texte = CREDITS_REMERCIEMENTS;
  // Starts at one because newlines separate the phrases: three newlines make four.
  int phrases = 1;
  for (char c : texte)
    phrases += c == '\n' ? 1 : 0;
  EXPECT_GE(phrases, 4); // thanks, demo, free with its source, the warning
  for (const std::string& t : {graphisme, texte}) {
    for (const char* interdit : {"@", "http", "www", ".com", ".fr", ".net", ".org"})
      EXPECT_EQ(t.find(interdit), std::string::npos) << interdit;
  }
}

} // namespace
