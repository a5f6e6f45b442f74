/*
 * Turns the command line into an Options record and supplies the help and version texts.
 * lireOptions looks each word up in the OPTIONS table, whose Valeur says whether a value follows
 * and which case checks it. The first bad word ends the reading with a message in lecture.erreur,
 * and the options read before it stay set. Rules linking several options are checked after the
 * last word, so their order does not matter.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>

#include <string>

#include "net/Adresse.h"

#ifndef ZALOR_VERSION
// Stands in when the build defines no version, so that texteVersion still compiles.
#define ZALOR_VERSION "?"
#endif

namespace {

// How an option takes its value: aucune refuses one, port accepts one or none, and all the others
// require one and name their case in the switch of lireOptions.
enum class Valeur { aucune, donnees, enregistrer, rejouer, port, rejoindre, pilote, mesures, retour,
                    sauvegarde, sansAttente, journalSons, delai };

struct Option {
  const char* nom;
  Valeur valeur;
};

// A new option needs a row here and also its handling in lireOptions: a comparison by name if it
// takes no value, a case in the switch otherwise.
constexpr Option OPTIONS[] = {
    {"--aide", Valeur::aucune},          {"--help", Valeur::aucune},
    {"--version", Valeur::aucune},       {"--echelle-entiere", Valeur::aucune},
    {"--rapide", Valeur::aucune},        {"--toutes-les-images", Valeur::aucune},
    {"--donnees", Valeur::donnees},
    {"--enregistrer", Valeur::enregistrer}, {"--rejouer", Valeur::rejouer}, {"--verifier-retour", Valeur::retour},
    {"--heberger", Valeur::port},        {"--rejoindre", Valeur::rejoindre},
    {"--pilote", Valeur::pilote},        {"--mesures-reseau", Valeur::mesures},
    {"--verifier-sauvegarde", Valeur::sauvegarde}, {"--journal-sons", Valeur::journalSons},
    {"--verifier-sauvegarde", Valeur::sauvegarde},
    {"--sans-attente", Valeur::sansAttente},
    {"--delai-entree", Valeur::delai},   {"--flux", Valeur::aucune},
    {"--mal-predire", Valeur::aucune},
};

// Digits only and at most five of them, so stoi can neither throw nor overflow: "99999" gets that
// far and is refused by the range, "00080" gives 80. On failure *port keeps its value.
bool lirePort(const std::string& texte, int* port) {
  if (texte.empty() || texte.size() > 5 || texte.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int p = std::stoi(texte);
  if (p < 1 || p > 65535)
    return false;
  *port = p;
  return true;
}

// Exact match only, with no abbreviations; null for an unknown name.
const Option* trouver(const std::string& nom) {
  for (const Option& o : OPTIONS)
    if (nom == o.nom)
      return &o;
  return nullptr;
}

} // namespace

// Starts at 1 to skip the program's name. Options has its own defaults, so an option not given
// leaves its field alone.
LectureOptions lireOptions(int argc, const char* const* argv) {
  LectureOptions lecture;
  Options& o = lecture.options;
  for (int i = 1; i < argc; ++i) {
    if (argv == nullptr || argv[i] == nullptr)
      break;
    std::string mot = argv[i];
    std::string valeur;
    bool valeurJointe = false;
    const std::size_t egal = mot.find('=');
    // Cuts at the first '=' only, so a value may contain others: "--rejouer=a=b" gives "a=b". A
    // word without the leading dashes is left whole.
    if (mot.rfind("--", 0) == 0 && egal != std::string::npos) {
      valeur = mot.substr(egal + 1);
      mot = mot.substr(0, egal);
      valeurJointe = true;
    }
    const Option* option = trouver(mot);
    // Also catches a stray word such as a bare file name, since every word not taken as a value
    // must be in the table.
    if (option == nullptr) {
      lecture.erreur = "Option inconnue : " + std::string(argv[i]);
      return lecture;
    }
    if (option->valeur == Valeur::aucune) {
      if (valeurJointe) {
        lecture.erreur = "L'option " + mot + " ne prend pas de valeur";
        return lecture;
      }
      if (mot == "--aide" || mot == "--help")
        o.aide = true;
      else if (mot == "--version")
        o.version = true;
      else if (mot == "--echelle-entiere")
        o.echelleEntiere = true;
      else if (mot == "--rapide")
        o.rapide = true;
      else if (mot == "--toutes-les-images")
        o.toutesLesImages = true;
      else if (mot == "--flux")
        o.flux = true;
      else if (mot == "--mal-predire")
        o.malPredire = true;
      continue;
    }
    if (option->valeur == Valeur::port) {
      // The port may follow, or not.
      o.heberger = true;
      // The next word is taken as the port unless it starts with "--": "--heberger --rapide" hosts
      // on the port already in o.port. "--heberger=" does count as a value, and lirePort refuses
      // it as empty.
      if (!valeurJointe && i + 1 < argc && argv[i + 1] != nullptr &&
          std::string(argv[i + 1]).rfind("--", 0) != 0) {
        valeur = argv[++i];
        valeurJointe = true;
      }
      if (valeurJointe && !lirePort(valeur, &o.port)) {
        lecture.erreur = "Port invalide : " + valeur + " (un nombre de 1 à 65535)";
        return lecture;
      }
      continue;
    }
    // Unlike the port, a required value is taken whatever it looks like: "--pilote --rapide" reads
    // "--rapide" as the file name.
    if (!valeurJointe) {
      if (i + 1 >= argc || argv[i + 1] == nullptr) {
        lecture.erreur = "L'option " + mot + " attend une valeur";
        return lecture;
      }
      valeur = argv[++i];
    }
    if (valeur.empty()) {
      lecture.erreur = "L'option " + mot + " attend une valeur non vide";
      return lecture;
    }
    switch (option->valeur) {
    case Valeur::donnees: o.donnees = valeur; break;
    case Valeur::enregistrer: o.enregistrer = valeur; break;
    case Valeur::rejouer: o.rejouer = valeur; break;
    case Valeur::rejoindre: {
      std::string adresse;
      std::uint16_t port = 0;
      // Only checks the form, so that a mistyped address is reported at once. The parsed parts are
      // dropped and the text is kept as typed; lireAdresse writes the message itself.
      if (!Reseau::lireAdresse(valeur, &adresse, &port, &lecture.erreur))
        return lecture;
      o.rejoindre = valeur;
      break;
    }
    case Valeur::pilote: o.pilote = valeur; break;
    case Valeur::mesures: o.mesuresReseau = valeur; break;
    case Valeur::journalSons: o.journalSons = valeur; break;
    case Valeur::retour: {
      char* fin = nullptr;
      // strtol sets errno on overflow but does not clear it, so an older error would otherwise be
      // taken for this one.
      errno = 0;
      const long n = std::strtol(valeur.c_str(), &fin, 10);
      // fin at the start means no digits were read, and fin short of the end means something
      // follows them, as in "12x". The upper bound also makes the cast to int below exact.
      if (errno != 0 || fin == valeur.c_str() || *fin != '\0' || n < 1 || n > MAX_VERIFIER_RETOUR) {
        lecture.erreur = "Nombre de trames invalide : " + valeur + " (un nombre de 1 à " +
                         std::to_string(MAX_VERIFIER_RETOUR) + ")";
        return lecture;
      }
      o.verifierRetour = static_cast<int>(n);
      break;
    }
    case Valeur::sauvegarde: {
      char* fin = nullptr;
      errno = 0;
      const long long n = std::strtoll(valeur.c_str(), &fin, 10);
      // Unlike the other counts, 0 is accepted, as it names the first frame; hence the test for >=
      // 0 after the loop.
      if (errno != 0 || fin == valeur.c_str() || *fin != '\0' || n < 0 || n > 1000000000LL) {
        lecture.erreur = "Trame invalide : " + valeur + " (un nombre de 0 à 1000000000)";
        return lecture;
      }
      o.verifierSauvegarde = n;
      break;
    }
    case Valeur::sansAttente: {
      char* fin = nullptr;
      errno = 0;
      const long long n = std::strtoll(valeur.c_str(), &fin, 10);
      if (errno != 0 || fin == valeur.c_str() || *fin != '\0' || n < 1 || n > MAX_SANS_ATTENTE) {
        lecture.erreur = "Nombre d'images invalide : " + valeur + " (un nombre de 1 à " +
                         std::to_string(MAX_SANS_ATTENTE) + ")";
        return lecture;
      }
      o.sansAttente = n;
      break;
    }
    case Valeur::delai: {
      // A single character from 0 to 4, so "02" and "+2" are refused and subtracting '0' gives the
      // number: '3' gives 3.
      if (valeur.size() != 1 || valeur[0] < '0' || valeur[0] > '4') {
        lecture.erreur = "Délai d'entrée invalide : " + valeur + " (un nombre d'images de 0 à 4)";
        return lecture;
      }
      o.delaiEntree = valeur[0] - '0';
      break;
    }
    // Both kinds have already gone on to the next word above; they are listed so that the switch
    // names every Valeur.
    case Valeur::port:
    case Valeur::aucune: break;
    }
  }
  // These tests tell a given option from its default by value alone, which works because the
  // accepted range starts at 1 here and at 0 for --verifier-sauvegarde. If several rules are
  // broken, the last message set is the one kept.
  if (o.verifierRetour > 0 && o.rejouer.empty())
    lecture.erreur = "L'option --verifier-retour se donne avec --rejouer FICHIER";
  if (o.verifierSauvegarde >= 0 && o.rejouer.empty())
    lecture.erreur = "L'option --verifier-sauvegarde se donne avec --rejouer FICHIER";
  else if (o.sansAttente > 0 && (!o.rejouer.empty() || !o.rejoindre.empty()))
    lecture.erreur = "L'option --sans-attente se donne à une partie jouée ici (ou hébergée)";
  return lecture;
}

// Written by hand: ranges such as "1 à 60" do not follow the constants used in the error messages,
// so a changed limit or option must be changed here too.
std::string texteAide() {
  return "Utilisation : zalor [options]\n"
         "  --aide, --help         affiche cette aide et quitte\n"
         "  --version              affiche la version et quitte\n"
         "  --donnees DOSSIER      lit les données du jeu dans DOSSIER au lieu de data/\n"
         "  --echelle-entiere      agrandit l'image par facteurs entiers seulement\n"
         "  --enregistrer FICHIER  enregistre les commandes de la partie dans FICHIER\n"
         "  --rejouer FICHIER      rejoue les commandes enregistrées dans FICHIER\n"
         "  --rapide               rejoue sans attendre, en dessinant une image toutes les 16 ms\n"
         "  --toutes-les-images    avec --rapide, dessine aussi chaque image rejouée\n"
         "  --verifier-retour N    avec --rejouer, rejoue chaque image depuis une copie du jeu\n"
         "                         prise N images plus tôt et compare (1 à 60)\n"
         "  --verifier-sauvegarde T  avec --rejouer, sauvegarde la partie à l'image T, la relit\n"
         "                         et poursuit le rejeu depuis la partie relue\n"
         "  --heberger [PORT]      héberge une partie en réseau (port UDP, 24680 par défaut)\n"
         "  --rejoindre ADRESSE[:PORT]  rejoint la partie hébergée à ADRESSE\n"
         "  --pilote FICHIER       (essais) appuie sur les touches écrites dans FICHIER\n"
         "  --mesures-reseau FICHIER  (essais) écrit les mesures du jeu en réseau dans FICHIER\n"
         "  --journal-sons FICHIER  (essais) écrit dans FICHIER chaque son joué, avec son image\n"
         "  --sans-attente N       (essais) joue les N premières images sans attendre\n"
         "  --delai-entree N       en réseau, vos touches agissent N images plus tard (0 à 4)\n"
         "  --flux                 l'hôte joue seul et envoie ses images (sans retour arrière)\n"
         "  --mal-predire          (essais) devine faux chaque action des autres joueurs\n"
         "Touches : F11 ou Alt+Entrée plein écran, F12 capture d'écran dans captures/\n";
}

// Same reading as for --rejoindre, for callers that want an int port and no message. *port is
// written only on success.
bool lireAdresse(const std::string& texte, std::string* adresse, int* port) {
  std::uint16_t p = 0;
  std::string erreur;
  if (!Reseau::lireAdresse(texte, adresse, &p, &erreur))
    return false;
  *port = p;
  return true;
}

// The first literal is made a std::string because two literals cannot be joined with +.
std::string texteVersion() { return std::string("ZALOR ") + ZALOR_VERSION; }
