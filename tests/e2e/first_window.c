/* The reference for the first-paint measurement: the least a Win32 program does to show a
   600 x 300 borderless window with its picture, centred, as dorv.exe's window is. */
#include <windows.h>

/* Fills only the invalid rectangle with one solid colour; the brush is created and deleted on each
   paint so no GDI object outlives the message. */
static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HBRUSH brush = CreateSolidBrush(RGB(61, 189, 154));
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_DESTROY) {
    /* Posting WM_QUIT ends the message loop in wWinMain, so closing the window ends the process. */
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
  (void)previous;
  (void)commandLine;
  WNDCLASSW windowClass = {0};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  windowClass.lpszClassName = L"FirstWindow";
  RegisterClassW(&windowClass);
  /* Centres on the primary screen: a 1920-pixel-wide screen gives (1920 - 600) / 2 = 660. */
  const int left = (GetSystemMetrics(SM_CXSCREEN) - 600) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - 300) / 2;
  HWND window = CreateWindowExW(0, L"FirstWindow", L"First window", WS_POPUP | WS_SYSMENU |
                                WS_MINIMIZEBOX, left, top, 600, 300, NULL, NULL, instance, NULL);
  ShowWindow(window, show);
  MSG msg;
  /* GetMessageW returns 0 for WM_QUIT and -1 on error; testing for > 0 leaves the loop in both
     cases. */
  while (GetMessageW(&msg, NULL, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
