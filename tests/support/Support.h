#pragma once
// Shared fixtures of the tests: a temporary data tree, the real services,
// captured standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/Hasard.h"
#include "base/HorlogeJeu.h"

// The generator the tests hand to what draws numbers outside a world.
inline Hasard hasardEssai{1};

class Monde;
// The program's clock (Temps: its ticks, its frame length, its time paused)
// as a world's clock; the ticks and the frame length of that clock handed to
// a world (its step reads no other; it counts its own pauses).
HorlogeJeu horlogeEssai();
void suivreHorloge(Monde& monde);

class Affichage;
class Images;
class Evenements;
class Son;

namespace support {

// The repository root (where the shipped data/ lives).
std::filesystem::path racine();

// A fresh folder with an empty data/ tree; the process works inside it for
// the fixture's life (the game reads and writes data/ relative to it).
class RepertoireTemporaire {
public:
  RepertoireTemporaire();
  ~RepertoireTemporaire();
  const std::filesystem::path& chemin() const { return dossier; }
  // Writes a file below the folder, creating its parents.
  void ecrire(const std::string& relatif, const std::string& contenu) const;
  std::string lire(const std::string& relatif) const;
  // Links the shipped data/<sous> into this tree (pictures, sounds, font).
  void lierDonnees(const std::string& sous) const;

private:
  std::filesystem::path dossier;
  std::filesystem::path ancien;
};

// The four services on the shipped data tree (offscreen video, dummy audio).
// `logiciel` pins the software renderer for pixel-exact checks.
struct Services {
  explicit Services(bool logiciel = false);
  ~Services();
  std::unique_ptr<Affichage> affichage;
  std::unique_ptr<Images> images;
  std::unique_ptr<Evenements> evenements;
  std::unique_ptr<Son> son;
};

// Captures what the code prints on standard output.
class CaptureSortie {
public:
  CaptureSortie();
  ~CaptureSortie();
  std::string fin(); // stops and returns the text

private:
  bool active = true;
};

// A display kept for its floating numbers alone. They need no window, so
// when the video is not started yet the dummy driver is used: the graphics
// driver then stays out of the test (it leaves allocations behind at exit).
struct AffichageSansFenetre {
  AffichageSansFenetre();
  ~AffichageSansFenetre();
  bool demarreIci = false;
  std::unique_ptr<Affichage> affichage;
};

// Manual clock for the life of the object, set at `depart` ms.
class HorlogeManuelle {
public:
  explicit HorlogeManuelle(unsigned depart = 100000);
  ~HorlogeManuelle();
  void avancer(unsigned ms);
};

} // namespace support
