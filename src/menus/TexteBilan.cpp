/*
 * Turns the raw numbers of a finished run into French lines for the end screens. The cause of a
 * defeat is worded from its kind and number, while the two lists of figures share the same
 * duration format. The functions only build and return new text, and keep no state between calls.
 */
#include "menus/TexteBilan.h"

#include <cstdio>
#include <string_view>

#include "menus/FicheClasse.h"
#include "world/Niveau.h"
#include "world/TypeEnnemi.h"

namespace {

// "de" before a name with its article, the French way: "d'un", "d'une",
// "du", "des", "de la", "de l'".
std::string de(const std::string& nom) {
  // "de" merges with these two articles: "le garde" becomes "du garde". The space inside each
  // prefix keeps "les " from matching "le ".
  for (const std::string_view article : {"le ", "les "})
    if (nom.rfind(article, 0) == 0)
      return (article == "le " ? "du " : "des ") + nom.substr(article.size());
  // Names starting with "la " or "l'" need no case of their own, as the last return gives "de la"
  // and "de l'".
  const char premiere = nom.empty() ? '\0' : nom[0];
  if (premiere == 'u' || premiere == 'a' || premiere == 'e' || premiere == 'i' || premiere == 'o')
    return "d'" + nom;
  return "de " + nom;
}

// Players count from 0 in the data and from 1 on the screen.
std::string joueur(int numero) { return "Joueur " + std::to_string(numero + 1); }

} // namespace

std::string texteVaincuPar(const Cause& cause) {
  switch (cause.genre) {
  case Cause::CONTACT:
    return std::string("Vaincu par ") + typeEnnemi(cause.numero).appellation;
  case Cause::TIR:
    // A number of 0 or less names no shooter, so the type lookup is skipped.
    if (cause.numero <= 0)
      return "Vaincu par un tir";
    return "Vaincu par un tir " + de(typeEnnemi(cause.numero).appellation);
  case Cause::DUEL:
    return "Vaincu en duel par " + joueur(cause.numero);
  case Cause::TIR_DUEL:
    return "Vaincu en duel par un tir de " + joueur(cause.numero);
  default:
    return "";
  }
}

std::string texteDuree(int ms) {
  // Negative times count as 0 and part seconds are dropped. For 3729000 ms, 3729 s gives h = 1,
  // min = 62 % 60 = 2 and s = 9: "1 h 02 min 09 s".
  const int secondes = ms > 0 ? ms / 1000 : 0;
  const int h = secondes / 3600, min = secondes / 60 % 60, s = secondes % 60;
  char texte[40];
  if (h > 0)
    std::snprintf(texte, sizeof texte, "%d h %02d min %02d s", h, min, s);
  else if (min > 0)
    std::snprintf(texte, sizeof texte, "%d min %02d s", min, s);
  else
    std::snprintf(texte, sizeof texte, "%d s", s);
  return texte;
}

std::vector<std::string> lignesBilan(const ResultatPartie& r) {
  return {
      "Temps de jeu : " + texteDuree(r.dureeMs),
      "Écrans visités : " + std::to_string(r.ecransVisites),
      "Ennemis vaincus : " + std::to_string(r.ennemisVaincus),
      "Pièces ramassées : " + std::to_string(r.piecesRamassees),
  };
}

std::vector<std::string> lignesVictoire(const ResultatPartie& r) {
  std::vector<std::string> lignes{
      "Temps de jeu : " + texteDuree(r.dureeMs),
      "Écrans visités : " + std::to_string(r.ecransVisites) + " sur " + std::to_string(NB_CARTES),
      "Ennemis vaincus : " + std::to_string(r.ennemisVaincus),
      "Pièces ramassées : " + std::to_string(r.piecesRamassees),
      "Morts : " + std::to_string(r.morts),
  };
  // The player number comes from the slot, not from the lines added: with slots 0 and 2 filled,
  // the list shows Joueur 1 and Joueur 3.
  for (int i = 0; i < 4; ++i)
    if (!nomClasse(r.classes[i]).empty())
      lignes.push_back(joueur(i) + " : " + nomClasse(r.classes[i]));
  return lignes;
}
