/*
 * Reduces the state of a game to a few figures and one 64-bit digest of them. calculerEmpreinte
 * copies the figures into an Empreinte and feeds those same copies to Hachage; ligne then prints
 * the digest and resume the figures behind it. The order of the ajouter calls is part of the
 * result: moving, adding or dropping one changes the digest of the same game.
 */
#include "app/Empreinte.h"

#include <algorithm>
#include <cstdio>

#include "characters/Personnage.h"
#include "world/Butins.h"
#include "world/Ennemis.h"
#include "world/Niveau.h"

namespace {

// FNV-1a over the bytes of 32-bit values, lowest byte first, so the digest
// does not depend on the machine's byte order.
class Hachage {
public:
  void ajouter(std::int64_t v) {
    // Keeps the low 32 bits: -1 goes in as four 0xFF bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int octet = 0; octet < 4; ++octet) {
      valeur ^= (u >> (8 * octet)) & 0xFFu;
      valeur *= 0x100000001b3ull;
    }
  }
  std::uint64_t valeur = 0xcbf29ce484222325ull;
};

} // namespace

Empreinte calculerEmpreinte(const std::vector<Personnage>& joueurs, const Ennemis& ennemis,
                            const Butins& butins, const Niveau& niveau) {
  Empreinte e;
  Hachage h;
  const int nombre = std::min(static_cast<int>(joueurs.size()), 4);
  for (int i = 0; i < nombre; ++i) {
    const Personnage& p = joueurs[static_cast<size_t>(i)];
    Empreinte::Joueur& j = e.joueurs[i];
    j.enJeu = p.enJeu;
    j.vivant = p.vivant;
    j.x = p.x;
    j.y = p.y;
    j.pointsDeVie = p.pointsDeVie;
    j.energie = p.energie;
    j.argent = p.argent;
    j.cles = p.cles;
  }
  // All four slots are hashed, even those no player filled, so every digest covers 4 * 8 + 3 = 35
  // values.
  for (const Empreinte::Joueur& j : e.joueurs) {
    h.ajouter(j.enJeu);
    h.ajouter(j.vivant);
    h.ajouter(j.x);
    h.ajouter(j.y);
    h.ajouter(j.pointsDeVie);
    h.ajouter(j.energie);
    h.ajouter(j.argent);
    h.ajouter(j.cles);
  }
  for (int i = 0; i < ennemis.getNombre(); ++i)
    if (ennemis.get(i).vivant)
      ++e.ennemisVivants;
  e.butins = butins.getNombre();
  e.carte = niveau.getIndiceCarte();
  h.ajouter(e.ennemisVivants);
  h.ajouter(e.butins);
  h.ajouter(e.carte);
  e.valeur = h.valeur;
  return e;
}

std::string Empreinte::ligne() const {
  char texte[64];
  // Zero padding keeps the width fixed: 12 characters, 16 digits and the terminator take 29 of the
  // 64 bytes.
  std::snprintf(texte, sizeof texte, "Empreinte : %016llx", static_cast<unsigned long long>(valeur));
  return texte;
}

std::string Empreinte::resume() const {
  std::string texte = "Etat final : carte " + std::to_string(carte) + ", ennemis vivants " +
                      std::to_string(ennemisVivants) + ", butins " + std::to_string(butins);
  for (int i = 0; i < 4; ++i) {
    const Joueur& j = joueurs[i];
    if (!j.enJeu)
      continue;
    // The number shown is the slot's, so skipped slots leave gaps: index 2 alone in play prints as
    // "joueur 3".
    texte += " ; joueur " + std::to_string(i + 1) + (j.vivant ? "" : " (a terre)") + " en (" +
             std::to_string(j.x) + ", " + std::to_string(j.y) + "), vie " +
             std::to_string(j.pointsDeVie) + ", energie " + std::to_string(j.energie) +
             ", pieces " + std::to_string(j.argent) + ", cles " + std::to_string(j.cles);
  }
  return texte;
}
