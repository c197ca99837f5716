// The streams of a POSIX process: standard output and standard error as descriptors,
// written with write(2) until all is written.
#include "cli/console_streams.h"

#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

struct Streams {
    int error;  // of the last failed write to standard output
    ScreenColors colors;
};

Streams streams;

int descriptorOf(Stream stream) { return stream == Stream::OUTPUT ? STDOUT_FILENO : STDERR_FILENO; }

}  // namespace

void openStreams() {
    streams = Streams{};
    // A reader that went away makes write fail with EPIPE instead of ending the
    // process, and the solver ends with its own status.
    std::signal(SIGPIPE, SIG_IGN);
    streams.colors = isatty(STDOUT_FILENO) != 0 ? ScreenColors::NAMED : ScreenColors::NONE;
}

bool writeStream(Stream stream, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written =
            ::write(descriptorOf(stream), text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (stream == Stream::OUTPUT) {
                streams.error = written < 0 ? errno : ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void closeStreams() {}

std::string streamFault() {
    switch (streams.error) {
    case ENOSPC:
        return "Kein Platz mehr auf dem Datenträger.";
    case EPIPE:
        return "Der Empfänger hat die Leitung geschlossen.";
    case EBADF:
        return "Keine Standardausgabe.";
    default:
        return "Systemfehler " + std::to_string(streams.error) + ": " +
               std::strerror(streams.error) + ".";
    }
}

bool streamReaderGone() { return streams.error == EPIPE; }

bool streamIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

ScreenColors streamColors() { return streams.colors; }

int streamColumns() {
    winsize size{};
    return isatty(STDOUT_FILENO) != 0 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0
               ? static_cast<int>(size.ws_col)
               : 0;
}

std::vector<std::string> argumentWords(int argc, char** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
    return words;
}
