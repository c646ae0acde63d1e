// Starts a program under X and tells how long it took to map its first window, how much memory it held
// 2 s later, and how much 2 s after it mapped the window titled TITLE (the first window when that is it):
// map-timer TITLE PROGRAM [ARGS...] prints "<milliseconds> <resident kB> <resident kB, main window>".
// Plain Xlib, so that the measuring adds nothing of Qt's own to either side.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// The window manager-less title: the name on the window itself or on its first child (Qt maps its
// top-level windows directly on the root).
bool isTitled(Display *display, Window window, const std::string &title)
{
    char *name = nullptr;
    const bool titled = XFetchName(display, window, &name) && name && title == name;
    if (name)
        XFree(name);
    return titled;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map-timer TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map-timer: no X display\n");
        return 1;
    }
    // Every top-level window the program maps is announced on the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto launch = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const std::string title = argv[1];
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    const auto mapped = std::chrono::steady_clock::now();
    bool mainMapped = isTitled(display, event.xmap.window, title);

    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long rss = residentKilobytes(child);
    long mainRss = rss;
    if (!mainMapped) {
        while (!mainMapped) {
            XNextEvent(display, &event);
            mainMapped = event.type == MapNotify && isTitled(display, event.xmap.window, title);
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        mainRss = residentKilobytes(child);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    const double ms = std::chrono::duration<double, std::milli>(mapped - launch).count();
    std::printf("%.1f %ld %ld\n", ms, rss, mainRss);
    return rss < 0 || mainRss < 0 ? 1 : 0;
}
