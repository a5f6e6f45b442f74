#pragma once
// Input given to a screen frame by frame, as a player would.
//
// Every SDL poll cycle ends with a sentinel event that passes the event
// watchers. The first cycle of a new frame (the manual clock has moved since
// the last one: every loop waits out its 16 ms budget) receives the events
// and runs the actions scripted for that frame; they are handled within the
// same cycle, as if they had just arrived. Frame 0 is the first cycle seen.
#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Temps.h"
#include "support/Support.h"

namespace scenario {

class Scenario {
public:
  Scenario() { SDL_AddEventWatch(&Scenario::surveiller, this); }
  ~Scenario() {
    SDL_DelEventWatch(&Scenario::surveiller, this);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  void evenement(int trame, const SDL_Event& e) { etapes[trame].evenements.push_back(e); }
  void action(int trame, std::function<void()> f) {
    etapes[trame].actions.push_back(std::move(f));
  }
  // Run at every frame, before that frame's own actions, with its number.
  void chaqueTrame(std::function<void(int)> f) { toujours.push_back(std::move(f)); }

  void touche(int trame, SDL_Scancode sc, bool enfoncee) {
    SDL_Event e{};
    e.type = enfoncee ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = enfoncee ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
    evenement(trame, e);
  }
  // Down on this frame, up on the next.
  void appui(int trame, SDL_Scancode sc) {
    touche(trame, sc, true);
    touche(trame + 1, sc, false);
  }
  void souris(int trame, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    evenement(trame, e);
  }
  // Pointer moved there and pressed on this frame, released on the next.
  void clic(int trame, int x, int y) {
    souris(trame, x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    evenement(trame, e);
    SDL_Event r = e;
    r.type = SDL_MOUSEBUTTONUP;
    r.button.state = SDL_RELEASED;
    evenement(trame + 1, r);
  }
  // The window's close box: the window event, then the quit SDL adds.
  void fermer(int trame) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    evenement(trame, e);
    SDL_Event q{};
    q.type = SDL_QUIT;
    evenement(trame, q);
  }

  // Current frame (-1 before the first poll).
  int trame() const { return courante; }
  // A safety net: from this frame on, the window is closed every frame.
  void limite(int n) { derniere = n; }
  bool limiteAtteinte() const { return courante >= derniere; }

private:
  struct Etape {
    std::vector<SDL_Event> evenements;
    std::vector<std::function<void()>> actions;
  };

  static int surveiller(void* moi, SDL_Event* e) {
    if (e->type != SDL_POLLSENTINEL)
      return 0;
    Scenario* s = static_cast<Scenario*>(moi);
    if (s->courante >= 0 && Temps::ticks() == s->ticks)
      return 0;
    ++s->courante;
    for (auto& f : s->toujours)
      f(s->courante);
    auto it = s->etapes.find(s->courante);
    if (it != s->etapes.end()) {
      Etape etape = std::move(it->second);
      s->etapes.erase(it);
      for (auto& f : etape.actions)
        f();
      for (SDL_Event& ev : etape.evenements)
        SDL_PushEvent(&ev);
    }
    if (s->courante >= s->derniere)
      s->fermerMaintenant();
    // An action may move the clock: the frame is still the same one.
    s->ticks = Temps::ticks();
    return 0;
  }

  void fermerMaintenant() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
  }

  std::map<int, Etape> etapes;
  std::vector<std::function<void(int)>> toujours;
  int courante = -1;
  Uint32 ticks = 0;
  int derniere = 5000;
};

// Half a second of silent MP3 (20 frames of MPEG-1 layer III at 128 kbit/s,
// 44.1 kHz, every bit after the header zero): a test tree can give the game
// its two music tracks.
inline std::string mp3Muet() {
  std::string piste;
  for (int i = 0; i < 20; ++i) {
    std::string trame(417, '\0');
    trame[0] = static_cast<char>(0xFF);
    trame[1] = static_cast<char>(0xFB);
    trame[2] = static_cast<char>(0x90);
    trame[3] = static_cast<char>(0x44);
    piste += trame;
  }
  return piste;
}

// A test tree the screens can open: the real font and two silent tracks.
inline void donneesDEcran(support::RepertoireTemporaire& repertoire) {
  repertoire.lierDonnees("font");
  repertoire.ecrire("data/music/music/0.mp3", mp3Muet());
  repertoire.ecrire("data/music/music/1.mp3", mp3Muet());
}

} // namespace scenario
