/*
 * Reduces a play state to one 64-bit number and also tells it in words. sceller must run after the
 * last field is set, since ligne prints the number it stored; resume reads the fields directly.
 */
#include "base/Empreinte.h"

#include <cstdio>

namespace {

// FNV-1a over the bytes of 32-bit values, lowest byte first, so the digest
// does not depend on the machine's byte order.
class Hachage {
public:
  void ajouter(std::int64_t v) {
    // Only the low 32 bits count: -1 goes in as four 0xFF bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int octet = 0; octet < 4; ++octet) {
      valeur ^= (u >> (8 * octet)) & 0xFFu;
      valeur *= 0x100000001b3ull;
    }
  }
  std::uint64_t valeur = 0xcbf29ce484222325ull;
};

} // namespace

void Empreinte::sceller() {
  Hachage h;
  // Slots out of play are hashed too, and the order of the calls is part of the digest.
  for (const Joueur& j : joueurs) {
    h.ajouter(j.enJeu);
    h.ajouter(j.vivant);
    h.ajouter(j.x);
    h.ajouter(j.y);
    h.ajouter(j.pointsDeVie);
    h.ajouter(j.energie);
    h.ajouter(j.argent);
    h.ajouter(j.cles);
  }
  h.ajouter(ennemisVivants);
  h.ajouter(butins);
  h.ajouter(carte);
  valeur = h.valeur;
}

std::string Empreinte::ligne() const {
  char texte[64];
  std::snprintf(texte, sizeof texte, "Empreinte : %016llx", static_cast<unsigned long long>(valeur));
  return texte;
}

std::string Empreinte::resume() const {
  std::string texte = "Etat final : carte " + std::to_string(carte) + ", ennemis vivants " +
                      std::to_string(ennemisVivants) + ", butins " + std::to_string(butins);
  for (int i = 0; i < 4; ++i) {
    const Joueur& j = joueurs[i];
    // Numbers follow the slot: with only joueurs[2] in play, the text says "joueur 3".
    if (!j.enJeu)
      continue;
    texte += " ; joueur " + std::to_string(i + 1) + (j.vivant ? "" : " (a terre)") + " en (" +
             std::to_string(j.x) + ", " + std::to_string(j.y) + "), vie " +
             std::to_string(j.pointsDeVie) + ", energie " + std::to_string(j.energie) +
             ", pieces " + std::to_string(j.argent) + ", cles " + std::to_string(j.cles);
  }
  return texte;
}
