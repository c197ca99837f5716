#include "cli/console.h"

#include "cli/console_streams.h"

namespace {

constexpr std::size_t FLUSH_SIZE = 16 * 1024;

struct Collected {
    std::string pending[2];
    bool failed[2];
};

Collected collected;

int indexOf(Stream stream) { return stream == Stream::OUTPUT ? 0 : 1; }

}  // namespace

void openConsole() {
    collected = Collected{};
    openStreams();
}

void flushStream(Stream stream) {
    const int i = indexOf(stream);
    if (!collected.failed[i] && !collected.pending[i].empty() &&
        !writeStream(stream, collected.pending[i])) {
        collected.failed[i] = true;
    }
    // Emptied after a failed write too: part of the text may already have gone out, and a second
    // try would repeat it.
    collected.pending[i].clear();
}

void writeText(Stream stream, std::string_view text) {
    const int i = indexOf(stream);
    if (collected.failed[i]) {
        return;  // the rest could only be written out of order
    }
    if (stream == Stream::OUTPUT && collected.pending[i].size() + text.size() >= FLUSH_SIZE) {
        // A long text goes out after what was collected as it is, not copied first.
        flushStream(Stream::OUTPUT);
        if (!collected.failed[i] && !writeStream(stream, text)) {
            collected.failed[i] = true;
        }
        return;
    }
    collected.pending[i] += text;
    if (stream == Stream::MESSAGES) {
        // Messages come out in their place among the text already written.
        flushStream(Stream::OUTPUT);
        flushStream(Stream::MESSAGES);
    }
}

bool closeConsole() {
    flushStream(Stream::OUTPUT);
    flushStream(Stream::MESSAGES);
    closeStreams();
    return !collected.failed[indexOf(Stream::OUTPUT)];
}

std::string outputFault() { return streamFault(); }

bool outputFailed() { return collected.failed[indexOf(Stream::OUTPUT)]; }

bool outputReaderGone() { return outputFailed() && streamReaderGone(); }

bool outputIsTerminal() { return streamIsTerminal(); }

ScreenColors terminalColors() { return streamColors(); }

int terminalColumns() { return streamColumns(); }
