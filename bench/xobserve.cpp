// Starts a program and watches its window from outside, as another X client: when it is mapped and
// when its contents are drawn (DAMAGE extension, one event per drawn rectangle).
//   bench_xobserve [--first-paint] [--duration SECONDS] -- PROGRAM [ARGS...]
// Prints to stdout, times in milliseconds since just before exec:
//   exec PID
//   map T WINDOW
//   paint T VmHWM_kB VmRSS_kB    the first drawing, memory read as it arrives
//   painted T VmHWM_kB VmRSS_kB CPU  the end of the first burst of drawing (no drawing for 50
//                                    ms); CPU: the milliseconds all its threads have run by then
//   damage T X Y W H             every drawn rectangle, with --duration only
// --first-paint stops after "painted"; --duration stops after that many seconds, SIGTERM or SIGINT
// at once. The program is then ended with SIGTERM.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

// steady_clock is CLOCK_MONOTONIC on Linux, the clock the scripts read too.
double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Memory {
    long hwm = -1;
    long rss = -1;
};

Memory memoryOf(pid_t pid) {
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            memory.hwm = std::atol(line.c_str() + 6);
        else if (line.rfind("VmRSS:", 0) == 0)
            memory.rss = std::atol(line.c_str() + 6);
    }
    return memory;
}

// Time on a CPU of all the process's threads, from the scheduler's own accounting, in ms.
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (schedstat >> ns)
                total += ns;
        }
        closedir(dir);
    }
    return total / 1e6;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return result;
}

long pidOfWindow(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

void endChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

volatile sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: bench_xobserve [--first-paint] [--duration SECONDS] -- PROGRAM [ARGS]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    bool firstPaint = false;
    double duration = 30;
    int programArg = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--first-paint") == 0) {
            firstPaint = true;
        } else if (std::strcmp(argv[i], "--duration") == 0 && i + 1 < argc) {
            duration = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--") == 0 && i + 1 < argc) {
            programArg = i + 1;
            break;
        } else {
            return usage();
        }
    }
    if (programArg < 0)
        return usage();

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_xobserve: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::fprintf(stderr, "bench_xobserve: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");

    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    // A round trip, so that the selection is in force before the program can create its window.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    // Ended early, the observer still ends the program it started.
    struct sigaction stop {};
    stop.sa_handler = requestStop;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        // The observer's stdout carries its report alone.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[programArg], argv + programArg);
        std::perror("bench_xobserve: exec");
        _exit(127);
    }

    std::printf("exec %d\n", static_cast<int>(child));
    std::fflush(stdout);
    xcb_window_t window = XCB_NONE;
    bool painted = false;
    double lastDamage = 0;
    const double deadline = start + duration * 1e3;
    std::map<xcb_window_t, bool> tracked;
    const auto at = [start](double t) { return t - start; };

    while (!stopRequested) {
        const double now = nowMs();
        double wakeAt = deadline;
        if (firstPaint && painted)
            wakeAt = lastDamage + 50;
        if (now >= wakeAt)
            break;
        xcb_flush(c);
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (poll(&fd, 1, static_cast<int>(wakeAt - now) + 1) < 0)
                break;
            event = xcb_poll_for_event(c);
            if (!event) {
                if (xcb_connection_has_error(c))
                    break;
                continue;
            }
        }
        const double received = nowMs();
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // Watched from creation, before anything can be drawn into it.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, &mask);
            xcb_damage_create(c, xcb_generate_id(c), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            tracked[created->window] = true;
        } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (tracked.count(mapped->window) &&
                pidOfWindow(c, mapped->window, netWmPid) == child) {
                window = mapped->window;
                std::printf("map %.3f 0x%x\n", at(received), window);
                std::fflush(stdout);
            }
        } else if (type == damageNotify) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (window != XCB_NONE && damage->drawable == window) {
                if (!painted) {
                    painted = true;
                    const Memory memory = memoryOf(child);
                    std::printf("paint %.3f %ld %ld\n", at(received), memory.hwm, memory.rss);
                }
                lastDamage = received;
                if (!firstPaint)
                    std::printf("damage %.3f %d %d %d %d\n", at(received), damage->area.x,
                                damage->area.y, damage->area.width, damage->area.height);
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    if (painted && firstPaint) {
        const Memory memory = memoryOf(child);
        std::printf("painted %.3f %ld %ld %.3f\n", at(lastDamage), memory.hwm, memory.rss,
                    cpuMs(child));
    }
    std::fflush(stdout);
    endChild(child);
    xcb_disconnect(c);
    return painted ? 0 : 1;
}
