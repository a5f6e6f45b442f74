#include "display/FileImages.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned int GL_SYNC_GPU_COMMANDS_COMPLETE = 0x9117;
constexpr unsigned int GL_SYNC_FLUSH_COMMANDS_BIT = 0x00000001;
constexpr unsigned int GL_WAIT_FAILED = 0x911D;
// A frame that takes longer than this is not waited for any further: the
// game goes on rather than hang on a lost driver.
constexpr unsigned long long ATTENTE_MAX_NS = 1000000000ULL;

bool rendererOpenGL(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr)
    return false;
  return std::strcmp(info.name, "opengl") == 0 || std::strcmp(info.name, "opengles2") == 0;
}

// Fences are core since OpenGL 3.2 and OpenGL ES 3.0, and come with
// ARB_sync before that. Asked of the current context.
bool fencesDisponibles() {
  if (SDL_GL_ExtensionSupported("GL_ARB_sync"))
    return true;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GL_VERSION = 0x1F02;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* version =
      getString != nullptr ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
  if (version == nullptr)
    return false;
  const bool es = std::strncmp(version, "OpenGL ES ", 10) == 0;
  const char* chiffres = es ? version + 10 : version;
  int majeur = 0, mineur = 0;
  if (std::sscanf(chiffres, "%d.%d", &majeur, &mineur) != 2)
    return false;
  return es ? majeur >= 3 : (majeur > 3 || (majeur == 3 && mineur >= 2));
}

} // namespace

FileImages::FileImages(SDL_Renderer* r) : renderer(r) {
  if (!rendererOpenGL(renderer))
    return;
  // The renderer's context is the current one once it has drawn; a flush
  // makes it so.
  SDL_RenderFlush(renderer);
  contexte = SDL_GL_GetCurrentContext();
  if (contexte == nullptr || !fencesDisponibles())
    return;
  auto f = reinterpret_cast<FenceSync>(SDL_GL_GetProcAddress("glFenceSync"));
  auto w = reinterpret_cast<ClientWaitSync>(SDL_GL_GetProcAddress("glClientWaitSync"));
  auto d = reinterpret_cast<DeleteSync>(SDL_GL_GetProcAddress("glDeleteSync"));
  if (f == nullptr || w == nullptr || d == nullptr)
    return;
  fenceSync = f;
  clientWaitSync = w;
  deleteSync = d;
}

FileImages::~FileImages() {
  if (precedente != nullptr && SDL_GL_GetCurrentContext() == contexte)
    deleteSync(precedente);
}

void FileImages::finirLot() {
  copies = 0;
  // Another context current (a renderer made since): fences belong to
  // their own context, so leave it alone.
  if (SDL_GL_GetCurrentContext() != contexte) {
    precedente = nullptr;
    return;
  }
  GLsync nouvelle = fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (precedente != nullptr) {
    const unsigned int r = clientWaitSync(precedente, GL_SYNC_FLUSH_COMMANDS_BIT, ATTENTE_MAX_NS);
    deleteSync(precedente);
    precedente = nullptr;
    if (r == GL_WAIT_FAILED) {
      // The driver cannot wait: stop setting fences.
      if (nouvelle != nullptr)
        deleteSync(nouvelle);
      fenceSync = nullptr;
      return;
    }
  }
  precedente = nouvelle;
}
