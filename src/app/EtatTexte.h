#pragma once
// A world's every field as text, for two machines that disagree to find
// where: one value a line, "part<TAB>rank<TAB>value", the parts named as the
// full digest names them (joueurs[0], ennemis, horloge, …) and each value
// by its rank in its part. The cells of the 256 screens go in as one digest
// per screen ("niveau.cases[12]"), so the text stays small and still names
// the screen that differs. tools/retour/differences.py compares two.
#include <string>
#include <vector>

class Monde;

class EtatTexte {
public:
  static std::string ecrire(const Monde& monde);
  // The lines naming what differs between two texts, "part #rank : a / b"
  // (a few ranks a part, then how many more), in the first text's order.
  static std::vector<std::string> differences(const std::string& a, const std::string& b);
};
