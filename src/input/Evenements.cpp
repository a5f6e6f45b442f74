#include "input/Evenements.h"

#include <cstdio>

#include "base/Magnetoscope.h"
#include "base/Temps.h"
#include "audio/Son.h"
#include "display/Affichage.h"
#include "input/Systeme.h"
#include "menus/Bouton.h"


namespace {

constexpr int SEUIL_JEU = 17000;
constexpr int SEUIL_MENU = 32700;
constexpr int SEUIL_CAPTURE = 7999;
// How long a pad's Start is held to cancel a binding prompt, in ms.
constexpr Uint32 DUREE_START_ANNULE = 1000;


bool slotValide(int slot) { return slot >= 0 && slot < NB_LIAISONS; }

// Does a hat value include the bound direction?
bool chapeauInclut(int direction, int valeur, bool* connu) {
  *connu = true;
  switch (direction) {
  case SDL_HAT_UP:
    return valeur == 1 || valeur == 3 || valeur == 9;
  case SDL_HAT_LEFT:
    return valeur == 8 || valeur == 9 || valeur == 12;
  case SDL_HAT_DOWN:
    return valeur == 4 || valeur == 6 || valeur == 12;
  case SDL_HAT_RIGHT:
    return valeur == 2 || valeur == 3 || valeur == 6;
  default:
    *connu = false;
    return false;
  }
}

int* champLiaison(LiaisonPad& l, int champ) {
  switch (champ) {
  case 0:
    return &l.sensAxe;
  case 1:
    return &l.bouton;
  case 2:
    return &l.chapeau;
  case 3:
    return &l.numeroAxe;
  case 4:
    return &l.idPad;
  default:
    return nullptr;
  }
}

} // namespace

Evenements::Evenements() {
  std::printf("Chargement des evenements ... ");
  sousSystemes = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0;

  clic = false;
  boutonSourisEnfonce = false;
  enPause = false;
  sourisX = 0;
  sourisY = 0;
  for (int s = 0; s < NB_LIAISONS; s++)
    actions[s] = false;
  lierParDefaut();
  for (int i = 0; i < 5; i++)
    sequence[i] = -1;
  etapeSequence = 0;
  for (int i = 0; i < NB_PADS; i++) {
    manettes[i] = nullptr;
    joysticks[i] = nullptr;
    joystickPropre[i] = false;
  }

  const int nombre = SDL_NumJoysticks();
  std::printf("\nIl y a %d joystick(s) connecte(s)\n", nombre < 0 ? 0 : nombre);
  for (int i = 0; i < nombre && i < NB_PADS; i++) {
    const char* nom = SDL_JoystickNameForIndex(i);
    std::printf("\nJOYSTICK %d - %s\n", i, nom ? nom : "");
    joysticks[i] = SDL_JoystickOpen(i);
    joystickPropre[i] = joysticks[i] != nullptr;
    padArrive(i);
  }
  std::printf("OK\n");
}

Evenements::~Evenements() {
  for (int i = 0; i < NB_PADS; i++) {
    if (manettes[i])
      SDL_GameControllerClose(manettes[i]);
    if (joystickPropre[i] && joysticks[i])
      SDL_JoystickClose(joysticks[i]);
    manettes[i] = nullptr;
    joysticks[i] = nullptr;
    joystickPropre[i] = false;
  }
  if (sousSystemes)
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}



bool Evenements::traiterEvenement(bool sensibleAxes) {
  // The click stays set until the next drain of the queue starts (or an
  // entry takes it): a button-up or a motion right behind it keeps it.
  const Uint32 type = evenement.type;
  switch (type) {
  case SDL_QUIT:
    // Ctrl+C or SIGTERM in the terminal: the same as closing the window.
    clic = false;
    return false;
  case SDL_MOUSEBUTTONDOWN:
    clic = true;
    trameClic = Temps::debutImage();
    boutonSourisEnfonce = true;
    break;
  case SDL_MOUSEBUTTONUP:
    boutonSourisEnfonce = false;
    break;
  case SDL_MOUSEMOTION:
    sourisX = evenement.motion.x;
    sourisY = evenement.motion.y;
    break;
  case SDL_WINDOWEVENT:
    if (evenement.window.event == SDL_WINDOWEVENT_CLOSE) {
      clic = false; // a click in the frame the window closes chooses nothing
      return false;
    }
    break;
  case SDL_CONTROLLERDEVICEADDED:
    ouvrirManette(evenement.cdevice.which);
    break;
  case SDL_CONTROLLERBUTTONDOWN:
    switch (evenement.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: appuisPad[HAUT] = true; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: appuisPad[BAS] = true; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: appuisPad[GAUCHE] = true; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: appuisPad[DROITE] = true; break;
    case SDL_CONTROLLER_BUTTON_A: appuisPad[ATTAQUE] = true; break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: appuisPad[PAUSE] = true; break;
    default: break;
    }
    break;
  case SDL_JOYHATMOTION: {
    // A cross seen as a hat moves through the menus too.
    const int v = evenement.jhat.value;
    if (v & SDL_HAT_UP)
      appuisPad[HAUT] = true;
    if (v & SDL_HAT_DOWN)
      appuisPad[BAS] = true;
    if (v & SDL_HAT_LEFT)
      appuisPad[GAUCHE] = true;
    if (v & SDL_HAT_RIGHT)
      appuisPad[DROITE] = true;
    break;
  }
  case SDL_CONTROLLERAXISMOTION: {
    // The left stick moves through a menu once each time it leaves the middle.
    const int axe = evenement.caxis.axis;
    if (axe != SDL_CONTROLLER_AXIS_LEFTX && axe != SDL_CONTROLLER_AXIS_LEFTY)
      break;
    const int v = evenement.caxis.value;
    const int zone = v < -SEUIL_JEU ? -1 : v > SEUIL_JEU ? 1 : 0;
    const int pad = static_cast<int>(static_cast<unsigned>(evenement.caxis.which) % NB_PADS);
    int& avant = zoneStick[pad][axe == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
    if (zone != 0 && zone != avant) {
      if (axe == SDL_CONTROLLER_AXIS_LEFTX)
        appuisPad[zone < 0 ? GAUCHE : DROITE] = true;
      else
        appuisPad[zone < 0 ? HAUT : BAS] = true;
    }
    avant = zone;
    break;
  }
  case SDL_CONTROLLERDEVICEREMOVED:
    fermerManette(evenement.cdevice.which);
    break;
  case SDL_JOYDEVICEADDED:
    padArrive(evenement.jdevice.which);
    break;
  case SDL_JOYDEVICEREMOVED:
    padParti(evenement.jdevice.which);
    break;
  case SDL_TEXTINPUT:
    // A text field takes at most a line: a burst beyond is dropped.
    if (frappeCourante.texte.size() < 256)
      frappeCourante.texte += evenement.text.text;
    break;
  default:
    break;
  }

  if (type == SDL_KEYDOWN) {
    const SDL_Scancode code = evenement.key.keysym.scancode;
    if (code == SDL_SCANCODE_BACKSPACE)
      ++frappeCourante.effacements;
    else if ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && !evenement.key.repeat)
      frappeCourante.entree = true;
  }

  if ((type == SDL_KEYDOWN || type == SDL_KEYUP) && estToucheReservee(evenement.key)) {
    if (type == SDL_KEYDOWN && !evenement.key.repeat)
      appliquerToucheReservee(evenement.key);
    return true;
  }

  // A key held down repeats its key-down events: they are no new presses.
  if ((type == SDL_KEYDOWN || type == SDL_KEYUP) && evenement.key.repeat)
    return true;
  if (type == SDL_KEYDOWN)
    noterToucheMenu(evenement.key.keysym.scancode);

  const int seuil = sensibleAxes ? SEUIL_JEU : SEUIL_MENU;
  for (int s = 0; s < NB_LIAISONS; s++) {
    if (tenus[s / ACTIONS_PAR_JOUEUR])
      continue; // a machine across the network moves that player
    const bool avant = actions[s];
    const LiaisonPad& l = liaisonsPad[s];
    if (l.bouton != -1) {
      if ((type == SDL_JOYBUTTONDOWN || type == SDL_JOYBUTTONUP) &&
          evenement.jbutton.which == l.idPad && evenement.jbutton.button == l.bouton)
        actions[s] = type == SDL_JOYBUTTONDOWN;
    } else if (l.chapeau != -1) {
      if (type == SDL_JOYHATMOTION && evenement.jhat.which == l.idPad) {
        bool connu = false;
        const bool inclus = chapeauInclut(l.chapeau, evenement.jhat.value, &connu);
        if (connu)
          actions[s] = inclus;
      }
    } else if (l.sensAxe != -1) {
      if (type == SDL_JOYAXISMOTION && evenement.jaxis.which == l.idPad &&
          evenement.jaxis.axis == l.numeroAxe && (l.numeroAxe == 0 || l.numeroAxe == 1)) {
        const int v = evenement.jaxis.value;
        if (v < -seuil)
          actions[s] = l.sensAxe == -25000;
        else
          actions[s] = l.sensAxe == 25000 && v > seuil;
      } else if ((type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERBUTTONUP) &&
                 evenement.cbutton.which == l.idPad &&
                 (l.numeroAxe == 0 || l.numeroAxe == 1)) {
        // The cross of the same pad moves the way its stick does.
        const int croix = l.numeroAxe == 1
                              ? (l.sensAxe < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP
                                               : SDL_CONTROLLER_BUTTON_DPAD_DOWN)
                              : (l.sensAxe < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                               : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        if (evenement.cbutton.button == croix)
          actions[s] = type == SDL_CONTROLLERBUTTONDOWN;
      }
    }
    if (touches[s] != -1 && (type == SDL_KEYDOWN || type == SDL_KEYUP) &&
        evenement.key.keysym.scancode == touches[s])
      actions[s] = type == SDL_KEYDOWN;
    // A press counts for the frame it came in, even when its release comes
    // in the same frame (a quick tap, or a slow frame).
    if (actions[s] && !avant)
      appuis[s] = true;
    if (!actions[s] || !avant)
      tenuALOuverture[s] = false; // let go, or pressed anew
  }
  return true;
}

ResultatCapture Evenements::capturerEntree(EntreeCapturee* entree) {
  EntreeCapturee lue;
  bool prise = false;
  while (lireEvenement()) {
    const Uint32 type = evenement.type;
    if (type == SDL_QUIT ||
        (type == SDL_WINDOWEVENT && evenement.window.event == SDL_WINDOWEVENT_CLOSE)) {
      startTenu = StartTenu{};
      return ResultatCapture::FERMETURE;
    }
    if (type == SDL_KEYDOWN && !evenement.key.repeat && estToucheReservee(evenement.key)) {
      appliquerToucheReservee(evenement.key);
      std::printf("Touche réservée au jeu, choisissez-en une autre\n");
      continue;
    }
    // The first input of the frame is the one taken; what came with it (the
    // same press seen as a game controller's, a release) is spent with it.
    if (prise)
      continue;
    switch (type) {
    case SDL_KEYDOWN:
      // A key still held from the menu repeats: it is not a new choice.
      if (!evenement.key.repeat) {
        lue.touche = evenement.key.keysym.scancode;
        prise = true;
      }
      break;
    case SDL_JOYAXISMOTION: {
      const int v = evenement.jaxis.value;
      if ((evenement.jaxis.axis == 0 || evenement.jaxis.axis == 1) &&
          (v < -SEUIL_CAPTURE || v > SEUIL_CAPTURE)) {
        lue.sensAxe = v <= 0 ? -25000 : 25000;
        lue.numeroAxe = evenement.jaxis.axis;
        lue.idPad = evenement.jaxis.which;
        prise = true;
      }
      break;
    }
    case SDL_JOYHATMOTION:
      lue.chapeau = evenement.jhat.value;
      lue.idPad = evenement.jhat.which;
      prise = true;
      break;
    case SDL_JOYBUTTONDOWN:
      // A pad's Start is taken when it is let go: held, it cancels.
      if (estBoutonStart(evenement.jbutton.which, evenement.jbutton.button)) {
        startTenu = StartTenu{evenement.jbutton.which, evenement.jbutton.button,
                              Temps::ticks()};
        break;
      }
      lue.bouton = evenement.jbutton.button;
      lue.idPad = evenement.jbutton.which;
      prise = true;
      break;
    case SDL_JOYBUTTONUP:
      if (startTenu.idPad == evenement.jbutton.which &&
          startTenu.bouton == evenement.jbutton.button) {
        lue.bouton = startTenu.bouton;
        lue.idPad = startTenu.idPad;
        prise = true;
      }
      break;
    default:
      break;
    }
  }
  if (prise) {
    startTenu = StartTenu{};
    if (entree != nullptr)
      *entree = lue;
    return ResultatCapture::PRISE;
  }
  if (startTenu.idPad != -1 && Temps::ticks() - startTenu.depuis >= DUREE_START_ANNULE) {
    startTenu = StartTenu{};
    return ResultatCapture::ANNULEE;
  }
  return ResultatCapture::ATTENTE;
}

bool Evenements::getAction(int slot) const {
  return slotValide(slot) && (actions[slot] || appuis[slot]);
}

bool Evenements::appuiMenu(int action) const {
  return action >= 0 && action < NB_ACTIONS &&
         (appuiJoueur(0, action) || appuisPad[action] || appuiToucheMenu(action));
}

bool Evenements::prendreMenu(int action) {
  if (!appuiMenu(action))
    return false;
  consommerMenu(action);
  return true;
}

void Evenements::consommerMenu(int action) {
  if (action < 0 || action >= NB_ACTIONS)
    return;
  setAction(action, false);
  appuisPad[action] = false;
  consommerToucheMenu(action);
}

void Evenements::setAction(int slot, bool valeur) {
  if (!slotValide(slot))
    return;
  actions[slot] = valeur;
  if (!valeur) {
    appuis[slot] = false; // consumed: the press is spent
    tenuALOuverture[slot] = false;
  }
}

int Evenements::getTouche(int slot) const { return slotValide(slot) ? touches[slot] : -1; }

void Evenements::lierTouche(int slot, int scancode) {
  if (!slotValide(slot))
    return;
  touches[slot] = scancode;
  liaisonsPad[slot] = LiaisonPad{};
}

void Evenements::lierPad(int slot, int champ, int valeur, int pad) {
  if (!slotValide(slot) || champ < 0 || champ > 3)
    return;
  LiaisonPad& l = liaisonsPad[slot];
  touches[slot] = -1;
  if (champ == 0 || champ == 3) {
    // The two axis fields are set by two calls: keep the other one.
    l.bouton = -1;
    l.chapeau = -1;
    l.idPad = -1;
    std::printf("Un AXIS est entree");
  } else {
    l = LiaisonPad{};
  }
  *champLiaison(l, champ) = valeur;
  l.idPad = pad;
}

int Evenements::getLiaisonPad(int slot, int champ) const {
  if (!slotValide(slot))
    return -1;
  LiaisonPad l = liaisonsPad[slot];
  const int* v = champLiaison(l, champ);
  return v ? *v : -1;
}

void Evenements::appliquerSysteme(const Systeme& systeme) {
  for (int s = 0; s < NB_LIAISONS; s++) {
    touches[s] = systeme.touches[s];
    LiaisonPad& l = liaisonsPad[s];
    l.sensAxe = systeme.liaisonsPad[s][0];
    l.bouton = systeme.liaisonsPad[s][1];
    l.chapeau = systeme.liaisonsPad[s][2];
    l.numeroAxe = systeme.liaisonsPad[s][3];
    l.idPad = idPadActuel(systeme.liaisonsPad[s][4]);
  }
  attribuerManettes();
}




bool Evenements::estToucheReservee(const SDL_KeyboardEvent& touche) {
  const SDL_Scancode sc = touche.keysym.scancode;
  if (sc == SDL_SCANCODE_F11 || sc == SDL_SCANCODE_F12)
    return true;
  // Alt+Enter: only the press; the release of Enter still frees its slots.
  return touche.type == SDL_KEYDOWN && sc == SDL_SCANCODE_RETURN &&
         (touche.keysym.mod & KMOD_ALT) != 0;
}

void Evenements::appliquerToucheReservee(const SDL_KeyboardEvent& touche) {
  if (touche.keysym.scancode == SDL_SCANCODE_F12) {
    captureDemandee = true;
    return;
  }
  SDL_Window* fenetre = SDL_GetWindowFromID(touche.windowID);
  if (fenetre == nullptr)
    fenetre = SDL_GetKeyboardFocus();
  if (fenetre == nullptr)
    return;
  const bool plein = (SDL_GetWindowFlags(fenetre) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(fenetre, plein ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::printf("Plein écran impossible : %s\n", SDL_GetError());
}

void Evenements::debutLecture() {
  // A frame may drain the queue twice (the class screen does): the click
  // lasts for the whole frame it arrived in.
  if (clic && trameClic != Temps::debutImage())
    clic = false;
  // The quick presses of the last drain were seen by what read it.
  frappeCourante = Frappe{};
  for (bool& a : appuis)
    a = false;
  for (bool& a : appuisPad)
    a = false;
  for (bool& a : appuisTouchesMenu)
    a = false;
  for (int s = 0; s < NB_LIAISONS; ++s)
    if (appuisDistants[s]) {
      appuis[s] = true;
      appuisDistants[s] = false;
    }
}

void Evenements::appliquerDistants(const Uint32 mots[4]) {
  // Like keys: a change of state moves the action, a press counts once; an
  // action held on and spent by a menu stays spent until pressed again.
  for (int j = 0; j < 4; ++j) {
    const bool tenu = (mots[j] & MOT_TENU) != 0;
    if (!tenu && !tenus[j])
      continue;
    const Uint32 etats = tenu ? mots[j] & 0xFFu : 0u;
    const Uint32 avant = tenus[j] ? etatsDistants[j] : 0u;
    for (int a = 0; a < NB_ACTIONS; ++a) {
      const int s = j * ACTIONS_PAR_JOUEUR + a;
      const bool maintenant = ((etats >> a) & 1u) != 0;
      if (maintenant != (((avant >> a) & 1u) != 0) || !tenu) {
        actions[s] = maintenant;
        tenuALOuverture[s] = false;
      }
      if (tenu && (((mots[j] >> (8 + a)) & 1u) != 0 || (maintenant && ((avant >> a) & 1u) == 0)))
        appuisDistants[s] = true;
      if (!tenu)
        appuisDistants[s] = false;
    }
    tenus[j] = tenu;
    etatsDistants[j] = etats;
  }
}

bool Evenements::lireEvenement() {
  if (magnetoscope != nullptr)
    return magnetoscope->lireEvenement(&evenement);
  return SDL_PollEvent(&evenement) != 0;
}

bool Evenements::prendreCapture() {
  const bool demandee = captureDemandee;
  captureDemandee = false;
  return demandee;
}



