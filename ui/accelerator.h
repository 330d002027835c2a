#pragma once

#include <string>

namespace dorv::ui {

// Whether Char is the accelerator of Caption: the character after a single "&" ("&&" stands for
// an ampersand), compared without regard to letter case.
bool IsAccel(wchar_t Char, const std::wstring& Caption);

}  // namespace dorv::ui
