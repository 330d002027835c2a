#pragma once
// The program's switch to GDI surfaces, without the platform headers.

namespace dorv::ui {

// Every TBitmap32 made afterwards keeps its pixels in a DIB section, and system colours come
// from GetSysColor. The Windows program calls this once at start.
void InstallGDIBackend();

}  // namespace dorv::ui
