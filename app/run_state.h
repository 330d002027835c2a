#pragma once
// The run state: written on the UI thread during start-up (and SelectedCount when the run
// starts), only read once the worker exists, so it needs no lock.

#include <cstdint>
#include <string>

namespace dorv {

struct TRunState {
  std::wstring UnpackRoot;
  bool IsEnglish = true;
  bool ShowFinishButton = true;
  bool DeleteSelf = false;
  bool Unattended = false;
  bool HideTitle = false;
  std::int32_t SelectedCount = 0;
  // From "/log=PATH"; empty: a dated file in the temporary folder.
  std::wstring LogPath;
};

enum class TStartMode { WaitForUser, StartNow, StartHidden };

}  // namespace dorv
