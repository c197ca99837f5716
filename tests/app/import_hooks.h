// Counting functions put in this test program's import table in place of some of
// gdi32's, user32's and advapi32's, so that a test sees what the program's own code
// creates, deletes and writes. (GetGuiResources would count a process's GDI objects,
// but Wine does not implement it and answers 0.) Every call that the program's code,
// linked into the test program, makes through its imports is counted; calls made inside
// the system's own libraries are not.
#pragma once

#include <windows.h>

#include <set>

struct ImportCounts {
    std::set<HGDIOBJ> liveObjects;  // created by CreateSolidBrush or CreateFontW, not yet deleted
    int objectsCreated;
    int openPaints;                 // BeginPaint without its EndPaint
    int paints;                     // EndPaint calls
    int configWrites;               // RegSetValueExW of the value "Config"
};

extern ImportCounts importCounts;

// Installs the counting functions once; false if one of them found no import to
// replace, so that nothing would be counted for it.
bool installImportHooks();
