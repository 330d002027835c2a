/*
 * Decides whether this is a pre-installation environment from the upper-cased system drive
 * variable and two pecmd.ini locations under windir.
 */
#include "platform/pe_environment.h"

#include "platform/text.h"

namespace dorv {

bool IsPeEnvironment(const IEnvironment& env, const IFileProbe& files) {
  const std::wstring drive = UpperAscii(env.Variable(L"SystemDrive"));
  const std::wstring windir = env.Variable(L"windir");
  bool result = drive == L"X";
  result = (drive == L"X:") || result;
  result = files.FileExists(windir + L"\\pecmd.ini") || result;
  result = files.FileExists(windir + L"\\system32\\pecmd.ini") || result;
  return result;
}

}  // namespace dorv
