// The digest two machines compare before playing together: what the rules
// read counts, what each player keeps for themselves does not.
#include <gtest/gtest.h>

#include <string>

#include "base/EmpreinteDonnees.h"
#include "support/Support.h"

namespace {

TEST(EmpreinteDonnees, LesFichiersDeChaqueJoueurNeComptentPas) {
  support::RepertoireTemporaire a, b;
  for (const support::RepertoireTemporaire* r : {&a, &b})
    r->ecrire("level/0.txt", "niveau");
  const struct {
    const char* fichier;
    bool compte;
  } cas[] = {
      {"systeme", false},          {"systeme.tmp", false},   {"difficulte", false},
      {"nom-joueur", false},       {"nom-joueur.tmp", false}, {"music/0.mp3", false},
      {"level/1.txt", true},       {"nom-joueur-bis/x", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    support::RepertoireTemporaire autre;
    autre.ecrire("level/0.txt", "niveau");
    autre.ecrire(c.fichier, "propre à ce joueur");
    EXPECT_EQ(empreinteDonnees(autre.chemin().string()) != empreinteDonnees(a.chemin().string()),
              c.compte);
  }
  EXPECT_EQ(empreinteDonnees(a.chemin().string()), empreinteDonnees(b.chemin().string()));
}

} // namespace
