#pragma once
// Result codes shared with the archive engine (the platform's HRESULT values).

#include <cstdint>

namespace dorv {

using HRESULT = std::int32_t;

inline constexpr HRESULT kOk = 0;
inline constexpr HRESULT kFalse = 1;  // S_FALSE: no failure, but not done either
inline constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT kPointer = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT kAbort = static_cast<HRESULT>(0x80004004u);
inline constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005u);
inline constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT kInvalidArgument = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT kInvalidFunction = static_cast<HRESULT>(0x80030001u);  // STG_E_

// A system error number in the engine's form (FACILITY_WIN32 on Windows; errno on POSIX, as the
// engine's own POSIX build reports it).
constexpr HRESULT ResultFromSystemError(std::uint32_t error) {
  return error == 0 ? kFail : static_cast<HRESULT>((error & 0xFFFFu) | 0x80070000u);
}

}  // namespace dorv
