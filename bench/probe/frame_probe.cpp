// frame_probe: preloaded into a program that draws with GL through SDL, it writes a line for every picture that the
// program presents, so that any such game can be timed from outside, ours or another, in the same way:
//
//     FRAME_PROBE=frames.txt LD_PRELOAD=build/release/libframe_probe.so program
//
// Each line is "SHOWN_NS BUSY_NS DRAWS": the wall clock (CLOCK_REALTIME) when the picture was handed over; the time
// since the picture before it, less what the presenting thread slept in between, so that a game that waits for its
// next frame and one that never waits are timed alike; and the draw calls made in between. The first line's busy time
// counts from when the probe was loaded.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <GLES2/gl2.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

std::int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The next definition of a function that this library stands in front of.
template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Probe {
    int file = -1;
    std::int64_t lastShown = Nanoseconds(CLOCK_MONOTONIC);
    // Only the presenting thread's sleeps are taken off: the renderer's own threads wait on their own.
    std::atomic<std::int64_t> slept{0};
    std::atomic<int> draws{0};
    std::atomic<pthread_t> presenter{};
    std::atomic<bool> presented{false};

    Probe() {
        if (const char* path = std::getenv("FRAME_PROBE")) file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    void Shown() {
        const std::int64_t now = Nanoseconds(CLOCK_MONOTONIC);
        const std::int64_t busy = now - lastShown - slept.exchange(0);
        lastShown = now;
        presenter = pthread_self();
        presented = true;
        if (file < 0) return;
        char line[80];
        const int length =
            std::snprintf(line, sizeof line, "%lld %lld %d\n", static_cast<long long>(Nanoseconds(CLOCK_REALTIME)),
                          static_cast<long long>(busy), draws.exchange(0));
        // One write a line, so that a line is whole even when the program is killed.
        if (length > 0) (void)!write(file, line, static_cast<size_t>(length));
    }

    void Slept(std::int64_t nanoseconds) {
        if (!presented || pthread_equal(presenter.load(), pthread_self())) slept += nanoseconds;
    }
};

Probe& TheProbe() {
    static Probe probe;
    return probe;
}

// Loaded before main, so that the first busy time counts from the start.
[[maybe_unused]] const bool kStarted = (TheProbe(), true);

template <typename Sleep>
int TimedSleep(Sleep sleep) {
    const std::int64_t start = Nanoseconds(CLOCK_MONOTONIC);
    const int result = sleep();
    TheProbe().Slept(Nanoseconds(CLOCK_MONOTONIC) - start);
    return result;
}

// The draw calls that a program may fetch by name rather than link.
using DrawArrays = void (*)(GLenum, GLint, GLsizei);
using DrawElements = void (*)(GLenum, GLsizei, GLenum, const void*);
using DrawRangeElements = void (*)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*);
DrawArrays fetchedDrawArrays = nullptr;
DrawElements fetchedDrawElements = nullptr;
DrawRangeElements fetchedDrawRangeElements = nullptr;

void CountedDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++TheProbe().draws;
    fetchedDrawArrays(mode, first, count);
}
void CountedDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++TheProbe().draws;
    fetchedDrawElements(mode, count, type, indices);
}
void CountedDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void* indices) {
    ++TheProbe().draws;
    fetchedDrawRangeElements(mode, start, end, count, type, indices);
}

}  // namespace

extern "C" {

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto next = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    next(window);
    TheProbe().Shown();
}

void* SDL_GL_GetProcAddress(const char* name) {
    static const auto next = Next<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* found = next(name);
    if (found == nullptr) return nullptr;
    if (std::strcmp(name, "glDrawArrays") == 0) {
        fetchedDrawArrays = reinterpret_cast<DrawArrays>(found);
        return reinterpret_cast<void*>(&CountedDrawArrays);
    }
    if (std::strcmp(name, "glDrawElements") == 0) {
        fetchedDrawElements = reinterpret_cast<DrawElements>(found);
        return reinterpret_cast<void*>(&CountedDrawElements);
    }
    if (std::strcmp(name, "glDrawRangeElements") == 0 || std::strcmp(name, "glDrawRangeElementsEXT") == 0) {
        fetchedDrawRangeElements = reinterpret_cast<DrawRangeElements>(found);
        return reinterpret_cast<void*>(&CountedDrawRangeElements);
    }
    return found;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto next = Next<DrawArrays>("glDrawArrays");
    ++TheProbe().draws;
    next(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto next = Next<DrawElements>("glDrawElements");
    ++TheProbe().draws;
    next(mode, count, type, indices);
}

int nanosleep(const timespec* duration, timespec* left) {
    static const auto next = Next<int (*)(const timespec*, timespec*)>("nanosleep");
    return TimedSleep([&] { return next(duration, left); });
}

int clock_nanosleep(clockid_t clock, int flags, const timespec* duration, timespec* left) {
    static const auto next = Next<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    return TimedSleep([&] { return next(clock, flags, duration, left); });
}

}  // extern "C"
