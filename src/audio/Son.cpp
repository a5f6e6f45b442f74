#include "audio/Son.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "base/Donnees.h"

namespace {

// Steps of the music fade: a tenth of the full volume per frame. The float
// steps are snapped at both ends so that ten steps always reach silence or
// full volume exactly.
constexpr float PAS_FONDU = 0.1f;
constexpr float EPSILON_FONDU = 0.001f;

constexpr size_t HISTORIQUE_MAX = 4096;

// The fade of an effect cut short, in milliseconds.
constexpr int FONDU_COUPURE_MS = 15;

// A slot left empty (no audio device, or a file that cannot be read) only
// silences its number.
void signalerEchec(const char* chemin) {
  std::printf("Attention ! La musique %sne peut pas etre chargee\n", chemin);
}

} // namespace

Son::Son() {
  std::printf("Chargement de l'audio ...\n");
  for (auto& v : voix)
    v.fill(-1);
  musiqueJouee = -1;
  pauseDemandee = false;
  volumeCanal = 1.0f;

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::printf("Erreur dans la creation de la var systeme de FMOD\n");
  } else {
    audioDemarre = true;
    const SDL_version* lie = Mix_Linked_Version();
    const int versionLiee = SDL_VERSIONNUM(lie->major, lie->minor, lie->patch);
    const int versionEntete =
        SDL_VERSIONNUM(SDL_MIXER_MAJOR_VERSION, SDL_MIXER_MINOR_VERSION, SDL_MIXER_PATCHLEVEL);
    if (versionLiee != versionEntete)
      std::printf("SDL_mixer lib version %ddoesn't match header version %%08x%d\n", versionLiee,
                  versionEntete);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      std::printf("Erreur dans l'initialisation de FMOD\n");
    } else {
      audioOuvert = true;
      Mix_AllocateChannels(256);
      // The format asked for stays (Mix_OpenAudio lets only the rate and the
      // number of channels change): 16-bit samples, as the limiter reads.
      int frequence = 0, canaux = 0;
      Uint16 format = 0;
      if (Mix_QuerySpec(&frequence, &format, &canaux) && format == AUDIO_S16SYS) {
        limiteur = Limiteur(canaux);
        Mix_SetPostMix(Limiteur::rappel, &limiteur);
        limiteurBranche = true;
      }
    }
  }

  char chemin[64];
  for (int i = 0; i < NB_SONS; i++) {
    std::snprintf(chemin, sizeof chemin, "data/music/sound/%d.ogg", i);
    Mix_Chunk* c = audioOuvert ? Mix_LoadWAV(cheminDonnees(chemin).c_str()) : nullptr;
    if (!c)
      signalerEchec(chemin);
    else
      Mix_VolumeChunk(c, VOLUME_EFFET);
    sons.push_back(c);
  }
  for (int i = 0; i < NB_MUSIQUES; i++) {
    std::snprintf(chemin, sizeof chemin, "data/music/music/%d.mp3", i);
    Mix_Music* m = audioOuvert ? Mix_LoadMUS(cheminDonnees(chemin).c_str()) : nullptr;
    if (!m)
      signalerEchec(chemin);
    musiques.push_back(m);
  }
  std::printf("Musique:0\n");
  std::printf("Fin du chargement de l'audio\n");
}

bool Son::ouvrirJournal(const std::string& chemin) {
  if (journal != nullptr)
    std::fclose(journal);
  journal = std::fopen(chemin.c_str(), "w");
  return journal != nullptr;
}

Son::~Son() {
  if (journal != nullptr)
    std::fclose(journal);
  if (limiteurBranche)
    Mix_SetPostMix(nullptr, nullptr);
  if (audioOuvert) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (Mix_Music* m : musiques)
    if (m)
      Mix_FreeMusic(m);
  for (Mix_Chunk* c : sons)
    if (c)
      Mix_FreeChunk(c);
  musiques.clear();
  sons.clear();
  if (audioOuvert)
    Mix_CloseAudio();
  if (audioDemarre)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Son::jouerSon(int n) {
  if (!sonsActifs)
    return true;
  if (n < 0 || n >= NB_SONS) {
    std::printf("\nSound %d can't be played\n", n);
    return false;
  }
  jouerSurCanal(n);
  // An empty slot (no device, or a file that cannot be read) is told apart.
  return sons[static_cast<size_t>(n)] != nullptr;
}

int Son::jouerSurCanal(int n) {
  if (!sonsActifs)
    return -1;
  if (n < 0 || n >= NB_SONS) {
    std::printf("\nSound %d can't be played\n", n);
    return -1;
  }
  // The history keeps the latest effects only: a long game does not grow it
  // without bound.
  if (historique.size() >= 2 * HISTORIQUE_MAX)
    historique.erase(historique.begin(), historique.begin() + HISTORIQUE_MAX);
  historique.push_back(n);
  if (journal != nullptr)
    std::fprintf(journal, "%lld %d\n", trameCourante, n);
  Mix_Chunk* c = sons[static_cast<size_t>(n)];
  if (!c) {
    std::printf("\nSound %d is empty\n", n);
    return -1;
  }
  // Two voices of one effect at most: a third request restarts the older
  // voice on its own channel. The latest hit, coin or step is always heard
  // when it happens, and the tail it cuts is the quietest of the three.
  auto& canaux = voix[static_cast<size_t>(n)];
  int vivantes = 0;
  for (int canal : canaux)
    if (canal >= 0 && Mix_Playing(canal) && Mix_GetChunk(canal) == c)
      canaux[static_cast<size_t>(vivantes++)] = canal;
  for (int k = vivantes; k < VOIX_PAR_SON; k++)
    canaux[static_cast<size_t>(k)] = -1;
  const int ancienne = vivantes == VOIX_PAR_SON ? canaux[0] : -1;
  const int canal = Mix_PlayChannel(ancienne, c, 0);
  if (canal < 0) {
    std::printf("\nSound %d erreur playing\n", n);
    return -1;
  }
  if (vivantes == VOIX_PAR_SON) {
    for (int k = 0; k + 1 < VOIX_PAR_SON; k++)
      canaux[static_cast<size_t>(k)] = canaux[static_cast<size_t>(k + 1)];
    canaux[VOIX_PAR_SON - 1] = canal;
  } else {
    canaux[static_cast<size_t>(vivantes)] = canal;
  }
  return canal;
}

bool Son::couperSon(int canal, int n) {
  if (!audioOuvert || canal < 0 || n < 0 || n >= NB_SONS)
    return false;
  Mix_Chunk* c = sons[static_cast<size_t>(n)];
  if (c == nullptr || !Mix_Playing(canal) || Mix_GetChunk(canal) != c)
    return false;
  // A few milliseconds of fade: a cut at full level would click.
  Mix_FadeOutChannel(canal, FONDU_COUPURE_MS);
  if (coupes.size() >= 2 * HISTORIQUE_MAX)
    coupes.erase(coupes.begin(), coupes.begin() + HISTORIQUE_MAX);
  coupes.push_back(n);
  return true;
}

void Son::ordonnerMusique(OrdreMusique o) {
  switch (o) {
  case OrdreMusique::COUPER: pauserMusique(); break;
  case OrdreMusique::FONDRE: demanderPauseMusique(); break;
  case OrdreMusique::REPRENDRE: reprendreMusique(); break;
  }
}

void Son::reglerVolumes(int musique, int effets) {
  volumeMusique = musique < 0 ? 0 : musique > 100 ? 100 : musique;
  volumeSon = effets < 0 ? 0 : effets > 100 ? 100 : effets;
  if (audioOuvert)
    Mix_Volume(-1, static_cast<int>(std::lround(volumeSon * MIX_MAX_VOLUME / 100.0)));
  appliquerVolume(musiqueActive ? volumeCanal : 0.0f);
}

void jouerSon(Son* son, SonJeu s) {
  if (son != nullptr)
    son->jouerSon(s);
}

bool Son::jouerMusique(int n) {
  if (n < 0 || n >= NB_MUSIQUES) {
    std::printf("Music %d can't be played\n", n);
    return false;
  }
  Mix_Music* m = musiques[static_cast<size_t>(n)];
  if (!m) {
    std::printf("music NULL");
    return false;
  }
  volumeCanal = 1.0f;
  pauseDemandee = false;
  // The mixer streams one track at a time: starting a track replaces the
  // one playing, which callers pause first anyway.
  if (Mix_PlayMusic(m, -1) != 0) {
    std::printf("\nMusique %d erreur playing\n", n);
    musiqueJouee = -1;
    return true;
  }
  musiqueJouee = n;
  appliquerVolume(1.0f);
  Mix_ResumeMusic();
  canalEnPause = false;
  return true;
}

void Son::pauserMusique() {
  pauseDemandee = true;
  volumeCanal = 0;
  if (musiqueJouee < 0) {
    std::printf("Impossible de mettre en pause la musique !\n");
    return;
  }
  Mix_PauseMusic();
  canalEnPause = true;
}

void Son::demanderPauseMusique() { pauseDemandee = true; }

void Son::reprendreMusique() {
  pauseDemandee = false;
  if (musiqueJouee < 0) {
    std::printf("Impossible de reprendre la musique !\n");
    return;
  }
  Mix_ResumeMusic();
  canalEnPause = false;
}

void Son::mettreAJourSon() {
  if (pauseDemandee) {
    if (volumeCanal > 0) {
      volumeCanal -= PAS_FONDU;
      if (volumeCanal < EPSILON_FONDU)
        volumeCanal = 0;
      appliquerVolume(volumeCanal);
    } else {
      if (musiqueJouee >= 0 && !musiqueEnPause()) {
        Mix_PauseMusic();
        canalEnPause = true;
      }
      appliquerVolume(volumeCanal);
    }
  } else {
    if (volumeCanal < 1.0f) {
      volumeCanal += PAS_FONDU;
      if (volumeCanal > 1.0f - EPSILON_FONDU)
        volumeCanal = 1.0f;
      appliquerVolume(volumeCanal);
    } else {
      volumeCanal = 1.0f;
      if (musiqueJouee >= 0 && musiqueEnPause()) {
        Mix_ResumeMusic();
        canalEnPause = false;
      }
      appliquerVolume(1.0f);
    }
  }
  if (!musiqueActive)
    appliquerVolume(0);
}

bool Son::musiqueEnPause() const {
  if (musiqueJouee < 0)
    return false;
  if (audioOuvert)
    return Mix_PausedMusic() != 0;
  return canalEnPause;
}

bool Son::estCharge(int n) const {
  return n >= 0 && n < static_cast<int>(sons.size()) && sons[static_cast<size_t>(n)] != nullptr;
}

bool Son::musiqueChargee(int n) const {
  return n >= 0 && n < static_cast<int>(musiques.size()) &&
         musiques[static_cast<size_t>(n)] != nullptr;
}

void Son::appliquerVolume(float v) {
  if (v < 0)
    v = 0;
  if (v > 1)
    v = 1;
  v = v * static_cast<float>(volumeMusique) / 100.0f;
  volumeApplique = v;
  if (audioOuvert)
    Mix_VolumeMusic(static_cast<int>(std::lround(v * VOLUME_MUSIQUE_MAX)));
}
