#pragma once

// Whether the engine's debugger messages go to standard error.
extern bool cliShowDebugOutput;
