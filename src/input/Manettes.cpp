// The pads' side of the input: opening and closing them, following a pad
// that is unplugged and plugged back in, and giving a new pad to a player.
#include "input/Evenements.h"

#include <cstdio>

#include "input/Systeme.h"

namespace {

constexpr int MAX_MANETTES = 4; // device indices 0 to 4 are opened as controllers

} // namespace

void Evenements::ouvrirManette(int d) {
  if (d < 0 || d > MAX_MANETTES) {
    std::printf("Limite de pas atteinte\n");
    return;
  }
  std::printf("Pad connectee et reconnu a l'id %d\n", d);
  if (!SDL_IsGameController(d))
    return;
  SDL_GameController* manette = SDL_GameControllerOpen(d);
  if (!manette)
    return;
  // A slot reused by a new pad lets go of what it held.
  if (manettes[d])
    SDL_GameControllerClose(manettes[d]);
  if (joystickPropre[d] && joysticks[d])
    SDL_JoystickClose(joysticks[d]);
  manettes[d] = manette;
  joysticks[d] = SDL_GameControllerGetJoystick(manette);
  joystickPropre[d] = false;
  if (attribuerALArrivee)
    attribuerManettes();
}

void Evenements::fermerManette(SDL_JoystickID instance) {
  for (int i = 0; i < NB_PADS; i++) {
    if (!manettes[i])
      continue;
    SDL_Joystick* j = SDL_GameControllerGetJoystick(manettes[i]);
    if (!j || SDL_JoystickInstanceID(j) != instance)
      continue;
    if (!joystickPropre[i] && joysticks[i] == j)
      joysticks[i] = nullptr;
    SDL_GameControllerClose(manettes[i]);
    manettes[i] = nullptr;
  }
}

void Evenements::padArrive(int indiceDevice) {
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(indiceDevice);
  if (instance < 0)
    return;
  for (const PadConnu& p : padsConnus)
    if (p.instance == instance)
      return; // already counted (pads present at start-up are announced again)
  const SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(indiceDevice);
  for (PadConnu& p : padsConnus) {
    if (p.present || SDL_memcmp(&p.guid, &guid, sizeof guid) != 0)
      continue;
    // The same pad back: its bindings follow it to its new id.
    const SDL_JoystickID ancien = p.instance;
    for (LiaisonPad& l : liaisonsPad)
      if (l.idPad == ancien)
        l.idPad = instance;
    for (auto& r : remplacements)
      if (r.second == ancien)
        r.second = instance;
    if (remplacements.size() < 256)
      remplacements.emplace_back(ancien, instance);
    p.instance = instance;
    p.present = true;
    return;
  }
  // Ids are never reused during a run: the list only grows with new pads.
  if (padsConnus.size() < 64)
    padsConnus.push_back(PadConnu{instance, guid, true});
}

void Evenements::padParti(SDL_JoystickID instance) {
  for (PadConnu& p : padsConnus)
    if (p.instance == instance)
      p.present = false;
}

int Evenements::idPadActuel(int idPad) const {
  for (const auto& r : remplacements)
    if (r.first == idPad)
      return r.second;
  return idPad;
}

SDL_GameController* Evenements::getManette(int i) const {
  return i >= 0 && i < NB_PADS ? manettes[i] : nullptr;
}

bool Evenements::estBoutonStart(int idPad, int bouton) const {
  if (idPad < 0 || bouton < 0)
    return false;
  SDL_GameController* manette = SDL_GameControllerFromInstanceID(idPad);
  if (manette == nullptr)
    return false;
  const SDL_GameControllerButtonBind lien =
      SDL_GameControllerGetBindForButton(manette, SDL_CONTROLLER_BUTTON_START);
  return lien.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON && lien.value.button == bouton;
}

namespace {

// The raw button of a game controller's button, -1 when it has none.
int boutonBrut(SDL_GameController* m, SDL_GameControllerButton b) {
  const SDL_GameControllerButtonBind lien = SDL_GameControllerGetBindForButton(m, b);
  return lien.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON ? lien.value.button : -1;
}

} // namespace

void Evenements::attribuerManettes() {
  attribuerALArrivee = true; // the settings are known from now on
  bool change = false;
  for (int i = 0; i < NB_PADS; ++i) {
    SDL_GameController* m = manettes[i];
    if (m == nullptr)
      continue;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m));
    bool nomme = id < 0;
    for (const LiaisonPad& l : liaisonsPad)
      nomme = nomme || l.idPad == id;
    if (nomme)
      continue;
    int joueur = -1;
    for (int j = 0; j < 4 && joueur < 0; ++j) {
      bool aUnPad = false;
      for (int a = 0; a < NB_ACTIONS; ++a)
        aUnPad = aUnPad || liaisonsPad[j * ACTIONS_PAR_JOUEUR + a].idPad != -1;
      if (!aUnPad)
        joueur = j;
    }
    if (joueur < 0)
      return; // every player has a pad already
    const int base = joueur * ACTIONS_PAR_JOUEUR;
    // The left stick: its two raw axes (0 and 1 on the usual pads).
    const SDL_GameControllerButtonBind x = SDL_GameControllerGetBindForAxis(m, SDL_CONTROLLER_AXIS_LEFTX);
    const SDL_GameControllerButtonBind y = SDL_GameControllerGetBindForAxis(m, SDL_CONTROLLER_AXIS_LEFTY);
    const int axeX = x.bindType == SDL_CONTROLLER_BINDTYPE_AXIS ? x.value.axis : 0;
    const int axeY = y.bindType == SDL_CONTROLLER_BINDTYPE_AXIS ? y.value.axis : 1;
    const struct {
      int action, numeroAxe, sensAxe;
    } axes[4] = {{HAUT, axeY, -25000}, {BAS, axeY, 25000}, {GAUCHE, axeX, -25000},
                 {DROITE, axeX, 25000}};
    for (const auto& a : axes)
      if (a.numeroAxe == 0 || a.numeroAxe == 1)
        liaisonsPad[base + a.action] = LiaisonPad{a.sensAxe, -1, -1, a.numeroAxe, id};
    const struct {
      int action;
      SDL_GameControllerButton bouton;
    } boutons[4] = {{ATTAQUE, SDL_CONTROLLER_BUTTON_A},
                    {DEFENSE, SDL_CONTROLLER_BUTTON_B},
                    {SECONDAIRE, SDL_CONTROLLER_BUTTON_X},
                    {PAUSE, SDL_CONTROLLER_BUTTON_START}};
    for (const auto& b : boutons) {
      const int brut = boutonBrut(m, b.bouton);
      if (brut >= 0)
        liaisonsPad[base + b.action] = LiaisonPad{-1, brut, -1, -1, id};
    }
    std::printf("Manette attribuée au joueur %d\n", joueur + 1);
    change = true;
  }
  if (!change)
    return;
  // Kept in the settings file, with what it held besides the bindings.
  Systeme systeme;
  systeme.surDisque = reglagesSurDisque;
  systeme.lireFichier();
  systeme.prendreLiaisons(*this);
  systeme.ecrireSysteme();
}
