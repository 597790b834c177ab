/*
 * Runs the command-line program in a forked child and collects its exit status and output. RunCli
 * points the child's standard output at a file in the tree, at /dev/full or at nothing, and its
 * standard error at a file or a pseudo-terminal, then Exec replaces the child. The parent sends
 * SIGINT if asked, waits, and only then reads the files back. With a terminal it must read while
 * the child runs, so ReadTerminal does both the reading and the interrupting.
 */
#include "CliProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// True once the process has a handler for SIGINT (bit 2 of SigCgt), so a Ctrl-C sent now is
// the program's to handle.
bool CatchesInterrupt(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0;
    return false;
}

// Runs in the child only. argv borrows the strings of args, which live until execv replaces the
// process. Under root, setpriv comes first and starts the rest of the list as its command. If
// execv fails, _exit ends the child without running the test process's exit handlers or flushing
// its copied stdio buffers, and the caller sees status 127.
[[noreturn]] void Exec(const std::vector<std::string>& args, bool withoutCapabilities) {
    std::vector<const char*> argv;
    if (withoutCapabilities && ::geteuid() == 0)
        argv = {"/usr/bin/setpriv", "--inh-caps=-all", "--bounding-set=-all"};
    argv.push_back(CORVENA_CLI);
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
}

// Reads the terminal until the program has closed it; with interrupt, sends SIGINT once the
// progress line has shown the matching pass.
std::string ReadTerminal(int master, pid_t pid, bool interrupt) {
    std::string text;
    bool sent = !interrupt;
    // The deadline only decides when SIGINT goes at the latest. The loop itself ends when the read
    // fails.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The 50 ms timeout lets the deadline be checked even while the program writes nothing.
        if (::poll(&p, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break; // EIO: the program has ended and the terminal is closed
            text.append(buffer, static_cast<std::size_t>(n));
        }
        const bool timeUp = std::chrono::steady_clock::now() > giveUp;
        if (!sent && (text.find("Searching For Duplicates") != std::string::npos || timeUp)) {
            kill(pid, SIGINT);
            sent = true;
        }
    }
    return text;
}

// A new pseudo-terminal, or the reason there is none.
std::string OpenTerminal(int& master, int& slave) {
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0)
        return {};
    return std::string("no pseudo-terminal can be opened here (openpty: ") + std::strerror(errno) +
           "; is /dev/pts mounted?)";
}

} // namespace

std::string NoTerminal() {
    int master = -1, slave = -1;
    const std::string why = OpenTerminal(master, slave);
    if (why.empty()) {
        ::close(master);
        ::close(slave);
    }
    return why;
}

Outcome RunCli(const TempDir& tree, const std::vector<std::string>& args, const Launch& launch) {
    const std::string out = (tree / ".out"), err = (tree / ".err");
    int master = -1, slave = -1;
    if (launch.terminal) {
        if (const std::string why = OpenTerminal(master, slave); !why.empty()) {
            ADD_FAILURE() << why;
            return {};
        }
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const char* target = launch.out == Launch::Stdout::Full ? "/dev/full" : out.c_str();
        const int o = ::open(target, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e =
            launch.terminal ? slave : ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        if (!launch.input.empty())
            dup2(::open(launch.input.c_str(), O_RDONLY), STDIN_FILENO);
        if (launch.out == Launch::Stdout::Closed)
            ::close(STDOUT_FILENO);
        if (master >= 0)
            ::close(master);
        Exec(args, launch.withoutCapabilities);
    }
    Outcome outcome;
    // The parent's slave is closed before reading: while a slave descriptor is open here, the read
    // on the master would not end after the child exits.
    if (launch.terminal) {
        ::close(slave);
        outcome.err = ReadTerminal(master, pid, launch.interrupt);
        ::close(master);
    } else if (launch.interrupt) {
        // A SIGINT that arrives before the handler is installed would kill the program, and the
        // status would be -1 instead of its own.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!CatchesInterrupt(pid) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, SIGINT);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (launch.out == Launch::Stdout::File)
        outcome.out = ReadAll(out);
    if (!launch.terminal)
        outcome.err = ReadAll(err);
    return outcome;
}

// Trailing newlines are skipped first: for "a\nb\n\n", end is 2 and start is 1, so one character
// from index 2 is returned, "b". Text of newlines alone gives an empty string.
std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return {};
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}
