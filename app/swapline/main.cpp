// The game's executable. For now it only says that there is nothing to play yet; the window and the
// headless runner arrive with the engine.
#include <cstdio>

int main() {
    std::puts("Swapline: nothing to play yet in this build.");
    return 0;
}
