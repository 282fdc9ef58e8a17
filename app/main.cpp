// brellmoor: the game's entry point.
#include <cstdio>

int main() {
    std::puts("brellmoor");
    return 0;
}
