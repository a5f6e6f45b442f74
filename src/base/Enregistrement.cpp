/*
 * Turns the text form of a recording into an Enregistrement and back. Reading goes from
 * chargerEnregistrement, which loads the bytes, to lireEnregistrement, which pulls lines from one
 * Lecteur, splits them with decouper and converts the words with entier or hexadecimal; the
 * reader's position and line number are shared by all these steps. The result is built in a local
 * object and handed over only once the text is accepted. The texte functions write the same
 * grammar, and texteEnregistrement chains them in the order the parser needs: header, frames,
 * digest, end.
 */
#include "base/Enregistrement.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <type_traits>

#include "base/GenresEvenements.h"

using namespace GenresEvenements;

namespace {

constexpr const char* MAGIE = "ZALOR-ENREGISTREMENT";

} // namespace


namespace {

// Reads the file line by line; every failure names the line.
class Lecteur {
public:
  // Keeps a reference, not a copy: the text must outlive the reader.
  explicit Lecteur(const std::string& o) : octets(o) {}

  // The next line, without its end; false at the end of the text or on a
  // line cut short (no line end) or holding a byte that is no printable ASCII.
  bool ligneSuivante(std::string* ligne) {
    // Counted before any check, so that numero names the line that failed, even when that line is
    // missing.
    ++numero;
    // erreur stays empty here; that is how callers tell a plain end of text from a damaged line.
    if (position >= octets.size())
      return false;
    const std::size_t fin = octets.find('\n', position);
    if (fin == std::string::npos) {
      erreur = "ligne coupee (pas de fin de ligne)";
      return false;
    }
    std::size_t longueur = fin - position;
    // CRLF line ends are accepted: the carriage return is dropped here, before the printable check
    // below would refuse it.
    if (longueur > 0 && octets[fin - 1] == '\r')
      --longueur;
    // The longest R line, 2 characters and 128 digits, makes 130 and fits.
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
  // An empty line gives one empty word and is refused, so after a success there is at least one
  // word and callers may read mots[0].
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
  // A lone minus sign stops here, as i is already at the end. The cap of 11 digits keeps v below
  // 10^11, so the sum cannot overflow a long long before the range test.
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
  // 16 digits of 4 bits fill the 64 bits exactly, so the multiplications below push no digit out.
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
  // The constant false lets the parser report and leave in one return statement.
  if (erreur != nullptr)
    *erreur = "Enregistrement refuse : " + raison + " (ligne " + std::to_string(lecteur.numero) +
              ")";
  return false;
}

// A line naming a knob of the rules ("DIFFICULTE 1"): 0 when the line names
// none, 1 when it was read into *regles, -1 when it is out of place (after
// the first frame, or a second time) or its value out of range.
int lireRegle(const std::vector<std::string>& mots, bool avantTrames, Regles* regles,
              std::vector<std::string>* vus) {
  int resultat = 0;
  // The visitor sees every knob and cannot stop early, so it returns at once for the other names
  // and passes its verdict out through the captured resultat.
  regles->visiter([&](const char* nom, auto& champ, int min, int max) {
    if (mots[0] != nom)
      return;
    long long v = 0;
    const bool deja = std::find(vus->begin(), vus->end(), mots[0]) != vus->end();
    // A known name with a fault gives -1 and not 0: at 0 the caller would take the line for
    // another kind and blame the wrong thing.
    if (mots.size() != 2 || !entier(mots[1], {min, max}, &v) || !avantTrames || deja) {
      resultat = -1;
      return;
    }
    // The cast goes back to the knob's own type; entier has already held v between the knob's min
    // and max.
    champ = static_cast<std::remove_reference_t<decltype(champ)>>(v);
    vus->push_back(mots[0]);
    resultat = 1;
  });
  return resultat;
}

// "MOT <n>" with n in range.
bool ligneNombre(Lecteur* lecteur, const char* mot, Borne borne, long long* valeur,
                 std::string* raison) {
  // One line is consumed whatever it holds, so this serves only lines with a fixed place, such as
  // GRAINE and HORLOGE. A damaged line passes on the reader's own reason, a missing one gets
  // "attendue".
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

// Uppercase digits give -1 too: texteEntete writes lowercase only.
int chiffreHexa(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// "REGLAGES -", or "REGLAGES <n>" and n lines "R <hex>" of at most
// OCTETS_LIGNE_REGLAGES bytes each.
bool lireReglages(Lecteur* lecteur, const std::string& nombre, ReglagesEnregistres* sortie,
                  std::string* raison) {
  // Set for both forms, "-" included, because lireEnregistrement tells a second REGLAGES line by
  // it.
  sortie->connus = true;
  if (nombre == "-")
    return true;
  long long n = 0;
  // The limit is 65536 / 64 = 1024 lines.
  if (!entier(nombre, {0, MAX_TAILLE_REGLAGES / OCTETS_LIGNE_REGLAGES}, &n)) {
    *raison = "nombre de lignes REGLAGES hors limites";
    return false;
  }
  // "REGLAGES 0" also comes here: a settings file that was there but empty, which is not the same
  // as "-".
  sortie->presents = true;
  std::string ligne;
  for (long long k = 0; k < n; ++k) {
    if (!lecteur->ligneSuivante(&ligne)) {
      *raison = lecteur->erreur.empty() ? "reglages coupes" : lecteur->erreur;
      return false;
    }
    // The min keeps the unsigned subtraction from wrapping on a line shorter than 2 characters.
    const std::size_t chiffres = ligne.size() - std::min<std::size_t>(ligne.size(), 2);
    // At least one byte, and whole bytes only: "R 4a0f" has 4 digits and gives 2 bytes, "R 4a0" is
    // refused. The even count is also what lets the loop below read ligne[i + 1].
    if (ligne.size() < 4 || ligne.compare(0, 2, "R ") != 0 || chiffres % 2 != 0 ||
        chiffres > 2 * OCTETS_LIGNE_REGLAGES) {
      *raison = "ligne R de reglages attendue";
      return false;
    }
    for (std::size_t i = 2; i < ligne.size(); i += 2) {
      const int fort = chiffreHexa(ligne[i]), faible = chiffreHexa(ligne[i + 1]);
      if (fort < 0 || faible < 0) {
        *raison = "reglages : chiffre hexadecimal attendu";
        return false;
      }
      // "4a" gives 4 * 16 + 10 = 74.
      sortie->octets.push_back(static_cast<char>(fort * 16 + faible));
    }
  }
  return true;
}

} // namespace

// On a refusal *sortie is left as it was. A text that ends cleanly between two frames, without a
// FIN line, is still accepted, with complet left false. Both sortie and erreur may be null.
bool lireEnregistrement(const std::string& octets, Enregistrement* sortie, std::string* erreur) {
  Enregistrement lu;
  Lecteur lecteur(octets);
  std::string ligne;
  std::string raison;
  std::vector<std::string> mots;
  std::vector<std::string> vus; // the knobs of the rules already read

  if (octets.size() > MAX_TAILLE_ENREGISTREMENT)
    return refuser(erreur, lecteur, "fichier trop gros");

  // The first line: the magic word and the version.
  if (!lecteur.ligneSuivante(&ligne))
    return refuser(erreur, lecteur, "ce n'est pas un enregistrement de ZALOR");
  if (!decouper(ligne, &mots) || mots.size() != 2 || mots[0] != MAGIE)
    return refuser(erreur, lecteur, "ce n'est pas un enregistrement de ZALOR");
  long long version = 0;
  if (!entier(mots[1], {0, 1000000}, &version) || version < 1 ||
      version > VERSION_ENREGISTREMENT)
    return refuser(erreur, lecteur,
                   "version " + mots[1] + " inconnue (attendue : 1 a " +
                       std::to_string(VERSION_ENREGISTREMENT) + ")");

  long long v = 0;
  if (!ligneNombre(&lecteur, "GRAINE", {0, U32_MAX}, &v, &raison))
    return refuser(erreur, lecteur, raison);
  // The seed builds the whole Partie first; knob lines met later overwrite single fields of its
  // rules, and a knob without a line keeps the value set here.
  lu.partie = Partie(static_cast<unsigned>(v));
  if (!ligneNombre(&lecteur, "HORLOGE", {0, U32_MAX}, &v, &raison))
    return refuser(erreur, lecteur, raison);
  lu.horloge = static_cast<Uint32>(v);

  // The frames, then FIN. The clock never goes back.
  Uint32 dernier = lu.horloge;
  // Each turn starts on a line that is not an event, since a frame consumes its own event lines
  // before the loop comes back here.
  while (lecteur.ligneSuivante(&ligne)) {
    if (!decouper(ligne, &mots))
      return refuser(erreur, lecteur, "ligne mal formee");
    if (const int r = lireRegle(mots, lu.trames.empty(), &lu.partie.regles, &vus); r != 0) {
      // A knob of the rules: only before the first frame, once.
      if (r < 0)
        return refuser(erreur, lecteur, "ligne " + mots[0] + " mal placee ou hors limites");
      continue;
    }
    if (mots[0] == "REGLAGES") {
      // Version 2, before the first frame, once.
      if (version < 2 || mots.size() != 2 || !lu.trames.empty() || lu.reglages.connus)
        return refuser(erreur, lecteur, "ligne REGLAGES mal placee");
      if (!lireReglages(&lecteur, mots[1], &lu.reglages, &raison))
        return refuser(erreur, lecteur, raison);
      continue;
    }
    if (mots[0] == "FIN") {
      long long n = 0;
      if (mots.size() != 2 || !entier(mots[1], {0, U32_MAX}, &n))
        return refuser(erreur, lecteur, "ligne FIN mal formee");
      // A count that differs shows that frames were lost or added, even if each remaining line is
      // well formed.
      if (static_cast<std::size_t>(n) != lu.trames.size())
        return refuser(erreur, lecteur,
                       "la ligne FIN annonce " + mots[1] + " trames, le fichier en a " +
                           std::to_string(lu.trames.size()));
      if (!lecteur.finDuTexte()) {
        // The reader stopped after FIN; the step makes the message name the line that follows it.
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
    // "T 100 116 2" has 4 words; with the four words of the remote players there are 8, from
    // version 2 on. No other length passes, which the loop over mots[j + 4] relies on.
    if (mots[0] != "T" || (mots.size() != 4 && (version < 2 || mots.size() != 8)))
      return refuser(erreur, lecteur, "ligne de trame (T) attendue");
    long long debut = 0, fin = 0, nombre = 0;
    if (!entier(mots[1], {0, U32_MAX}, &debut) || !entier(mots[2], {0, U32_MAX}, &fin) ||
        !entier(mots[3], {0, MAX_EVENEMENTS_TRAME}, &nombre))
      return refuser(erreur, lecteur, "nombre hors limites dans la trame");
    // dernier starts at HORLOGE, then holds the end of the frame before. After a frame ending at
    // 116 the next may begin at 116, not at 115.
    if (debut < dernier || fin < debut)
      return refuser(erreur, lecteur, "l'horloge recule");
    dernier = static_cast<Uint32>(fin);

    TrameEnregistree trame;
    trame.debut = static_cast<Uint32>(debut);
    trame.fin = static_cast<Uint32>(fin);
    // All frames share one event vector; the start index must be taken before this frame's events
    // are pushed.
    trame.premier = lu.evenements.size();
    trame.nombre = static_cast<std::size_t>(nombre);
    // No turn for a line of 4 words, four turns for one of 8 (j + 4 runs from 4 to 7), so j stays
    // within distants.
    for (std::size_t j = 0; j + 4 < mots.size(); ++j) {
      long long mot = 0;
      if (!entier(mots[j + 4], {0, MOT_MAX}, &mot))
        return refuser(erreur, lecteur, "joueur distant hors limites dans la trame");
      trame.distants[j] = static_cast<Uint32>(mot);
    }
    // ligne and mots are reused for the events from here on; the frame's own words have all been
    // read by now.
    for (long long k = 0; k < nombre; ++k) {
      if (!lecteur.ligneSuivante(&ligne))
        return refuser(erreur, lecteur,
                       lecteur.erreur.empty() ? "trame coupee : evenements manquants"
                                              : lecteur.erreur);
      if (!decouper(ligne, &mots))
        return refuser(erreur, lecteur, "ligne d'evenement mal formee");
      const Genre* g = genreDuNom(mots[0]);
      // The name comes from the file and may be long, so the message takes its first 40
      // characters.
      if (g == nullptr)
        return refuser(erreur, lecteur, "evenement inconnu : " + mots[0].substr(0, 40));
      // The name counts as a word: SOURIS has 5 values and needs 6 words. This test must precede
      // the loop, which reads mots[c + 1] without looking at the size.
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
  // The loop also ends on a damaged line, and only a filled erreur tells that case from the end of
  // the text or FIN.
  if (!lecteur.erreur.empty())
    return refuser(erreur, lecteur, lecteur.erreur);

  // With a null sortie the call merely checks the text.
  if (sortie != nullptr)
    *sortie = std::move(lu);
  return true;
}

bool chargerEnregistrement(const std::string& chemin, Enregistrement* sortie,
                           std::string* erreur) {
  // Binary mode leaves the bytes as they are on disk; Lecteur deals with both kinds of line end.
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
    // Tested after each block, so an oversized file is given up at most one block past the limit
    // instead of being loaded whole.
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


// The current version is written whatever the recording came from: a version 1 file read and
// written again becomes version 2.
std::string texteEntete(const Partie& partie, Uint32 horloge,
                        const ReglagesEnregistres& reglages) {
  std::string texte = std::string(MAGIE) + " " + std::to_string(VERSION_ENREGISTREMENT) +
                      "\nGRAINE " + std::to_string(partie.graine) + "\nHORLOGE " +
                      std::to_string(horloge) + "\n";
  // The knobs that differ from their defaults.
  const Regles defaut;
  // visiter shows the fields of one object at a time, so a second visit, over the defaults, finds
  // the matching value by name. With all knobs at their defaults no line is written.
  partie.regles.visiter([&](const char* nom, const auto& champ, int, int) {
    long long valeur = champ, initiale = 0;
    defaut.visiter([&](const char* n, const auto& c, int, int) {
      if (std::strcmp(n, nom) == 0)
        initiale = c;
    });
    if (valeur != initiale)
      texte += std::string(nom) + " " + std::to_string(valeur) + "\n";
  });
  // Unknown settings get no line at all, so that reading the text back leaves connus false.
  if (!reglages.connus)
    return texte;
  if (!reglages.presents)
    return texte + "REGLAGES -\n";
  const std::size_t taille = std::min(reglages.octets.size(), MAX_TAILLE_REGLAGES);
  // Rounded up: 130 bytes give (130 + 63) / 64 = 3 lines, of 64, 64 and 2 bytes. The count must
  // match the loop below, as the reader takes exactly that many R lines.
  const std::size_t lignes = (taille + OCTETS_LIGNE_REGLAGES - 1) / OCTETS_LIGNE_REGLAGES;
  texte += "REGLAGES " + std::to_string(lignes) + "\n";
  static const char CHIFFRES[] = "0123456789abcdef";
  for (std::size_t debut = 0; debut < taille; debut += OCTETS_LIGNE_REGLAGES) {
    texte += "R ";
    for (std::size_t i = debut; i < std::min(taille, debut + OCTETS_LIGNE_REGLAGES); ++i) {
      // char may be signed: without the cast a byte such as 0xE9 would be negative and its shift
      // would index before CHIFFRES.
      const auto octet = static_cast<unsigned char>(reglages.octets[i]);
      texte += CHIFFRES[octet >> 4];
      texte += CHIFFRES[octet & 15];
    }
    texte += '\n';
  }
  return texte;
}

std::string texteTrame(Uint32 debut, Uint32 fin, const EvenementEnregistre* evenements,
                       std::size_t nombre, const Uint32* distants) {
  std::string texte = "T " + std::to_string(debut) + " " + std::to_string(fin) + " " +
                      std::to_string(nombre);
  // The OR is zero only if all four words are; such a frame keeps the short form with 4 words.
  // Otherwise all four are written, zeros included, since the reader takes none or four.
  if (distants != nullptr && (distants[0] | distants[1] | distants[2] | distants[3]) != 0)
    for (int j = 0; j < JOUEURS_DISTANTS; ++j)
    {
      texte += ' ';
      // The mask keeps the word within 0 to 262143, the range the reader accepts.
      texte += std::to_string(distants[j] & MOT_MAX);
    }
  texte += "\n";
  // evenements is not touched when nombre is 0, so it may be null then.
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
  // The zero padding gives the 16 lowercase digits that hexadecimal insists on. The line takes 10
  // + 16 + 1 characters and a terminating zero, 28 of the 40.
  std::snprintf(texte, sizeof texte, "EMPREINTE %016llx\n",
                static_cast<unsigned long long>(empreinte));
  return texte;
}

std::string texteEnregistrement(const Enregistrement& e) {
  std::string texte = texteEntete(e.partie, e.horloge, e.reglages);
  for (const TrameEnregistree& t : e.trames) {
    // A frame's range is cut to the entries that exist: with 10 entries, a frame starting at 8
    // with 5 announced writes 2. The T line carries the cut count, so it agrees with the lines
    // under it.
    const EvenementEnregistre* premier =
        t.nombre > 0 && t.premier < e.evenements.size() ? &e.evenements[t.premier] : nullptr;
    const std::size_t nombre =
        premier != nullptr ? std::min(t.nombre, e.evenements.size() - t.premier) : 0;
    texte += texteTrame(t.debut, t.fin, premier, nombre, t.distants);
  }
  // The digest goes after the frames and before FIN: the reader refuses a frame after it, and any
  // text after FIN.
  if (e.aEmpreinte)
    texte += texteEmpreinte(e.empreinte);
  // A recording without its closing line stays without one when written again.
  if (e.complet)
    texte += texteFin(e.trames.size());
  return texte;
}
