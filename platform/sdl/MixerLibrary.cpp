/*
 * Binds the mixer's functions at run time and forwards calls to them. Load runs LoadOnce a single
 * time, which opens the library and fills the function table; the wrappers below then call
 * straight through that table without checking it. Success or failure is kept in loaded and
 * loadError, so later calls to Load repeat the first outcome.
 */
#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace eng::sdl::mixer {

namespace {

// SDL2_mixer's name for the loader, the one its -dev package links against.
constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

// The types come from the mixer's own declarations, so a pointer cannot drift from its signature.
// decltype does not evaluate its operand, so naming the functions here creates no link dependency
// on the library.
struct Functions {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_GroupChannels) GroupChannels = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_GroupOldest) GroupOldest = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};

// These are written only inside LoadOnce. call_once makes later callers of Load wait for it and
// see its results, so they need no lock of their own.
Functions functions;
std::once_flag loading;
bool loaded = false;
std::string loadError;

// Function is deduced from the table's field, which gives the untyped address from dlsym its
// proper type. On a missing name it leaves the reason in loadError for Load to hand out.
template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) loadError = std::string("SDL's mixer has no ") + name;
    return function != nullptr;
}

void LoadOnce() {
    // Kept for the life of the program: the device's thread calls into it until the end.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, and building a string from null is undefined, so the library's
        // name stands in.
        const char* reason = dlerror();
        loadError = std::string("cannot load SDL's mixer: ") + (reason ? reason : LibraryName);
        return;
    }
    // Filled locally and copied only when complete, so the shared table holds either all the
    // functions or none.
    Functions f;
    // The chain stops at the first missing function, so loadError names that one.
    loaded = Resolve(library, "Mix_OpenAudio", f.OpenAudio) &&
             Resolve(library, "Mix_CloseAudio", f.CloseAudio) &&
             Resolve(library, "Mix_QuerySpec", f.QuerySpec) &&
             Resolve(library, "Mix_AllocateChannels", f.AllocateChannels) &&
             Resolve(library, "Mix_ReserveChannels", f.ReserveChannels) &&
             Resolve(library, "Mix_GroupChannels", f.GroupChannels) &&
             Resolve(library, "Mix_GroupAvailable", f.GroupAvailable) &&
             Resolve(library, "Mix_GroupOldest", f.GroupOldest) &&
             Resolve(library, "Mix_QuickLoad_RAW", f.QuickLoadRaw) &&
             Resolve(library, "Mix_FreeChunk", f.FreeChunk) &&
             Resolve(library, "Mix_PlayChannelTimed", f.PlayChannelTimed) &&
             Resolve(library, "Mix_HaltChannel", f.HaltChannel) && Resolve(library, "Mix_Volume", f.Volume) &&
             Resolve(library, "Mix_Playing", f.Playing);
    if (loaded) functions = f;
}

}  // namespace

// A failed load is not tried again: LoadOnce returns normally either way, which uses up the
// once_flag. On success error is left untouched.
bool Load(std::string& error) {
    std::call_once(loading, LoadOnce);
    if (!loaded) error = loadError;
    return loaded;
}

int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    return functions.OpenAudio(frequency, format, channels, chunkSize);
}
void CloseAudio() { functions.CloseAudio(); }
int QuerySpec(int* frequency, Uint16* format, int* channels) {
    return functions.QuerySpec(frequency, format, channels);
}
int AllocateChannels(int channels) { return functions.AllocateChannels(channels); }
int ReserveChannels(int channels) { return functions.ReserveChannels(channels); }
int GroupChannels(int from, int to, int tag) { return functions.GroupChannels(from, to, tag); }
int GroupAvailable(int tag) { return functions.GroupAvailable(tag); }
int GroupOldest(int tag) { return functions.GroupOldest(tag); }
Mix_Chunk* QuickLoadRaw(Uint8* memory, Uint32 length) { return functions.QuickLoadRaw(memory, length); }
void FreeChunk(Mix_Chunk* chunk) { functions.FreeChunk(chunk); }
int PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    // The last argument is a time limit in milliseconds; -1 means none, so the chunk plays through
    // all its loops.
    return functions.PlayChannelTimed(channel, chunk, loops, -1);
}
int HaltChannel(int channel) { return functions.HaltChannel(channel); }
int Volume(int channel, int volume) { return functions.Volume(channel, volume); }
int Playing(int channel) { return functions.Playing(channel); }

}  // namespace eng::sdl::mixer
