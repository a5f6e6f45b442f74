// Play where every machine runs the game itself: several machines in one
// process, each with its own engine and its own world from the same start,
// exchange their players' action states through a simulated link (delayed,
// lossy, repeating); every machine's confirmed world must be the world
// played with every input known.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/EtatTexte.h"
#include "app/RetourArriere.h"
#include "characters/Personnage.h"
#include "support/Support.h"
#include "world/Monde.h"
#include "world/Niveau.h"

#include <sys/wait.h>

namespace {

constexpr float DEPART = 1000;

std::uint8_t bit(int action) { return static_cast<std::uint8_t>(1u << action); }

// What player j holds in frame t: walking in turns, striking in bursts,
// guarding now and then, the item used and the pause pressed on their own
// frames (the pause twice, so the game goes on).
std::uint8_t script(int j, long long t) {
  if (t < 4)
    return 0;
  std::uint8_t e = 0;
  const long long pas = 17 + 6 * j;
  static const int MARCHE[] = {ActionJeu::DROITE, ActionJeu::BAS, ActionJeu::GAUCHE,
                               ActionJeu::HAUT};
  if ((t / pas) % 5 != 4)
    e |= bit(MARCHE[(t / pas + j) % 4]);
  if ((t + 5 * j) % 29 < 4)
    e |= bit(ActionJeu::ATTAQUE);
  if ((t + 3 * j) % 71 < 9)
    e |= bit(ActionJeu::DEFENSE);
  if ((t + 11 * j) % 83 == 0)
    e |= bit(ActionJeu::SECONDAIRE);
  if (t == 150 + 7 * j || t == 170 + 7 * j)
    e |= bit(ActionJeu::PAUSE);
  return e;
}

class RetourArriereTest : public ::testing::Test {
protected:
  // The all-floor default world, `n` players of every class with an item
  // each, a dozen enemies: alike on every machine.
  Monde depart(int n) {
    support::CaptureSortie sortie;
    Monde m;
    m.charger();
    static const int OBJETS[] = {0, 4, 3, 1};
    for (int i = 0; i < n; ++i) {
      m.joueurs[static_cast<size_t>(i)].choisirClasse(i % 4);
      m.joueurs[static_cast<size_t>(i)].setObjetSecondaire(OBJETS[i], 0);
    }
    m.suivi.nombreJoueurs = n;
    for (int i = 0; i < 12; ++i)
      m.ennemis.ajouterEnnemi(1 + i % 4, 0, 60 + 40 * i, 260 + 10 * (i % 3), m.partie.hasard, 0);
    return m;
  }

  // The digests after frames 59, 119, … of the world played with every input known.
  std::map<long long, std::uint64_t> reference(int n, long long trames) {
    Monde m = depart(n);
    support::CaptureSortie silence;
    std::map<long long, std::uint64_t> sortie;
    for (long long t = 0; t < trames; ++t) {
      EntreesJeu e;
      e.ticks = RetourArriere::ticksTrame(t, DEPART);
      e.pas = 0.016f;
      e.permissionPause = m.enPause || !m.niveau.enTransition(); // as the play screen has it
      for (int j = 0; j < n; ++j)
        for (int a = 0; a < ActionJeu::NOMBRE; ++a)
          e.actions[j][a] = (script(j, t) >> a) & 1;
      m.jouerTrame(e);
      if ((t + 1) % RetourArriere::PERIODE_EMPREINTE == 0)
        sortie[t] = m.empreinteComplete().valeur();
    }
    return sortie;
  }

  support::RepertoireTemporaire dossier;
};

// A simulated link: every packet a machine sends reaches each other one
// `retard` rounds later, unless lost; some come twice. A packet carries the
// sender's last HISTOIRE frames of its own player, so a loss is made good by
// the packets after it. Losses and repeats follow a fixed sequence.
struct Lien {
  static constexpr int HISTOIRE = 32;
  struct Paquet {
    long long arrivee;
    int de, vers;
    long long premiere;
    std::vector<RetourArriere::Etats> etats;
  };
  int retard = 0;
  int pertes = 0;   // percent
  int doublons = 0; // percent
  std::uint32_t graine = 12345;
  std::deque<Paquet> enRoute;

  int tirer() {
    graine = graine * 1103515245u + 12345u;
    return static_cast<int>((graine >> 16) % 100);
  }
  void envoyer(long long maintenant, int de, int vers, const RetourArriere& moteur) {
    const long long derniere = moteur.trame() + moteur.reglages().delai;
    Paquet p{maintenant + retard, de, vers, std::max(0LL, derniere - HISTOIRE + 1), {}};
    for (long long t = p.premiere; t <= derniere; ++t) {
      RetourArriere::Etats e = 0;
      if (moteur.etat(de, t, e))
        p.etats.push_back(e);
      else
        break;
    }
    if (tirer() < pertes)
      return;
    if (tirer() < doublons) {
      enRoute.push_back(p);
      ++p.arrivee;
    }
    enRoute.push_back(p);
  }
  void livrer(long long maintenant, std::vector<std::unique_ptr<RetourArriere>>& moteurs) {
    for (auto it = enRoute.begin(); it != enRoute.end();) {
      if (it->arrivee > maintenant) {
        ++it;
        continue;
      }
      for (std::size_t k = 0; k < it->etats.size(); ++k)
        moteurs[static_cast<size_t>(it->vers)]->recevoir(
            it->de, it->premiere + static_cast<long long>(k), it->etats[k]);
      it = enRoute.erase(it);
    }
  }
};

struct CasReseau {
  const char* nom;
  int machines;
  int retard; // rounds each way
  int pertes, doublons;
  int delai;  // input delay
  bool malPredire;
  bool attend; // the link is longer than the window: the engines must wait
};

constexpr long long TRAMES = 240;

// What the machines of one case ended with.
struct Issue {
  long long tours = 0;
  bool fini = false;
  long long plusGrandEcart = 0; // the most frames a world ran past its confirmed frame
  std::vector<std::map<long long, std::uint64_t>> empreintes;
  std::vector<CompteursRetour> compteurs;
  std::vector<std::string> textes; // each machine's confirmed last frame as text
};

// Round after round, each machine takes its keys, sends, receives what the
// link delivers, and plays a frame (or waits), until every machine has
// digested its confirmed frame TRAMES - 1.
Issue simuler(const CasReseau& c, const std::function<Monde(int)>& depart) {
  std::vector<std::unique_ptr<RetourArriere>> moteurs;
  for (int m = 0; m < c.machines; ++m) {
    ReglagesRetour r;
    r.joueurs = c.machines;
    r.local = m;
    r.delai = c.delai;
    r.ticksDepart = DEPART;
    r.malPredire = c.malPredire;
    moteurs.push_back(std::make_unique<RetourArriere>(depart(c.machines), r));
  }
  support::CaptureSortie sortie; // the step's lines
  Lien lien;
  lien.retard = c.retard;
  lien.pertes = c.pertes;
  lien.doublons = c.doublons;
  Issue issue;
  issue.empreintes.resize(static_cast<size_t>(c.machines));
  auto fini = [&] {
    for (const auto& o : issue.empreintes)
      if (!o.count(TRAMES - 1))
        return false;
    return true;
  };
  for (; issue.tours < 8 * TRAMES && !fini(); ++issue.tours) {
    for (int m = 0; m < c.machines; ++m) {
      RetourArriere& moteur = *moteurs[static_cast<size_t>(m)];
      moteur.entreeLocale(script(m, moteur.trame() + c.delai));
      for (int autre = 0; autre < c.machines; ++autre)
        if (autre != m)
          lien.envoyer(issue.tours, m, autre, moteur);
    }
    lien.livrer(issue.tours, moteurs);
    for (int m = 0; m < c.machines; ++m) {
      RetourArriere& moteur = *moteurs[static_cast<size_t>(m)];
      moteur.avancer();
      issue.plusGrandEcart =
          std::max(issue.plusGrandEcart, moteur.trame() - 1 - moteur.trameConfirmee());
      for (const EmpreinteTrame& e : moteur.prendreEmpreintes())
        issue.empreintes[static_cast<size_t>(m)][e.trame] = e.valeur;
    }
  }
  issue.fini = fini();
  for (const auto& moteur : moteurs) {
    issue.compteurs.push_back(moteur->compteurs());
    issue.textes.push_back(moteur->etatTexte(TRAMES - 1));
  }
  return issue;
}

// Every machine's confirmed digests are the reference's, whatever the link,
// the input delay, or a guess wrong on purpose every frame.
TEST_F(RetourArriereTest, LesMachinesConfirmentLeMondeDeReference) {
  const CasReseau cas[] = {
      {"deux, lien direct", 2, 0, 0, 0, 0, false, false},
      {"deux, 3 trames, pertes et doublons", 2, 3, 10, 10, 0, false, false},
      {"deux, 5 trames, delai 2", 2, 5, 20, 5, 2, false, false},
      {"deux, mal predire, delai 1", 2, 2, 10, 10, 1, true, false},
      {"quatre, 4 trames, pertes et doublons", 4, 4, 15, 10, 0, false, false},
      {"quatre, 6 trames, delai 4", 4, 6, 10, 0, 4, false, false},
      {"quatre, mal predire", 4, 3, 10, 10, 0, true, false},
      {"quatre, au-dela de la fenetre", 4, 24, 5, 5, 0, false, true},
  };
  std::map<int, std::map<long long, std::uint64_t>> references;
  for (int n : {2, 4})
    references[n] = reference(n, TRAMES);
  // The inputs move the world: a world with none ends elsewhere.
  EXPECT_NE(references[2][TRAMES - 1], [&] {
    Monde m = depart(2);
    support::CaptureSortie sortie;
    for (long long t = 0; t < TRAMES; ++t)
      m.jouerTrame(EntreesJeu{RetourArriere::ticksTrame(t, DEPART), 0.016f});
    return m.empreinteComplete().valeur();
  }());
  for (const CasReseau& c : cas) {
    SCOPED_TRACE(c.nom);
    const Issue issue = simuler(c, [&](int n) { return depart(n); });
    ASSERT_TRUE(issue.fini) << "after " << issue.tours << " rounds";
    EXPECT_LE(issue.plusGrandEcart, 20);
    for (int m = 0; m < c.machines; ++m) {
      SCOPED_TRACE("machine " + std::to_string(m));
      auto empreintes = issue.empreintes[static_cast<size_t>(m)];
      for (const auto& [t, valeur] : references[c.machines])
        EXPECT_EQ(empreintes[t], valeur) << "frame " << t;
      const CompteursRetour& k = issue.compteurs[static_cast<size_t>(m)];
      if (c.retard > 0) {
        EXPECT_GT(k.retours, 0);
      }
      if (c.malPredire) { // every frame is played at least twice
        EXPECT_GE(k.tramesRejouees, TRAMES);
      }
      EXPECT_EQ(k.attentes > 0, c.attend);
      EXPECT_LE(k.plusLongRetour, 20);
      // The confirmed frame's state as text, alike on every machine.
      EXPECT_FALSE(issue.textes[static_cast<size_t>(m)].empty());
      EXPECT_EQ(issue.textes[static_cast<size_t>(m)], issue.textes[0]);
    }
  }
}

// Through a host, as the game plays it: each machine's own states count
// once the host sends them back; the host makes its own player's and those
// of a seat no machine holds, and its word is final, a machine's own
// player's too. Player 3's machine takes its seat at frame 40 (the host's
// nothing before); player 2's machine goes silent for frames 100 to 119 and
// the host stands its player still there, though that machine played its
// keys: it takes the host's word back. Every world ends as the reference.
TEST_F(RetourArriereTest, ParLHoteChaqueMachineSeRangeASaParole) {
  constexpr int N = 3, SIEGE = 40, SILENCE = 100, RETOUR = 120, RETARD = 3;
  auto decide = [&](int j, long long t) -> std::uint8_t {
    if (j == 2 && t < SIEGE)
      return 0;
    if (j == 1 && t >= SILENCE && t < RETOUR)
      return 0;
    return script(j, t);
  };
  // The reference: every state as the host decided it.
  std::map<long long, std::uint64_t> attendues;
  {
    Monde m = depart(N);
    support::CaptureSortie silence;
    for (long long t = 0; t < TRAMES; ++t) {
      EntreesJeu e;
      e.ticks = RetourArriere::ticksTrame(t, DEPART);
      e.pas = 0.016f;
      e.permissionPause = m.enPause || !m.niveau.enTransition();
      for (int j = 0; j < N; ++j)
        for (int a = 0; a < ActionJeu::NOMBRE; ++a)
          e.actions[j][a] = (decide(j, t) >> a) & 1;
      m.jouerTrame(e);
      if ((t + 1) % RetourArriere::PERIODE_EMPREINTE == 0)
        attendues[t] = m.empreinteComplete().valeur();
    }
  }
  ReglagesRetour rh;
  rh.joueurs = N;
  rh.local = -1;
  rh.ticksDepart = DEPART;
  RetourArriere hote(depart(N), rh);
  std::vector<std::unique_ptr<RetourArriere>> machines;
  for (int j = 1; j < N; ++j) {
    ReglagesRetour r = rh;
    r.echo = true;
    r.local = j;
    r.localDepuis = j == 2 ? SIEGE : 0;
    machines.push_back(std::make_unique<RetourArriere>(depart(N), r));
  }
  support::CaptureSortie sortie; // the step's lines
  struct Envoi {
    long long arrivee;
    int joueur;
    long long trame;
    RetourArriere::Etats etats;
    int vers; // -1 the host, else a machine
  };
  std::deque<Envoi> enRoute;
  std::map<long long, std::uint64_t> empreintes[N];
  long long tour = 0;
  auto fini = [&] {
    for (const auto& e : empreintes)
      if (!e.count(TRAMES - 1))
        return false;
    return true;
  };
  for (; tour < 8 * TRAMES && !fini(); ++tour) {
    // The machines: their keys, sent to the host (but while silent).
    for (int k = 0; k < N - 1; ++k) {
      RetourArriere& m = *machines[static_cast<size_t>(k)];
      const int j = k + 1;
      m.entreeLocale(script(j, m.trame()));
      RetourArriere::Etats e = 0;
      const long long t = m.derniereLocale();
      if (t >= 0 && m.etatLocal(t, e) && !(j == 1 && t >= SILENCE && t < RETOUR))
        enRoute.push_back(Envoi{tour + RETARD, j, t, e, -1});
    }
    // The host: its own player, and player 3 till its machine takes it.
    const long long th = hote.trame();
    hote.recevoir(0, th, script(0, th));
    if (th < SIEGE)
      hote.recevoir(2, th, 0);
    for (long long t = std::max(hote.trameConfirmee(1) + 1, 0LL); t <= th; ++t)
      if (t >= SILENCE && t < RETOUR)
        hote.recevoir(1, t, 0);
    // What the host knows goes to every machine as soon as it knows it.
    for (int j = 0; j < N; ++j)
      for (long long t = std::max(0LL, th - 24); t <= th + 4; ++t) {
        RetourArriere::Etats e = 0;
        if (hote.etat(j, t, e))
          for (int k = 0; k < N - 1; ++k)
            enRoute.push_back(Envoi{tour + RETARD, j, t, e, k});
      }
    for (auto it = enRoute.begin(); it != enRoute.end();) {
      if (it->arrivee > tour) {
        ++it;
        continue;
      }
      if (it->vers < 0)
        hote.recevoir(it->joueur, it->trame, it->etats);
      else
        machines[static_cast<size_t>(it->vers)]->recevoir(it->joueur, it->trame, it->etats);
      it = enRoute.erase(it);
    }
    hote.avancer();
    for (const EmpreinteTrame& e : hote.prendreEmpreintes())
      empreintes[0][e.trame] = e.valeur;
    for (int k = 0; k < N - 1; ++k) {
      machines[static_cast<size_t>(k)]->avancer();
      for (const EmpreinteTrame& e : machines[static_cast<size_t>(k)]->prendreEmpreintes())
        empreintes[k + 1][e.trame] = e.valeur;
    }
  }
  ASSERT_TRUE(fini()) << "after " << tour << " rounds";
  for (int m = 0; m < N; ++m) {
    SCOPED_TRACE("machine " + std::to_string(m));
    for (const auto& [t, valeur] : attendues)
      EXPECT_EQ(empreintes[m][t], valeur) << "frame " << t;
  }
  // Player 2's machine played its keys in the silence and took them back.
  EXPECT_GT(machines[0]->compteurs().retours, 0);
}

// The window: with nothing from the other player the engine plays 20 frames
// on its guesses, then waits; the real states it lacked, once come and
// different from the guess, are played again in the same call, and the
// world is the one played with them from the start.
TEST_F(RetourArriereTest, AuBoutDeLaFenetreLeMoteurAttendPuisRattrape) {
  ReglagesRetour r;
  r.ticksDepart = DEPART;
  RetourArriere moteur(depart(2), r);
  for (int t = 0; t < 20; ++t) {
    moteur.entreeLocale(bit(ActionJeu::DROITE));
    ASSERT_TRUE(moteur.avancer()) << t;
  }
  moteur.entreeLocale(bit(ActionJeu::DROITE));
  EXPECT_FALSE(moteur.avancer());
  EXPECT_TRUE(moteur.enAttente());
  EXPECT_EQ(moteur.trame(), 20);
  EXPECT_EQ(moteur.trameConfirmee(), -1);
  EXPECT_EQ(moteur.trameConfirmee(0), 20);

  // Player 2 walked down from frame 0 on.
  for (int t = 0; t < 20; ++t)
    EXPECT_TRUE(moteur.recevoir(1, t, bit(ActionJeu::BAS)));
  EXPECT_FALSE(moteur.recevoir(1, 3, 0)) << "a frame known already";
  EXPECT_FALSE(moteur.recevoir(0, 25, 0)) << "the local player's come from the keys";
  moteur.corriger();
  EXPECT_EQ(moteur.compteurs().retours, 1);
  EXPECT_EQ(moteur.compteurs().tramesRejouees, 20);
  EXPECT_EQ(moteur.compteurs().parLongueur[20], 1);
  EXPECT_EQ(moteur.trameConfirmee(), 19);

  Monde attendu = depart(2);
  for (int t = 0; t < 20; ++t) {
    EntreesJeu e;
    e.ticks = RetourArriere::ticksTrame(t, DEPART);
    e.pas = 0.016f;
    e.actions[0][ActionJeu::DROITE] = true;
    e.actions[1][ActionJeu::BAS] = true;
    attendu.jouerTrame(e);
  }
  EXPECT_EQ(moteur.monde().empreinteComplete().valeur(), attendu.empreinteComplete().valeur());
  EXPECT_TRUE(moteur.avancer());
  EXPECT_FALSE(moteur.enAttente());
  // Guessed as held: frame 20 plays player 2 walking down, not the pause.
  moteur.recevoir(1, 20, bit(ActionJeu::BAS) | bit(ActionJeu::PAUSE));
  EXPECT_FALSE(moteur.entrees(21).actions[1][ActionJeu::PAUSE]);
  EXPECT_TRUE(moteur.entrees(21).actions[1][ActionJeu::BAS]);
}

// An input delay of D: the keys of frame T play in frame T + D; the first D
// frames hold nothing, for certain.
TEST_F(RetourArriereTest, LeDelaiDEntreeRepousseLesActionsLocales) {
  for (int d : {0, 1, 4}) {
    SCOPED_TRACE(d);
    ReglagesRetour r;
    r.joueurs = 2;
    r.local = 1;
    r.delai = d;
    RetourArriere moteur(depart(2), r);
    EXPECT_EQ(moteur.trameConfirmee(1), -1);
    moteur.entreeLocale(bit(ActionJeu::ATTAQUE));
    EXPECT_EQ(moteur.trameConfirmee(1), d); // the delay's first frames hold nothing
    moteur.entreeLocale(bit(ActionJeu::HAUT)); // the frame's states are given once
    RetourArriere::Etats e = 0;
    ASSERT_TRUE(moteur.etat(1, d, e));
    EXPECT_EQ(e, bit(ActionJeu::ATTAQUE));
    EXPECT_EQ(moteur.entrees(0).actions[1][ActionJeu::ATTAQUE], d == 0);
    moteur.avancer();
    moteur.entreeLocale(bit(ActionJeu::GAUCHE));
    ASSERT_TRUE(moteur.etat(1, d + 1, e));
    EXPECT_EQ(e, bit(ActionJeu::GAUCHE));
  }
}

// Two states of a frame that differ in one field: the text names that
// field's part and rank, and the tool of tools/retour says the same.
TEST_F(RetourArriereTest, LesEtatsEcritsNommentLeChampQuiDiffere) {
  Monde a = depart(2);
  Monde b = a;
  EXPECT_TRUE(EtatTexte::differences(EtatTexte::ecrire(a), EtatTexte::ecrire(b)).empty());
  b.joueurs[1].xPrecis += 0.5f;
  b.niveau.setCase(3, 4, 43, CASSABLE);
  const std::string ta = EtatTexte::ecrire(a), tb = EtatTexte::ecrire(b);
  EXPECT_LT(ta.size(), 200000u) << "the screens' cells go in one line a screen";
  const std::vector<std::string> lignes = EtatTexte::differences(ta, tb);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].rfind("joueurs[1].objet #", 0), 0u) << lignes[0];
  EXPECT_EQ(lignes[1].rfind("niveau.cases[", 0), 0u) << lignes[1];

  dossier.ecrire("a.etat", ta);
  dossier.ecrire("b.etat", tb);
  const std::string outil = (support::racine() / "tools" / "retour" / "differences.py").string();
  auto lancer = [&](const std::string& x, const std::string& y, int& statut) {
    const std::string commande = "python3 '" + outil + "' '" + (dossier.chemin() / x).string() +
                                 "' '" + (dossier.chemin() / y).string() + "'";
    FILE* f = popen(commande.c_str(), "r");
    std::string sortie;
    char tampon[512];
    while (f != nullptr && std::fgets(tampon, sizeof tampon, f) != nullptr)
      sortie += tampon;
    statut = f == nullptr ? -1 : pclose(f);
    return sortie;
  };
  int statut = 0;
  EXPECT_EQ(lancer("a.etat", "b.etat", statut), lignes[0] + "\n" + lignes[1] + "\n");
  EXPECT_EQ(WEXITSTATUS(statut), 1);
  EXPECT_EQ(lancer("a.etat", "a.etat", statut), "Aucune différence\n");
  EXPECT_EQ(WEXITSTATUS(statut), 0);
}

} // namespace
