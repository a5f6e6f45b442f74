#pragma once
// The file a recording is written into while the run plays: created when the
// recording begins, flushed frame after frame (a run that stops short leaves
// every whole frame), closed by its recorder, or when it goes at the latest.
#include <cstdio>
#include <string>

class FichierEnregistrement {
public:
  FichierEnregistrement() = default;
  ~FichierEnregistrement();
  FichierEnregistrement(const FichierEnregistrement&) = delete;
  FichierEnregistrement& operator=(const FichierEnregistrement&) = delete;

  // Creates `chemin`, or empties it: false when it cannot be.
  bool ouvrir(const std::string& chemin);
  bool ouvert() const { return fichier != nullptr; }
  // The path last opened, kept once closed.
  const std::string& chemin() const { return nom; }

  // Both do nothing when no file is open.
  void ecrire(const std::string& texte);
  void vider();
  // A write failed since the file was opened.
  bool enErreur() const;
  // Closes it: false when the close failed (the last writes did not reach
  // the disk). True when none was open.
  bool fermer();
  // Closes it and removes it from the disk.
  void supprimer();

private:
  std::FILE* fichier = nullptr;
  std::string nom;
};
