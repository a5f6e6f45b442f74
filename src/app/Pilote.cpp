/*
 * Parses a script of timed key events and feeds it to the game through SDL's event queue. charger
 * reads the lines with lireLignePilote and sorts the steps by frame. trame then walks that list
 * with the index suivant, which only moves forward, so each step is pushed once.
 */
#include "app/Pilote.h"

#include <algorithm>
#include <fstream>
#include <sstream>

bool lireLignePilote(const std::string& ligne, long long* trame, bool* quitter,
                     SDL_Scancode* touche, bool* bas) {
  std::istringstream mots(ligne);
  std::string nombre, nom, sens, reste;
  // Digits alone rule out a sign, and nine of them at most keep std::stoll within range.
  if (!(mots >> nombre >> nom) || nombre.size() > 9 ||
      nombre.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *trame = std::stoll(nombre);
  if (nom == "quitter") {
    *quitter = true;
    return !(mots >> reste);
  }
  *quitter = false;
  if (!(mots >> sens) || (sens != "bas" && sens != "haut") || (mots >> reste))
    return false;
  *bas = sens == "bas";
  // One to three digits are a scancode number, tried before the names: "4" gives scancode 4, SDL's
  // A key, not the digit key.
  if (!nom.empty() && nom.size() <= 3 && nom.find_first_not_of("0123456789") == std::string::npos) {
    const int code = std::stoi(nom);
    if (code <= 0 || code >= SDL_NUM_SCANCODES)
      return false;
    *touche = static_cast<SDL_Scancode>(code);
    return true;
  }
  *touche = SDL_GetScancodeFromName(nom.c_str());
  return *touche != SDL_SCANCODE_UNKNOWN;
}

bool Pilote::charger(const std::string& chemin, std::string* erreur) {
  std::ifstream f(chemin);
  if (!f) {
    *erreur = "Script de commandes illisible : " + chemin;
    return false;
  }
  std::string ligne;
  int numero = 0;
  while (std::getline(f, ligne) && numero < 100000) {
    ++numero;
    const std::size_t note = ligne.find('#');
    if (note != std::string::npos)
      ligne.resize(note);
    if (ligne.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    Pas p;
    if (!lireLignePilote(ligne, &p.trame, &p.quitter, &p.touche, &p.bas)) {
      *erreur = "Script de commandes : ligne " + std::to_string(numero) + " incomprise";
      return false;
    }
    pas.push_back(p);
  }
  // Stable, so steps of the same frame keep the script's order, such as a press followed by its
  // release.
  std::stable_sort(pas.begin(), pas.end(),
                   [](const Pas& a, const Pas& b) { return a.trame < b.trame; });
  lu = true;
  return true;
}

void Pilote::trame(long long trame) {
  // Steps of skipped frames still go out: one at frame 10 is sent by a call for frame 12.
  for (; suivant < pas.size() && pas[suivant].trame <= trame; ++suivant) {
    const Pas& p = pas[suivant];
    SDL_Event e{};
    if (p.quitter) {
      e.type = SDL_QUIT;
    } else {
      e.type = p.bas ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = p.bas ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = p.touche;
      e.key.keysym.sym = SDL_GetKeyFromScancode(p.touche);
    }
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  }
}
