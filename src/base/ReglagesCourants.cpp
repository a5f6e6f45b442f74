/*
 * Keeps one copy of the settings in memory with two flags beside it: whether the run holds them,
 * and whether its writes go on to the disk. tenir() fills the copy, ecrire() replaces its text and
 * lacher() empties it, while lire() looks at the copy alone.
 */
#include "base/ReglagesCourants.h"

#include "base/Donnees.h"

namespace ReglagesCourants {

namespace {

bool tenusMaintenant = false;
bool ecrireSurDisque = true;
ReglagesEnregistres memoire;

} // namespace

ReglagesEnregistres lireDisque(const std::string& chemin) {
  ReglagesEnregistres r;
  r.connus = true;
  r.presents = Donnees::lireDebut(chemin, MAX_TAILLE_REGLAGES, &r.octets);
  if (r.octets.size() > MAX_TAILLE_REGLAGES)
    r.octets.resize(MAX_TAILLE_REGLAGES);
  return r;
}

void tenir(const ReglagesEnregistres& reglages, bool surDisque) {
  memoire = reglages;
  memoire.connus = true;
  if (memoire.octets.size() > MAX_TAILLE_REGLAGES)
    memoire.octets.resize(MAX_TAILLE_REGLAGES);
  tenusMaintenant = true;
  ecrireSurDisque = surDisque;
}

void lacher() {
  tenusMaintenant = false;
  ecrireSurDisque = true;
  memoire = ReglagesEnregistres{};
}

bool tenus() { return tenusMaintenant; }

const ReglagesEnregistres& courants() { return memoire; }

bool lire(std::string* texte) {
  if (!memoire.presents)
    return false;
  *texte = memoire.octets;
  return true;
}

bool ecrire(const std::string& texte) {
  // Not held: the memory stays untouched and the caller writes the file itself.
  if (!tenusMaintenant)
    return true;
  memoire.presents = true;
  memoire.octets = texte.substr(0, MAX_TAILLE_REGLAGES);
  return ecrireSurDisque;
}

} // namespace ReglagesCourants
