// The recording file: what is written reads back the same, and a damaged or
// foreign file is refused with a line that says why.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Enregistrement.h"

namespace {

const std::string ENTETE = "ZALOR-ENREGISTREMENT 1\nGRAINE 42\nHORLOGE 100\n";

// SDL_Event is a union, so zeroing all its bytes before each use keeps the fields of the previous
// event from showing through in the next one.
SDL_Event vide() {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  return e;
}

} // namespace

// Each event goes through versEnregistre, the text, lireEnregistrement and versSDL. The order of
// the pushes matters: the checks below find events by index, 0 for the key to 9 for the text
// input, then 10 for the run of empty polls.
TEST(Enregistrement, ChaqueGenreRelitLesChampsQueLeJeuLit) {
  std::vector<SDL_Event> evenements;
  SDL_Event e = vide();
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_W;
  e.key.keysym.sym = SDLK_w;
  e.key.keysym.mod = KMOD_LSHIFT;
  e.key.repeat = 1;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 320;
  // Negative on purpose, like yrel below: the sign has to survive the text form.
  e.motion.y = -5;
  e.motion.xrel = 3;
  e.motion.yrel = -2;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  e.button.clicks = 2;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_RESIZED;
  e.window.data1 = 1280;
  e.window.data2 = 960;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_JOYAXISMOTION;
  e.jaxis.which = 7;
  e.jaxis.axis = 1;
  // The lowest value a signed 16-bit axis can hold. It must be accepted, while 40000 is refused in
  // the table of damaged files.
  e.jaxis.value = -32768;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_JOYHATMOTION;
  e.jhat.which = 3;
  e.jhat.value = SDL_HAT_LEFTUP;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_JOYBUTTONUP;
  e.jbutton.which = 2;
  e.jbutton.button = 11;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_CONTROLLERDEVICEADDED;
  e.cdevice.which = 4;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_QUIT;
  evenements.push_back(e);
  e = vide();
  e.type = SDL_TEXTINPUT; // not read by the game: kept as its place only
  std::strcpy(e.text.text, "w");
  evenements.push_back(e);

  Enregistrement ecrit;
  // Above 2^31 - 1, so the seed has to be written and read as an unsigned 32-bit number. The first
  // value refused is 4294967296, which is 2^32.
  ecrit.partie.graine = 4000000000u;
  ecrit.horloge = 5;
  for (const SDL_Event& s : evenements)
    ecrit.evenements.push_back(versEnregistre(s));
  // A default-built event already has the type EVENEMENT_VIDE, so only its count is set here; the
  // check on index 10 relies on this.
  EvenementEnregistre attente;
  attente.valeurs[0] = 12; // twelve empty polls in a row
  ecrit.evenements.push_back(attente);
  // The fields are start, end, index of the first event and number of events. This frame takes all
  // 11, from index 0. It starts at 10, after the clock of 5, because a frame that begins before
  // the clock is refused.
  ecrit.trames.push_back({10, 26, 0, ecrit.evenements.size()});
  // Starts at 26, exactly where the previous frame ended, which is allowed, and holds no event:
  // its first index is 11, one past the last.
  ecrit.trames.push_back({26, 42, ecrit.evenements.size(), 0});
  ecrit.complet = true;
  ecrit.aEmpreinte = true;
  // The leading zero is part of the test: the digest is read as exactly 16 lowercase hexadecimal
  // digits, so dropping it when writing would make the line malformed.
  ecrit.empreinte = 0x0123456789abcdefull;

  Enregistrement lu;
  std::string erreur;
  // ASSERT rather than EXPECT, since the checks below index into the frames and events and would
  // run past empty vectors after a failed read.
  ASSERT_TRUE(lireEnregistrement(texteEnregistrement(ecrit), &lu, &erreur)) << erreur;
  EXPECT_EQ(lu.partie.graine, 4000000000u);
  EXPECT_EQ(lu.horloge, 5u);
  ASSERT_EQ(lu.trames.size(), 2u);
  EXPECT_EQ(lu.trames[0].debut, 10u);
  EXPECT_EQ(lu.trames[0].fin, 26u);
  EXPECT_EQ(lu.trames[1].nombre, 0u);
  // One more than the SDL events, for the entry that counts the empty polls.
  ASSERT_EQ(lu.evenements.size(), evenements.size() + 1);
  EXPECT_TRUE(lu.complet);
  EXPECT_TRUE(lu.aEmpreinte);
  EXPECT_EQ(lu.empreinte, 0x0123456789abcdefull);

  const SDL_Event k = versSDL(lu.evenements[0]);
  EXPECT_EQ(k.type, SDL_KEYDOWN);
  // The source event left state at zero, which is SDL_RELEASED, so this value can only come from
  // versSDL working it out from the event type.
  EXPECT_EQ(k.key.state, SDL_PRESSED);
  EXPECT_EQ(k.key.keysym.scancode, SDL_SCANCODE_W);
  EXPECT_EQ(k.key.keysym.sym, SDLK_w);
  EXPECT_EQ(k.key.keysym.mod, KMOD_LSHIFT);
  EXPECT_EQ(k.key.repeat, 1);
  const SDL_Event m = versSDL(lu.evenements[1]);
  EXPECT_EQ(m.motion.x, 320);
  EXPECT_EQ(m.motion.y, -5);
  EXPECT_EQ(m.motion.yrel, -2);
  const SDL_Event b = versSDL(lu.evenements[2]);
  EXPECT_EQ(b.button.button, SDL_BUTTON_LEFT);
  EXPECT_EQ(b.button.clicks, 2);
  EXPECT_EQ(b.button.y, 20);
  const SDL_Event w = versSDL(lu.evenements[3]);
  EXPECT_EQ(w.window.event, SDL_WINDOWEVENT_RESIZED);
  EXPECT_EQ(w.window.data2, 960);
  const SDL_Event a = versSDL(lu.evenements[4]);
  EXPECT_EQ(a.jaxis.which, 7);
  EXPECT_EQ(a.jaxis.axis, 1);
  EXPECT_EQ(a.jaxis.value, -32768);
  EXPECT_EQ(versSDL(lu.evenements[5]).jhat.value, SDL_HAT_LEFTUP);
  EXPECT_EQ(versSDL(lu.evenements[6]).jbutton.button, 11);
  EXPECT_EQ(versSDL(lu.evenements[6]).jbutton.state, SDL_RELEASED);
  EXPECT_EQ(versSDL(lu.evenements[7]).cdevice.which, 4);
  EXPECT_EQ(versSDL(lu.evenements[8]).type, SDL_QUIT);
  // The original type and the text are gone, but the entry still fills its slot, so the events
  // after it keep their order. Its data1 pointer has to be null, as nothing stands behind it.
  const SDL_Event autre = versSDL(lu.evenements[9]);
  EXPECT_EQ(autre.type, EVENEMENT_AUTRE);
  EXPECT_EQ(autre.user.data1, nullptr);
  EXPECT_EQ(lu.evenements[10].type, EVENEMENT_VIDE);
  EXPECT_EQ(lu.evenements[10].valeurs[0], 12);

  // Written again, the text is the same.
  EXPECT_EQ(texteEnregistrement(lu), texteEnregistrement(ecrit));
}

// A missing FIN line is no error, it only leaves complet false. The frame announces one event and
// QUITTER supplies it, so the frame is whole; one that announces 3 and gets 2 is refused as "trame
// coupee".
TEST(Enregistrement, FichierSansFinEstRejouableJusquALaDerniereTrameEntiere) {
  Enregistrement lu;
  std::string erreur;
  ASSERT_TRUE(lireEnregistrement(ENTETE + "T 100 116 1\nQUITTER\n", &lu, &erreur)) << erreur;
  EXPECT_FALSE(lu.complet);
  EXPECT_EQ(lu.trames.size(), 1u);
}

// A recording keeps the settings file its run began with (or that there was
// none), byte for byte, and what remote machines played in each frame.
TEST(Enregistrement, LesReglagesEtLesJoueursDistantsVoyagent) {
  Enregistrement e;
  e.partie.graine = 7;
  // Two separate facts: connus says that the recording knows about the settings at all, presents
  // that a settings file existed. Known but absent is a valid state, tested further down.
  e.reglages.connus = true;
  e.reglages.presents = true;
  for (int i = 0; i < 300; ++i)
    e.reglages.octets.push_back(static_cast<char>(i % 256)); // every byte, over several lines
  TrameEnregistree t;
  t.debut = 0;
  t.fin = 16;
  // 0x0305 is 773, and with MOT_TENU it is written in decimal as 66309, which is 65536 + 773.
  t.distants[1] = MOT_TENU | 0x0305;
  e.trames.push_back(t);
  // With all four remote values at zero the line is written without them, as "T 16 32 0", and they
  // must read back as zeros.
  e.trames.push_back(TrameEnregistree{16, 32, 0, 0, {}});
  e.complet = true;
  const std::string texte = texteEnregistrement(e);
  // rfind with position 0 can only match at the very start, so this tests a prefix: settings and
  // remote values need a version 2 head.
  EXPECT_EQ(texte.rfind("ZALOR-ENREGISTREMENT 2\n", 0), 0u);
  // Start, end and number of events come first, then the four remote values, with the one set at
  // index 1 in second place.
  EXPECT_NE(texte.find("T 0 16 0 0 66309 0 0\nT 16 32 0\n"), std::string::npos);
  Enregistrement lu;
  std::string erreur;
  ASSERT_TRUE(lireEnregistrement(texte, &lu, &erreur)) << erreur;
  EXPECT_EQ(lu.reglages.octets, e.reglages.octets);
  EXPECT_TRUE(lu.reglages.presents);
  EXPECT_EQ(lu.trames[0].distants[1], MOT_TENU | 0x0305);
  EXPECT_EQ(lu.trames[1].distants[1], 0u);
  EXPECT_EQ(texteEnregistrement(lu), texte);

  e.reglages.presents = false;
  e.reglages.octets.clear();
  // The same lu is read into again. It still holds 300 bytes and presents at true, so a successful
  // read has to replace the earlier contents instead of adding to them.
  ASSERT_TRUE(lireEnregistrement(texteEnregistrement(e), &lu, &erreur)) << erreur;
  EXPECT_TRUE(lu.reglages.connus);
  EXPECT_FALSE(lu.reglages.presents);
  // A version 1 file knows nothing of them.
  ASSERT_TRUE(lireEnregistrement(ENTETE + "T 100 116 0\nFIN 1\n", &lu, &erreur)) << erreur;
  // connus was true after the read before, so this also shows that a version 1 file resets it.
  EXPECT_FALSE(lu.reglages.connus);
}

// A recording keeps the difficulty it was made with; one made in Normale
// reads and writes exactly as before.
TEST(Enregistrement, LaDifficulteVoyageAvecLEnregistrement) {
  Enregistrement lu;
  std::string erreur;
  ASSERT_TRUE(lireEnregistrement(ENTETE + "DIFFICULTE 1\nT 100 116 0\nFIN 1\n", &lu, &erreur))
      << erreur;
  EXPECT_TRUE(lu.partie.regles.decouverte);
  // The line goes back to the place it was read from, after HORLOGE and before the first frame;
  // anywhere after a frame the reader refuses it.
  EXPECT_NE(texteEnregistrement(lu).find("GRAINE 42\nHORLOGE 100\nDIFFICULTE 1\nT 100 116 0\n"),
            std::string::npos);
  ASSERT_TRUE(lireEnregistrement(ENTETE + "T 100 116 0\nFIN 1\n", &lu, &erreur)) << erreur;
  // lu still had decouverte set from the first read, so a file without the line must bring the
  // default back.
  EXPECT_FALSE(lu.partie.regles.decouverte);
  EXPECT_EQ(texteEnregistrement(lu).find("DIFFICULTE"), std::string::npos);
}

// Every text here breaks one rule of the format, and many sit just past a limit: scancode 512 is
// SDL_NUM_SCANCODES, hat value 16 is one above the four direction bits together, and 10001 events
// is one over the maximum for a frame.
TEST(Enregistrement, FichierAbimeOuEtrangerRefuse) {
  struct Cas {
    const char* nom;
    // A std::string and not a char pointer, because the case "octet nul" has a zero byte inside.
    // Its length is given by hand: 11 characters, the zero and the newline make 13.
    std::string texte;
    const char* raison; // part of the refusal line
  };
  const Cas cas[] = {
      {"vide", "", "ce n'est pas un enregistrement de ZALOR (ligne 1)"},
      {"autre fichier", "P6\n640 480\n", "ce n'est pas un enregistrement de ZALOR (ligne 1)"},
      {"version future", "ZALOR-ENREGISTREMENT 3\nGRAINE 1\nHORLOGE 0\n", "version 3 inconnue"},
      {"reglages dans la version 1", "ZALOR-ENREGISTREMENT 1\nGRAINE 1\nHORLOGE 0\nREGLAGES -\n",
       "ligne REGLAGES mal placee"},
      {"reglages coupes", "ZALOR-ENREGISTREMENT 2\nGRAINE 1\nHORLOGE 0\nREGLAGES 2\nR 41\n",
       "reglages coupes"},
      {"ligne R impaire", "ZALOR-ENREGISTREMENT 2\nGRAINE 1\nHORLOGE 0\nREGLAGES 1\nR 414\n",
       "ligne R de reglages attendue"},
      {"reglages pas en hexadecimal", "ZALOR-ENREGISTREMENT 2\nGRAINE 1\nHORLOGE 0\nREGLAGES 1\nR 4g\n",
       "chiffre hexadecimal attendu"},
      {"reglages apres une trame", "ZALOR-ENREGISTREMENT 2\nGRAINE 1\nHORLOGE 0\nT 0 16 0\nREGLAGES -\n",
       "ligne REGLAGES mal placee"},
      {"joueurs distants dans la version 1", "ZALOR-ENREGISTREMENT 1\nGRAINE 1\nHORLOGE 0\nT 0 16 0 1 0 0 0\n",
       "ligne de trame (T) attendue"},
      {"joueur distant hors limites", "ZALOR-ENREGISTREMENT 2\nGRAINE 1\nHORLOGE 0\nT 0 16 0 0 262144 0 0\n",
       "joueur distant hors limites"},
      {"graine manquante", "ZALOR-ENREGISTREMENT 1\nHORLOGE 0\n", "ligne GRAINE attendue (ligne 2)"},
      {"graine trop grande", "ZALOR-ENREGISTREMENT 1\nGRAINE 4294967296\nHORLOGE 0\n",
       "nombre hors limites apres GRAINE"},
      {"horloge negative", "ZALOR-ENREGISTREMENT 1\nGRAINE 1\nHORLOGE -1\n", "HORLOGE"},
      {"derniere ligne coupee", ENTETE + "T 100 116 0", "ligne coupee (pas de fin de ligne) (ligne 4)"},
      {"trame coupee", ENTETE + "T 100 116 3\nQUITTER\nAUTRE\n", "trame coupee"},
      {"trop d'evenements", ENTETE + "T 100 116 10001\n", "nombre hors limites dans la trame"},
      {"horloge qui recule", ENTETE + "T 200 216 0\nT 210 226 0\n", "l'horloge recule (ligne 5)"},
      {"fin avant debut", ENTETE + "T 200 199 0\n", "l'horloge recule"},
      {"avant l'horloge de depart", ENTETE + "T 50 66 0\n", "l'horloge recule"},
      {"genre inconnu", ENTETE + "T 100 116 1\nTELEPORTER 3\n", "evenement inconnu : TELEPORTER (ligne 5)"},
      {"valeur en trop", ENTETE + "T 100 116 1\nQUITTER 1\n", "nombre de valeurs faux pour QUITTER"},
      {"scancode hors limites", ENTETE + "T 100 116 1\nCLAVIER_BAS 512 0 0 0\n",
       "valeur hors limites pour CLAVIER_BAS"},
      {"axe hors limites", ENTETE + "T 100 116 1\nAXE 0 0 40000\n", "valeur hors limites pour AXE"},
      {"pad negatif", ENTETE + "T 100 116 1\nMANETTE_AJOUT -1\n", "valeur hors limites"},
      {"chapeau hors limites", ENTETE + "T 100 116 1\nCHAPEAU 0 0 16\n", "valeur hors limites"},
      {"attente nulle", ENTETE + "T 100 116 1\nVIDE 0\n", "valeur hors limites pour VIDE"},
      {"nombre avec signe plus", ENTETE + "T +100 116 0\n", "nombre hors limites dans la trame"},
      {"nombre avec lettres", ENTETE + "T 100 11x6 0\n", "nombre hors limites dans la trame"},
      {"chiffres sans fin", ENTETE + "T 100 116 000000000000000000001\n", "nombre hors limites"},
      {"double espace", ENTETE + "T 100  116 0\n", "ligne mal formee"},
      {"octet de controle", ENTETE + "T 100 116 0\tX\n", "caractere inattendu"},
      {"octet nul", ENTETE + std::string("T 100 116 0\0\n", 13), "caractere inattendu"},
      {"ligne inconnue", ENTETE + "X 1\n", "ligne de trame (T) attendue"},
      {"fin qui ment", ENTETE + "T 100 116 0\nFIN 2\n", "la ligne FIN annonce 2 trames, le fichier en a 1"},
      {"texte apres la fin", ENTETE + "FIN 0\nT 100 116 0\n", "texte apres la ligne FIN (ligne 5)"},
      {"empreinte courte", ENTETE + "EMPREINTE 12ab\nFIN 0\n", "ligne EMPREINTE mal formee"},
      {"empreinte en majuscules", ENTETE + "EMPREINTE 0123456789ABCDEF\nFIN 0\n",
       "ligne EMPREINTE mal formee"},
      {"deux empreintes",
       ENTETE + "EMPREINTE 0123456789abcdef\nEMPREINTE 0123456789abcdef\nFIN 0\n",
       "ligne EMPREINTE mal formee (ligne 5)"},
      {"trame apres l'empreinte", ENTETE + "EMPREINTE 0123456789abcdef\nT 100 116 0\nFIN 1\n",
       "trame apres la ligne EMPREINTE"},
      {"ligne geante", ENTETE + std::string(300, 'T') + "\n", "ligne trop longue"},
      {"difficulte inconnue", ENTETE + "DIFFICULTE 2\n", "ligne DIFFICULTE mal placee"},
      {"difficulte apres une trame", ENTETE + "T 100 116 0\nDIFFICULTE 1\n",
       "ligne DIFFICULTE mal placee ou hors limites (ligne 5)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Enregistrement lu;
    // A mark to recognise afterwards. Most cases fail after a valid GRAINE 42 has been read, so
    // the reader may hand over its result only once the whole text is accepted.
    lu.partie.graine = 77;
    std::string erreur;
    EXPECT_FALSE(lireEnregistrement(c.texte, &lu, &erreur));
    // Checked apart from the reason: the prefix must open the line, while the reason may stand
    // anywhere in it, often followed by the line number.
    EXPECT_EQ(erreur.rfind("Enregistrement refuse : ", 0), 0u) << erreur;
    EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
    EXPECT_EQ(erreur.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(lu.partie.graine, 77u) << "the output is left alone";
  }
}

TEST(Enregistrement, FichierAbsentIllisible) {
  std::string erreur;
  // The null output is never reached, since opening the file fails first. The message says
  // "illisible", which sets a file that can't be read apart from one whose contents are refused.
  EXPECT_FALSE(chargerEnregistrement("/nonexistent/zalor.zrec", nullptr, &erreur));
  EXPECT_EQ(erreur, "Enregistrement illisible : /nonexistent/zalor.zrec");
}
