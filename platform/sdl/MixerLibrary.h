#pragma once
// SDL's mixer, loaded when the sound device opens instead of with the window's program. The mixer
// links the decoders and synthesisers of a dozen formats (some twenty shared libraries that the
// game, which makes its own samples, never calls), and loading them with the program held back
// every start, the screenshot's too, which plays nothing. Loaded here, on the thread that opens
// the device, they come in beside the first frames.
//
// The functions are the mixer's own, by the same names; Load must have succeeded before any is
// called.

#include <SDL_mixer.h>

#include <string>

namespace eng::sdl::mixer {

// Loads the mixer once for the program, from any thread; false, with the reason, when it cannot be
// loaded (then the game plays without sound).
bool Load(std::string& error);

int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
void CloseAudio();
int QuerySpec(int* frequency, Uint16* format, int* channels);
int AllocateChannels(int channels);
int ReserveChannels(int channels);
int GroupChannels(int from, int to, int tag);
int GroupAvailable(int tag);
int GroupOldest(int tag);
Mix_Chunk* QuickLoadRaw(Uint8* memory, Uint32 length);
void FreeChunk(Mix_Chunk* chunk);
int PlayChannel(int channel, Mix_Chunk* chunk, int loops);
int HaltChannel(int channel);
int Volume(int channel, int volume);
int Playing(int channel);

}  // namespace eng::sdl::mixer
