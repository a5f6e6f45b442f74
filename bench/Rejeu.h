#pragma once
// How fast a recording replays with --rapide: a child process (this same
// executable with --rejeu FICHIER) starts as the game does, on a fresh tree
// of the shipped data (no settings file: the default keys, as the replay
// tests run it), replays the recording from its first frame to its end, and
// prints the frames played, the seconds they took (start-up left out) and
// the digest line the game prints.
#include <filesystem>
#include <system_error>

#include "app/Deroulement.h"
#include "base/Difficulte.h"
#include "base/Donnees.h"
#include "base/Enregistrement.h"
#include "base/Magnetoscope.h"
#include "Mesures.h"

namespace banc {

namespace fs = std::filesystem;

// The data folder seen through links, without the settings file: the
// replay must not read the user's keys.
inline std::string arbreFrais(const fs::path& donnees) {
  char modele[] = "/tmp/zalor-banc-XXXXXX";
  if (!mkdtemp(modele))
    return "";
  const fs::path arbre = modele;
  std::error_code ec;
  fs::create_directory(arbre / "data", ec);
  for (const fs::directory_entry& e : fs::directory_iterator(donnees, ec)) {
    const std::string nom = e.path().filename().string();
    if (nom != "systeme" && nom != "difficulte")
      fs::create_symlink(fs::absolute(e.path()), arbre / "data" / nom, ec);
  }
  return arbre.string();
}

// The child: the game's own start-up (src/app/main.cpp), then the replay
// timed from its first frame.
inline int rejouerEnfant(const char* fichier) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Enregistrement bande;
  std::string erreur;
  if (!chargerEnregistrement(fs::absolute(fichier).string(), &bande, &erreur)) {
    std::fprintf(stderr, "zalor-bench: %s\n", erreur.c_str());
    return 1;
  }
  const size_t trames = bande.trames.size();
  const std::string arbre = arbreFrais("data");
  std::error_code ec;
  if (arbre.empty() || (fs::current_path(arbre, ec), ec))
    return 1;
  Donnees::reglerDossier("data");
  Donnees::cheminReglages();
  Difficulte::charger();
  Magnetoscope magnetoscope;
  magnetoscope.rejouer(std::move(bande), true);
  magnetoscope.dessinerToutesLesImages(false);
  int statut = 1;
  {
    Affichage affichage;
    if (affichage.estPret()) {
      Partie partie = magnetoscope.demarrer(Partie(0));
      Difficulte::regler(partie.regles.decouverte);
      Temps::initialiser();
      Images images(affichage.getRenderer(), affichage.getFenetre());
      Evenements evenements;
      evenements.setMagnetoscope(&magnetoscope);
      SDL_RenderPresent(affichage.getRenderer());
      affichage.ecrireCentre("Chargement ...", 200, 0, 0, 256, creerCouleur(255, 255, 255, 255),
                             nullptr, 255);
      SDL_RenderPresent(affichage.getRenderer());
      Son son;
      affichage.lancerFondu(0, 6);
      const Services services{&affichage, &images, &evenements, &son, &partie, &magnetoscope};
      const Horloge::time_point debut = Horloge::now();
      while (menuPrincipal(services) > 0) {
      }
      const Horloge::time_point fin = Horloge::now();
      magnetoscope.terminer();
      std::printf("rejeu %zu %.6f\n", trames, millisecondes(debut, fin) / 1000.0);
      statut = 0;
    }
  }
  fs::current_path("/", ec);
  fs::remove_all(arbre, ec);
  std::fflush(stdout);
  _exit(statut);
}

// The shortest recording of tests/replays (fewest frames), its path and its
// committed digest line; false when there is none.
inline bool plusCourtEnregistrement(std::string* chemin, std::string* empreinte) {
  size_t moins = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator("tests/replays", ec)) {
    if (e.path().extension() != ".zrec")
      continue;
    Enregistrement bande;
    std::string erreur;
    if (!chargerEnregistrement(e.path().string(), &bande, &erreur))
      continue;
    fs::path attendue = e.path();
    attendue.replace_extension(".empreinte");
    FILE* f = std::fopen(attendue.c_str(), "r");
    if (!f)
      continue;
    char ligne[128] = "";
    const bool lue = std::fgets(ligne, sizeof ligne, f) != nullptr;
    std::fclose(f);
    if (!lue || (!chemin->empty() && bande.trames.size() >= moins))
      continue;
    moins = bande.trames.size();
    *chemin = e.path().string();
    *empreinte = ligne;
    while (!empreinte->empty() && (empreinte->back() == '\n' || empreinte->back() == '\r'))
      empreinte->pop_back();
  }
  return !chemin->empty();
}

// Replays the shortest recording `fois` times, each in a child of its own:
// the median frames a second, and whether every replay gave its digest.
inline bool mesurerRejeu(int fois, double* imagesParSeconde, bool* empreinteJuste,
                         std::string* nom) {
  std::string chemin, attendue;
  if (!plusCourtEnregistrement(&chemin, &attendue))
    return false;
  *nom = fs::path(chemin).stem().string();
  std::vector<double> vitesses;
  *empreinteJuste = true;
  for (int k = 0; k < fois; ++k) {
    std::string texte;
    if (!lancerEnfant({"--rejeu", chemin}, &texte))
      return false;
    size_t trames = 0;
    double secondes = 0;
    std::string empreinte;
    size_t debut = 0;
    while (debut < texte.size()) {
      size_t fin = texte.find('\n', debut);
      if (fin == std::string::npos)
        fin = texte.size();
      const std::string ligne = texte.substr(debut, fin - debut);
      if (ligne.rfind("Empreinte : ", 0) == 0)
        empreinte = ligne;
      std::sscanf(ligne.c_str(), "rejeu %zu %lf", &trames, &secondes);
      debut = fin + 1;
    }
    if (trames == 0 || secondes <= 0)
      return false;
    vitesses.push_back(static_cast<double>(trames) / secondes);
    *empreinteJuste = *empreinteJuste && empreinte == attendue;
  }
  *imagesParSeconde = mediane(vitesses);
  return true;
}

} // namespace banc
