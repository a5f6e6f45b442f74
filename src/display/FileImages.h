#pragma once

#include <SDL.h>

// Keeps the graphics driver from running ahead of the game, and bounds what
// it holds. Nothing waits at present when the window has no vertical sync
// (headless, or a driver that ignores it): the driver then queues frame
// after frame, and a software driver whose threads fall behind keeps every
// queued frame in memory (more than a gigabyte was seen after a minute of a
// crowded screen). Such a driver also keeps the binned drawing of each
// batch it was handed, several batches at once: a whole crowded frame in
// one batch is several megabytes.
//
// So the frame is handed over in batches of copies, and after each batch
// and each present a fence is set and the game waits until the batch
// before is done: the driver draws one batch while the game builds the
// next, never more.
//
// On renderers without OpenGL fences (the software renderer draws at once)
// nothing is done.
class FileImages {
public:
  explicit FileImages(SDL_Renderer* renderer);
  ~FileImages();
  FileImages(const FileImages&) = delete;
  FileImages& operator=(const FileImages&) = delete;

  // Copies in one batch.
  static constexpr int COPIES_PAR_LOT = 512;

  // Call after each texture copy on the renderer.
  void apresCopie() {
    if (fenceSync != nullptr && ++copies >= COPIES_PAR_LOT) {
      SDL_RenderFlush(renderer); // SDL's own queue first
      finirLot();
    }
  }
  // Call right after SDL_RenderPresent on the same renderer.
  void apresPresentation() {
    if (fenceSync != nullptr)
      finirLot();
  }

  // True when fences are set on this renderer.
  bool active() const { return fenceSync != nullptr; }

private:
  using GLsync = struct __GLsync*;
  using FenceSync = GLsync (*)(unsigned int, unsigned int);
  using ClientWaitSync = unsigned int (*)(GLsync, unsigned int, unsigned long long);
  using DeleteSync = void (*)(GLsync);

  // Sets a fence after what was handed to the driver so far and waits for
  // the one before.
  void finirLot();

  SDL_Renderer* renderer = nullptr;
  int copies = 0;
  SDL_GLContext contexte = nullptr;
  FenceSync fenceSync = nullptr;
  ClientWaitSync clientWaitSync = nullptr;
  DeleteSync deleteSync = nullptr;
  GLsync precedente = nullptr;
};
