// Preloaded into the game: prints the milliseconds from FIRST_FRAME_START_NS
// (CLOCK_REALTIME, set just before the exec) to the return of the first
// SDL_RenderPresent, then ends the process at once.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
    void (*real)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = getenv("FIRST_FRAME_START_NS");
    long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - (start ? atoll(start) : 0);
    fprintf(stderr, "first frame %.1f ms\n", ns / 1e6);
    _exit(0);
}
