// The event lines of a recording and their SDL events, both ways.
#include <cstring>

#include "base/Enregistrement.h"
#include "base/GenresEvenements.h"

namespace GenresEvenements {

namespace {

// One row for each kind of line: its name in the file, the SDL type, the number of values and the
// bounds of each, in the line's order. The parser checks against these bounds and texteEvenement
// clamps to them, while versEnregistre and versSDL fill and read the values in the same order, so
// a change to a row must be carried into both switches. The AUTRE row has to stay: texteEvenement
// falls back on it without testing for null.
const Genre GENRES[] = {
    {"CLAVIER_BAS", SDL_KEYDOWN, 4, {{0, SDL_NUM_SCANCODES - 1}, {0, 1}, {I32_MIN, I32_MAX}, {0, 0xFFFF}}},
    {"CLAVIER_HAUT", SDL_KEYUP, 4, {{0, SDL_NUM_SCANCODES - 1}, {0, 1}, {I32_MIN, I32_MAX}, {0, 0xFFFF}}},
    {"SOURIS", SDL_MOUSEMOTION, 5, {{-COORD, COORD}, {-COORD, COORD}, {-COORD, COORD}, {-COORD, COORD}, {0, 255}}},
    {"CLIC_BAS", SDL_MOUSEBUTTONDOWN, 4, {{0, 255}, {-COORD, COORD}, {-COORD, COORD}, {0, 255}}},
    {"CLIC_HAUT", SDL_MOUSEBUTTONUP, 4, {{0, 255}, {-COORD, COORD}, {-COORD, COORD}, {0, 255}}},
    {"FENETRE", SDL_WINDOWEVENT, 3, {{0, 255}, {I32_MIN, I32_MAX}, {I32_MIN, I32_MAX}}},
    {"QUITTER", SDL_QUIT, 0, {}},
    {"AXE", SDL_JOYAXISMOTION, 3, {{0, I32_MAX}, {0, 255}, {-32768, 32767}}},
    {"CHAPEAU", SDL_JOYHATMOTION, 3, {{0, I32_MAX}, {0, 255}, {0, 15}}},
    {"BOUTON_BAS", SDL_JOYBUTTONDOWN, 2, {{0, I32_MAX}, {0, 255}}},
    {"BOUTON_HAUT", SDL_JOYBUTTONUP, 2, {{0, I32_MAX}, {0, 255}}},
    {"JOYSTICK_AJOUT", SDL_JOYDEVICEADDED, 1, {{0, I32_MAX}}},
    {"JOYSTICK_RETRAIT", SDL_JOYDEVICEREMOVED, 1, {{0, I32_MAX}}},
    {"MANETTE_AJOUT", SDL_CONTROLLERDEVICEADDED, 1, {{0, I32_MAX}}},
    {"MANETTE_RETRAIT", SDL_CONTROLLERDEVICEREMOVED, 1, {{0, I32_MAX}}},
    {"MANETTE_REMAP", SDL_CONTROLLERDEVICEREMAPPED, 1, {{0, I32_MAX}}},
    {"MANETTE_AXE", SDL_CONTROLLERAXISMOTION, 3, {{0, I32_MAX}, {0, 255}, {-32768, 32767}}},
    {"MANETTE_BAS", SDL_CONTROLLERBUTTONDOWN, 2, {{0, I32_MAX}, {0, 255}}},
    {"MANETTE_HAUT", SDL_CONTROLLERBUTTONUP, 2, {{0, I32_MAX}, {0, 255}}},
    {"AUTRE", EVENEMENT_AUTRE, 0, {}},
    {"VIDE", EVENEMENT_VIDE, 1, {{1, MAX_VIDES_SUITE}}},
};

} // namespace

// Null for a type outside the table; the conversions below then fall back on EVENEMENT_AUTRE.
const Genre* genreDuType(Uint32 type) {
  for (const Genre& g : GENRES)
    if (g.type == type)
      return &g;
  return nullptr;
}

// The whole name must match, case included; lireEnregistrement refuses the line on null.
const Genre* genreDuNom(const std::string& nom) {
  for (const Genre& g : GENRES)
    if (nom == g.nom)
      return &g;
  return nullptr;
}

} // namespace GenresEvenements

using namespace GenresEvenements;

EvenementEnregistre versEnregistre(const SDL_Event& e) {
  EvenementEnregistre r;
  // The table also holds EVENEMENT_VIDE, which stands for empty polls and not for an event. The
  // first test keeps a real event of that type from being recorded as a run of empty polls.
  r.type = e.type != EVENEMENT_VIDE && genreDuType(e.type) != nullptr ? e.type : EVENEMENT_AUTRE;
  // Values not set below stay 0, from the initialisers of the struct.
  Sint32* v = r.valeurs;
  switch (r.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    v[0] = e.key.keysym.scancode;
    // Brought down to 0 or 1, the only values the CLAVIER rows allow.
    v[1] = e.key.repeat ? 1 : 0;
    v[2] = e.key.keysym.sym;
    v[3] = e.key.keysym.mod;
    break;
  case SDL_MOUSEMOTION:
    v[0] = e.motion.x;
    v[1] = e.motion.y;
    v[2] = e.motion.xrel;
    v[3] = e.motion.yrel;
    // Only the low 8 button bits are kept, to match the 0 to 255 of the SOURIS row.
    v[4] = static_cast<Sint32>(e.motion.state & 0xFF);
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    // The pressed or released state is not recorded; versSDL finds it again from the type.
    v[0] = e.button.button;
    v[1] = e.button.x;
    v[2] = e.button.y;
    v[3] = e.button.clicks;
    break;
  case SDL_WINDOWEVENT:
    v[0] = e.window.event;
    v[1] = e.window.data1;
    v[2] = e.window.data2;
    break;
  case SDL_JOYAXISMOTION:
    v[0] = e.jaxis.which;
    v[1] = e.jaxis.axis;
    v[2] = e.jaxis.value;
    break;
  case SDL_JOYHATMOTION:
    v[0] = e.jhat.which;
    v[1] = e.jhat.hat;
    v[2] = e.jhat.value;
    break;
  case SDL_JOYBUTTONDOWN:
  case SDL_JOYBUTTONUP:
    v[0] = e.jbutton.which;
    v[1] = e.jbutton.button;
    break;
  case SDL_JOYDEVICEADDED:
  case SDL_JOYDEVICEREMOVED:
    // SDL 2 gives a device index here when a device is added and an instance id when it is
    // removed; the number is kept as it comes.
    v[0] = e.jdevice.which;
    break;
  case SDL_CONTROLLERDEVICEADDED:
  case SDL_CONTROLLERDEVICEREMOVED:
  case SDL_CONTROLLERDEVICEREMAPPED:
    v[0] = e.cdevice.which;
    break;
  case SDL_CONTROLLERAXISMOTION:
    v[0] = e.caxis.which;
    v[1] = e.caxis.axis;
    v[2] = e.caxis.value;
    break;
  case SDL_CONTROLLERBUTTONDOWN:
  case SDL_CONTROLLERBUTTONUP:
    v[0] = e.cbutton.which;
    v[1] = e.cbutton.button;
    break;
  // Window closing and the unknown events carry no value: the type says it all.
  default:
    break;
  }
  return r;
}

SDL_Event versSDL(const EvenementEnregistre& r) {
  SDL_Event e;
  // The line carries few of the event's fields; the others, such as the timestamp and the window
  // id, must be zero and not whatever the stack held, or two replays could differ.
  std::memset(&e, 0, sizeof e);
  // Types outside the table become EVENEMENT_AUTRE. An EVENEMENT_VIDE entry is in the table, so it
  // keeps its type and goes through the switch without a field being set.
  const Uint32 type = genreDuType(r.type) != nullptr ? r.type : EVENEMENT_AUTRE;
  const Sint32* v = r.valeurs;
  e.type = type;
  switch (type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    // Rebuilt from the type, as the line does not hold it; the mouse, joystick and controller
    // buttons below do the same.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(v[0]);
    // The narrowing casts here and below lose nothing for entries read from a file: the parser has
    // held each value to its row, 0 or 1 for this one.
    e.key.repeat = static_cast<Uint8>(v[1]);
    e.key.keysym.sym = static_cast<SDL_Keycode>(v[2]);
    e.key.keysym.mod = static_cast<Uint16>(v[3]);
    break;
  case SDL_MOUSEMOTION:
    e.motion.x = static_cast<Sint32>(v[0]);
    e.motion.y = static_cast<Sint32>(v[1]);
    e.motion.xrel = static_cast<Sint32>(v[2]);
    e.motion.yrel = static_cast<Sint32>(v[3]);
    e.motion.state = static_cast<Uint32>(v[4]);
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.button = static_cast<Uint8>(v[0]);
    e.button.x = static_cast<Sint32>(v[1]);
    e.button.y = static_cast<Sint32>(v[2]);
    e.button.clicks = static_cast<Uint8>(v[3]);
    break;
  case SDL_WINDOWEVENT:
    e.window.event = static_cast<Uint8>(v[0]);
    e.window.data1 = static_cast<Sint32>(v[1]);
    e.window.data2 = static_cast<Sint32>(v[2]);
    break;
  case SDL_JOYAXISMOTION:
    e.jaxis.which = static_cast<SDL_JoystickID>(v[0]);
    e.jaxis.axis = static_cast<Uint8>(v[1]);
    // The row's bounds, -32768 to 32767, are exactly the range of Sint16.
    e.jaxis.value = static_cast<Sint16>(v[2]);
    break;
  case SDL_JOYHATMOTION:
    e.jhat.which = static_cast<SDL_JoystickID>(v[0]);
    e.jhat.hat = static_cast<Uint8>(v[1]);
    e.jhat.value = static_cast<Uint8>(v[2]);
    break;
  case SDL_JOYBUTTONDOWN:
  case SDL_JOYBUTTONUP:
    e.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.jbutton.which = static_cast<SDL_JoystickID>(v[0]);
    e.jbutton.button = static_cast<Uint8>(v[1]);
    break;
  case SDL_JOYDEVICEADDED:
  case SDL_JOYDEVICEREMOVED:
    // The same number as recorded, an index or an instance id depending on the type.
    e.jdevice.which = static_cast<Sint32>(v[0]);
    break;
  case SDL_CONTROLLERDEVICEADDED:
  case SDL_CONTROLLERDEVICEREMOVED:
  case SDL_CONTROLLERDEVICEREMAPPED:
    e.cdevice.which = static_cast<Sint32>(v[0]);
    break;
  case SDL_CONTROLLERAXISMOTION:
    e.caxis.which = static_cast<SDL_JoystickID>(v[0]);
    e.caxis.axis = static_cast<Uint8>(v[1]);
    e.caxis.value = static_cast<Sint16>(v[2]);
    break;
  case SDL_CONTROLLERBUTTONDOWN:
  case SDL_CONTROLLERBUTTONUP:
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.cbutton.which = static_cast<SDL_JoystickID>(v[0]);
    e.cbutton.button = static_cast<Uint8>(v[1]);
    break;
  default:
    break;
  }
  return e;
}

std::string texteEvenement(const EvenementEnregistre& e) {
  const Genre* g = genreDuType(e.type);
  // An entry of unknown type is written as a bare "AUTRE", its values dropped, since that row has
  // no field.
  if (g == nullptr)
    g = genreDuType(EVENEMENT_AUTRE);
  std::string ligne = g->nom;
  // Button 3 pressed on joystick 0 gives "BOUTON_BAS 0 3".
  for (int c = 0; c < g->champs; ++c) {
    // Values out of the readable range (never given by SDL) are clamped, so
    // that what is written can always be read back.
    long long x = e.valeurs[c];
    // An EvenementEnregistre left at its defaults is an empty poll with count 0; the row's minimum
    // is 1, so it is written "VIDE 1".
    if (x < g->bornes[c].min)
      x = g->bornes[c].min;
    if (x > g->bornes[c].max)
      x = g->bornes[c].max;
    // One space before each value and none at the end: decouper refuses an empty word.
    ligne += ' ';
    ligne += std::to_string(x);
  }
  return ligne;
}
