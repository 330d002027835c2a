#pragma once
// Identifiers of the engine's classes, interfaces and properties, and the binding's own interface.

#include <cstdint>

#include "payload/engine_interfaces.h"

namespace dorv {

namespace detail {
// The engine's identifiers share one pattern: 23170F69-40C1-278A-cccc-0000gg00ss00.
constexpr TGuid EngineGuid(std::uint8_t classByte, std::uint8_t group, std::uint8_t id) {
  return {0x23170F69, 0x40C1, 0x278A, {classByte, 0x00, 0x00, group, 0x00, id, 0x00, 0x00}};
}
}  // namespace detail

inline constexpr TGuid kClsid7zFormat = {
    0x23170F69, 0x40C1, 0x278A, {0x10, 0x00, 0x00, 0x01, 0x10, 0x07, 0x00, 0x00}};

inline constexpr TGuid kIidIUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr TGuid kIidIProgress = detail::EngineGuid(0, 0x00, 0x05);
inline constexpr TGuid kIidISequentialInStream = detail::EngineGuid(0, 0x03, 0x01);
inline constexpr TGuid kIidISequentialOutStream = detail::EngineGuid(0, 0x03, 0x02);
inline constexpr TGuid kIidIInStream = detail::EngineGuid(0, 0x03, 0x03);
inline constexpr TGuid kIidIOutStream = detail::EngineGuid(0, 0x03, 0x04);
inline constexpr TGuid kIidIStreamGetSize = detail::EngineGuid(0, 0x03, 0x06);
inline constexpr TGuid kIidIOutStreamFlush = detail::EngineGuid(0, 0x03, 0x07);
inline constexpr TGuid kIidICryptoGetTextPassword = detail::EngineGuid(0, 0x05, 0x10);
inline constexpr TGuid kIidIArchiveOpenCallback = detail::EngineGuid(0, 0x06, 0x10);
inline constexpr TGuid kIidIArchiveExtractCallback = detail::EngineGuid(0, 0x06, 0x20);
inline constexpr TGuid kIidIArchiveOpenVolumeCallback = detail::EngineGuid(0, 0x06, 0x30);
inline constexpr TGuid kIidIArchiveOpenSetSubArchiveName = detail::EngineGuid(0, 0x06, 0x50);
inline constexpr TGuid kIidIInArchive = detail::EngineGuid(0, 0x06, 0x60);
inline constexpr TGuid kIidISetProperties = detail::EngineGuid(0, 0x06, 0x03);

inline constexpr TGuid kIidI7zInArchive = {
    0x022CF785, 0x3ECE, 0x46EF, {0x97, 0x55, 0x29, 0x1F, 0xA8, 0x4C, 0xC6, 0xC9}};

// Handler properties (GetHandlerProperty).
enum class NArchive : std::uint32_t {
  kName = 0,
  kClassID = 1,
  kExtension = 2,
  kAddExtension = 3,
  kUpdate = 4,
  kKeepName = 5,
  kStartSignature = 6,
  kFinishSignature = 7,
  kAssociate = 8,
};

// Item properties (IInArchive::GetProperty).
inline constexpr std::uint32_t kpidPath = 3;
inline constexpr std::uint32_t kpidName = 4;
inline constexpr std::uint32_t kpidIsDir = 6;
inline constexpr std::uint32_t kpidSize = 7;

// How the engine asks for an item's stream (IArchiveExtractCallback::GetStream).
inline constexpr std::int32_t kAskModeExtract = 0;

// The largest offset at which Open looks for the start of an archive.
inline constexpr std::uint64_t kMaxCheckStartPosition = 1 << 20;

}  // namespace dorv
