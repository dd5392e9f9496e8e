#include "media/ThreadEnd.h"

#include <SDL.h>

namespace vuzla {

void EndMediaThread() { SDL_TLSCleanup(); }

}  // namespace vuzla
