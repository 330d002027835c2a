/* Reads or sets the system's menu selection-fade setting, as another program sees it:
     selection_fade.exe          prints 0 or 1
     selection_fade.exe 0|1      sets it for the session (not written to the profile) */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  BOOL fade = FALSE;
  if (argc > 1) {
    fade = argv[1][0] == L'1';
    return SystemParametersInfoW(SPI_SETSELECTIONFADE, 0, (void*)(INT_PTR)fade, SPIF_SENDCHANGE)
               ? 0
               : 1;
  }
  if (!SystemParametersInfoW(SPI_GETSELECTIONFADE, 0, &fade, 0)) return 1;
  printf("%d\n", fade ? 1 : 0);
  return 0;
}
