/*
 * Turns the numbers the bindings store, scancodes and action indices, into text a player can read.
 * A key's name comes from the first source that has one: the fixed French table, the arithmetic on
 * function keys, the keyboard layout through SDL, and last a numbered fallback. The layout is
 * asked anew rather than remembered, so a sign follows a change of layout.
 */
#include "input/NomsTouches.h"

#include <SDL.h>

#include "input/Evenements.h"

namespace {

struct NomDeTouche {
  SDL_Scancode scancode;
  const char* nom;
};

// The keys whose SDL name is an English word, by their French name; each
// fits a cell of the options table (policeMini).
constexpr NomDeTouche NOMS[] = {
    {SDL_SCANCODE_RETURN, "Entrée"},
    {SDL_SCANCODE_ESCAPE, "Échap"},
    {SDL_SCANCODE_BACKSPACE, "Retour arrière"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_SPACE, "Espace"},
    {SDL_SCANCODE_CAPSLOCK, "Verr. Maj"},
    {SDL_SCANCODE_PRINTSCREEN, "Impr. écran"},
    {SDL_SCANCODE_SCROLLLOCK, "Arrêt défil."},
    {SDL_SCANCODE_PAUSE, "Pause"},
    {SDL_SCANCODE_INSERT, "Inser"},
    {SDL_SCANCODE_HOME, "Début"},
    {SDL_SCANCODE_PAGEUP, "Page haut"},
    {SDL_SCANCODE_DELETE, "Suppr"},
    {SDL_SCANCODE_END, "Fin"},
    {SDL_SCANCODE_PAGEDOWN, "Page bas"},
    {SDL_SCANCODE_RIGHT, "Flèche droite"},
    {SDL_SCANCODE_LEFT, "Flèche gauche"},
    {SDL_SCANCODE_DOWN, "Flèche bas"},
    {SDL_SCANCODE_UP, "Flèche haut"},
    {SDL_SCANCODE_NUMLOCKCLEAR, "Verr. Num"},
    {SDL_SCANCODE_KP_DIVIDE, "Pavé /"},
    {SDL_SCANCODE_KP_MULTIPLY, "Pavé *"},
    {SDL_SCANCODE_KP_MINUS, "Pavé -"},
    {SDL_SCANCODE_KP_PLUS, "Pavé +"},
    {SDL_SCANCODE_KP_ENTER, "Pavé Entrée"},
    {SDL_SCANCODE_KP_1, "Pavé 1"},
    {SDL_SCANCODE_KP_2, "Pavé 2"},
    {SDL_SCANCODE_KP_3, "Pavé 3"},
    {SDL_SCANCODE_KP_4, "Pavé 4"},
    {SDL_SCANCODE_KP_5, "Pavé 5"},
    {SDL_SCANCODE_KP_6, "Pavé 6"},
    {SDL_SCANCODE_KP_7, "Pavé 7"},
    {SDL_SCANCODE_KP_8, "Pavé 8"},
    {SDL_SCANCODE_KP_9, "Pavé 9"},
    {SDL_SCANCODE_KP_0, "Pavé 0"},
    {SDL_SCANCODE_KP_PERIOD, "Pavé ."},
    {SDL_SCANCODE_KP_EQUALS, "Pavé ="},
    {SDL_SCANCODE_KP_COMMA, "Pavé ,"},
    {SDL_SCANCODE_APPLICATION, "Menu"},
    {SDL_SCANCODE_MENU, "Menu"},
    {SDL_SCANCODE_MUTE, "Muet"},
    {SDL_SCANCODE_AUDIOMUTE, "Muet"},
    {SDL_SCANCODE_VOLUMEUP, "Volume +"},
    {SDL_SCANCODE_VOLUMEDOWN, "Volume -"},
    {SDL_SCANCODE_AUDIOPLAY, "Lecture"},
    {SDL_SCANCODE_AUDIOSTOP, "Arrêt"},
    {SDL_SCANCODE_AUDIONEXT, "Suivant"},
    {SDL_SCANCODE_AUDIOPREV, "Précédent"},
    {SDL_SCANCODE_LCTRL, "Ctrl gauche"},
    {SDL_SCANCODE_LSHIFT, "Maj gauche"},
    {SDL_SCANCODE_LALT, "Alt"},
    {SDL_SCANCODE_LGUI, "Super gauche"},
    {SDL_SCANCODE_RCTRL, "Ctrl droite"},
    {SDL_SCANCODE_RSHIFT, "Maj droite"},
    {SDL_SCANCODE_RALT, "Alt Gr"},
    {SDL_SCANCODE_RGUI, "Super droite"},
};

// Whether a text is one character (UTF-8): a key that prints a sign.
bool unCaractere(const char* texte) {
  int n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "É" (C3 89) counts as one,
  // "Space" as five and an empty text as zero.
  for (const char* c = texte; *c != '\0'; ++c)
    if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80)
      ++n;
  return n == 1;
}

// Indexed by the action's value, so the order must follow the action constants. The settings file
// has its own unaccented names, and changing these leaves it readable.
const char* const ACTIONS[NB_ACTIONS] = {"HAUT",    "GAUCHE",  "DROITE",     "BAS",
                                         "ATTAQUE", "DÉFENSE", "SECONDAIRE", "PAUSE"};

} // namespace

std::string nomTouche(int scancode) {
  // An unbound slot holds -1 and ends here too.
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES)
    return "Inconnu";
  // Two scancodes may share a name ("Menu", "Muet"), so a name can't be turned back into its key.
  for (const NomDeTouche& n : NOMS)
    if (n.scancode == scancode)
      return n.nom;
  std::string nom;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return nom.append("F").append(std::to_string(scancode - SDL_SCANCODE_F1 + 1));
  // F13 to F24 don't follow F12 in SDL's numbering, hence a second range: F15 gives 2 + 13 = 15.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
    return nom.append("F").append(std::to_string(scancode - SDL_SCANCODE_F13 + 13));
  // A letter, a digit or a sign: the one the layout puts on the key.
  const SDL_Keycode code = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
  const char* signe = code != SDLK_UNKNOWN ? SDL_GetKeyName(code) : nullptr;
  // SDL's longer names are English words, and an empty one means no name; both go on to the
  // number. The returned string copies the sign, as SDL may reuse its buffer.
  if (signe != nullptr && unCaractere(signe))
    return signe;
  return nom.append("Touche ").append(std::to_string(scancode));
}

const char* nomAction(int action) {
  // Never null, and the text is static: the caller doesn't free it.
  return action >= 0 && action < NB_ACTIONS ? ACTIONS[action] : "";
}
