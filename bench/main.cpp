// zalor-bench: how fast ZALOR starts, loads its world and draws a crowded
// play frame, each figure next to the floor the same machine sets in the same
// run. Run headless from the repository root:
//
//   cmake -S . -B build/jeu -DCMAKE_BUILD_TYPE=Release -DZALOR_TESTS=OFF
//   cmake --build build/jeu --target zalor-bench
//   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/jeu/zalor-bench
//
// (SDL_RENDER_DRIVER=software in front for the software renderer.)
//
// One figure a line on standard output, `name: value unit`. What the game
// itself prints while it loads is dropped (--journal sends it to stderr).
//
// The bench reads the real clock (std::chrono::steady_clock) to measure; the
// game keeps its own manual clock, so every game rule runs the same way from
// run to run whatever the machine's speed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <numbers>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "base/Temps.h"
#include "audio/Son.h"
#include "characters/Personnage.h"
#include "combat/Projectiles.h"
#include "display/Affichage.h"
#include "display/FileImages.h"
#include "display/Images.h"
#include "effects/Effets.h"
#include "effects/Particules.h"
#include "input/Evenements.h"
#include "menus/Bouton.h"
#include "menus/Ecrans.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

extern char** environ;

namespace banc {

using Horloge = std::chrono::steady_clock;

double microsecondes(Horloge::time_point a, Horloge::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}
double millisecondes(Horloge::time_point a, Horloge::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// ---------------------------------------------------------------------------
// Survey of the texture copies. The bench defines SDL_RenderCopy and
// SDL_RenderCopyEx itself (below, outside this namespace): the game's calls,
// linked into this executable, land there first and go on to SDL's own.
// While a survey runs, every copy is written down with what it costs: the
// texture, its size and format, the destination, the angle, the opacity.
// Outside a survey the detour is one test and one indirect call, paid alike
// by the scene and by the floor.

struct Copie {
  SDL_Texture* texture = nullptr;
  int largeurTexture = 0, hauteurTexture = 0;
  Uint32 format = 0;
  SDL_Rect source{0, 0, 0, 0};
  bool aSource = false;
  SDL_Rect destination{0, 0, 0, 0};
  bool aDestination = false;
  bool pivotee = false; // drawn with SDL_RenderCopyEx
  double angle = 0;
  SDL_Point centre{0, 0};
  bool aCentre = false;
  SDL_RendererFlip retournement = SDL_FLIP_NONE;
  Uint8 alpha = 255;
};

struct Releve {
  bool actif = false;
  std::vector<Copie> copies;
  long texturesCreees = 0; // SDL_CreateTextureFromSurface calls while active
  // Time spent rendering text lines and making their textures, and time
  // spent dropping them again (on the OpenGL renderer, dropping a texture
  // that is still to be drawn first waits for all the drawing queued so far).
  double tempsTexteUs = 0;
  double tempsAbandonUs = 0;
  // --sans-texte: text lines render to nothing (a diagnostic run telling
  // what the frame costs without its text).
  bool sansTexte = false;
};
Releve releve;

void noterCopie(SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst, bool pivotee,
                double angle, const SDL_Point* centre, SDL_RendererFlip flip) {
  Copie c;
  c.texture = t;
  if (t) {
    SDL_QueryTexture(t, &c.format, nullptr, &c.largeurTexture, &c.hauteurTexture);
    SDL_GetTextureAlphaMod(t, &c.alpha);
  }
  if (src) {
    c.source = *src;
    c.aSource = true;
  }
  if (dst) {
    c.destination = *dst;
    c.aDestination = true;
  }
  c.pivotee = pivotee;
  c.angle = angle;
  if (centre) {
    c.centre = *centre;
    c.aCentre = true;
  }
  c.retournement = flip;
  releve.copies.push_back(c);
}

using FnCopie = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
using FnCopieEx = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double,
                          const SDL_Point*, SDL_RendererFlip);
using FnCreer = SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*);
using FnDetruire = void (*)(SDL_Texture*);
using FnRendreTexte = SDL_Surface* (*)(TTF_Font*, const char*, SDL_Color);

template <typename F> F fonctionSdl(const char* nom) {
  void* f = dlsym(RTLD_NEXT, nom);
  if (!f) {
    std::fprintf(stderr, "zalor-bench: %s introuvable dans SDL\n", nom);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

} // namespace banc

extern "C" {

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
  static const banc::FnCopie reelle = banc::fonctionSdl<banc::FnCopie>("SDL_RenderCopy");
  if (banc::releve.actif)
    banc::noterCopie(texture, srcrect, dstrect, false, 0, nullptr, SDL_FLIP_NONE);
  return reelle(renderer, texture, srcrect, dstrect);
}

int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                     const SDL_Rect* dstrect, const double angle, const SDL_Point* center,
                     const SDL_RendererFlip flip) {
  static const banc::FnCopieEx reelle = banc::fonctionSdl<banc::FnCopieEx>("SDL_RenderCopyEx");
  if (banc::releve.actif)
    banc::noterCopie(texture, srcrect, dstrect, true, angle, center, flip);
  return reelle(renderer, texture, srcrect, dstrect, angle, center, flip);
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  static const banc::FnCreer reelle =
      banc::fonctionSdl<banc::FnCreer>("SDL_CreateTextureFromSurface");
  if (!banc::releve.actif)
    return reelle(renderer, surface);
  ++banc::releve.texturesCreees;
  const banc::Horloge::time_point a = banc::Horloge::now();
  SDL_Texture* t = reelle(renderer, surface);
  banc::releve.tempsTexteUs += banc::microsecondes(a, banc::Horloge::now());
  return t;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
  static const banc::FnDetruire reelle = banc::fonctionSdl<banc::FnDetruire>("SDL_DestroyTexture");
  if (!banc::releve.actif) {
    reelle(texture);
    return;
  }
  const banc::Horloge::time_point a = banc::Horloge::now();
  reelle(texture);
  banc::releve.tempsAbandonUs += banc::microsecondes(a, banc::Horloge::now());
}

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
  static const banc::FnRendreTexte reelle =
      banc::fonctionSdl<banc::FnRendreTexte>("TTF_RenderUTF8_Blended");
  if (banc::releve.sansTexte)
    return nullptr;
  if (!banc::releve.actif)
    return reelle(font, text, fg);
  const banc::Horloge::time_point a = banc::Horloge::now();
  SDL_Surface* s = reelle(font, text, fg);
  banc::releve.tempsTexteUs += banc::microsecondes(a, banc::Horloge::now());
  return s;
}

} // extern "C"

namespace banc {

// ---------------------------------------------------------------------------
// Figures.

FILE* figures = stdout;

void figure(const char* nom, double valeur, const char* unite) {
  std::fprintf(figures, "%s: %.1f %s\n", nom, valeur, unite);
  std::fflush(figures);
}

void figureRapport(const char* nom, double valeur) {
  std::fprintf(figures, "%s: %.2f x\n", nom, valeur);
  std::fflush(figures);
}

double mediane(std::vector<double> v) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest sample that at least p of the samples do not exceed.
double centile(std::vector<double> v, double p) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  size_t rang = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
  rang = std::clamp<size_t>(rang, 1, v.size());
  return v[rang - 1];
}

// Resident memory of the process, in MB, from /proc/self/status: VmHWM is
// the peak, VmRSS the present.
double memoire(const char* champ) {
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

int mesurerSdlSeul(Horloge::time_point debut) {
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

// Runs the child and reads its figures (milliseconds, peak MB); false when
// it failed.
bool startupSdlEnfant(double* ms, double* mo) {
  int tube[2];
  if (pipe(tube) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_addclose(&actions, tube[1]);
  char chemin[] = "/proc/self/exe";
  char option[] = "--sdl-seul";
  char* arguments[] = {chemin, option, nullptr};
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (erreur != 0) {
    close(tube[0]);
    return false;
  }
  std::string texte;
  char tampon[128];
  ssize_t lus = 0;
  while ((lus = read(tube[0], tampon, sizeof tampon)) != 0) {
    if (lus < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    texte.append(tampon, static_cast<size_t>(lus));
  }
  close(tube[0]);
  int etat = 0;
  while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
    return false;
  return std::sscanf(texte.c_str(), "%lf %lf", ms, mo) == 2;
}

// ---------------------------------------------------------------------------
// The image bank's textures, so that a survey tells a picture of the bank
// from a texture made for one text line.

using AccesDossier = const Image* (Images::*)(int, int) const;
using AccesListe = const Image* (Images::*)(int) const;

std::unordered_set<SDL_Texture*> texturesDeLaBanque(const Images& images) {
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

int nombreDossiers(const Images& images, AccesDossier acces) {
  int d = 0;
  while ((images.*acces)(d, 0))
    ++d;
  return d;
}

// ---------------------------------------------------------------------------
// The floor: the surveyed copies replayed on the same renderer with nothing
// of the game around them. Pictures of the bank are the bank's own textures;
// a text line's texture (made and dropped within its frame by the game) is
// stood in for by a lasting texture of the same size and format holding
// anti-aliased glyphs, which is what a perfect text cache would draw.

class Plancher {
public:
  Plancher(SDL_Renderer* r, const std::unordered_set<SDL_Texture*>* b, TTF_Font* p)
      : renderer(r), banque(b), police(p), file(r) {}
  ~Plancher() {
    for (auto& [cle, t] : doublures)
      SDL_DestroyTexture(t);
  }
  Plancher(const Plancher&) = delete;
  Plancher& operator=(const Plancher&) = delete;

  // Takes a survey; textures of its text lines get their stand-ins now.
  void prendre(const std::vector<Copie>& copies) {
    liste = copies;
    for (Copie& c : liste) {
      if (!c.texture || banque->count(c.texture))
        continue;
      c.texture = doublure(c.largeurTexture, c.hauteurTexture, c.format);
    }
  }

  // One bare frame: clear, the copies, present, handed to the driver in
  // batches as the game does.
  void image() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    for (const Copie& c : liste) {
      if (!c.texture)
        continue;
      if (c.alpha != 255)
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
      const SDL_Rect* src = c.aSource ? &c.source : nullptr;
      const SDL_Rect* dst = c.aDestination ? &c.destination : nullptr;
      if (c.pivotee)
        SDL_RenderCopyEx(renderer, c.texture, src, dst, c.angle, c.aCentre ? &c.centre : nullptr,
                         c.retournement);
      else
        SDL_RenderCopy(renderer, c.texture, src, dst);
      if (c.alpha != 255)
        SDL_SetTextureAlphaMod(c.texture, 255);
      file.apresCopie();
    }
    SDL_RenderPresent(renderer);
    file.apresPresentation();
  }

private:
  SDL_Texture* doublure(int w, int h, Uint32 format) {
    const auto cle = std::make_tuple(w, h, format);
    auto it = doublures.find(cle);
    if (it != doublures.end())
      return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (s) {
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
      if (police) {
        if (SDL_Surface* glyphes =
                TTF_RenderUTF8_Blended(police, "0123456789", SDL_Color{255, 255, 255, 255})) {
          SDL_SetSurfaceBlendMode(glyphes, SDL_BLENDMODE_NONE);
          SDL_BlitScaled(glyphes, nullptr, s, nullptr);
          SDL_FreeSurface(glyphes);
        }
      }
      t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
      if (t) {
        SDL_Surface* convertie = SDL_ConvertSurfaceFormat(s, format, 0);
        if (convertie) {
          SDL_UpdateTexture(t, nullptr, convertie->pixels, convertie->pitch);
          SDL_FreeSurface(convertie);
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      }
      SDL_FreeSurface(s);
    }
    doublures[cle] = t;
    return t;
  }

  SDL_Renderer* renderer;
  const std::unordered_set<SDL_Texture*>* banque;
  TTF_Font* police;
  FileImages file;
  std::vector<Copie> liste;
  std::map<std::tuple<int, int, Uint32>, SDL_Texture*> doublures;
};

// ---------------------------------------------------------------------------
// The crowded play screen: four players swinging, 40 enemies, 60 shots,
// 1,500 particles and 40 floating numbers, refilled between frames so that
// the crowd never thins (the refill is the bench's, not the frame's, and is
// not timed).

constexpr int NB_JOUEURS = 4;
constexpr int NB_ENNEMIS = 40;
constexpr int NB_PROJECTILES = 60;
constexpr int NB_PARTICULES = 1500;
constexpr int NB_NOMBRES = 40;
constexpr int TYPES_ENNEMIS[] = {1, 3, 4, 9, 10};
constexpr Uint32 PAS_MS = 16;
constexpr int VIE_ENNEMI = 1000;

int hasard(int a, int b) { return a + std::rand() % (b - a + 1); } // a..b

struct Scene {
  Affichage* affichage = nullptr;
  Images* images = nullptr;
  Evenements* evenements = nullptr;
  Son* son = nullptr;

  Projectiles projectiles;
  Particules particules;
  Ennemis ennemis;
  Butins butins;
  Niveau niveau;
  Effets effets;
  std::vector<Personnage> joueurs;
  std::vector<Bouton> aucunMenu;

  int typesParticules = 0;
  int typesProjectiles = 0;
  long image = 0;       // frames played so far
  long chutes = 0;      // players that went down despite the refill
  long remplacants = 0; // enemies added after the first crowd

  Scene(Affichage* a, Images* i, Evenements* e, Son* s)
      : affichage(a), images(i), evenements(e), son(s) {
    niveau.charger(&ennemis, &butins);
    const SDL_Point places[NB_JOUEURS] = {{128, 128}, {480, 128}, {128, 320}, {480, 320}};
    joueurs.reserve(NB_JOUEURS);
    for (int n = 0; n < NB_JOUEURS; ++n) {
      joueurs.emplace_back(n, places[n].x, places[n].y);
      joueurs.back().choisirClasse(n);
      joueurs.back().setOrientation(n);
    }
    typesParticules = images->nombreParticules();
    typesProjectiles = nombreDossiers(*images, &Images::getImageProjectile);
    son->jouerMusique(0);
    remplir();
    remplacants = 0;
  }

  int ennemisSurCarte() const {
    const int carte = niveau.getIndiceCarte();
    int n = 0;
    for (int i = 0; i < ennemis.getNombre(); ++i)
      if (ennemis.get(i).indiceCarte == carte)
        ++n;
    return n;
  }

  void remplir() {
    const int carte = niveau.getIndiceCarte();
    // A player felled within one frame (several hits at once) stands up
    // again at once: the four stay in play, alive, the whole run.
    for (Personnage& p : joueurs) {
      if (!p.vivant) {
        ++chutes;
        p.vivant = true;
      }
      p.pointsDeVie = p.pointsDeVieMax;
    }
    for (int n = ennemisSurCarte(); n < NB_ENNEMIS; ++n) {
      const int type = TYPES_ENNEMIS[static_cast<size_t>(ennemis.getNombre()) %
                                     (sizeof TYPES_ENNEMIS / sizeof TYPES_ENNEMIS[0])];
      ennemis.ajouterEnnemi(type, carte, hasard(40, 568), hasard(60, 408));
      ++remplacants;
    }
    // Enough life that no frame's hits can end an enemy: the crowd stays
    // the same from frame to frame (no deaths, no loot piling up).
    for (int i = 0; i < ennemis.getNombre(); ++i) {
      Ennemi& e = ennemis.get(i);
      if (e.indiceCarte != carte)
        continue;
      e.pointsDeVieMax = std::max(e.pointsDeVieMax, VIE_ENNEMI);
      e.pointsDeVie = e.pointsDeVieMax;
    }
    while (projectiles.getNombre() < NB_PROJECTILES) {
      const double angle = hasard(0, 359) * std::numbers::pi / 180.0;
      const double vitesse = hasard(150, 350);
      projectiles.ajouterProjectileSimple(
          typesProjectiles > 0 ? hasard(0, typesProjectiles - 1) : 0, hasard(20, 600),
          hasard(20, 440), static_cast<int>(vitesse * std::cos(angle)),
          static_cast<int>(vitesse * std::sin(angle)), 100, 0, 1, 0, hasard(0, 1));
    }
    while (particules.getNombre() < NB_PARTICULES) {
      const int gerbe = std::min(25, NB_PARTICULES - particules.getNombre());
      particules.creerParticules(typesParticules > 0 ? hasard(0, typesParticules - 1) : 0,
                                 hasard(0, 630), hasard(0, 470), 100, 100, 0, 4, -1, gerbe);
    }
    for (size_t n = affichage->getNombresFlottants().size(); n < NB_NOMBRES; ++n)
      affichage->ajouterNombreFlottant(hasard(0, 600), hasard(20, 440), 32, 32, hasard(1, 40),
                                       hasard(0, 2));
  }

  // Each player swings: the attack key is down 12 frames out of 30.
  void presserTouches() {
    for (int n = 0; n < NB_JOUEURS; ++n) {
      const bool bas = (image + 7 * n) % 30 < 12;
      evenements->setAction(n * ACTIONS_PAR_JOUEUR + ATTAQUE, bas);
    }
  }

  // The work of one play frame, in the play loop's order. `surveiller` writes
  // down the copies of its drawing.
  // `etapes`, when given, receives the time at the end of each of the four
  // steps (input, drawing, world, present).
  void jouerImage(bool surveiller, Horloge::time_point* etapes = nullptr) {
    Temps::debutTrame();
    evenements->gererEntreesJeu(&joueurs, &niveau, affichage, son, &projectiles, &particules,
                                &effets, &aucunMenu, Temps::pasDeTemps(), !niveau.enTransition());
    if (etapes)
      etapes[0] = Horloge::now();
    releve.actif = surveiller;
    affichage->dessinerScene(&niveau, images, evenements, &joueurs, &ennemis, &particules,
                             &projectiles, &butins, &effets);
    releve.actif = false;
    if (etapes)
      etapes[1] = Horloge::now();
    if (!evenements->estEnPause() && !niveau.enTransition()) {
      butins.deriverButins(&niveau);
      for (Personnage& p : joueurs)
        if (p.enJeu)
          p.mettreAJour(&niveau, &effets, &particules, &ennemis, son, affichage, &butins, &joueurs);
      projectiles.mettreAJourProjectiles(&niveau, &particules, &joueurs, &ennemis, &butins, &effets,
                                         son, affichage);
      ennemis.mettreAJourEnnemis(&niveau, &joueurs, &projectiles, &particules, son, affichage);
    }
    niveau.changerCarte(&joueurs, &particules, &butins, &ennemis, &projectiles);
    particules.mettreAJourParticules();
    son->mettreAJourSon();
    if (etapes)
      etapes[2] = Horloge::now();
    affichage->presenter(nullptr);
  }

  // Between frames: the clock moves one frame on, the crowd is refilled.
  void entreImages() {
    Temps::avancer(PAS_MS);
    Temps::reglerPasDeTemps(static_cast<float>(PAS_MS) / 1000.0f);
    ++image;
    remplir();
    presserTouches();
  }
};

// ---------------------------------------------------------------------------

struct OptionsBanc {
  long images = 2000;
  bool journal = false;
  bool sansTexte = false;
};

void usage() {
  std::fprintf(stderr,
               "usage: zalor-bench [--images N] [--journal]\n"
               "  --images N  scene frames measured (and as many floor frames), 1 to 1000000;\n"
               "              2000 by default\n"
               "  --journal   send the game's own loading lines to stderr\n"
               "  --sans-texte  diagnostic: no text is drawn in the play frames\n");
}

bool lireOptionsBanc(int argc, char** argv, OptionsBanc* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--images") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "zalor-bench: --images attend un nombre\n");
        return false;
      }
      const char* texte = argv[++i];
      char* fin = nullptr;
      errno = 0;
      const long n = std::strtol(texte, &fin, 10);
      if (errno != 0 || fin == texte || *fin != '\0' || n < 1 || n > 1000000) {
        std::fprintf(stderr, "zalor-bench: nombre d'images invalide : %s\n", texte);
        return false;
      }
      o->images = n;
    } else if (a == "--journal") {
      o->journal = true;
    } else if (a == "--sans-texte") {
      o->sansTexte = true;
    } else {
      std::fprintf(stderr, "zalor-bench: option inconnue : %s\n", a.c_str());
      return false;
    }
  }
  return true;
}

// The game's chatter goes away from the figures: standard output (fd 1) is
// pointed at /dev/null (or at stderr) and the figures get the old one.
void separerSorties(bool journal) {
  std::fflush(stdout);
  const int ancienne = dup(STDOUT_FILENO);
  if (ancienne < 0)
    return;
  const int cible = journal ? dup(STDERR_FILENO) : open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (cible < 0 || dup2(cible, STDOUT_FILENO) < 0) {
    close(ancienne);
    return;
  }
  close(cible);
  fcntl(ancienne, F_SETFD, FD_CLOEXEC);
  if (FILE* f = fdopen(ancienne, "w"))
    figures = f;
}

} // namespace banc

namespace banc {

int lancer(int argc, char** argv, Horloge::time_point debutProcessus) {
  if (argc == 2 && std::strcmp(argv[1], "--sdl-seul") == 0)
    return mesurerSdlSeul(debutProcessus);

  OptionsBanc options;
  if (!lireOptionsBanc(argc, argv, &options)) {
    usage();
    return 2;
  }
  separerSorties(options.journal);

  // --- Start-up, as the game's entry does it, up to the first title frame.
  const Horloge::time_point t0 = Horloge::now();
  Affichage affichage;
  if (!affichage.estPret()) {
    std::fprintf(stderr, "zalor-bench: l'affichage ne démarre pas\n");
    return 1;
  }
  const Horloge::time_point tAffichage = Horloge::now();
  std::srand(12345); // the same crowd every run
  Temps::initialiser();
  Images images(affichage.getRenderer(), affichage.getFenetre());
  const Horloge::time_point tImages = Horloge::now();
  Evenements evenements;
  SDL_Renderer* renderer = affichage.getRenderer();
  SDL_RenderPresent(renderer);
  affichage.ecrireCentre("Chargement ...", 200, 0, 0, 256, creerCouleur(255, 255, 255, 255),
                         nullptr, 255);
  SDL_RenderPresent(renderer);
  const Horloge::time_point tEvenements = Horloge::now();
  Son son;
  const Horloge::time_point tSon = Horloge::now();
  affichage.lancerFondu(0, 6);
  {
    const std::vector<Bouton> boutons = boutonsMenuPrincipal();
    SDL_Rect plein{0, 0, 640, 480};
    affichage.dessinerTexture(images.getImageFond(0), &plein, nullptr, 0, 255, false,
                              SDL_FLIP_NONE);
    affichage.dessinerMenu(&images, "", boutons, 0);
    affichage.dessinerFondu(&images);
    SDL_RenderPresent(renderer);
  }
  const Horloge::time_point tTitre = Horloge::now();
  affichage.arreterFondu();

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::fprintf(stderr, "zalor-bench: renderer %s, %ld images%s\n", info.name ? info.name : "?",
               options.images, options.sansTexte ? ", sans texte" : "");
  if (images.nombreFonds() == 0 || images.nombreParticules() == 0)
    std::fprintf(stderr, "zalor-bench: attention, images du jeu manquantes sous data/\n");

  figure("startup_ms", millisecondes(debutProcessus, tTitre), "ms");
  double sdlMs = 0, sdlMo = 0;
  const bool sdlMesure = startupSdlEnfant(&sdlMs, &sdlMo);
  if (sdlMesure)
    figure("startup_sdl_ms", sdlMs, "ms");
  else
    std::fprintf(stderr, "zalor-bench: la mesure de SDL seul a échoué\n");
  figure("startup_affichage_ms", millisecondes(t0, tAffichage), "ms");
  figure("startup_images_ms", millisecondes(tAffichage, tImages), "ms");
  figure("startup_son_ms", millisecondes(tEvenements, tSon), "ms");
  figure("startup_rss_mb", memoire("VmRSS:"), "MB");

  // --- World loading: the median of several loads of the shipped world.
  {
    std::vector<double> durees;
    for (int k = 0; k < 7; ++k) {
      Ennemis ennemis;
      Butins butins;
      Niveau niveau;
      const Horloge::time_point a = Horloge::now();
      niveau.charger(&ennemis, &butins);
      const Horloge::time_point b = Horloge::now();
      durees.push_back(millisecondes(a, b));
    }
    figure("level_load_ms", mediane(durees), "ms");
  }

  // --- The crowded frame and its floor, in alternating blocks so that the
  // machine's moods fall on both alike.
  Temps::utiliserHorlogeManuelle(true);
  releve.sansTexte = options.sansTexte;
  Temps::reglerPasDeTemps(static_cast<float>(PAS_MS) / 1000.0f);
  std::unordered_set<SDL_Texture*> banque = texturesDeLaBanque(images);
  {
    Scene scene(&affichage, &images, &evenements, &son);
    Plancher plancher(renderer, &banque, affichage.getPolicePetite());
    releve.copies.reserve(4096);

    scene.presserTouches();
    for (int k = 0; k < 120; ++k) { // the crowd settles, caches warm up
      scene.jouerImage(false);
      scene.entreImages();
    }
    // The backgrounds shown by now are the bank's too.
    for (int i = 0; i < images.nombreFonds(); ++i)
      if (const Image* fond = images.getImageFondPrete(i))
        banque.insert(fond->texture);

    const long bloc = std::min<long>(100, options.images);
    std::vector<double> tempsScene, tempsPlancher, tempsEtapes[4];
    tempsScene.reserve(static_cast<size_t>(options.images));
    tempsPlancher.reserve(static_cast<size_t>(options.images));
    double copies = 0, changements = 0, pivotees = 0, textes = 0, tempsTextes = 0, tempsAbandons = 0,
           autresFormats = 0;
    long releves = 0;

    while (static_cast<long>(tempsScene.size()) < options.images) {
      // One surveyed frame (not timed) gives the floor its copies.
      releve.copies.clear();
      releve.texturesCreees = 0;
      releve.tempsTexteUs = 0;
      releve.tempsAbandonUs = 0;
      scene.jouerImage(true);
      scene.entreImages();
      plancher.prendre(releve.copies);
      copies += static_cast<double>(releve.copies.size());
      for (size_t k = 0; k < releve.copies.size(); ++k)
        if (k == 0 || releve.copies[k].texture != releve.copies[k - 1].texture)
          ++changements;
      pivotees += static_cast<double>(std::count_if(releve.copies.begin(), releve.copies.end(),
                                                    [](const Copie& c) { return c.pivotee; }));
      textes += static_cast<double>(releve.texturesCreees);
      tempsTextes += releve.tempsTexteUs;
      tempsAbandons += releve.tempsAbandonUs;
      autresFormats += static_cast<double>(
          std::count_if(releve.copies.begin(), releve.copies.end(), [](const Copie& c) {
            return c.texture && c.format != SDL_PIXELFORMAT_ARGB8888;
          }));
      ++releves;
      plancher.image(); // stand-ins uploaded, not timed

      const long n = std::min<long>(bloc, options.images - static_cast<long>(tempsScene.size()));
      for (long k = 0; k < n; ++k) {
        Horloge::time_point etapes[3];
        const Horloge::time_point a = Horloge::now();
        scene.jouerImage(false, etapes);
        const Horloge::time_point b = Horloge::now();
        tempsScene.push_back(microsecondes(a, b));
        tempsEtapes[0].push_back(microsecondes(a, etapes[0]));
        tempsEtapes[1].push_back(microsecondes(etapes[0], etapes[1]));
        tempsEtapes[2].push_back(microsecondes(etapes[1], etapes[2]));
        tempsEtapes[3].push_back(microsecondes(etapes[2], b));
        scene.entreImages();
      }
      for (long k = 0; k < n; ++k) {
        const Horloge::time_point a = Horloge::now();
        plancher.image();
        const Horloge::time_point b = Horloge::now();
        tempsPlancher.push_back(microsecondes(a, b));
      }
    }

    const double sceneMediane = mediane(tempsScene), sceneP99 = centile(tempsScene, 0.99);
    const double plancherMediane = mediane(tempsPlancher),
                 plancherP99 = centile(tempsPlancher, 0.99);
    figure("scene_frame_us_median", sceneMediane, "us");
    figure("scene_frame_us_p99", sceneP99, "us");
    figure("floor_frame_us_median", plancherMediane, "us");
    figure("floor_frame_us_p99", plancherP99, "us");
    figureRapport("scene_floor_ratio_median",
                  plancherMediane > 0 ? sceneMediane / plancherMediane : 0);
    figureRapport("scene_floor_ratio_p99", plancherP99 > 0 ? sceneP99 / plancherP99 : 0);
    // Where a scene frame goes, step by step (medians of each step).
    figure("scene_input_us_median", mediane(tempsEtapes[0]), "us");
    figure("scene_draw_us_median", mediane(tempsEtapes[1]), "us");
    figure("scene_world_us_median", mediane(tempsEtapes[2]), "us");
    figure("scene_present_us_median", mediane(tempsEtapes[3]), "us");
    figure("frame_copies", copies / static_cast<double>(releves), "copies");
    figure("frame_copies_rotated", pivotees / static_cast<double>(releves), "copies");
    // Each change of texture costs the OpenGL driver a copy of its state.
    figure("frame_texture_changes", changements / static_cast<double>(releves), "changes");
    figure("frame_copies_not_argb8888", autresFormats / static_cast<double>(releves), "copies");
    figure("frame_text_textures", textes / static_cast<double>(releves), "textures");
    figure("frame_text_make_us", tempsTextes / static_cast<double>(releves), "us");
    figure("frame_text_drop_us", tempsAbandons / static_cast<double>(releves), "us");
    if (scene.chutes > 0 || scene.remplacants > 0)
      std::fprintf(stderr, "zalor-bench: %ld chutes de joueurs, %ld ennemis remplacés\n",
                   scene.chutes, scene.remplacants);
  }
  Temps::utiliserHorlogeManuelle(false);

  figure("peak_rss_mb", memoire("VmHWM:"), "MB");
  if (sdlMesure)
    figure("sdl_rss_mb", sdlMo, "MB"); // the bare window, renderer and mixer
  return 0;
}

} // namespace banc

int main(int argc, char** argv) {
  // Process start, as far as the bench can see it: the top of main (the
  // dynamic loader's work before it is not counted, the same for the game
  // and for the bare SDL child).
  const banc::Horloge::time_point debutProcessus = banc::Horloge::now();
  return banc::lancer(argc, argv, debutProcessus);
}
