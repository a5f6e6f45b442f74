#include "base/Enregistrement.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

namespace {

constexpr const char* MAGIE = "ZALOR-ENREGISTREMENT";
constexpr long long I32_MIN = std::numeric_limits<Sint32>::min();
constexpr long long I32_MAX = std::numeric_limits<Sint32>::max();
constexpr long long U32_MAX = std::numeric_limits<Uint32>::max();
constexpr long long COORD = 1000000; // mouse coordinates and motions, in pixels

struct Borne {
  long long min;
  long long max;
};

// One kind of event line: its word, the SDL type it stands for and the range
// of each of its numbers, in the order they are written.
struct Genre {
  const char* nom;
  Uint32 type;
  int champs;
  Borne bornes[5];
};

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

const Genre* genreDuType(Uint32 type) {
  for (const Genre& g : GENRES)
    if (g.type == type)
      return &g;
  return nullptr;
}

const Genre* genreDuNom(const std::string& nom) {
  for (const Genre& g : GENRES)
    if (nom == g.nom)
      return &g;
  return nullptr;
}

} // namespace

EvenementEnregistre versEnregistre(const SDL_Event& e) {
  EvenementEnregistre r;
  r.type = e.type != EVENEMENT_VIDE && genreDuType(e.type) != nullptr ? e.type : EVENEMENT_AUTRE;
  Sint32* v = r.valeurs;
  switch (r.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    v[0] = e.key.keysym.scancode;
    v[1] = e.key.repeat ? 1 : 0;
    v[2] = e.key.keysym.sym;
    v[3] = e.key.keysym.mod;
    break;
  case SDL_MOUSEMOTION:
    v[0] = e.motion.x;
    v[1] = e.motion.y;
    v[2] = e.motion.xrel;
    v[3] = e.motion.yrel;
    v[4] = static_cast<Sint32>(e.motion.state & 0xFF);
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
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
  default:
    break;
  }
  return r;
}

SDL_Event versSDL(const EvenementEnregistre& r) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  const Uint32 type = genreDuType(r.type) != nullptr ? r.type : EVENEMENT_AUTRE;
  const Sint32* v = r.valeurs;
  e.type = type;
  switch (type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(v[0]);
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

namespace {

// Reads the file line by line; every failure names the line.
class Lecteur {
public:
  explicit Lecteur(const std::string& o) : octets(o) {}

  // The next line, without its end; false at the end of the text or on a
  // line cut short (no line end) or holding a byte that is no printable ASCII.
  bool ligneSuivante(std::string* ligne) {
    ++numero;
    if (position >= octets.size())
      return false;
    const std::size_t fin = octets.find('\n', position);
    if (fin == std::string::npos) {
      erreur = "ligne coupee (pas de fin de ligne)";
      return false;
    }
    std::size_t longueur = fin - position;
    if (longueur > 0 && octets[fin - 1] == '\r')
      --longueur;
    if (longueur > 200) {
      erreur = "ligne trop longue";
      return false;
    }
    ligne->assign(octets, position, longueur);
    position = fin + 1;
    for (const char c : *ligne) {
      if (c < ' ' || c > '~') {
        erreur = "caractere inattendu";
        return false;
      }
    }
    return true;
  }
  bool finDuTexte() const { return position >= octets.size(); }

  std::string erreur;
  int numero = 0;

private:
  const std::string& octets;
  std::size_t position = 0;
};

// Splits on single spaces; an empty word (two spaces, a space at an end) is
// a fault of the line.
bool decouper(const std::string& ligne, std::vector<std::string>* mots) {
  mots->clear();
  std::size_t debut = 0;
  for (;;) {
    const std::size_t espace = ligne.find(' ', debut);
    const std::string mot = ligne.substr(debut, espace == std::string::npos ? std::string::npos
                                                                            : espace - debut);
    if (mot.empty())
      return false;
    mots->push_back(mot);
    if (espace == std::string::npos)
      return true;
    debut = espace + 1;
  }
}

// A decimal integer within [min, max]: an optional minus sign and 1 to 11
// digits, nothing else.
bool entier(const std::string& mot, Borne borne, long long* valeur) {
  std::size_t i = 0;
  bool negatif = false;
  if (!mot.empty() && mot[0] == '-') {
    negatif = true;
    i = 1;
  }
  if (i >= mot.size() || mot.size() - i > 11)
    return false;
  long long v = 0;
  for (; i < mot.size(); ++i) {
    if (mot[i] < '0' || mot[i] > '9')
      return false;
    v = v * 10 + (mot[i] - '0');
  }
  if (negatif)
    v = -v;
  if (v < borne.min || v > borne.max)
    return false;
  *valeur = v;
  return true;
}

// Exactly 16 lowercase hexadecimal digits.
bool hexadecimal(const std::string& mot, std::uint64_t* valeur) {
  if (mot.size() != 16)
    return false;
  std::uint64_t v = 0;
  for (const char c : mot) {
    int chiffre = 0;
    if (c >= '0' && c <= '9')
      chiffre = c - '0';
    else if (c >= 'a' && c <= 'f')
      chiffre = c - 'a' + 10;
    else
      return false;
    v = v * 16 + static_cast<std::uint64_t>(chiffre);
  }
  *valeur = v;
  return true;
}

bool refuser(std::string* erreur, const Lecteur& lecteur, const std::string& raison) {
  if (erreur != nullptr)
    *erreur = "Enregistrement refuse : " + raison + " (ligne " + std::to_string(lecteur.numero) +
              ")";
  return false;
}

// "MOT <n>" with n in range.
bool ligneNombre(Lecteur* lecteur, const char* mot, Borne borne, long long* valeur,
                 std::string* raison) {
  std::string ligne;
  if (!lecteur->ligneSuivante(&ligne)) {
    *raison = lecteur->erreur.empty() ? std::string("ligne ") + mot + " attendue" : lecteur->erreur;
    return false;
  }
  std::vector<std::string> mots;
  if (!decouper(ligne, &mots) || mots.size() != 2 || mots[0] != mot) {
    *raison = std::string("ligne ") + mot + " attendue";
    return false;
  }
  if (!entier(mots[1], borne, valeur)) {
    *raison = std::string("nombre hors limites apres ") + mot;
    return false;
  }
  return true;
}

} // namespace

bool lireEnregistrement(const std::string& octets, Enregistrement* sortie, std::string* erreur) {
  Enregistrement lu;
  Lecteur lecteur(octets);
  std::string ligne;
  std::string raison;
  std::vector<std::string> mots;

  if (octets.size() > MAX_TAILLE_ENREGISTREMENT)
    return refuser(erreur, lecteur, "fichier trop gros");

  // The first line: the magic word and the version.
  if (!lecteur.ligneSuivante(&ligne))
    return refuser(erreur, lecteur, "ce n'est pas un enregistrement de ZALOR");
  if (!decouper(ligne, &mots) || mots.size() != 2 || mots[0] != MAGIE)
    return refuser(erreur, lecteur, "ce n'est pas un enregistrement de ZALOR");
  long long version = 0;
  if (!entier(mots[1], {0, 1000000}, &version) || version != VERSION_ENREGISTREMENT)
    return refuser(erreur, lecteur,
                   "version " + mots[1] + " inconnue (attendue : " +
                       std::to_string(VERSION_ENREGISTREMENT) + ")");

  long long v = 0;
  if (!ligneNombre(&lecteur, "GRAINE", {0, U32_MAX}, &v, &raison))
    return refuser(erreur, lecteur, raison);
  lu.graine = static_cast<unsigned>(v);
  if (!ligneNombre(&lecteur, "HORLOGE", {0, U32_MAX}, &v, &raison))
    return refuser(erreur, lecteur, raison);
  lu.horloge = static_cast<Uint32>(v);

  // The frames, then FIN. The clock never goes back.
  Uint32 dernier = lu.horloge;
  while (lecteur.ligneSuivante(&ligne)) {
    if (!decouper(ligne, &mots))
      return refuser(erreur, lecteur, "ligne mal formee");
    if (mots[0] == "DIFFICULTE") {
      // Only before the first frame, once.
      long long d = 0;
      if (mots.size() != 2 || !entier(mots[1], {0, 1}, &d) || !lu.trames.empty() ||
          lu.decouverte)
        return refuser(erreur, lecteur, "ligne DIFFICULTE mal placee ou hors limites");
      lu.decouverte = d == 1;
      continue;
    }
    if (mots[0] == "FIN") {
      long long n = 0;
      if (mots.size() != 2 || !entier(mots[1], {0, U32_MAX}, &n))
        return refuser(erreur, lecteur, "ligne FIN mal formee");
      if (static_cast<std::size_t>(n) != lu.trames.size())
        return refuser(erreur, lecteur,
                       "la ligne FIN annonce " + mots[1] + " trames, le fichier en a " +
                           std::to_string(lu.trames.size()));
      if (!lecteur.finDuTexte()) {
        ++lecteur.numero;
        return refuser(erreur, lecteur, "texte apres la ligne FIN");
      }
      lu.complet = true;
      break;
    }
    if (mots[0] == "EMPREINTE") {
      if (lu.aEmpreinte || mots.size() != 2 || !hexadecimal(mots[1], &lu.empreinte))
        return refuser(erreur, lecteur, "ligne EMPREINTE mal formee");
      lu.aEmpreinte = true;
      continue;
    }
    if (lu.aEmpreinte)
      return refuser(erreur, lecteur, "trame apres la ligne EMPREINTE");
    if (mots[0] != "T" || mots.size() != 4)
      return refuser(erreur, lecteur, "ligne de trame (T) attendue");
    long long debut = 0, fin = 0, nombre = 0;
    if (!entier(mots[1], {0, U32_MAX}, &debut) || !entier(mots[2], {0, U32_MAX}, &fin) ||
        !entier(mots[3], {0, MAX_EVENEMENTS_TRAME}, &nombre))
      return refuser(erreur, lecteur, "nombre hors limites dans la trame");
    if (debut < dernier || fin < debut)
      return refuser(erreur, lecteur, "l'horloge recule");
    dernier = static_cast<Uint32>(fin);

    TrameEnregistree trame;
    trame.debut = static_cast<Uint32>(debut);
    trame.fin = static_cast<Uint32>(fin);
    trame.premier = lu.evenements.size();
    trame.nombre = static_cast<std::size_t>(nombre);
    for (long long k = 0; k < nombre; ++k) {
      if (!lecteur.ligneSuivante(&ligne))
        return refuser(erreur, lecteur,
                       lecteur.erreur.empty() ? "trame coupee : evenements manquants"
                                              : lecteur.erreur);
      if (!decouper(ligne, &mots))
        return refuser(erreur, lecteur, "ligne d'evenement mal formee");
      const Genre* g = genreDuNom(mots[0]);
      if (g == nullptr)
        return refuser(erreur, lecteur, "evenement inconnu : " + mots[0].substr(0, 40));
      if (static_cast<int>(mots.size()) != g->champs + 1)
        return refuser(erreur, lecteur, "nombre de valeurs faux pour " + mots[0]);
      EvenementEnregistre evenement;
      evenement.type = g->type;
      for (int c = 0; c < g->champs; ++c) {
        long long valeur = 0;
        if (!entier(mots[static_cast<std::size_t>(c) + 1], g->bornes[c], &valeur))
          return refuser(erreur, lecteur, "valeur hors limites pour " + mots[0]);
        evenement.valeurs[c] = static_cast<Sint32>(valeur);
      }
      lu.evenements.push_back(evenement);
    }
    lu.trames.push_back(trame);
  }
  if (!lecteur.erreur.empty())
    return refuser(erreur, lecteur, lecteur.erreur);

  if (sortie != nullptr)
    *sortie = std::move(lu);
  return true;
}

bool chargerEnregistrement(const std::string& chemin, Enregistrement* sortie,
                           std::string* erreur) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) {
    if (erreur != nullptr)
      *erreur = "Enregistrement illisible : " + chemin;
    return false;
  }
  std::string octets;
  char tampon[65536];
  while (f.read(tampon, sizeof tampon) || f.gcount() > 0) {
    octets.append(tampon, static_cast<std::size_t>(f.gcount()));
    if (octets.size() > MAX_TAILLE_ENREGISTREMENT) {
      if (erreur != nullptr)
        *erreur = "Enregistrement refuse : fichier trop gros";
      return false;
    }
  }
  if (f.bad()) {
    if (erreur != nullptr)
      *erreur = "Enregistrement illisible : " + chemin;
    return false;
  }
  return lireEnregistrement(octets, sortie, erreur);
}

std::string texteEvenement(const EvenementEnregistre& e) {
  const Genre* g = genreDuType(e.type);
  if (g == nullptr)
    g = genreDuType(EVENEMENT_AUTRE);
  std::string ligne = g->nom;
  for (int c = 0; c < g->champs; ++c) {
    // Values out of the readable range (never given by SDL) are clamped, so
    // that what is written can always be read back.
    long long x = e.valeurs[c];
    if (x < g->bornes[c].min)
      x = g->bornes[c].min;
    if (x > g->bornes[c].max)
      x = g->bornes[c].max;
    ligne += ' ';
    ligne += std::to_string(x);
  }
  return ligne;
}

std::string texteEntete(unsigned graine, Uint32 horloge, bool decouverte) {
  return std::string(MAGIE) + " " + std::to_string(VERSION_ENREGISTREMENT) + "\nGRAINE " +
         std::to_string(graine) + "\nHORLOGE " + std::to_string(horloge) + "\n" +
         (decouverte ? "DIFFICULTE 1\n" : "");
}

std::string texteTrame(Uint32 debut, Uint32 fin, const EvenementEnregistre* evenements,
                       std::size_t nombre) {
  std::string texte = "T " + std::to_string(debut) + " " + std::to_string(fin) + " " +
                      std::to_string(nombre) + "\n";
  for (std::size_t k = 0; k < nombre; ++k) {
    texte += texteEvenement(evenements[k]);
    texte += '\n';
  }
  return texte;
}

std::string texteFin(std::size_t nombreTrames) {
  return "FIN " + std::to_string(nombreTrames) + "\n";
}

std::string texteEmpreinte(std::uint64_t empreinte) {
  char texte[40];
  std::snprintf(texte, sizeof texte, "EMPREINTE %016llx\n",
                static_cast<unsigned long long>(empreinte));
  return texte;
}

std::string texteEnregistrement(const Enregistrement& e) {
  std::string texte = texteEntete(e.graine, e.horloge, e.decouverte);
  for (const TrameEnregistree& t : e.trames) {
    const EvenementEnregistre* premier =
        t.nombre > 0 && t.premier < e.evenements.size() ? &e.evenements[t.premier] : nullptr;
    const std::size_t nombre =
        premier != nullptr ? std::min(t.nombre, e.evenements.size() - t.premier) : 0;
    texte += texteTrame(t.debut, t.fin, premier, nombre);
  }
  if (e.aEmpreinte)
    texte += texteEmpreinte(e.empreinte);
  if (e.complet)
    texte += texteFin(e.trames.size());
  return texte;
}
