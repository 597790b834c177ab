#pragma once

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <thread>
#include <unistd.h>

// A change planted at one exact moment: while a process (this one too) is held in an open of
// `folder`, the first such open for which `ready()` holds, `plant` runs; then that open goes on,
// on the folder its lookup had already found. Every other open of the folder goes on at once.
// Planted at the re-check's open of a file's folder, the change comes after the check has its
// descriptor and before anything acts on the file. Holding an open takes fanotify's permission
// events, and so CAP_SYS_ADMIN; Error() says why there is none, for the test to skip with.
class PlantAtOpen {
public:
    PlantAtOpen(const std::string& folder, std::function<bool()> ready, std::function<void()> plant)
        : m_ready(std::move(ready)), m_plant(std::move(plant)) {
        m_fanotify =
            ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_CLOEXEC);
        if (m_fanotify < 0) {
            m_error = std::string("fanotify cannot hold an open here (CAP_SYS_ADMIN): ") +
                      std::strerror(errno);
            return;
        }
        if (::fanotify_mark(m_fanotify, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR, AT_FDCWD,
                            folder.c_str()) != 0) {
            m_error = std::string("fanotify cannot watch the folder: ") + std::strerror(errno);
            return;
        }
        m_stop = ::eventfd(0, EFD_CLOEXEC);
        m_thread = std::thread([this] { Answer(); });
    }
    ~PlantAtOpen() {
        if (m_thread.joinable()) {
            const std::uint64_t one = 1;
            (void)!::write(m_stop, &one, sizeof one);
            m_thread.join();
            ::close(m_stop);
        }
        // Closing lets every open still held go on.
        if (m_fanotify >= 0)
            ::close(m_fanotify);
    }
    PlantAtOpen(const PlantAtOpen&) = delete;
    PlantAtOpen& operator=(const PlantAtOpen&) = delete;

    const std::string& Error() const { return m_error; }
    bool Planted() const { return m_planted.load(); }

private:
    void Answer() {
        alignas(fanotify_event_metadata) char buffer[4096];
        for (;;) {
            pollfd fds[2] = {{m_fanotify, POLLIN, 0}, {m_stop, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if ((fds[1].revents & POLLIN) != 0)
                return;
            const ssize_t length = ::read(m_fanotify, buffer, sizeof buffer);
            if (length <= 0)
                continue;
            auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
            for (ssize_t left = length; FAN_EVENT_OK(event, left);
                 event = FAN_EVENT_NEXT(event, left)) {
                if (event->fd < 0)
                    continue;
                if ((event->mask & FAN_OPEN_PERM) != 0 && !m_planted.load() && m_ready()) {
                    m_plant();
                    m_planted.store(true);
                }
                const fanotify_response allow{event->fd, FAN_ALLOW};
                (void)!::write(m_fanotify, &allow, sizeof allow);
                ::close(event->fd);
            }
        }
    }

    std::function<bool()> m_ready;
    std::function<void()> m_plant;
    std::string m_error;
    int m_fanotify = -1;
    int m_stop = -1;
    std::atomic<bool> m_planted{false};
    std::thread m_thread;
};
