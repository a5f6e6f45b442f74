/*
 * Owns one C file handle for writing: ouvrir starts a file, ecrire and vider do nothing while none
 * is open, and the destructor closes what is left.
 */
#include "base/FichierEnregistrement.h"

FichierEnregistrement::~FichierEnregistrement() { fermer(); }

bool FichierEnregistrement::ouvrir(const std::string& chemin) {
  fermer();
  fichier = std::fopen(chemin.c_str(), "wb");
  if (fichier == nullptr)
    return false;
  nom = chemin;
  return true;
}

void FichierEnregistrement::ecrire(const std::string& texte) {
  if (fichier != nullptr)
    std::fwrite(texte.data(), 1, texte.size(), fichier);
}

void FichierEnregistrement::vider() {
  if (fichier != nullptr)
    std::fflush(fichier);
}

bool FichierEnregistrement::enErreur() const { return fichier != nullptr && std::ferror(fichier) != 0; }

bool FichierEnregistrement::fermer() {
  if (fichier == nullptr)
    return true;
  const bool ferme = std::fclose(fichier) == 0;
  // Cleared even when fclose fails, as the stream is gone either way.
  fichier = nullptr;
  return ferme;
}

void FichierEnregistrement::supprimer() {
  if (fichier == nullptr)
    return;
  // fermer leaves nom as it was, so the path is still known.
  fermer();
  std::remove(nom.c_str());
}
