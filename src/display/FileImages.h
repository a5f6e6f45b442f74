#pragma once

#include <SDL.h>

// Keeps the graphics driver from running ahead of the game. Nothing waits
// at present when the window has no vertical sync (headless, or a driver
// that ignores it): the driver then queues frame after frame, and a software
// driver whose threads fall behind keeps every queued frame in memory (more
// than a gigabyte was seen after a minute of a crowded screen). After each
// present a fence is set, and the game waits until the frame before is
// done: the driver draws one frame while the game builds the next, never
// more.
//
// On renderers without OpenGL fences (the software renderer draws at once)
// nothing is done.
class FileImages {
public:
  explicit FileImages(SDL_Renderer* renderer);
  ~FileImages();
  FileImages(const FileImages&) = delete;
  FileImages& operator=(const FileImages&) = delete;

  // Call right after SDL_RenderPresent on the same renderer.
  void apresPresentation();

  // True when fences are set on this renderer.
  bool active() const { return fenceSync != nullptr; }

private:
  using GLsync = struct __GLsync*;
  using FenceSync = GLsync (*)(unsigned int, unsigned int);
  using ClientWaitSync = unsigned int (*)(GLsync, unsigned int, unsigned long long);
  using DeleteSync = void (*)(GLsync);

  SDL_GLContext contexte = nullptr;
  FenceSync fenceSync = nullptr;
  ClientWaitSync clientWaitSync = nullptr;
  DeleteSync deleteSync = nullptr;
  GLsync precedente = nullptr;
};
