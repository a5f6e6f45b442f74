#include "input/Systeme.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "audio/Son.h"
#include "base/ReglagesCourants.h"

namespace {

const char* const NOMS_ACTIONS[NB_ACTIONS] = {"HAUT",    "GAUCHE",  "DROITE",     "BAS",
                                              "ATTAQUE", "DEFENSE", "SECONDAIRE", "PAUSE"};

// Reads text the way a formatted read does: a blank in the pattern skips any
// run of blanks, "%d" skips blanks and reads a decimal number, any other
// character must be there. Stops at the first mismatch, leaving the rest of
// the text for the next pattern; values not reached keep what they held.
class Lecteur {
public:
  explicit Lecteur(const std::string& t) : texte(t) {}

  void lire(const char* motif, int* const* valeurs) {
    int n = 0;
    for (const char* m = motif; *m; m++) {
      if (std::isspace(static_cast<unsigned char>(*m))) {
        sauterBlancs();
      } else if (m[0] == '%' && m[1] == 'd') {
        m++;
        if (!lireNombre(valeurs[n++]))
          return;
      } else {
        if (pos >= texte.size() || texte[pos] != *m)
          return;
        pos++;
      }
    }
  }

private:
  void sauterBlancs() {
    while (pos < texte.size() && std::isspace(static_cast<unsigned char>(texte[pos])))
      pos++;
  }

  bool lireNombre(int* sortie) {
    sauterBlancs();
    size_t p = pos;
    bool negatif = false;
    if (p < texte.size() && (texte[p] == '-' || texte[p] == '+')) {
      negatif = texte[p] == '-';
      p++;
    }
    if (p >= texte.size() || !std::isdigit(static_cast<unsigned char>(texte[p]))) {
      pos = p;
      return false;
    }
    long long v = 0;
    while (p < texte.size() && std::isdigit(static_cast<unsigned char>(texte[p]))) {
      if (v < 10000000000LL)
        v = v * 10 + (texte[p] - '0');
      p++;
    }
    pos = p;
    if (negatif)
      v = -v;
    // A number beyond what an int holds is no value at all.
    *sortie = v > INT_MAX || v < INT_MIN ? -1 : static_cast<int>(v);
    return true;
  }

  const std::string& texte;
  size_t pos = 0;
};

// Out-of-range values read from the file count as unset.
int verifierTouche(int v) { return v >= 0 && v < SDL_NUM_SCANCODES ? v : -1; }
int verifierSensAxe(int v) { return v == -25000 || v == 25000 ? v : -1; }
int verifierBouton(int v) { return v >= 0 && v <= 255 ? v : -1; }
int verifierChapeau(int v) { return v == 1 || v == 2 || v == 4 || v == 8 ? v : -1; }
int verifierNumeroAxe(int v) { return v == 0 || v == 1 ? v : -1; }
int verifierIdPad(int v) { return v >= 0 ? v : -1; }

} // namespace

Systeme::Systeme() {
  for (int s = 0; s < NB_LIAISONS; s++) {
    touches[s] = -1;
    for (int c = 0; c < 5; c++)
      liaisonsPad[s][c] = -1;
  }
}

std::string Systeme::texte() const {
  std::string t;
  char ligne[160];
  std::snprintf(ligne, sizeof ligne, "musique: %d - volume: %d \n", musique ? 1 : 0,
                volumeMusique);
  t += ligne;
  std::snprintf(ligne, sizeof ligne, "son: %d - volume: %d \n\n", son ? 1 : 0, volumeSon);
  t += ligne;
  for (int p = 1; p <= 4; p++) {
    std::snprintf(ligne, sizeof ligne, "P%d\n", p);
    t += ligne;
    for (int a = 0; a < NB_ACTIONS; a++) {
      const int s = ACTIONS_PAR_JOUEUR * (p - 1) + a;
      std::snprintf(ligne, sizeof ligne, "%s: %d - %d - %d - %d - %d - %d\n", NOMS_ACTIONS[a],
                    touches[s], liaisonsPad[s][0], liaisonsPad[s][1], liaisonsPad[s][2],
                    liaisonsPad[s][3], liaisonsPad[s][4]);
      t += ligne;
    }
    t += "\n";
  }
  return t;
}

bool Systeme::ecrireSysteme() {
  // A replay keeps what the run wrote in memory and leaves the file alone.
  if (!surDisque && !ReglagesCourants::ecrire(texte()))
    return true;
  // The new text goes to a fresh file beside the old one, which is replaced
  // only once the new one is whole on disk: a crash leaves one or the other.
  if (chemin.empty())
    return false; // an installed game with no home folder keeps nothing
  const std::filesystem::path cible(chemin);
  std::string modele = chemin + ".XXXXXX";
  const int fd = mkstemp(modele.data());
  if (fd < 0)
    return false;
  fchmod(fd, 0644);
  fichier = fdopen(fd, "w");
  if (!fichier) {
    close(fd);
    unlink(modele.c_str());
    return false;
  }
  const std::string contenu = texte();
  bool ok = std::fwrite(contenu.data(), 1, contenu.size(), fichier) == contenu.size();
  ok = std::fflush(fichier) == 0 && ok;
  ok = fsync(fileno(fichier)) == 0 && ok;
  ok = std::fclose(fichier) == 0 && ok;
  fichier = nullptr;
  if (ok)
    ok = std::rename(modele.c_str(), cible.c_str()) == 0;
  if (!ok) {
    unlink(modele.c_str());
    return false;
  }
  return true;
}

void Systeme::lireTexte(const std::string& contenu) {
  Lecteur lecteur(contenu);
  int m = musique ? 1 : 0, vm = volumeMusique, s = son ? 1 : 0, vs = volumeSon;
  int* const entete[] = {&m, &vm, &s, &vs};
  lecteur.lire("musique: %d - volume: %d \nson: %d - volume: %d \n\n", entete);
  musique = m != 0;
  volumeMusique = vm;
  son = s != 0;
  volumeSon = vs;

  char motif[64];
  for (int p = 0; p < 4; p++) {
    int numero = 0; // blocks are taken in file order, whatever their number
    int* const numeroBloc[] = {&numero};
    lecteur.lire("P%d\n", numeroBloc);
    for (int a = 0; a < NB_ACTIONS; a++) {
      const int slot = ACTIONS_PAR_JOUEUR * p + a;
      int v[6] = {-1, -1, -1, -1, -1, -1};
      int* const valeurs[] = {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]};
      std::snprintf(motif, sizeof motif, "%s: %%d - %%d - %%d - %%d - %%d - %%d\n",
                    NOMS_ACTIONS[a]);
      lecteur.lire(motif, valeurs);
      touches[slot] = verifierTouche(v[0]);
      liaisonsPad[slot][0] = verifierSensAxe(v[1]);
      liaisonsPad[slot][1] = verifierBouton(v[2]);
      liaisonsPad[slot][2] = verifierChapeau(v[3]);
      liaisonsPad[slot][3] = verifierNumeroAxe(v[4]);
      liaisonsPad[slot][4] = verifierIdPad(v[5]);
    }
    lecteur.lire("\n", nullptr);
  }
}

bool Systeme::lireFichier() {
  if (!surDisque && ReglagesCourants::tenus()) {
    std::string contenu;
    if (!ReglagesCourants::lire(&contenu))
      return false;
    lireTexte(contenu);
    return true;
  }
  std::string contenu;
  if (!Donnees::lireDebut(chemin, 1u << 20, &contenu))
    return false;
  lireTexte(contenu);
  return true;
}

void Systeme::prendreLiaisons(const Evenements& evenements) {
  for (int s = 0; s < NB_LIAISONS; ++s) {
    touches[s] = evenements.getTouche(s);
    for (int champ = 0; champ < 5; ++champ)
      liaisonsPad[s][champ] = evenements.getLiaisonPad(s, champ);
  }
}

void Systeme::chargerSysteme(Evenements* evenements, Son* audio) {
  for (int s = 0; s < NB_LIAISONS; s++) {
    touches[s] = -1;
    for (int c = 0; c < 5; c++)
      liaisonsPad[s][c] = -1;
  }

  if (lireFichier()) {
    if (evenements)
      evenements->appliquerSysteme(*this);
  } else {
    std::printf("SYSTEME: Impossible d'ouvrir le fichier, création ... ");
    musique = true;
    volumeMusique = 100;
    son = true;
    volumeSon = 100;
    if (ecrireSysteme())
      std::printf("Ok !\n");
    else
      std::printf("\nImpossible de créer le fichier systeme.\n");
    if (evenements)
      for (int s = 0; s < NB_LIAISONS; s++)
        touches[s] = evenements->getTouche(s);
    ecrireSysteme();
  }

  if (audio) {
    audio->setSonsActifs(son);
    audio->setMusiqueActive(musique);
    audio->reglerVolumes(volumeMusique, volumeSon);
  }
}
