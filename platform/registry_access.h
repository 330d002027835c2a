#pragma once
// Registry access masks and how the helpers derive the masks they open keys with.

#include <cstdint>

namespace dorv {

inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kKeySetValue = 0x0002;
inline constexpr std::uint32_t kKeyWow64_64Key = 0x0100;
inline constexpr std::uint32_t kKeyWow64_32Key = 0x0200;
inline constexpr std::uint32_t kKeyViewBits = kKeyWow64_64Key | kKeyWow64_32Key;

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// Keys are created with full rights in the view the caller's mask selects.
constexpr std::uint32_t CreateKeyAccess(std::uint32_t access) {
  return kKeyAllAccess | (access & kKeyViewBits);
}
// Readers open with read rights only, so a key the caller may not write still reads.
constexpr std::uint32_t ReadKeyAccess(std::uint32_t access) {
  return kKeyRead | (access & kKeyViewBits);
}
// WriteRegInteger first creates its key: in the default view for exactly KEY_ALL_ACCESS, in the
// 64-bit view for any other mask.
constexpr std::uint32_t WriteCreateAccess(std::uint32_t access) {
  return access == kKeyAllAccess ? kKeyAllAccess : kKeyAllAccess | kKeyWow64_64Key;
}

}  // namespace dorv
