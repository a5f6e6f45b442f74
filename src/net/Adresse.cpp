/*
 * Checks a typed host address by its form alone and splits it into a name and a port; nothing is
 * looked up on the network. The text is trimmed, IPv6 forms are refused, and the halves around the
 * single colon go to two readers that answer with a French reason, or an empty string for success.
 * The outputs are written only once both halves have passed.
 */
#include "net/Adresse.h"

#include <cctype>
#include <vector>

namespace Reseau {

namespace {

constexpr std::size_t LONGUEUR_NOM_MAX = 253; // a machine's full name
constexpr std::size_t LONGUEUR_PARTIE_MAX = 63; // one of its dotted parts

bool espace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string rogner(const std::string& t) {
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && espace(t[debut]))
    ++debut;
  // On blank text the first loop has already reached the end, so this bound stops at once and the
  // result is empty.
  while (fin > debut && espace(t[fin - 1]))
    --fin;
  return t.substr(debut, fin - debut);
}

// Accepts no sign, blank or empty text, so std::stoul, called on strings that passed here, always
// finds a number.
bool chiffres(const std::string& t) {
  if (t.empty())
    return false;
  for (char c : t)
    if (c < '0' || c > '9')
      return false;
  return true;
}

std::vector<std::string> parties(const std::string& t) {
  // Starting with one part makes n dots give n + 1 parts, empty ones included: "a..b" gives "a",
  // "" and "b". lireNom needs the empty ones to report misplaced dots.
  std::vector<std::string> p(1);
  for (char c : t) {
    if (c == '.')
      p.emplace_back();
    else
      p.back() += c;
  }
  return p;
}

// The port after the colon; an empty string when it is right.
std::string lirePort(const std::string& texte, std::uint16_t* port) {
  if (texte.empty())
    return "le port manque après « : »";
  if (!chiffres(texte))
    return "le port « " + texte + " » n'est pas un nombre";
  // The length is tested first: five digits reach 99999 at most, whereas std::stoul would throw on
  // a number too long for its type.
  if (texte.size() > 5 || std::stoul(texte) < 1 || std::stoul(texte) > 65535)
    return "le port va de 1 à 65535";
  *port = static_cast<std::uint16_t>(std::stoul(texte));
  return "";
}

// The name or IPv4 address; an empty string when it is right.
std::string lireNom(const std::string& nom) {
  if (nom.empty())
    return "le nom de la machine manque avant « : »";
  if (nom.size() > LONGUEUR_NOM_MAX)
    return "nom de machine trop long (" + std::to_string(LONGUEUR_NOM_MAX) + " caractères au plus)";
  for (char c : nom) {
    // std::isalnum is undefined for negative char values, hence the cast; the 0x80 bound below
    // keeps out letters that some locales would accept.
    const auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) != 0 && u < 0x80) && c != '-' && c != '.' && c != '_') {
      if (espace(c))
        return "une espace au milieu de l'adresse";
      // A byte of an accented UTF-8 letter is not readable text by itself, so this message does
      // not quote it.
      if (u < 0x20 || u >= 0x7F)
        return "caractère non permis dans un nom de machine";
      return std::string("caractère « ") + c + " » non permis dans un nom de machine";
    }
  }
  const std::vector<std::string> p = parties(nom);
  bool numerique = true;
  // Empty parts count as numeric, so "1.2.3." is judged as an IPv4 address and gets the missing
  // number message, not one about names.
  for (const std::string& x : p)
    numerique = numerique && (x.empty() || chiffres(x));
  if (numerique) {
    // Only digits and dots: it must be an IPv4 address.
    if (p.size() != 4)
      return "une adresse IPv4 a quatre nombres séparés par des points";
    for (const std::string& x : p) {
      if (x.empty())
        return "un nombre manque entre deux points";
      // As with the port, the length check comes before std::stoul and shields it from huge
      // numbers.
      if (x.size() > 3 || std::stoul(x) > 255)
        return "« " + x + " » dépasse 255 dans une adresse IPv4";
    }
    return "";
  }
  // A full name may end with its root's dot.
  std::vector<std::string> noms = p;
  if (noms.size() > 1 && noms.back().empty())
    noms.pop_back();
  for (const std::string& x : noms) {
    if (x.empty())
      return "deux points de suite, ou un point au début du nom";
    if (x.size() > LONGUEUR_PARTIE_MAX)
      return "une partie du nom dépasse " + std::to_string(LONGUEUR_PARTIE_MAX) + " caractères";
    if (x.front() == '-' || x.back() == '-')
      return "une partie du nom commence ou finit par « - »";
  }
  return "";
}

} // namespace

bool lireAdresse(const std::string& texte, std::string* nom, std::uint16_t* port,
                 std::string* erreur) {
  const std::string t = rogner(texte);
  if (t.empty()) {
    *erreur = "Adresse vide : le nom ou l'adresse IPv4 de la machine qui héberge";
    return false;
  }
  // Returns false itself, so that each refusal below fits in one return statement.
  const auto invalide = [&](const std::string& raison) {
    *erreur = "Adresse invalide : " + t + " (" + raison + ")";
    return false;
  };
  // Two colons or more, or brackets: an IPv6 address.
  const std::size_t premier = t.find(':');
  if (t.front() == '[' ||
      (premier != std::string::npos && t.find(':', premier + 1) != std::string::npos)) {
    *erreur = "Adresse IPv6 : " + t +
              " — le jeu en réseau passe par IPv4 seulement (une adresse comme 192.168.1.20 "
              "ou un nom de machine)";
    return false;
  }
  std::string n = t;
  std::uint16_t p = PORT_ADRESSE_PAR_DEFAUT;
  if (premier != std::string::npos) {
    n = t.substr(0, premier);
    // The port goes into the local p, which leaves the caller's *port alone if the name fails
    // later. A missing name is reported before a bad port: ":abc" complains of the name.
    const std::string raison = lirePort(t.substr(premier + 1), &p);
    if (n.empty())
      return invalide("le nom de la machine manque avant « : »");
    if (!raison.empty())
      return invalide(raison);
  }
  const std::string raison = lireNom(n);
  if (!raison.empty())
    return invalide(raison);
  *nom = n;
  *port = p;
  return true;
}

} // namespace Reseau
