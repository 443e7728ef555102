/* Preloaded into a program under test: appends the time of every buffer swap
 * (the moment a frame reaches the screen), in milliseconds of CLOCK_MONOTONIC,
 * to the file named by KIVO_SWAPLOG. Lets run.sh count the frames a user saw
 * without the program's help. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void glXSwapBuffers(void *display, unsigned long drawable)
{
    static void (*real)(void *, unsigned long);
    static FILE *log;
    if (!real)
        real = (void (*)(void *, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    if (!log) {
        const char *name = getenv("KIVO_SWAPLOG");
        if (!name || !(log = fopen(name, "a")))
            return;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(log, "%lld\n", (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000);
    fflush(log);
}
