// Recording and replaying: the clock holds one value per frame, every answer
// of the polls is written down, and a replay gives back the same answers, in
// the same places, then closes the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Difficulte.h"
#include "base/Empreinte.h"
#include "base/Enregistrement.h"
#include "base/Magnetoscope.h"
#include "base/ReglagesCourants.h"
#include "base/Temps.h"
#include "support/Support.h"

namespace {

SDL_Event touche(Uint32 type, SDL_Scancode sc) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = sc;
  return e;
}

SDL_Event souris(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// One drain of the queue, as every screen does it.
std::vector<SDL_Event> vider(Magnetoscope& m) {
  std::vector<SDL_Event> lus;
  SDL_Event e;
  while (m.lireEvenement(&e))
    lus.push_back(e);
  return lus;
}

class MagnetoscopeTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Temps::initialiser();
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    Temps::initialiser();
  }
  std::string fichier() const { return (dossier.chemin() / "partie.zrec").string(); }

  // Two frames: in the first, two drains of the queue with events between
  // them; the second has none.
  void enregistrerDeuxTrames() {
    Magnetoscope m;
    std::string erreur;
    ASSERT_TRUE(m.enregistrer(fichier(), &erreur)) << erreur;
    EXPECT_EQ(m.demarrer(Partie(4242)).graine, 4242u);
    // A poll before the first frame leaves the queue alone.
    SDL_Event attente = touche(SDL_KEYDOWN, SDL_SCANCODE_W);
    SDL_PushEvent(&attente);
    SDL_Event e;
    EXPECT_FALSE(m.lireEvenement(&e));

    horloge.avancer(3);
    Temps::debutTrame();
    const Uint32 debut = Temps::ticks();
    SDL_Event deplacement = souris(10, 20);
    SDL_PushEvent(&deplacement);
    EXPECT_EQ(vider(m).size(), 2u);
    horloge.avancer(5); // the work of the frame: the game still sees its top
    EXPECT_EQ(Temps::ticks(), debut);
    SDL_Event haut = touche(SDL_KEYUP, SDL_SCANCODE_W);
    SDL_PushEvent(&haut);
    EXPECT_EQ(vider(m).size(), 1u);
    Temps::cadencer(); // waits the 11 ms left, on the clock underneath
    EXPECT_EQ(Temps::ticks(), debut + 16);
    EXPECT_FLOAT_EQ(Temps::pasDeTemps(), 0.016f);

    Temps::debutTrame();
    EXPECT_TRUE(vider(m).empty());
    Temps::cadencer();
    m.terminer();
  }

  support::RepertoireTemporaire dossier;
  support::HorlogeManuelle horloge{5000};
};

TEST_F(MagnetoscopeTest, UnEnregistrementGardeLHorlogeDeChaqueTrameEtChaqueReponse) {
  enregistrerDeuxTrames();
  Enregistrement lu;
  std::string erreur;
  ASSERT_TRUE(chargerEnregistrement(fichier(), &lu, &erreur)) << erreur;
  EXPECT_TRUE(lu.complet);
  EXPECT_EQ(lu.partie.graine, 4242u);
  EXPECT_EQ(lu.horloge, 5000u);
  ASSERT_EQ(lu.trames.size(), 2u);
  EXPECT_EQ(lu.trames[0].debut, 5003u);
  EXPECT_EQ(lu.trames[0].fin, 5019u);
  EXPECT_EQ(lu.trames[1].debut, 5019u);
  // The drains' boundary is kept; the empty polls that end a frame are not.
  ASSERT_EQ(lu.trames[0].nombre, 4u);
  EXPECT_EQ(lu.evenements[0].type, SDL_KEYDOWN);
  EXPECT_EQ(lu.evenements[0].valeurs[0], SDL_SCANCODE_W);
  EXPECT_EQ(lu.evenements[1].type, SDL_MOUSEMOTION);
  EXPECT_EQ(lu.evenements[2].type, EVENEMENT_VIDE);
  EXPECT_EQ(lu.evenements[2].valeurs[0], 1);
  EXPECT_EQ(lu.evenements[3].type, SDL_KEYUP);
  EXPECT_EQ(lu.trames[1].nombre, 0u);
  EXPECT_FALSE(lu.aEmpreinte); // no play frame
  EXPECT_FALSE(Temps::horlogeTrame());
}

TEST_F(MagnetoscopeTest, UnRejeuRendLesMemesReponsesPuisFermeLaFenetre) {
  enregistrerDeuxTrames();
  Magnetoscope m;
  std::string erreur;
  ASSERT_TRUE(m.rejouer(fichier(), true, &erreur)) << erreur;
  EXPECT_EQ(m.demarrer(Partie(1)).graine, 4242u);
  EXPECT_EQ(Temps::ticks(), 5000u);

  // What really happens now is not the game's input any more.
  SDL_Event reel = touche(SDL_KEYDOWN, SDL_SCANCODE_A);
  SDL_PushEvent(&reel);
  horloge.avancer(777);
  Temps::debutTrame();
  EXPECT_EQ(Temps::ticks(), 5003u);
  const std::vector<SDL_Event> premier = vider(m);
  ASSERT_EQ(premier.size(), 2u);
  EXPECT_EQ(premier[0].type, SDL_KEYDOWN);
  EXPECT_EQ(premier[0].key.keysym.scancode, SDL_SCANCODE_W);
  EXPECT_EQ(premier[1].motion.x, 10);
  EXPECT_EQ(premier[1].motion.y, 20);
  const std::vector<SDL_Event> second = vider(m);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].type, SDL_KEYUP);
  EXPECT_TRUE(vider(m).empty());
  const Uint32 avant = Temps::ticksSource();
  Temps::cadencer();
  EXPECT_EQ(Temps::ticksSource(), avant) << "a fast replay does not wait";
  EXPECT_EQ(Temps::ticks(), 5019u);
  EXPECT_FLOAT_EQ(Temps::pasDeTemps(), 0.016f);

  Temps::debutTrame();
  EXPECT_TRUE(vider(m).empty());
  Temps::cadencer();

  // Past the recording: the window closes, for the menus and the key capture.
  Temps::debutTrame();
  SDL_Event e;
  ASSERT_TRUE(m.lireEvenement(&e));
  EXPECT_EQ(e.type, SDL_WINDOWEVENT);
  EXPECT_EQ(e.window.event, SDL_WINDOWEVENT_CLOSE);
  ASSERT_TRUE(m.lireEvenement(&e));
  EXPECT_EQ(e.type, SDL_QUIT);
  Temps::cadencer();
  EXPECT_GE(Temps::ticks(), 5019u) << "the clock keeps going forward";

  support::CaptureSortie sortie;
  m.terminer();
  EXPECT_EQ(sortie.fin(), "Empreinte : aucune image de jeu rejouee\n");
  EXPECT_EQ(m.mode(), Magnetoscope::AUCUN);
  EXPECT_FALSE(Temps::horlogeTrame());
}

// A replay plays with the seed and the rules of its recording, whatever the
// run would have chosen.
TEST_F(MagnetoscopeTest, UnRejeuPrendLaPartieDeSonEnregistrement) {
  Enregistrement e;
  e.partie = Partie(7);
  e.horloge = 100;
  e.partie.regles.decouverte = true;
  Magnetoscope m;
  m.rejouer(e, true);
  const Partie p = m.demarrer(Partie(1));
  EXPECT_EQ(p.graine, 7u);
  EXPECT_TRUE(p.regles.decouverte);
  EXPECT_EQ(p.hasard, Hasard(7)) << "the generator starts from the recorded seed";
  m.terminer();
}

// The head a host hands a late machine is the one its run began with,
// even after the difficulty was changed on the way.
TEST_F(MagnetoscopeTest, LaTeteDUnEnregistrementEstCelleDeSonDebut) {
  Regles regles;
  regles.decouverte = true;
  Magnetoscope m;
  m.enregistrerSansFichier();
  m.demarrer(Partie(31, regles));
  Difficulte::regler(false);
  const Enregistrement tete = m.entete();
  EXPECT_EQ(tete.partie.graine, 31u);
  EXPECT_TRUE(tete.partie.regles.decouverte);
  EXPECT_TRUE(tete.reglages.connus);
  m.terminer();
  Difficulte::regler(false);
}

TEST_F(MagnetoscopeTest, FermerLaVraieFenetreArreteLeRejeu) {
  enregistrerDeuxTrames();
  Magnetoscope m;
  std::string erreur;
  ASSERT_TRUE(m.rejouer(fichier(), true, &erreur)) << erreur;
  m.demarrer(Partie(1));
  Temps::debutTrame();
  SDL_Event quitter{};
  quitter.type = SDL_QUIT;
  SDL_PushEvent(&quitter);
  SDL_Event e;
  ASSERT_TRUE(m.lireEvenement(&e));
  EXPECT_EQ(e.type, SDL_WINDOWEVENT);
  support::CaptureSortie sortie;
  m.terminer();
  EXPECT_EQ(sortie.fin().rfind("Rejeu interrompu : la fenetre a ete fermee\n", 0), 0u);
}

TEST_F(MagnetoscopeTest, UnJeuQuiAttendCeQueLEnregistrementNAPasSeFerme) {
  // A capture of a key waits, polling again and again, within one frame.
  Enregistrement e;
  e.trames.push_back({100, 116, 0, 0});
  e.complet = true;
  Magnetoscope m;
  m.rejouer(e, true);
  m.demarrer(Partie(1));
  support::CaptureSortie sortie;
  Temps::debutTrame();
  SDL_Event lu;
  int attentes = 0;
  while (!m.lireEvenement(&lu) && attentes < 10000)
    ++attentes;
  EXPECT_EQ(lu.type, SDL_WINDOWEVENT);
  EXPECT_LE(attentes, 101);
  EXPECT_EQ(sortie.fin(),
            "Rejeu : le jeu attend une entree que l'enregistrement n'a pas, il se ferme\n");
}

TEST_F(MagnetoscopeTest, LEmpreinteDuRejeuEstComparee) {
  struct Cas {
    const char* nom;
    bool enregistree;
    std::uint64_t valeur;
    const char* derniereLigne;
  };
  const Cas cas[] = {
      {"sans empreinte enregistree", false, 0, "Etat final : carte 17, ennemis vivants 2, butins 3"},
      {"la meme", true, 0xabcdef, "Etat final : carte 17, ennemis vivants 2, butins 3"},
      {"une autre", true, 0x1234,
       "Rejeu different de l'enregistrement : son empreinte est 0000000000001234"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Enregistrement e;
    e.trames.push_back({100, 116, 0, 0});
    e.aEmpreinte = c.enregistree;
    e.empreinte = c.valeur;
    Magnetoscope m;
    m.rejouer(e, true);
    m.demarrer(Partie(1));
    Temps::debutTrame();
    Empreinte etat;
    etat.valeur = 0xabcdef;
    etat.carte = 17;
    etat.ennemisVivants = 2;
    etat.butins = 3;
    m.noterEmpreinte(etat);
    support::CaptureSortie sortie;
    m.terminer();
    const std::string texte = sortie.fin();
    EXPECT_EQ(texte.rfind("Empreinte : 0000000000abcdef\n", 0), 0u) << texte;
    EXPECT_NE(texte.find(std::string(c.derniereLigne) + "\n"), std::string::npos) << texte;
  }
}

TEST_F(MagnetoscopeTest, TropDEvenementsDansUneTrameArretentLEnregistrementProprement) {
  Magnetoscope m;
  std::string erreur;
  ASSERT_TRUE(m.enregistrer(fichier(), &erreur)) << erreur;
  m.demarrer(Partie(1));
  Temps::debutTrame();
  Temps::cadencer();
  Temps::debutTrame();
  support::CaptureSortie sortie;
  SDL_Event deplacement = souris(1, 1);
  int lus = 0;
  for (int i = 0; i <= MAX_EVENEMENTS_TRAME; ++i) {
    SDL_PushEvent(&deplacement);
    SDL_Event e;
    while (m.lireEvenement(&e))
      ++lus;
  }
  EXPECT_EQ(lus, MAX_EVENEMENTS_TRAME + 1) << "the game still gets its events";
  EXPECT_EQ(sortie.fin(), "Enregistrement arrete : plus de 10000 evenements dans une trame\n");
  EXPECT_EQ(m.mode(), Magnetoscope::AUCUN);
  EXPECT_FALSE(Temps::horlogeTrame());

  Enregistrement lu;
  ASSERT_TRUE(chargerEnregistrement(fichier(), &lu, &erreur)) << erreur;
  EXPECT_TRUE(lu.complet);
  EXPECT_EQ(lu.trames.size(), 1u);
}

TEST_F(MagnetoscopeTest, FichierRefuseOuImpossibleACreer) {
  dossier.ecrire("abime.zrec", "ZALOR-ENREGISTREMENT 1\nGRAINE 1\nHORLOGE 0\nT 5 4 0\n");
  Magnetoscope m;
  std::string erreur;
  EXPECT_FALSE(m.rejouer((dossier.chemin() / "abime.zrec").string(), true, &erreur));
  EXPECT_EQ(erreur, "Enregistrement refuse : l'horloge recule (ligne 4)");
  EXPECT_EQ(m.mode(), Magnetoscope::AUCUN);

  const std::string impossible = (dossier.chemin() / "absent" / "x.zrec").string();
  EXPECT_FALSE(m.enregistrer(impossible, &erreur));
  EXPECT_EQ(erreur, "Impossible de creer l'enregistrement : " + impossible);
  EXPECT_EQ(m.mode(), Magnetoscope::AUCUN);
}

TEST_F(MagnetoscopeTest, SansEnregistrementNiRejeuRienNeChange) {
  Magnetoscope m;
  EXPECT_EQ(m.demarrer(Partie(99)).graine, 99u);
  EXPECT_FALSE(Temps::horlogeTrame());
  SDL_Event k = touche(SDL_KEYDOWN, SDL_SCANCODE_Q);
  SDL_PushEvent(&k);
  Temps::debutTrame();
  const std::vector<SDL_Event> lus = vider(m);
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].key.keysym.scancode, SDL_SCANCODE_Q);
  const Uint32 debut = Temps::ticks();
  horloge.avancer(4);
  EXPECT_EQ(Temps::ticks(), debut + 4) << "the clock moves within a frame, as always";
  support::CaptureSortie sortie;
  m.terminer();
  EXPECT_EQ(sortie.fin(), "");
}

// A recorder gone without terminer (a program stopped short) leaves every
// whole frame in its file, and the clock and the settings to the run; an idle
// recorder going meanwhile takes nothing from the one at work.
TEST_F(MagnetoscopeTest, UnMagnetoscopeQuiSEnVaRendLHorlogeEtGardeSesTrames) {
  {
    Magnetoscope m;
    std::string erreur;
    ASSERT_TRUE(m.enregistrer(fichier(), &erreur)) << erreur;
    m.demarrer(Partie(5));
    {
      Magnetoscope inactif;
      inactif.terminer();
    }
    EXPECT_TRUE(Temps::horlogeTrame());
    EXPECT_TRUE(ReglagesCourants::tenus());
    for (int i = 0; i < 3; ++i) {
      Temps::debutTrame();
      vider(m);
      Temps::cadencer();
    }
  }
  EXPECT_FALSE(Temps::horlogeTrame());
  EXPECT_FALSE(ReglagesCourants::tenus());
  Enregistrement lu;
  std::string erreur;
  ASSERT_TRUE(chargerEnregistrement(fichier(), &lu, &erreur)) << erreur;
  EXPECT_FALSE(lu.complet);
  EXPECT_EQ(lu.partie.graine, 5u);
  EXPECT_EQ(lu.trames.size(), 2u) << "the frame still open is not written";
}

// A replay copied into a recording of its own writes the same file as the
// recording it plays.
TEST_F(MagnetoscopeTest, LaCopieDUnRejeuEstLEnregistrementRejoue) {
  enregistrerDeuxTrames();
  const std::string copie = (dossier.chemin() / "copie.zrec").string();
  Magnetoscope m;
  std::string erreur;
  ASSERT_TRUE(m.rejouer(fichier(), true, &erreur)) << erreur;
  ASSERT_TRUE(m.copierVers(copie, &erreur)) << erreur;
  EXPECT_FALSE(m.copierVers(copie, &erreur)) << "one copy at a time";
  m.demarrer(Partie(1));
  for (int i = 0; i < 2; ++i) {
    Temps::debutTrame();
    vider(m);
    vider(m);
    Temps::cadencer();
  }
  support::CaptureSortie sortie;
  m.terminer();
  sortie.fin();
  EXPECT_EQ(dossier.lire("copie.zrec"), dossier.lire("partie.zrec"));
}

// A game followed across the network: its frames are played as they
// arrive, at the pace asked, and none is added once the stream is closed.
TEST_F(MagnetoscopeTest, UnJeuSuiviJoueSesTramesAMesureQuEllesArrivent) {
  Enregistrement tete;
  tete.partie = Partie(9);
  tete.horloge = 50;
  tete.trames.push_back({1, 2, 0, 0}); // a stream begins with no frame
  Magnetoscope m;
  m.rejouerFlux(tete);
  EXPECT_EQ(m.demarrer(Partie(1)).graine, 9u);
  EXPECT_EQ(m.tramesEnAttente(), 0u);
  EXPECT_EQ(m.trameJouee(), -1);

  const TrameEnregistree premiere{60, 76, 0, 0, {MOT_TENU | 3, 0, 0, 0}};
  m.ajouterTrame(premiere, {versEnregistre(touche(SDL_KEYDOWN, SDL_SCANCODE_W))});
  m.ajouterTrame({76, 92, 0, 0}, {});
  EXPECT_EQ(m.tramesEnAttente(), 2u);
  m.reglerFlux(false, 50);

  Temps::debutTrame();
  EXPECT_EQ(Temps::ticks(), 60u);
  EXPECT_EQ(m.trameJouee(), 0);
  EXPECT_EQ(m.tramesEnAttente(), 1u);
  EXPECT_EQ(m.distantsTrame()[0], MOT_TENU | 3);
  EXPECT_EQ(m.dureeVoulue(), 8u) << "half of its recorded 16 ms";
  const std::vector<SDL_Event> lus = vider(m);
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].key.keysym.scancode, SDL_SCANCODE_W);
  Temps::cadencer();
  EXPECT_EQ(Temps::ticks(), 76u);

  m.fermerFlux();
  m.ajouterTrame({92, 108, 0, 0}, {});
  EXPECT_EQ(m.tramesEnAttente(), 1u) << "nothing comes after the stream closed";
  m.reglerFlux(true, 100);
  Temps::debutTrame();
  EXPECT_EQ(m.dureeVoulue(), 0u) << "catching up does not wait";
  EXPECT_TRUE(vider(m).empty());
  Temps::cadencer();
  Temps::debutTrame();
  SDL_Event e;
  ASSERT_TRUE(m.lireEvenement(&e));
  EXPECT_EQ(e.type, SDL_WINDOWEVENT);
  support::CaptureSortie sortie;
  m.terminer();
  EXPECT_EQ(sortie.fin(), "Empreinte : aucune image de jeu rejouee\n");
}

// A recording, or the copy of a replay, whose writes fail says so at its end.
TEST_F(MagnetoscopeTest, UneErreurDEcritureEstDite) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full here";
  for (const bool copie : {false, true}) {
    SCOPED_TRACE(copie ? "la copie d'un rejeu" : "un enregistrement");
    Magnetoscope m;
    std::string erreur;
    if (copie) {
      Enregistrement e;
      e.trames.push_back({100, 116, 0, 0});
      m.rejouer(e, true);
      ASSERT_TRUE(m.copierVers("/dev/full", &erreur)) << erreur;
    } else {
      ASSERT_TRUE(m.enregistrer("/dev/full", &erreur)) << erreur;
    }
    m.demarrer(Partie(1));
    Temps::debutTrame();
    Temps::cadencer();
    support::CaptureSortie sortie;
    m.terminer();
    const std::string texte = sortie.fin();
    EXPECT_EQ(texte.rfind("Enregistrement : erreur d'ecriture dans /dev/full\n", 0), 0u) << texte;
  }
}

} // namespace
