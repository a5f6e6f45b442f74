#include "base/ReglagesCourants.h"

#include <cstdio>

namespace ReglagesCourants {

namespace {

bool tenusMaintenant = false;
bool ecrireSurDisque = true;
ReglagesEnregistres memoire;

} // namespace

ReglagesEnregistres lireDisque(const std::string& chemin) {
  ReglagesEnregistres r;
  r.connus = true;
  std::FILE* f = std::fopen(chemin.c_str(), "rb");
  if (f == nullptr)
    return r;
  r.presents = true;
  char bloc[4096];
  std::size_t n = 0;
  while (r.octets.size() < MAX_TAILLE_REGLAGES && (n = std::fread(bloc, 1, sizeof bloc, f)) > 0)
    r.octets.append(bloc, n);
  std::fclose(f);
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
  if (!tenusMaintenant)
    return true;
  memoire.presents = true;
  memoire.octets = texte.substr(0, MAX_TAILLE_REGLAGES);
  return ecrireSurDisque;
}

} // namespace ReglagesCourants
