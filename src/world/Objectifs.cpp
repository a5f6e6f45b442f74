/*
 * Reads the quest's objectives from text and judges them against the state of the world.
 * Objectifs::lire cuts the text into lines and lireLigne parses one with a small cursor, giving
 * back either an objective or the reason for its refusal. Nothing records that a step is done:
 * atteint looks again at loot, doors, enemies and visited screens at each call, and courant
 * returns the first step not yet met.
 */
#include "world/Objectifs.h"

#include <climits>
#include <string_view>

#include "world/Monde.h"

namespace {

// texte() returns a reference, so its empty answer needs an object that outlives the call.
const std::string texteVide;

// A cursor over a line it does not own: what is read is cut from the front of reste, and the
// characters must outlive it.
struct Lecture {
  std::string_view reste;
  void blancs() {
    while (!reste.empty() && (reste.front() == ' ' || reste.front() == '\t'))
      reste.remove_prefix(1);
  }
  bool mot(std::string_view m) {
    // The blanks are consumed even when the word does not match. The match is on a prefix:
    // "objectifs(" passes for "objectif" and fails at the parenthesis.
    blancs();
    if (reste.substr(0, m.size()) != m)
      return false;
    reste.remove_prefix(m.size());
    return true;
  }
  // A whole number in [mini, maxi]; anything else (no digit, too many,
  // outside) is false.
  bool nombre(long long mini, long long maxi, int* v) {
    blancs();
    bool negatif = false;
    if (!reste.empty() && reste.front() == '-') {
      negatif = true;
      reste.remove_prefix(1);
    }
    long long n = 0;
    std::size_t chiffres = 0;
    while (!reste.empty() && reste.front() >= '0' && reste.front() <= '9') {
      // Nine digits at most, leading zeros included, so n stays below a billion and fits an int.
      // *v is written on success alone.
      if (++chiffres > 9)
        return false;
      n = n * 10 + (reste.front() - '0');
      reste.remove_prefix(1);
    }
    if (chiffres == 0)
      return false;
    n = negatif ? -n : n;
    if (n < mini || n > maxi)
      return false;
    *v = static_cast<int>(n);
    return true;
  }
  // Takes the letters a to z and may return an empty word, which lireLigne refuses as an unknown
  // kind.
  std::string_view identifiant() {
    blancs();
    std::size_t n = 0;
    while (n < reste.size() && reste[n] >= 'a' && reste[n] <= 'z')
      ++n;
    const std::string_view m = reste.substr(0, n);
    reste.remove_prefix(n);
    return m;
  }
};

// Well-formed UTF-8 without control characters: what the text drawing takes.
bool texteSain(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c < 0x20 || c == 0x7f)
      return false;
    std::size_t suite = 0;
    unsigned minimum = 0, point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      suite = 1, minimum = 0x80, point = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      suite = 2, minimum = 0x800, point = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      suite = 3, minimum = 0x10000, point = c & 0x07;
    } else {
      return false;
    }
    // The sequence must end inside the text, or the loop below would read past it.
    if (i + suite >= t.size())
      return false;
    for (std::size_t k = 1; k <= suite; ++k) {
      const unsigned char d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xc0) != 0x80)
        return false;
      // Each following byte brings six bits: C3 A9 starts at 3, then 3 * 64 + 41 = 233, U+00E9.
      point = (point << 6) | (d & 0x3f);
    }
    // Refuses a character written with more bytes than it needs (C0 80 gives 0, below 0x80), one
    // past the Unicode range, and surrogates.
    if (point < minimum || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
      return false;
    i += suite + 1;
  }
  return true;
}

// One line; "" when it is sound, else what is wrong with it.
std::string lireLigne(std::string_view ligne, Objectif* o) {
  // Fields go into *o as they are read, so after a refusal it may be half filled; lire then drops
  // it.
  Lecture l{ligne};
  if (!l.mot("objectif") || !l.mot("("))
    return "attendu objectif(écran, genre, type, \"texte\");";
  if (!l.nombre(0, NB_CARTES - 1, &o->carte))
    return "l'écran doit être un nombre de 0 à 255";
  if (!l.mot(","))
    return "virgule attendue après l'écran";
  const std::string_view genre = l.identifiant();
  if (genre == "cle")
    o->genre = GenreObjectif::CLE;
  else if (genre == "porte")
    o->genre = GenreObjectif::PORTE;
  else if (genre == "ennemis")
    o->genre = GenreObjectif::ENNEMIS;
  else if (genre == "visite")
    o->genre = GenreObjectif::VISITE;
  else
    return "genre inconnu (cle, porte, ennemis ou visite)";
  if (!l.mot(","))
    return "virgule attendue après le genre";
  // A negative type stands for no particular type; atteint reads it for the ENNEMIS kind.
  if (!l.nombre(-1, 255, &o->type))
    return "le type doit être un nombre de -1 à 255";
  if (!l.mot(",") || !l.mot("\""))
    return "texte entre guillemets attendu après le type";
  // The first quote closes the text: there is no escape, so a text cannot contain one.
  const std::size_t fin = l.reste.find('"');
  if (fin == std::string_view::npos)
    return "guillemet fermant manquant";
  const std::string_view texte = l.reste.substr(0, fin);
  // The length is in bytes, so an accented letter such as é counts for two.
  if (texte.empty() || texte.size() > Objectifs::LONGUEUR_MAX)
    return "le texte doit avoir de 1 à 160 octets";
  if (!texteSain(texte))
    return "le texte n'est pas de l'UTF-8 imprimable";
  l.reste.remove_prefix(fin + 1);
  if (!l.mot(")") || !l.mot(";"))
    return "attendu \");\" à la fin";
  l.blancs();
  // Lines are cut at "\n", so a file with CRLF endings leaves a "\r" here; blancs does not skip
  // it.
  if (!l.reste.empty() && l.reste != "\r")
    return "texte en trop après \";\"";
  o->texte = std::string(texte);
  return "";
}

} // namespace

void Objectifs::lire(const std::string& texte, std::vector<std::string>* refus) {
  liste.clear();
  std::size_t debut = 0;
  int numero = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos)
      fin = texte.size();
    const std::string_view ligne(texte.data() + debut, fin - debut);
    // Past the end when the last line has no newline, which ends the loop.
    debut = fin + 1;
    // Counted before blank lines are skipped, so the number in a refusal is the line's place in
    // the file.
    ++numero;
    if (ligne.find_first_not_of(" \t\r") == std::string_view::npos)
      continue;
    Objectif o;
    std::string faute = lireLigne(ligne, &o);
    // Objectives already kept stay; further sound lines are refused one by one, while a faulty
    // line reports its own fault.
    if (faute.empty() && nombre() >= MAX)
      faute = "plus de 32 objectifs";
    if (faute.empty())
      liste.push_back(std::move(o));
    else if (refus != nullptr)
      refus->push_back("ligne " + std::to_string(numero) + " : " + faute);
  }
}

bool Objectifs::atteint(const Objectif& o, const Monde& monde) {
  switch (o.genre) {
  // Reached when no key that is not for sale lies on the screen, hence at once on a screen that
  // never had one.
  case GenreObjectif::CLE:
    for (int i = 0; i < monde.butins.getNombre(); ++i) {
      const Butin& b = monde.butins.get(i);
      if (b.indiceCarte == o.carte && b.aVendre == 0 && b.typeButin == BUTIN_CLE)
        return false;
    }
    return true;
  case GenreObjectif::PORTE:
    for (int c = 0; c < COLONNES_CARTE; ++c)
      for (int l = 0; l < LIGNES_CARTE; ++l)
        if (monde.niveau.getCaseCarte(o.carte, c, l).colision == PORTE)
          return false;
    return true;
  case GenreObjectif::ENNEMIS:
    for (int i = 0; i < monde.ennemis.getNombre(); ++i) {
      const Ennemi& e = monde.ennemis.get(i);
      if (e.indiceCarte != o.carte)
        continue;
      // With a type, any enemy of that type counts, whatever its camp; without one, all count but
      // those of the merchant's camp, who would otherwise keep the step open.
      if (o.type >= 0 ? e.typeEnnemi == o.type : e.camp != Camp::MARCHAND)
        return false;
    }
    // A guardian still waiting for the party to come is not defeated yet.
    for (const PlaceEnAttente& p : monde.niveau.getEnAttente())
      if (p.indiceCarte == o.carte && (o.type < 0 || p.type == o.type))
        return false;
    return true;
  case GenreObjectif::VISITE:
    // The range is tested before the cast, which would turn a negative screen into a huge index.
    return o.carte >= 0 && o.carte < NB_CARTES &&
           monde.bilan.ecrans.test(static_cast<std::size_t>(o.carte));
  }
  return false;
}

int Objectifs::courant(const Monde& monde) const {
  // List order decides: with steps 0 and 2 met and step 1 not, the answer is 1. An empty list
  // gives -1, as does one whose steps are all met.
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (!atteint(liste[i], monde))
      return static_cast<int>(i);
  return -1;
}

const std::string& Objectifs::texte(int indice) const {
  // Accepts the -1 of courant, so its result can be passed here directly.
  if (indice < 0 || indice >= nombre())
    return texteVide;
  return liste[static_cast<std::size_t>(indice)].texte;
}
