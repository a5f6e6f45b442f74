#pragma once
#include <string>
#include <vector>

class Monde;

// What tells an objective reached, read from the world as it stands.
enum class GenreObjectif {
  CLE,     // the key lying on its screen was picked up
  PORTE,   // every door of its screen is open
  ENNEMIS, // no enemy of its screen is left (of `type`, or any but the merchant)
  VISITE,  // the party stood on its screen
};

struct Objectif {
  int carte = 0; // the screen it is about, 0-255
  GenreObjectif genre = GenreObjectif::VISITE;
  int type = -1; // ENNEMIS: the enemy type to defeat; -1 any
  std::string texte;
  bool operator==(const Objectif&) const = default;
};

// The quest's steps in order, as the world's files give them
// (data/level/0O, written by the world compiler from the map), one a line:
//   objectif(48, cle, -1, "Trouvez la clé cachée dans le bois");
// The current one is the first not yet reached.
class Objectifs {
public:
  static constexpr int MAX = 32;
  static constexpr std::size_t LONGUEUR_MAX = 160; // bytes of a text

  // Replaces the list with the lines of `texte`. A line that is not a sound
  // objective is left out and named in `refus` (one French line each);
  // lines past MAX are left out too. Empty lines are skipped.
  void lire(const std::string& texte, std::vector<std::string>* refus = nullptr);
  void vider() { liste.clear(); }

  const std::vector<Objectif>& getListe() const { return liste; }
  int nombre() const { return static_cast<int>(liste.size()); }
  // Whether `o` is reached in `monde`.
  static bool atteint(const Objectif& o, const Monde& monde);
  // The index of the first objective not reached; -1 when all are (or there
  // are none).
  int courant(const Monde& monde) const;
  // Its text, or "" for -1.
  const std::string& texte(int indice) const;

  // Every step, to an archive (base/Archive.h).
  template <class Soi, class A> static void champs(Soi& s, A& a) {
    a.liste(s.liste, MAX, [&](auto& o) {
      a.intervalle(o.carte, 0, 255);
      int genre = static_cast<int>(o.genre);
      a.intervalle(genre, 0, static_cast<int>(GenreObjectif::VISITE));
      if constexpr (A::LECTURE)
        o.genre = static_cast<GenreObjectif>(genre);
      a(o.type);
      a(o.texte);
      if (o.texte.size() > LONGUEUR_MAX)
        a.refuser("le texte d'un objectif est trop long");
    });
  }
  bool operator==(const Objectifs&) const = default;

private:
  std::vector<Objectif> liste;
};
