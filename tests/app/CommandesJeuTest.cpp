// The input step of a play frame: pause, duel, the pause menu and the orders
// given to the characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "display/Affichage.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "support/Support.h"
#include "world/Monde.h"
#include "world/Niveau.h"

namespace {

// Exact counts let a test catch a sound played twice as well as one not played.
int fois(const std::vector<int>& sons, int n) {
  return static_cast<int>(std::count(sons.begin(), sons.end(), n));
}

// The lines of the duel; the audio may add its own when a sound file is missing.
std::string lignesDuel(const std::string& sortie) {
  std::string lignes;
  size_t debut = 0;
  while (debut < sortie.size()) {
    size_t fin = sortie.find('\n', debut);
    // A last line without a newline ends at the last character: for "ab", fin is 1, the whole text
    // is taken and debut becomes 2, which ends the loop.
    if (fin == std::string::npos)
      fin = sortie.size() - 1;
    const std::string ligne = sortie.substr(debut, fin - debut + 1);
    // Searching backwards from position 0 can match only there, which makes this a prefix test.
    if (ligne.rfind("Activation", 0) == 0)
      lignes += ligne;
    debut = fin + 1;
  }
  return lignes;
}

// Runs the input step one frame at a time on a hand-driven clock. A test sets up characters, holds
// actions with tenir() or queues real key events with pousserTouche(), calls trame(), then reads
// the state left in the world, the input and the sounds.
class CommandesJeu : public ::testing::Test {
protected:
  void SetUp() override {
    repertoire.lierDonnees("font");
    Temps::initialiser();
    services = std::make_unique<support::Services>();
    monde.charger(); // the all-floor default world
    // Sounds from the setup are dropped so that the counts in a test start from zero.
    son()->viderSonsJoues();
  }
  void TearDown() override {
    // SDL's queue outlives the fixture: the window-closing test leaves a key press in it that the
    // next test would otherwise read.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Must come before services.reset(), since ev() reads through that pointer.
    ev()->setEnPause(false);
    services.reset();
    Temps::initialiser();
  }

  Evenements* ev() { return services->evenements.get(); }
  Son* son() { return services->son.get(); }
  Personnage& joueur(int i) { return monde.joueurs[static_cast<size_t>(i)]; }
  // Writes the action slot directly, without an SDL event. Each player owns a block of
  // ACTIONS_PAR_JOUEUR slots, so player index 2 starts at twice that. The slot stays set until a
  // test clears it or the input step spends it.
  void tenir(int joueurIndice, int action, bool v = true) {
    ev()->setAction(joueurIndice * ACTIONS_PAR_JOUEUR + action, v);
  }
  // One input frame: the world's clock catches up with the manual one first, so orders are stamped
  // with the current time. It returns false when the game must stop. Without a menu, an empty one
  // is passed.
  bool trame(std::vector<Bouton>* menu = nullptr, bool permission = true) {
    std::vector<Bouton> vide;
    suivreHorloge(monde);
    return ev()->gererEntreesJeu(monde, services->affichage.get(), son(), menu ? menu : &vide,
                                 permission);
  }
  // Only queues the event; it takes effect when the next trame() reads the queue.
  void pousserTouche(SDL_Scancode sc, bool bas) {
    SDL_Event e{};
    e.type = bas ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
  }

  support::RepertoireTemporaire repertoire;
  support::HorlogeManuelle horloge;
  std::unique_ptr<support::Services> services;
  Monde monde{horlogeEssai()}; // its four characters
  // These references bind to parts of monde, so they must stay declared after it.
  Niveau& niveau = monde.niveau;
  Particules& particules = monde.particules;
};

TEST_F(CommandesJeu, PauseBasculeUneFoisParAppui) {
  joueur(0).choisirClasse(GUERRIER);
  // A non-zero start shows that a new pause adds to the earlier total instead of replacing it.
  monde.horloge.tempsPause = 250;
  pousserTouche(SDL_SCANCODE_ESCAPE, true);
  ASSERT_TRUE(trame());
  EXPECT_TRUE(ev()->estEnPause());
  EXPECT_FALSE(ev()->getAction(PAUSE));
  EXPECT_TRUE(son()->getPauseDemandee());
  // The pause began at this frame: what is paused from now on is counted
  // on top of the 250 ms paused before.
  const float jeuAvant = monde.horloge.temps();
  horloge.avancer(100);
  suivreHorloge(monde);
  // The 100 ms just elapsed go to the paused total, 250 + 100 = 350, so game time stands still.
  monde.horloge.compterPause();
  EXPECT_FLOAT_EQ(monde.horloge.tempsPause, 350);
  EXPECT_FLOAT_EQ(monde.horloge.temps(), jeuAvant);

  // Still held: no flicker.
  horloge.avancer(16);
  ASSERT_TRUE(trame());
  EXPECT_TRUE(ev()->estEnPause());

  // A new press resumes.
  pousserTouche(SDL_SCANCODE_ESCAPE, false);
  // Release and press are read in the same frame; the release in between is what makes this a new
  // press.
  pousserTouche(SDL_SCANCODE_ESCAPE, true);
  ASSERT_TRUE(trame());
  EXPECT_FALSE(ev()->estEnPause());
  EXPECT_FALSE(son()->getPauseDemandee());
}

// A 10 ms tap of Escape, down and up before the frame reads them, pauses.
TEST_F(CommandesJeu, UnAppuiBrefMetEnPause) {
  joueur(0).choisirClasse(GUERRIER);
  pousserTouche(SDL_SCANCODE_ESCAPE, true);
  pousserTouche(SDL_SCANCODE_ESCAPE, false);
  // The release is already read in this frame, yet the press must still count.
  ASSERT_TRUE(trame());
  EXPECT_TRUE(ev()->estEnPause());
  horloge.avancer(16);
  ASSERT_TRUE(trame());
  EXPECT_TRUE(ev()->estEnPause()); // one tap, one toggle
}

TEST_F(CommandesJeu, PauseTenueDurantUneTransitionBasculeApres) {
  joueur(0).choisirClasse(GUERRIER);
  niveau.setTransition(true);
  tenir(0, PAUSE);
  // Permission is refused while the view scrolls, so the request waits in its slot and takes
  // effect once the scroll is over.
  ASSERT_TRUE(trame(nullptr, !niveau.enTransition()));
  EXPECT_FALSE(ev()->estEnPause());
  EXPECT_TRUE(ev()->getAction(PAUSE)); // not spent

  niveau.setTransition(false);
  ASSERT_TRUE(trame(nullptr, !niveau.enTransition()));
  EXPECT_TRUE(ev()->estEnPause());
}

TEST_F(CommandesJeu, DeuxJoueursQuiPausentEnsembleNeChangentRien) {
  joueur(0).choisirClasse(GUERRIER);
  joueur(1).choisirClasse(MAGE);
  tenir(0, PAUSE);
  tenir(1, PAUSE);
  ASSERT_TRUE(trame());
  // Each press toggles in turn, off to on and back to off, and both are spent.
  EXPECT_FALSE(ev()->estEnPause());
  EXPECT_FALSE(ev()->getAction(PAUSE) || ev()->getAction(ACTIONS_PAR_JOUEUR + PAUSE));
}

TEST_F(CommandesJeu, LeJoueur3PassesEnDuelDepuisLaPause) {
  for (int i = 0; i < 3; ++i)
    joueur(i).choisirClasse(GUERRIER);
  monde.enPause = true;
  tenir(2, SECONDAIRE);
  tenir(2, DEFENSE);
  support::CaptureSortie sortie;
  ASSERT_TRUE(trame());
  horloge.avancer(16);
  ASSERT_TRUE(trame());
  // The keys are held over two frames, so the line comes twice; it prints the zero-based index, 2
  // for the third player.
  EXPECT_EQ(lignesDuel(sortie.fin()), "Activation PVP pour 2\nActivation PVP pour 2\n");
  EXPECT_EQ(joueur(2).camp, 4);
  // The clock moved 16 ms between the frames, so equality here means the second frame renewed the
  // mark.
  EXPECT_EQ(joueur(2).debutDuel, monde.horloge.temps()); // the mark restarts every frame
  EXPECT_EQ(fois(son()->sonsJoues(), 18), 1); // only while the camp was still 0
  EXPECT_EQ(joueur(0).camp, 0);
  EXPECT_TRUE(ev()->getAction(2 * ACTIONS_PAR_JOUEUR + SECONDAIRE)); // not spent
}

TEST_F(CommandesJeu, UnDuelDemandeHorsPauseNeFaitRien) {
  joueur(0).choisirClasse(GUERRIER);
  tenir(0, SECONDAIRE);
  tenir(0, DEFENSE);
  support::CaptureSortie sortie;
  ASSERT_TRUE(trame());
  // The whole output is compared, not only the duel's lines, so nothing at all may be printed.
  EXPECT_EQ(sortie.fin(), "");
  EXPECT_EQ(joueur(0).camp, 0);
}

TEST_F(CommandesJeu, UnPersonnageMortNeDuelPasEtNeBougePas) {
  Personnage& p = joueur(0);
  p.choisirClasse(GUERRIER);
  p.vivant = false;
  // Leftover speed and motion, which the later frame must clear even though GAUCHE is held.
  p.setVitesse(50, 50);
  p.enMouvement = true;

  monde.enPause = true;
  tenir(0, SECONDAIRE);
  tenir(0, DEFENSE);
  support::CaptureSortie sortie;
  ASSERT_TRUE(trame());
  EXPECT_EQ(sortie.fin(), "");
  EXPECT_EQ(p.camp, 0);

  monde.enPause = false;
  tenir(0, SECONDAIRE, false);
  tenir(0, DEFENSE, false);
  tenir(0, GAUCHE);
  ASSERT_TRUE(trame());
  EXPECT_EQ(p.vitesseX, 0);
  EXPECT_EQ(p.vitesseY, 0);
  EXPECT_FALSE(p.enMouvement);
}

TEST_F(CommandesJeu, PendantUnCoupLePersonnageResteSurPlace) {
  Personnage& p = joueur(0);
  p.choisirClasse(GUERRIER);
  p.enAttaque = true;
  p.phaseAttaque = 1;
  // The swing starts at the present instant, so no time has passed in it when the frame runs.
  p.debutAttaque = tempsJeu();
  tenir(0, DROITE);
  ASSERT_TRUE(trame());
  EXPECT_EQ(p.vitesseX, 0);
  EXPECT_FALSE(p.enMouvement);

  // A finished swing still held lets the character walk, facing kept.
  p.phaseAttaque = 3;
  tenir(0, ATTAQUE);
  ASSERT_TRUE(trame());
  EXPECT_EQ(p.vitesseX, 110);
  EXPECT_TRUE(p.enMouvement);
  // Walking right would normally turn the character to 2; 0 is the facing it had before the swing.
  EXPECT_EQ(p.orientation, 0);
}

// One row of the walking table: the actions held together, the class, and the speed, facing and
// motion flag expected after one frame.
struct CasMarche {
  const char* nom;
  std::vector<int> actions;
  int classe;
  float vx, vy;
  int orientation;
  bool enMouvement;
};

// Opposite keys do not cancel out: left beats right and down beats up. A diagonal gives the full
// 110 on both axes, without scaling. DEFENSE makes the Voleur run at 330 instead of raising a
// guard.
TEST_F(CommandesJeu, DirectionsEtPriorites) {
  const CasMarche cas[] = {
      {"gauche et droite: gauche", {GAUCHE, DROITE}, GUERRIER, -110, 0, 1, true},
      {"droite", {DROITE}, GUERRIER, 110, 0, 2, true},
      {"haut et bas: bas", {HAUT, BAS}, GUERRIER, 0, 110, 0, true},
      {"haut", {HAUT}, GUERRIER, 0, -110, 3, true},
      {"diagonale: face verticale", {DROITE, HAUT}, GUERRIER, 110, -110, 3, true},
      {"rien", {}, GUERRIER, 0, 0, 0, false},
      {"le Voleur court", {DEFENSE, DROITE}, VOLEUR, 330, 0, 2, true},
  };
  for (const CasMarche& c : cas) {
    SCOPED_TRACE(c.nom);
    Personnage& p = joueur(0);
    // A new character for each case, so that no facing or speed carries over; the case with no key
    // relies on the initial facing of 0.
    p = Personnage(0, 320, 240, tempsJeu());
    p.choisirClasse(c.classe);
    // Held actions survive from one case to the next, so all are released first.
    for (int a = 0; a < NB_ACTIONS; ++a)
      tenir(0, a, false);
    for (int a : c.actions)
      tenir(0, a);
    ASSERT_TRUE(trame());
    EXPECT_EQ(p.vitesseX, c.vx);
    EXPECT_EQ(p.vitesseY, c.vy);
    EXPECT_EQ(p.orientation, c.orientation);
    EXPECT_EQ(p.enMouvement, c.enMouvement);
  }
}

TEST_F(CommandesJeu, DefenseAuBouclierEtSesParticules) {
  Personnage& mage = joueur(0);
  mage.choisirClasse(MAGE); // staff, kind 1
  Personnage& guerrier = joueur(1);
  guerrier.choisirClasse(GUERRIER); // sword, kind 0
  // Set beforehand so the test can tell a flag left alone from one that was cleared.
  guerrier.enMouvement = true;
  tenir(0, DEFENSE);
  tenir(1, DEFENSE);
  tenir(1, GAUCHE);
  ASSERT_TRUE(trame());
  EXPECT_TRUE(mage.enDefense);
  EXPECT_TRUE(guerrier.enDefense);
  ASSERT_EQ(particules.getNombre(), 50); // the Mage's burst only
  EXPECT_EQ(particules.getType(0), 3);
  // A defending character does not walk and keeps its previous motion flag.
  EXPECT_EQ(guerrier.vitesseX, 0);
  EXPECT_TRUE(guerrier.enMouvement);

  ASSERT_TRUE(trame());
  EXPECT_EQ(particules.getNombre(), 50); // no new burst while the guard holds

  // DEFENSE is still held here: attacking takes precedence and drops the guard.
  tenir(0, ATTAQUE);
  ASSERT_TRUE(trame());
  EXPECT_FALSE(mage.enDefense);
}

TEST_F(CommandesJeu, DemandeActionZeroSurUneSeuleTrame) {
  Personnage& p = joueur(0);
  p.choisirClasse(GUERRIER);
  tenir(0, ATTAQUE);
  std::vector<int> vues;
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(trame());
    vues.push_back(p.demandeAction);
    horloge.avancer(16);
  }
  // 0 asks for the main attack and -1 for nothing: holding the key asks once, not at every frame.
  EXPECT_EQ(vues, (std::vector<int>{0, -1, -1}));

  tenir(0, ATTAQUE, false);
  tenir(0, SECONDAIRE);
  ASSERT_TRUE(trame());
  EXPECT_EQ(p.demandeAction, 1);
  // Letting go of ATTAQUE is noticed even in a frame where another action is requested.
  EXPECT_TRUE(p.attaqueRelachee);
}

TEST_F(CommandesJeu, MenuDePauseAvecLeJoueur1) {
  joueur(0).choisirClasse(GUERRIER);
  monde.enPause = true;
  std::vector<Bouton> menu;
  menu.emplace_back(0, 308, 250, 0, 0, "REPRENDRE", BOUTON_SIMPLE);
  menu.emplace_back(0, 308, 270, 0, 0, "QUITTER", BOUTON_SIMPLE);

  // HAUT on the first entry: the sound plays, the selection stays.
  tenir(0, HAUT);
  ASSERT_TRUE(trame(&menu));
  EXPECT_TRUE(menu[0].getSelectionne());
  EXPECT_FALSE(menu[1].getSelectionne());
  // The press is spent, so one press moves the selection by one entry at most.
  EXPECT_FALSE(ev()->getAction(HAUT));
  EXPECT_EQ(fois(son()->sonsJoues(), 20), 1);

  tenir(0, BAS);
  ASSERT_TRUE(trame(&menu));
  EXPECT_FALSE(menu[0].getSelectionne());
  EXPECT_TRUE(menu[1].getSelectionne());

  // Held again by hand, because the previous frame spent the press.
  tenir(0, BAS); // already last: sound, no move
  ASSERT_TRUE(trame(&menu));
  EXPECT_TRUE(menu[1].getSelectionne());

  tenir(0, ATTAQUE);
  ASSERT_TRUE(trame(&menu));
  EXPECT_TRUE(menu[1].getActive());
  EXPECT_FALSE(menu[0].getActive());
  // One sound for each of the four presses: HAUT, BAS, BAS at the end of the list, and ATTAQUE.
  EXPECT_EQ(fois(son()->sonsJoues(), 20), 4);

  // While fading to black the menu does not move.
  services->affichage->lancerFondu(1, 10);
  tenir(0, HAUT);
  ASSERT_TRUE(trame(&menu));
  EXPECT_TRUE(menu[1].getSelectionne());
  // Unlike a press the menu handles, this one is left unspent.
  EXPECT_TRUE(ev()->getAction(HAUT));
}

TEST_F(CommandesJeu, FermerLaFenetreArreteAvantLesOrdres) {
  Personnage& p = joueur(0);
  p.choisirClasse(GUERRIER);
  tenir(0, GAUCHE);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&e);
  // Queued after the close event, so it shows whether reading stops at the close.
  pousserTouche(SDL_SCANCODE_ESCAPE, true);
  EXPECT_FALSE(trame());
  EXPECT_EQ(p.vitesseX, 0);
  EXPECT_FALSE(ev()->estEnPause());
  EXPECT_TRUE(SDL_HasEvent(SDL_KEYDOWN)); // the rest stays queued
}

TEST_F(CommandesJeu, PasDOrdresPendantUneTransition) {
  Personnage& p = joueur(0);
  p.choisirClasse(GUERRIER);
  niveau.setTransition(true);
  tenir(0, GAUCHE);
  // Permission is refused by the argument, which must hold back both walking and attack requests.
  ASSERT_TRUE(trame(nullptr, false));
  EXPECT_EQ(p.vitesseX, 0);
  EXPECT_EQ(p.demandeAction, -1);
}

} // namespace
