#include "base/Donnees.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string RACINE = "data";
// Where a game installed the Debian way keeps its data, from its executable:
// /usr/games/zalor reads /usr/share/games/zalor/data.
const std::string PARTAGE = "../share/games/zalor/data";

std::string dossierCourant = RACINE;
std::string reglages;
bool reglagesChoisis = false;
bool dansLInstallation = false;

bool estDossier(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::string dossierDuJeu(const std::string& donne) {
  if (!donne.empty())
    return donne;
  char* base = SDL_GetBasePath();
  if (base == nullptr)
    return "";
  std::string d = base;
  SDL_free(base);
  return d;
}

} // namespace

std::string cheminDonnees(const std::string& chemin) {
  if (chemin.compare(0, RACINE.size() + 1, RACINE + "/") != 0)
    return chemin;
  if (dossierCourant == RACINE)
    return chemin;
  return dossierCourant + chemin.substr(RACINE.size());
}

namespace Donnees {

const std::string& dossier() { return dossierCourant; }

void reglerDossier(const std::string& d) {
  std::string propre = d.empty() ? RACINE : d;
  while (propre.size() > 1 && propre.back() == '/')
    propre.pop_back();
  dossierCourant = propre;
  reglages.clear();
  reglagesChoisis = false;
  dansLInstallation = false;
}

bool installees() { return dansLInstallation; }

bool choisirDossier(const std::string& demande, const std::string& dossierExecutable) {
  if (!demande.empty()) {
    if (!estDossier(demande)) {
      std::printf("Dossier de données introuvable : %s\n", demande.c_str());
      std::fflush(stdout);
      return false;
    }
    reglerDossier(demande);
    std::printf("Données lues dans %s\n", dossierCourant.c_str());
    std::fflush(stdout);
    return true;
  }
  reglerDossier(RACINE);
  if (estDossier(RACINE))
    return true;
  // Started from elsewhere (a desktop entry, another folder): the data
  // installed beside the game, or in the shared tree of a system install.
  const std::string jeu = dossierDuJeu(dossierExecutable);
  std::string voisin;
  std::string partage;
  if (!jeu.empty()) {
    voisin = (fs::path(jeu) / RACINE).string();
    partage = (fs::path(jeu) / PARTAGE).lexically_normal().string();
    for (const std::string& candidat : {voisin, partage}) {
      if (!estDossier(candidat))
        continue;
      reglerDossier(candidat);
      dansLInstallation = candidat == partage;
      std::printf("Données lues dans %s\n", dossierCourant.c_str());
      std::fflush(stdout);
      return true;
    }
  }
  // Nowhere: a window with no picture, font or sound would open, and the
  // level and settings files would be written here. Say where we looked.
  std::string ailleurs;
  if (!jeu.empty())
    ailleurs = ", ni " + voisin + ", ni " + partage;
  std::printf("Données du jeu introuvables : ni %s/ dans le dossier courant%s ; lancez le jeu "
              "depuis le dossier qui contient data/ (./play le fait) ou indiquez-le avec "
              "--donnees DOSSIER\n",
              RACINE.c_str(), ailleurs.c_str());
  std::fflush(stdout);
  return false;
}

const std::string& cheminReglages() {
  if (reglagesChoisis)
    return reglages;
  reglagesChoisis = true;
  reglages = cheminDonnees(RACINE + "/systeme");
  // The folder must take new files: the settings are replaced through a
  // temporary file beside them. A folder that is not there at all keeps the
  // usual path (the game then says it cannot create the file). The shared
  // tree of a system install is never written, even by root.
  if (!dansLInstallation && (access(dossierCourant.c_str(), W_OK | X_OK) == 0 || errno == ENOENT))
    return reglages;
  char* prefs = SDL_GetPrefPath("ZALOR", "zalor");
  if (prefs == nullptr) {
    if (!dansLInstallation)
      return reglages;
    reglages.clear();
    std::printf("Aucun dossier personnel où enregistrer les réglages : ils ne seront pas "
                "gardés\n");
    std::fflush(stdout);
    return reglages;
  }
  reglages = std::string(prefs) + "systeme";
  SDL_free(prefs);
  if (dansLInstallation)
    std::printf("Jeu installé : réglages enregistrés dans %s\n", reglages.c_str());
  else
    std::printf("Dossier des données en lecture seule : réglages enregistrés dans %s\n",
                reglages.c_str());
  std::fflush(stdout);
  return reglages;
}

bool lireDebut(const std::string& chemin, std::size_t limite, std::string* contenu) {
  contenu->clear();
  std::FILE* f = std::fopen(chemin.c_str(), "rb");
  if (f == nullptr)
    return false;
  char bloc[4096];
  std::size_t n = 0;
  while (contenu->size() < limite && (n = std::fread(bloc, 1, sizeof bloc, f)) > 0)
    contenu->append(bloc, n);
  std::fclose(f);
  return true;
}

bool ecrireAtomique(const std::string& chemin, const std::string& contenu) {
  if (chemin.empty())
    return false;
  std::error_code ec;
  const fs::path parent = fs::path(chemin).parent_path();
  if (!parent.empty())
    fs::create_directories(parent, ec);
  const std::string temporaire = chemin + ".tmp";
  std::FILE* f = std::fopen(temporaire.c_str(), "wb");
  if (!f)
    return false;
  bool ok = std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size();
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(temporaire.c_str(), chemin.c_str()) == 0)
    return true;
  std::remove(temporaire.c_str());
  return false;
}

} // namespace Donnees
