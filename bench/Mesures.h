#pragma once
// The bench's figures and its measures of the process: medians, memory, the
// bare SDL start-up in a child process, the image bank's textures.
#include "Releve.h"

extern char** environ;

namespace banc {

// ---------------------------------------------------------------------------
// Figures.

inline FILE* figures = stdout;

inline void figure(const char* nom, double valeur, const char* unite) {
  std::fprintf(figures, "%s: %.1f %s\n", nom, valeur, unite);
  std::fflush(figures);
}

inline void figureRapport(const char* nom, double valeur) {
  std::fprintf(figures, "%s: %.2f x\n", nom, valeur);
  std::fflush(figures);
}

inline double mediane(std::vector<double> v) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest sample that at least p of the samples do not exceed.
inline double centile(std::vector<double> v, double p) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  size_t rang = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
  rang = std::clamp<size_t>(rang, 1, v.size());
  return v[rang - 1];
}

// Resident memory of the process, in MB, from /proc/self/status: VmHWM is
// the peak, VmRSS the present.
inline double memoire(const char* champ) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f)
    return 0;
  char ligne[256];
  double ko = 0;
  while (std::fgets(ligne, sizeof ligne, f)) {
    const size_t n = std::strlen(champ);
    if (std::strncmp(ligne, champ, n) == 0) {
      ko = std::strtod(ligne + n, nullptr);
      break;
    }
  }
  std::fclose(f);
  return ko / 1024.0;
}

// ---------------------------------------------------------------------------
// What any SDL program pays: video, a window like the game's, its renderer
// and the audio device like the game's mixer. Run in a child process of its
// own (this same executable with --sdl-seul), after the game's start-up, so
// that neither measure finds the other's libraries and drivers already
// loaded. The child prints the milliseconds this took, then its peak
// memory in MB once it has presented one cleared frame (what the window
// costs before a game draws anything).

inline int mesurerSdlSeul(Horloge::time_point debut) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_Window* fenetre = SDL_CreateWindow(
      "ZALOR", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
      SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  SDL_Renderer* renderer = fenetre ? SDL_CreateRenderer(fenetre, -1, 0) : nullptr;
  const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                     Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  const Horloge::time_point fin = Horloge::now();
  if (!fenetre || !renderer || !audio)
    return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("%.3f %.3f\n", millisecondes(debut, fin), memoire("VmHWM:"));
  std::fflush(stdout);
  // The child ends here, at once: its window, renderer and audio go with
  // the process (an orderly SDL_Quit would unload the drivers first and
  // leave the leak checker of a sanitized build blind to whose memory it
  // finds).
  _exit(0);
}

// Runs this same executable with `options` in a child process and gives
// back what it printed; false when it could not run or failed.
inline bool lancerEnfant(std::vector<std::string> options, std::string* texte) {
  int tube[2];
  if (pipe(tube) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_addclose(&actions, tube[1]);
  options.insert(options.begin(), "/proc/self/exe");
  std::vector<char*> arguments;
  for (std::string& o : options)
    arguments.push_back(o.data());
  arguments.push_back(nullptr);
  pid_t pid = 0;
  const int erreur =
      posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (erreur != 0) {
    close(tube[0]);
    return false;
  }
  texte->clear();
  char tampon[256];
  ssize_t lus = 0;
  while ((lus = read(tube[0], tampon, sizeof tampon)) != 0) {
    if (lus < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    texte->append(tampon, static_cast<size_t>(lus));
  }
  close(tube[0]);
  int etat = 0;
  while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// Runs the bare SDL child and reads its figures (milliseconds, peak MB);
// false when it failed.
inline bool startupSdlEnfant(double* ms, double* mo) {
  std::string texte;
  return lancerEnfant({"--sdl-seul"}, &texte) &&
         std::sscanf(texte.c_str(), "%lf %lf", ms, mo) == 2;
}

// ---------------------------------------------------------------------------
// The image bank's textures, so that a survey tells a picture of the bank
// from a texture made for one text line.

using AccesDossier = const Image* (Images::*)(int, int) const;
using AccesListe = const Image* (Images::*)(int) const;

inline std::unordered_set<SDL_Texture*> texturesDeLaBanque(const Images& images) {
  std::unordered_set<SDL_Texture*> banque;
  // Backgrounds are left out: the bank makes their textures when they are
  // first shown.
  const AccesListe listes[] = {&Images::getImageHud, &Images::getImageParticule};
  for (AccesListe acces : listes)
    for (int i = 0; const Image* image = (images.*acces)(i); ++i)
      banque.insert(image->texture);
  const AccesDossier dossiers[] = {&Images::getImageSecondaire, &Images::getImageArme,
                                   &Images::getImageButin,      &Images::getImageAnim,
                                   &Images::getImagePersonnage, &Images::getImageBoite,
                                   &Images::getImageCarte,      &Images::getImageProjectile};
  for (AccesDossier acces : dossiers)
    for (int d = 0; (images.*acces)(d, 0); ++d) // every row holds its file 0
      for (int i = 0; const Image* image = (images.*acces)(d, i); ++i)
        banque.insert(image->texture);
  return banque;
}

inline int nombreDossiers(const Images& images, AccesDossier acces) {
  int d = 0;
  while ((images.*acces)(d, 0))
    ++d;
  return d;
}
} // namespace banc
