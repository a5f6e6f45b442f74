/*
 * Starts the game as a child process with a prepared environment and argument list, and follows it
 * to its end. The arrays are built before the fork; the child then only redirects its output,
 * changes folder, gives up its rights if asked and executes the game. The parent drains both pipes
 * in one loop, which also samples memory from /proc, sends the requested signal and enforces the
 * time limit. The loop ends when both pipes are closed, and only then is the exit status
 * collected.
 */
#include "durcissement/Programme.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/Support.h"

extern char** environ;

namespace fs = std::filesystem;

namespace programme {

namespace {

// "VmRSS:    1234 kB" -> 1234, from /proc/<pid>/status.
long champMemoire(pid_t pid, const char* champ) {
  // A process that has already ended has no memory lines left here, or no file at all, so the
  // result is 0, which the sampler takes as "nothing to measure".
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string ligne;
  const std::string debut = std::string(champ) + ":";
  while (std::getline(f, ligne))
    if (ligne.rfind(debut, 0) == 0)
      return std::strtol(ligne.c_str() + debut.size(), nullptr, 10);
  return 0;
}

std::string nom(const std::string& variable) { return variable.substr(0, variable.find('=')); }

} // namespace

fs::path cheminJeu() {
  std::error_code ec;
  const fs::path moi = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : moi.parent_path() / "zalor";
}

fs::path dossierRejeux() { return support::racine() / "tests" / "replays"; }

bool sansPrivilegesPossible() { return geteuid() == 0 && getpwnam("nobody") != nullptr; }

namespace {

// A copy of the game in a folder anyone may enter, for a run as "nobody":
// the build tree may sit in a folder only its owner can reach.
class CopieAccessible {
public:
  // `chemin` is set only once every step has succeeded. A failure leaves it empty, and `lancer`
  // then returns without starting anything.
  explicit CopieAccessible(const fs::path& jeu) {
    std::string modele = (fs::temp_directory_path() / "zalor-jeu-XXXXXX").string();
    if (mkdtemp(modele.data()) == nullptr)
      return;
    dossier = modele;
    std::error_code ec;
    // mkdtemp creates the folder for its owner alone, so it must be opened before another user can
    // execute the copy.
    fs::permissions(dossier, fs::perms(0755), ec);
    const fs::path copie = dossier / "zalor";
    if (!ec && fs::copy_file(jeu, copie, ec) && !ec)
      fs::permissions(copie, fs::perms(0755), ec);
    if (!ec)
      chemin = copie;
  }
  ~CopieAccessible() {
    std::error_code ec;
    if (!dossier.empty())
      fs::remove_all(dossier, ec);
  }
  CopieAccessible(const CopieAccessible&) = delete;
  CopieAccessible& operator=(const CopieAccessible&) = delete;

  fs::path dossier, chemin;
};

} // namespace

Resultat lancer(const Lancement& l) {
  Resultat r;
  // Held until the function returns, after waitpid, so that the copy is not deleted while the game
  // still runs from it.
  std::unique_ptr<CopieAccessible> copie;
  if (l.sansPrivileges)
    copie = std::make_unique<CopieAccessible>(cheminJeu());
  const std::string jeu = copie ? copie->chemin.string() : cheminJeu().string();
  if (jeu.empty())
    return r;

  // The first entry for a name wins: the caller's variables, then the headless defaults, then the
  // inherited ones. An SDL_VIDEODRIVER exported in the shell therefore gives way to "offscreen".
  std::vector<std::string> env = l.environnement;
  for (const char* defaut :
       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"}) {
    bool donne = false;
    for (const std::string& v : l.environnement)
      donne = donne || nom(v) == nom(defaut);
    if (!donne)
      env.emplace_back(defaut);
  }
  for (char** e = environ; *e != nullptr; ++e) {
    bool remplace = false;
    for (const std::string& v : env)
      remplace = remplace || nom(v) == nom(*e);
    if (!remplace)
      env.emplace_back(*e);
  }
  // These pointers lead into the strings of `env`, so nothing may be added to it from here on:
  // growing the vector could move them.
  std::vector<char*> envp;
  for (std::string& v : env)
    envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = {jeu};
  args.insert(args.end(), l.arguments.begin(), l.arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  uid_t uid = 0;
  gid_t gid = 0;
  if (l.sansPrivileges) {
    const passwd* personne = getpwnam("nobody");
    if (personne == nullptr)
      return r;
    uid = personne->pw_uid;
    gid = personne->pw_gid;
  }

  int sortie[2], erreurs[2];
  if (pipe(sortie) != 0)
    return r;
  if (pipe(erreurs) != 0) {
    close(sortie[0]);
    close(sortie[1]);
    return r;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(sortie[1], STDOUT_FILENO);
    dup2(erreurs[1], STDERR_FILENO);
    close(sortie[0]);
    close(erreurs[0]);
    if (!l.dossier.empty() && chdir(l.dossier.c_str()) != 0)
      _exit(126);
    // The user is changed last, because after setuid the process would no longer have the right to
    // change its groups.
    if (l.sansPrivileges && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
      _exit(125);
    execve(jeu.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. The codes 125, 126 and 127 come back in `statut` and tell
    // which step of the launch failed.
    _exit(127);
  }
  // The parent must give up its write ends, or the pipes would never report their end and the loop
  // below would not finish.
  close(sortie[1]);
  close(erreurs[1]);
  if (pid < 0) {
    close(sortie[0]);
    close(erreurs[0]);
    return r;
  }

  const auto depart = std::chrono::steady_clock::now();
  pollfd tubes[2] = {{sortie[0], POLLIN, 0}, {erreurs[0], POLLIN, 0}};
  std::string* textes[2] = {&r.sortie, &r.erreurs};
  int ouverts = 2;
  bool tue = false;
  auto echantillonner = [&] {
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - depart).count();
    if (t < l.debutMesure)
      return;
    const long rss = champMemoire(pid, "VmRSS");
    if (rss <= 0)
      return;
    if (r.echantillons++ == 0)
      r.rssDebutKo = rss;
    if (rss > r.rssMaxKo)
      r.rssMaxKo = rss;
    const long pic = champMemoire(pid, "VmHWM");
    if (pic > 0)
      r.picKo = pic;
  };
  auto dernier = std::chrono::steady_clock::now();
  bool signale = l.signalerApres.empty();
  auto vu = depart;
  bool texteVu = false;
  while (ouverts > 0) {
    // The 50 ms timeout keeps sampling, signal and time limit going even while the game prints
    // nothing.
    const int n = poll(tubes, 2, 50);
    if (n > 0) {
      for (int i = 0; i < 2; ++i) {
        if (tubes[i].fd < 0 || (tubes[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
          continue;
        char tampon[65536];
        const ssize_t lu = read(tubes[i].fd, tampon, sizeof tampon);
        if (lu > 0) {
          textes[i]->append(tampon, static_cast<size_t>(lu));
        } else {
          close(tubes[i].fd);
          // poll skips negative descriptors, so a closed pipe stays in the array without being
          // reported again.
          tubes[i].fd = -1;
          --ouverts;
        }
      }
    }
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - dernier >= std::chrono::milliseconds(200)) {
      dernier = maintenant;
      echantillonner();
    }
    // The search covers all the output so far, so a text split between two reads is still found.
    if (!signale && !texteVu && r.sortie.find(l.signalerApres) != std::string::npos) {
      texteVu = true;
      vu = maintenant;
    }
    if (!signale && texteVu &&
        std::chrono::duration<double>(maintenant - vu).count() >= l.delaiSignal) {
      kill(pid, l.signal);
      signale = true;
    }
    if (!tue && maintenant - depart > std::chrono::seconds(l.delaiSecondes)) {
      kill(pid, SIGKILL);
      tue = true;
    }
  }
  int etat = 0;
  waitpid(pid, &etat, 0);
  // A game ended by a signal also gives -1000, since WIFEXITED is then false.
  r.statut = !tue && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1000;
  return r;
}

} // namespace programme
