// The Windows program's entry: builds the platform, runs Pelagrim and ends
// the process with its exit code.

#include <ole2.h>

#include "app/startup.h"
#include "platform/win32/win32_platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The folder requester needs the single-threaded object model.
  OleInitialize(nullptr);
  auto* platform = new pelagrim::Win32Platform(instance);
  auto* program = new pelagrim::Program(*platform);
  int code = pelagrim::RunPelagrim(*program);
  // Nothing more is cleaned up: the process ends here with the program's code.
  ExitProcess(static_cast<UINT>(code));
}
