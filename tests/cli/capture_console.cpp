/*
 * Implements the console stream functions on one global record, which a test fills with settings
 * beforehand and reads back afterwards.
 */
#include "tests/cli/capture_console.h"

#include "cli/console_streams.h"

CaptureConsole captureConsole;

// The empty braces clear flags, counters and texts alike, so nothing carries over between tests.
void resetCaptureConsole() { captureConsole = CaptureConsole{}; }

void openStreams() { ++captureConsole.opened; }

bool writeStream(Stream stream, std::string_view text) {
    if (stream == Stream::OUTPUT) {
        // Only this flag makes a write fail; readerGone alone just changes the reported reason.
        if (captureConsole.outputFails) {
            return false;
        }
        captureConsole.output += text;
    } else {
        captureConsole.messages += text;
    }
    return true;
}

void closeStreams() { ++captureConsole.closed; }

std::string streamFault() {
    return captureConsole.readerGone ? "Der Empfänger hat die Leitung geschlossen."
                                     : "Kein Platz mehr auf dem Datenträger.";
}

bool streamReaderGone() { return captureConsole.readerGone; }

bool streamIsTerminal() { return captureConsole.terminal; }

ScreenColors streamColors() {
    return captureConsole.terminal ? captureConsole.colors : ScreenColors::NONE;
}

// Without terminal set, a width of 80 still reports 0.
int streamColumns() { return captureConsole.terminal ? captureConsole.columns : 0; }
