#pragma once
// Silence as a WAV file, for the effects of a test's data tree.
#include <cstdint>
#include <string>

namespace essai {

// A tenth of a second (or `dixiemes` tenths) of silence as a WAV file (the
// mixer reads it whatever the name says).
inline std::string wavSilence(std::uint32_t dixiemes = 1) {
  const std::uint32_t frequence = 22050, echantillons = 2205 * dixiemes;
  const std::uint32_t donnees = echantillons * 2;
  std::string s;
  auto mot = [&](std::uint32_t v, int octets) {
    for (int i = 0; i < octets; i++)
      s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  s += "RIFF";
  mot(36 + donnees, 4);
  s += "WAVEfmt ";
  mot(16, 4);
  mot(1, 2); // PCM
  mot(1, 2); // mono
  mot(frequence, 4);
  mot(frequence * 2, 4);
  mot(2, 2);
  mot(16, 2);
  s += "data";
  mot(donnees, 4);
  s.append(donnees, '\0');
  return s;
}

} // namespace essai
