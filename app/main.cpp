// The game executable. Until the engine and its first scene exist it only reports what it is.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("ballsort %s\n", BALLSORT_VERSION);
            return 0;
        }
    }
    std::printf("ballsort %s: the engine and the first scene are still being built; nothing to play yet.\n",
                BALLSORT_VERSION);
    return 0;
}
