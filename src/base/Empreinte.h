#pragma once
// A digest of the state of play, taken at the end of every play frame of a
// replay: two runs of the same recording give the same digest.
#include <cstdint>
#include <string>

struct Empreinte {
  struct Joueur {
    bool enJeu = false;
    bool vivant = false;
    int x = 0, y = 0;
    int pointsDeVie = 0;
    int energie = 0;
    int argent = 0;
    int cles = 0;
  };
  std::uint64_t valeur = 0;
  Joueur joueurs[4];
  int ennemisVivants = 0;
  int butins = 0;
  int carte = 0;

  // Computes `valeur` from the fields above.
  void sceller();
  // "Empreinte : " and the digest in 16 hexadecimal digits.
  std::string ligne() const;
  // The same state told in words, on one line.
  std::string resume() const;
};
