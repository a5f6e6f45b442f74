#pragma once
// What the tests of the options screen share: where its cells and entries
// are, a game pad as SDL shows a real one, and the settings file's lines.
#include <SDL.h>

#include <string>

#include "app/Deroulement.h"
#include "menus/EcranEssai.h"
#include "menus/Ecrans.h"

namespace essai {

// A point inside the binding cell of player p, action a (x 173 + 100 p,
// y 240 + 20 a).
inline int xCase(int p) { return 175 + 100 * p; }
inline int yCase(int a) { return 242 + 20 * a; }
constexpr int X_RETOUR = 290, Y_RETOUR = 410; // (284, 405), 72 x 12
constexpr int X_MUSIQUE = 280, X_SON = 375, Y_BASCULE = 165;

// A game pad as SDL shows a real one: two sticks axes, a hat and four
// buttons (A, B, X, Y), or seven with Back, Guide and Start.
class Manette {
public:
  explicit Manette(int boutons = 4) {
    indice = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, boutons, 1);
    joystick = indice >= 0 ? SDL_JoystickOpen(indice) : nullptr;
    id = joystick ? SDL_JoystickInstanceID(joystick) : -1;
  }
  ~Manette() {
    if (joystick)
      SDL_JoystickClose(joystick);
    if (indice >= 0)
      SDL_JoystickDetachVirtual(indice);
  }
  Manette(const Manette&) = delete;
  Manette& operator=(const Manette&) = delete;

  int indice = -1;
  SDL_Joystick* joystick = nullptr;
  int id = -1;
};

// The line of one slot in the settings file text.
inline std::string ligne(const std::string& texte, int joueur, const std::string& action) {
  const size_t bloc = texte.find(std::string("P") + std::to_string(joueur + 1) + "\n");
  if (bloc == std::string::npos)
    return "";
  const size_t debut = texte.find("\n" + action + ": ", bloc);
  if (debut == std::string::npos)
    return "";
  return texte.substr(debut + 1, texte.find('\n', debut + 1) - debut - 1);
}

class Options : public Ecran {
protected:
  int options() { return ecranOptions(ecrans()); }
  std::string fichier() const { return repertoire.lire("data/systeme"); }
};

} // namespace essai
