/* Runs the rest of its command line as it stands, waits for it and prints the child's whole
   exit code: the exit status that reaches a Unix shell from Wine keeps only the low 8 bits
   (1603 arrives as 67). Prints nothing and ends with 255 when the child cannot start. */
#include <windows.h>

#include <stdio.h>

int wmain(void) {
  wchar_t* rest = GetCommandLineW();
  if (*rest == L'"') {
    for (++rest; *rest && *rest != L'"'; ++rest) {
    }
    if (*rest) ++rest;
  } else {
    while (*rest && *rest != L' ' && *rest != L'\t') ++rest;
  }
  while (*rest == L' ' || *rest == L'\t') ++rest;

  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process;
  if (!CreateProcessW(NULL, rest, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) return 255;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 255;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  printf("%lu\n", (unsigned long)code);
  return 0;
}
