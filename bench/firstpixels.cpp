// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the player sees it: from starting a program to its settled
// picture on the X server's screen, read from outside through the X server.
//   bench_firstpixels RUNS "PROGRAM_A [ARG]" "PROGRAM_B [ARG]"
// Each program is first left to settle, and its screen picture taken several
// times (pixels that differ between those, such as a blinking cursor, are not
// compared). Then the two are started alternately, RUNS times each, in a fresh
// empty folder, and the screen is read until it shows that picture: read only
// when the X server reports damage on the screen (the DAMAGE extension), never
// by polling, since every read takes the single-threaded X server away from
// the program being timed. Prints the median for each program in ns,
// tab-separated. DISPLAY names the server, which should have no other window
// and a plain background.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct XScreenArea {
    Display *dpy;
    Window root;
    int width, height;
    int damageEvent; // the DAMAGE extension's first event code
};

struct Picture {
    std::vector<unsigned> pixels;
};

Picture grab(const XScreenArea &s)
{
    XImage *img = XGetImage(s.dpy, s.root, 0, 0, s.width, s.height, AllPlanes, ZPixmap);
    Picture p;
    p.pixels.resize(size_t(s.width) * s.height);
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&p.pixels[size_t(y) * s.width], img->data + size_t(y) * img->bytes_per_line, size_t(s.width) * 4);
    XDestroyImage(img);
    return p;
}

struct Target {
    Picture settled;
    std::vector<unsigned char> care; // 1 where the settled picture holds still
};

struct Running {
    pid_t pid;
    std::string dir;
};

// A command line split at spaces: the program and its arguments.
Running start(const char *command)
{
    char dir[] = "/tmp/firstpixels-XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    std::vector<std::string> words;
    for (const char *p = command; *p;) {
        const char *end = std::strchr(p, ' ');
        words.emplace_back(p, end ? end : p + std::strlen(p));
        p = end ? end + 1 : p + std::strlen(p);
    }
    std::vector<char *> args;
    for (std::string &w : words)
        args.push_back(w.data());
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir) != 0)
            _exit(127);
        execv(args[0], args.data());
        _exit(127);
    }
    return {pid, dir};
}

void stop(const Running &r)
{
    kill(r.pid, SIGKILL);
    waitpid(r.pid, nullptr, 0);
    std::filesystem::remove_all(r.dir);
}

bool matches(const Picture &p, const Target &t)
{
    for (size_t i = 0; i < p.pixels.size(); ++i)
        if (t.care[i] && p.pixels[i] != t.settled.pixels[i])
            return false;
    return true;
}

void waitFor(const XScreenArea &s, const Picture &empty)
{
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (grab(s).pixels != empty.pixels && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

Target settle(const XScreenArea &s, const char *program, const Picture &empty)
{
    const Running r = start(program);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    Target t{grab(s), {}};
    t.care.assign(t.settled.pixels.size(), 1);
    for (int i = 0; i < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(230 + 70 * i));
        const Picture again = grab(s);
        for (size_t k = 0; k < again.pixels.size(); ++k)
            if (again.pixels[k] != t.settled.pixels[k])
                t.care[k] = 0;
    }
    stop(r);
    waitFor(s, empty);
    return t;
}

// Waits for the next damage report, up to the deadline; false when none came.
bool nextDamage(const XScreenArea &s, Clock::time_point deadline)
{
    for (;;) {
        while (XPending(s.dpy)) {
            XEvent e;
            XNextEvent(s.dpy, &e);
            if (e.type == s.damageEvent + XDamageNotify)
                return true;
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval tv{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(s.dpy), &fds);
        select(ConnectionNumber(s.dpy) + 1, &fds, nullptr, nullptr, &tv);
    }
}

std::optional<long long> timed(const XScreenArea &s, const char *program, const Target &t, const Picture &empty)
{
    const Damage damage = XDamageCreate(s.dpy, s.root, XDamageReportNonEmpty);
    XSync(s.dpy, False);
    const auto t0 = Clock::now();
    const Running r = start(program);
    std::optional<long long> ns;
    while (nextDamage(s, t0 + std::chrono::seconds(10))) {
        // Cleared before reading, so that what is drawn during the read is
        // reported again.
        XDamageSubtract(s.dpy, damage, None, None);
        if (matches(grab(s), t)) {
            ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
            break;
        }
    }
    XDamageDestroy(s.dpy, damage);
    XSync(s.dpy, False);
    stop(r);
    waitFor(s, empty);
    return ns;
}

long long median(std::vector<long long> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_firstpixels RUNS PROGRAM_A PROGRAM_B\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    XScreenArea s{XOpenDisplay(nullptr), 0, 0, 0, 0};
    if (!s.dpy) {
        std::fprintf(stderr, "bench_firstpixels: no X display\n");
        return 2;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(s.dpy, &s.damageEvent, &damageError)) {
        std::fprintf(stderr, "bench_firstpixels: the X server has no DAMAGE extension\n");
        return 2;
    }
    s.root = DefaultRootWindow(s.dpy);
    s.width = DisplayWidth(s.dpy, DefaultScreen(s.dpy));
    s.height = DisplayHeight(s.dpy, DefaultScreen(s.dpy));
    const Picture empty = grab(s);
    const char *programs[2] = {argv[2], argv[3]};
    Target targets[2] = {settle(s, programs[0], empty), settle(s, programs[1], empty)};
    std::vector<long long> samples[2];
    for (int r = 0; r < runs; ++r)
        for (int which = 0; which < 2; ++which) {
            const std::optional<long long> ns = timed(s, programs[which], targets[which], empty);
            if (!ns) {
                std::fprintf(stderr, "bench_firstpixels: %s never showed its settled picture\n", programs[which]);
                return 1;
            }
            samples[which].push_back(*ns);
        }
    std::printf("%lld\t%lld\n", median(samples[0]), median(samples[1]));
    return 0;
}
