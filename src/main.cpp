#include <cstdio>

int main() {
    std::fputs("umbrafold: the game itself is not built yet; nothing to play.\n", stderr);
    return 1;
}
