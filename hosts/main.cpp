#include <cstdio>
int main() {
    std::fprintf(stderr, "tavenor: not built yet\n");
    return 1;
}
