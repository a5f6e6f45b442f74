// The settings file data/systeme: the text read by the game's own reader,
// the bindings handed to the input, the captions of the options screen and
// the events of every bound key and pad; then the record written back and
// read again must come out the same.
#include <SDL.h>

#include <cstring>
#include <string>

#include "Commun.h"
#include "input/Evenements.h"
#include "input/Systeme.h"
#include "menus/Ecrans.h"

namespace {

Evenements* evenements = nullptr;

bool memeRecord(const Systeme& a, const Systeme& b) {
  return a.musique == b.musique && a.son == b.son && a.volumeMusique == b.volumeMusique &&
         a.volumeSon == b.volumeSon && std::memcmp(a.touches, b.touches, sizeof a.touches) == 0 &&
         std::memcmp(a.liaisonsPad, b.liaisonsPad, sizeof a.liaisonsPad) == 0;
}

// One event of each kind a binding listens to, built from the slot's values.
void evenementsDuSlot(const Systeme& s, int slot) {
  SDL_Event& e = evenements->getEvenement();
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(s.touches[slot] < 0 ? 0 : s.touches[slot]);
  evenements->traiterEvenement(true);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_JOYBUTTONDOWN;
  e.jbutton.which = s.liaisonsPad[slot][4];
  e.jbutton.button = static_cast<Uint8>(s.liaisonsPad[slot][1]);
  evenements->traiterEvenement(true);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_JOYHATMOTION;
  e.jhat.which = s.liaisonsPad[slot][4];
  e.jhat.value = static_cast<Uint8>(s.liaisonsPad[slot][2]);
  evenements->traiterEvenement(true);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_JOYAXISMOTION;
  e.jaxis.which = s.liaisonsPad[slot][4];
  e.jaxis.axis = static_cast<Uint8>(s.liaisonsPad[slot][3]);
  e.jaxis.value = static_cast<Sint16>(s.liaisonsPad[slot][0] < 0 ? -30000 : 30000);
  evenements->traiterEvenement(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::preparerHorloge();
  evenements = new Evenements();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  Systeme s;
  s.lireTexte(texte);

  for (int slot = 0; slot < NB_LIAISONS; ++slot) {
    fuzz::verifier(s.touches[slot] >= -1 && s.touches[slot] < SDL_NUM_SCANCODES, "touche hors table");
    fuzz::verifier(s.liaisonsPad[slot][1] >= -1 && s.liaisonsPad[slot][1] <= 255, "bouton hors table");
    fuzz::verifier(s.liaisonsPad[slot][4] >= -1, "manette negative");
  }

  evenements->appliquerSysteme(s);
  for (int slot = 0; slot < NB_LIAISONS; ++slot) {
    fuzz::verifier(!libelleLiaison(evenements, slot).empty(), "case d'options sans texte");
    evenementsDuSlot(s, slot);
    fuzz::verifier(evenements->getTouche(slot) == s.touches[slot], "liaison mal appliquee");
  }

  // What the game writes, it reads back unchanged.
  Systeme relu;
  relu.lireTexte(s.texte());
  fuzz::verifier(memeRecord(s, relu), "le fichier reecrit ne se relit pas a l'identique");
  return 0;
}
