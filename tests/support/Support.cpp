/*
 * Gives the tests a controlled place to run in: a temporary working folder, the real services,
 * captured output and a clock moved by hand. Most of it works on state of the whole process
 * (current folder, environment variables, standard output, Temps), which constructors change and
 * destructors put back or release. Such objects should therefore be nested, the last one made
 * being the first destroyed.
 */
#include "support/Support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "display/Images.h"
#include "input/Evenements.h"
#include "world/Monde.h"

namespace fs = std::filesystem;

// suivre() receives only the ticks and the frame length, so the time paused is copied apart.
HorlogeJeu horlogeEssai() {
  HorlogeJeu h;
  h.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
  h.tempsPause = Temps::tempsPause();
  return h;
}

void suivreHorloge(Monde& monde) {
  monde.horloge.suivre(static_cast<float>(Temps::ticks()), Temps::pasDeTemps());
}

namespace support {

// The fallback is the current folder, which is no longer the repository once a
// RepertoireTemporaire exists.
fs::path racine() {
  if (const char* r = std::getenv("ZALOR_RACINE"))
    return fs::path(r);
  return fs::current_path();
}

RepertoireTemporaire::RepertoireTemporaire() {
  ancien = fs::current_path();
  // mkdtemp replaces the X's in place, hence the writable buffer.
  std::string modele = (fs::temp_directory_path() / "zalor-test-XXXXXX").string();
  char* d = mkdtemp(modele.data());
  dossier = d ? fs::path(d) : fs::temp_directory_path() / "zalor-test";
  fs::create_directories(dossier / "data");
  fs::current_path(dossier);
}

// The error_code forms keep the destructor from throwing. The process leaves the folder before it
// is removed, and remove_all deletes the links of lierDonnees without following them into the
// shipped data.
RepertoireTemporaire::~RepertoireTemporaire() {
  std::error_code ec;
  fs::current_path(ancien, ec);
  fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(dossier, ec);
}

void RepertoireTemporaire::ecrire(const std::string& relatif, const std::string& contenu) const {
  fs::path p = dossier / relatif;
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary);
  f << contenu;
}

// A file that cannot be opened reads as an empty string.
std::string RepertoireTemporaire::lire(const std::string& relatif) const {
  std::ifstream f(dossier / relatif, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void RepertoireTemporaire::lierDonnees(const std::string& sous) const {
  fs::path cible = racine() / "data" / sous;
  fs::path lien = dossier / "data" / sous;
  fs::create_directories(lien.parent_path());
  std::error_code ec;
  fs::create_directory_symlink(cible, lien, ec);
  if (ec)
    fs::create_symlink(cible, lien, ec);
}

Services::Services(bool logiciel) {
  // Set before the display creates its renderer; it stays set afterwards.
  if (logiciel)
    setenv("SDL_RENDER_DRIVER", "software", 1);
  affichage = std::make_unique<Affichage>();
  images = std::make_unique<Images>(affichage->getRenderer(), affichage->getFenetre());
  evenements = std::make_unique<Evenements>();
  son = std::make_unique<Son>();
}

// The pictures go before the display whose renderer and window they were given.
Services::~Services() {
  son.reset();
  evenements.reset();
  images.reset();
  affichage.reset();
}

CaptureSortie::CaptureSortie() {
  // Text still buffered from before would otherwise land in the capture.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
}

CaptureSortie::~CaptureSortie() {
  if (active)
    fin();
}

std::string CaptureSortie::fin() {
  if (!active)
    return {};
  active = false;
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

AffichageSansFenetre::AffichageSansFenetre() : demarreIci(SDL_WasInit(SDL_INIT_VIDEO) == 0) {
  const char* avant = std::getenv("SDL_VIDEODRIVER");
  // Copied, because setenv may invalidate the pointer getenv returned.
  const std::string ancien = avant ? avant : "";
  if (demarreIci)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    CaptureSortie silence;
    affichage = std::make_unique<Affichage>();
  }
  if (demarreIci) {
    if (avant)
      setenv("SDL_VIDEODRIVER", ancien.c_str(), 1);
    else
      unsetenv("SDL_VIDEODRIVER");
  }
}

AffichageSansFenetre::~AffichageSansFenetre() {
  {
    CaptureSortie silence;
    affichage.reset();
  }
  // Video that was already running is left to whoever started it.
  if (demarreIci)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

HorlogeManuelle::HorlogeManuelle(unsigned depart) {
  Temps::utiliserHorlogeManuelle(true);
  Temps::reglerTicks(depart);
}
HorlogeManuelle::~HorlogeManuelle() { Temps::utiliserHorlogeManuelle(false); }
void HorlogeManuelle::avancer(unsigned ms) { Temps::avancer(ms); }

} // namespace support
