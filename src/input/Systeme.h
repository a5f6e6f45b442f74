#pragma once
#include <cstdio>
#include <string>

#include "base/Donnees.h"
#include "input/Evenements.h"

class Son;

// The settings file data/systeme: audio switches and the 48 binding slots.
class Systeme {
public:
  Systeme();

  // Reads the file (creating it when it cannot be read), applies the
  // bindings to the input and the switches to the audio.
  void chargerSysteme(Evenements* evenements, Son* son);
  // The text of the file, taken from memory: the switches, the volumes and
  // the eight actions of each player. A value out of range counts as unset;
  // what the text does not reach keeps its value.
  void lireTexte(const std::string& contenu);
  // Reads the file into this record and applies nothing; false when it
  // cannot be opened. At most its first megabyte is read.
  bool lireFichier();
  // Every binding slot as the input holds it now.
  void prendreLiaisons(const Evenements& evenements);
  // Replaces the file atomically; false when it cannot be written.
  bool ecrireSysteme();

  // The whole record in the file's text format.
  std::string texte() const;

  std::string chemin = Donnees::cheminReglages();
  // True: the file on disk, whatever a recording or a replay holds (a
  // machine's own keys in a game followed across the network).
  bool surDisque = false;
  FILE* fichier = nullptr;
  bool musique = true;
  int volumeMusique = 100;
  bool son = true;
  int volumeSon = 100;
  int touches[NB_LIAISONS] = {};
  int liaisonsPad[NB_LIAISONS][5] = {}; // sensAxe, bouton, chapeau, numeroAxe, idPad
};
