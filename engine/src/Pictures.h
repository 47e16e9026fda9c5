#pragma once
// Picture files through SDL_image, which is opened on first use (see
// LazyLibrary.h): null when the file or the library cannot be read.
#include <SDL.h>

namespace engine {

SDL_Surface* LoadPictureFile(const char* file);
// IMG_SavePNG's result (0 on success).
int SavePictureFile(SDL_Surface* surface, const char* file);

}  // namespace engine
