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
#include "audio/SonsEntendus.h"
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
#include "world/Monde.h"
#include "world/Niveau.h"

#include "Nu.h"
#include "Plancher.h"
#include "Rejeu.h"
#include "Retour.h"

namespace banc {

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
  SonsEntendus entendus{nullptr};

  Monde monde;
  Projectiles& projectiles = monde.projectiles;
  Particules& particules = monde.particules;
  Ennemis& ennemis = monde.ennemis;
  Niveau& niveau = monde.niveau;
  std::vector<Personnage>& joueurs = monde.joueurs;
  std::vector<Bouton> aucunMenu;

  int typesParticules = 0;
  int typesProjectiles = 0;
  long image = 0;       // frames played so far
  long chutes = 0;      // players that went down despite the refill
  long remplacants = 0; // enemies added after the first crowd

  Scene(Affichage* a, Images* i, Evenements* e, Son* s)
      : affichage(a), images(i), evenements(e), son(s), entendus(s) {
    monde.charger();
    const SDL_Point places[NB_JOUEURS] = {{128, 128}, {480, 128}, {128, 320}, {480, 320}};
    joueurs.clear();
    joueurs.reserve(NB_JOUEURS);
    for (int n = 0; n < NB_JOUEURS; ++n) {
      joueurs.emplace_back(n, places[n].x, places[n].y, monde.horloge.temps());
      joueurs.back().choisirClasse(n);
      joueurs.back().setOrientation(n);
    }
    monde.suivi.nombreJoueurs = NB_JOUEURS;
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
      ennemis.ajouterEnnemi(type, carte, hasard(40, 568), hasard(60, 408), monde.partie.hasard, tempsJeu());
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
          Tir{.type = typesProjectiles > 0 ? hasard(0, typesProjectiles - 1) : 0,
              .x = hasard(20, 600),
              .y = hasard(20, 440),
              .vx = static_cast<int>(vitesse * std::cos(angle)),
              .vy = static_cast<int>(vitesse * std::sin(angle)),
              .degats = 1,
              .camp = hasard(0, 1)}, tempsJeu());
    }
    while (particules.getNombre() < NB_PARTICULES) {
      const int gerbe = std::min(25, NB_PARTICULES - particules.getNombre());
      particules.creerParticules(
          Gerbe{.type = typesParticules > 0 ? hasard(0, typesParticules - 1) : 0,
                .x = hasard(0, 630),
                .y = hasard(0, 470),
                .largeur = 100,
                .hauteur = 100,
                .disparition = 4,
                .nombre = gerbe}, monde.partie.hasard);
    }
    for (size_t n = monde.nombres.getListe().size(); n < NB_NOMBRES; ++n)
      monde.nombres.ajouter(hasard(0, 600), hasard(20, 440), 32, 32, hasard(1, 40), hasard(0, 2),
                            monde.partie.hasard);
  }

  // Each player swings: the attack key is down 12 frames out of 30.
  void presserTouches() {
    for (int n = 0; n < NB_JOUEURS; ++n) {
      const bool bas = (image + 7 * n) % 30 < 12;
      evenements->setAction(n * ACTIONS_PAR_JOUEUR + ATTAQUE, bas);
    }
  }

  // The work of one play frame, in the play screen's order. `surveiller`
  // writes down the copies of its drawing. `etapes`, when given, receives
  // the time at the end of each of the first three steps (input, world,
  // drawing; the present follows).
  void jouerImage(bool surveiller, Horloge::time_point* etapes = nullptr) {
    Temps::debutTrame();
    EntreesJeu entrees;
    evenements->lireEntreesJeu(monde, affichage, son, &aucunMenu, !niveau.enTransition(),
                               &entrees);
    entrees.ticks = static_cast<float>(Temps::ticks());
    entrees.pas = Temps::pasDeTemps();
    if (etapes)
      etapes[0] = Horloge::now();
    monde.jouerTrame(entrees);
    entendus.entendre(image, monde.sons); // the frame's sounds, as the play screen plays them
    son->mettreAJourSon();
    if (etapes)
      etapes[1] = Horloge::now();
    releve.actif = surveiller;
    affichage->dessinerScene(monde, images, true);
    releve.actif = false;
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
  if (argc == 4 && std::strcmp(argv[1], "--nu") == 0)
    return dessinerNu(argv[2], std::strtol(argv[3], nullptr, 10));
  if (argc == 3 && std::strcmp(argv[1], "--rejeu") == 0)
    return rejouerEnfant(argv[2]);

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
    const Image* fond = images.getImageFond(0);
    affichage.dessinerTexture(fond, &plein, nullptr, 0, 255, false, SDL_FLIP_NONE);
    affichage.dessinerMenu(&images, "", boutons, 0, fond);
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
      Hasard h(1);
      niveau.charger(&ennemis, &butins, h, tempsJeu());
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
  std::string releveNu; // the file of the last survey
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
      releve.effacements = 0;
      releve.tempsTexteUs = 0;
      releve.tempsAbandonUs = 0;
      scene.jouerImage(true);
      scene.entreImages();
      plancher.prendre(releve.copies, releve.effacements > 0);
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
        tempsEtapes[1].push_back(microsecondes(etapes[1], etapes[2])); // drawing
        tempsEtapes[2].push_back(microsecondes(etapes[0], etapes[1])); // world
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
    // The world as one value, crowded as it stands: its size, a copy (a
    // snapshot) and an assignment back (a restore).
    {
      std::vector<double> copiesUs, retoursUs;
      Monde garde = scene.monde;
      for (int k = 0; k < 200; ++k) {
        const Horloge::time_point a = Horloge::now();
        Monde copie = scene.monde;
        const Horloge::time_point b = Horloge::now();
        garde = copie;
        const Horloge::time_point c = Horloge::now();
        copiesUs.push_back(millisecondes(a, b) * 1000.0);
        retoursUs.push_back(millisecondes(b, c) * 1000.0);
      }
      figure("snapshot_bytes", static_cast<double>(scene.monde.octets()), "bytes");
      figure("snapshot_us", mediane(copiesUs), "us");
      figure("snapshot_restore_us", mediane(retoursUs), "us");
      std::vector<double> empreintesUs;
      for (int k = 0; k < 50; ++k) {
        const Horloge::time_point a = Horloge::now();
        const EmpreinteComplete e = scene.monde.empreinteComplete();
        const Horloge::time_point b = Horloge::now();
        if (e.parties().empty())
          break;
        empreintesUs.push_back(millisecondes(a, b) * 1000.0);
      }
      figure("full_digest_us", mediane(empreintesUs), "us");
      mesurerRetour(scene.monde);
    }
    figure("frame_copies_rotated", pivotees / static_cast<double>(releves), "copies");
    // Each change of texture costs the OpenGL driver a copy of its state.
    figure("frame_texture_changes", changements / static_cast<double>(releves), "changes");
    figure("frame_copies_not_argb8888", autresFormats / static_cast<double>(releves), "copies");
    figure("frame_text_textures", textes / static_cast<double>(releves), "textures");
    figure("frame_text_make_us", tempsTextes / static_cast<double>(releves), "us");
    figure("frame_text_drop_us", tempsAbandons / static_cast<double>(releves), "us");
    // The last survey, for the bare program drawn after the scene.
    char modele[] = "/tmp/zalor-banc-nu-XXXXXX";
    const int fd = mkstemp(modele);
    if (fd >= 0) {
      close(fd);
      releveNu = modele;
      if (!ecrireReleveNu(releve.copies, releve.effacements > 0, releveNu))
        releveNu.clear();
    }
    if (scene.chutes > 0 || scene.remplacants > 0)
      std::fprintf(stderr, "zalor-bench: %ld chutes de joueurs, %ld ennemis remplacés\n",
                   scene.chutes, scene.remplacants);
  }
  Temps::utiliserHorlogeManuelle(false);

  const double pic = memoire("VmHWM:");
  figure("peak_rss_mb", pic, "MB");
  if (sdlMesure)
    figure("sdl_rss_mb", sdlMo, "MB"); // the bare window, renderer and mixer
  // The same window, renderer and mixer drawing the scene's copies with no
  // game: what of the peak is the driver's, and what is ours.
  std::string texteNu;
  double nu = 0;
  if (!releveNu.empty() &&
      lancerEnfant({"--nu", releveNu, std::to_string(options.images)}, &texteNu) &&
      std::sscanf(texteNu.c_str(), "%lf", &nu) == 1) {
    figure("bare_rss_mb", nu, "MB");
    figure("own_rss_mb", pic - nu, "MB");
  } else {
    std::fprintf(stderr, "zalor-bench: le programme nu a échoué\n");
  }
  if (!releveNu.empty())
    std::remove(releveNu.c_str());

  // A recording replayed as fast as it goes.
  double vitesse = 0;
  bool empreinteJuste = false;
  std::string nom;
  if (mesurerRejeu(5, &vitesse, &empreinteJuste, &nom)) {
    figure("replay_frames_per_s", vitesse, "frames/s");
    if (!empreinteJuste)
      std::fprintf(stderr, "zalor-bench: le rejeu de %s ne donne pas son empreinte\n",
                   nom.c_str());
    std::fprintf(figures, "replay_digest: %s %s\n", nom.c_str(), empreinteJuste ? "ok" : "FAUX");
    std::fflush(figures);
  } else {
    std::fprintf(stderr, "zalor-bench: la mesure du rejeu a échoué\n");
  }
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
