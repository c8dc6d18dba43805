#pragma once
// What this process holds, for leak checks: compare two counts taken around
// the code under test. Run the code once before the first count: Wine makes
// some objects (stock objects, a first DC's defaults, icons and cursors) the
// first time they are needed, and keeps them.

#include <windows.h>

#include <cstddef>

// GDI objects: bitmaps, brushes, DCs, fonts, palettes, pens, regions.
int CountGdiObjects();

// USER objects: windows, menus, icons and cursors.
int CountUserObjects();

// The memory committed for the process alone (heaps, stacks, private
// allocations), in bytes: what Windows reports as private bytes. Another
// process's handle needs PROCESS_QUERY_INFORMATION access.
std::size_t CommittedPrivateBytes(HANDLE process = GetCurrentProcess());
