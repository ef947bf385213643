#include <cstdio>

#include "foundation/RunLoop.h"

int main() {
    auto& loop = foundation::RunLoop::main();
    loop.runUntilIdle();
    std::puts("ondrel: started");
    return 0;
}
