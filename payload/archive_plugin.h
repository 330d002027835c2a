#pragma once
// T7zPlugin and T7zArchive: an engine library loaded from a file, and its format handler
// properties.

#include <atomic>
#include <cstdint>
#include <string>
#include <variant>

#include "payload/engine_ids.h"
#include "payload/engine_interfaces.h"
#include "platform/module_library.h"

namespace dorv {

// A handler property as the engine reports it; strings that carry binary data (class
// identifiers, signatures) come as their raw characters.
using THandlerValue =
    std::variant<std::monostate, bool, std::uint32_t, std::uint64_t, std::wstring>;

class T7zPlugin {
 public:
  // Loads the library; raises "Error loading library %s" or "%s is not a 7z library".
  explicit T7zPlugin(const std::wstring& libraryPath);
  T7zPlugin(const T7zPlugin&) = delete;
  T7zPlugin& operator=(const T7zPlugin&) = delete;

  // Creates an engine object; raises the platform's text for a failure code.
  void CreateObject(const TGuid& classId, const TGuid& interfaceId, void** object) const;

  // The engine's strings: a copy handed to the engine, or the text of one it returned.
  BSTR AllocString(const std::wstring& text) const;
  std::wstring TakeString(BSTR text) const;  // frees the engine's string
  void ClearVariant(TPropVariant& value) const;

 protected:
  ~T7zPlugin();
  std::uint32_t AddReference() { return ++FRefCount; }
  std::uint32_t DropReference() { return --FRefCount; }
  void* Entry(const char* name) const { return FindModuleEntry(FHandle, name); }
  // The string operations below need them; T7zArchive checks before any use.
  bool HasAutomationStrings() const { return FStrings.Complete(); }
  void Unload();

  const std::wstring FLibraryPath;

 private:
  TModuleHandle FHandle = 0;
  TCreateObjectFunc FCreateObject = nullptr;
  TAutomationStrings FStrings;
  std::atomic<std::uint32_t> FRefCount{0};
};

class T7zArchive : public T7zPlugin {
 public:
  // Raises "%s is not a Format library" when the library has no GetHandlerProperty, and
  // "%s is not a 7z library" when it lacks the engine's string functions.
  explicit T7zArchive(const std::wstring& libraryPath);

  THandlerValue HandlerProperty(NArchive property) const;
  std::wstring Name() const;
  std::wstring Extension() const;
  TGuid ClassID() const { return FClassId; }
  void SetClassID(const TGuid& classId) { FClassId = classId; }

 protected:
  ~T7zArchive() = default;

 private:
  TGetHandlerPropertyFunc FGetHandlerProperty = nullptr;
  TGuid FClassId{};
};

// Raises the platform's text for any result other than 0 (S_FALSE included).
void CheckEngineResult(HRESULT result);

}  // namespace dorv
