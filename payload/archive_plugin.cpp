#include "payload/archive_plugin.h"

#include "payload/e7z_error.h"

namespace dorv {

void CheckEngineResult(HRESULT result) {
  if (result != kOk) throw E7zError(SystemErrorText(result));
}

T7zPlugin::T7zPlugin(const std::wstring& libraryPath) : FLibraryPath(libraryPath) {
  FHandle = LoadModuleFile(libraryPath);
  if (FHandle == 0) throw E7zError(FormatMessageText(L"Error loading library %s", libraryPath));
  FCreateObject = reinterpret_cast<TCreateObjectFunc>(Entry("CreateObject"));
  if (FCreateObject == nullptr) {
    Unload();
    throw E7zError(FormatMessageText(L"%s is not a 7z library", libraryPath));
  }
  FStrings = AutomationStrings(FHandle);
}

T7zPlugin::~T7zPlugin() {
  Unload();
}

void T7zPlugin::Unload() {
  FreeModuleFile(FHandle);
  FHandle = 0;
}

void T7zPlugin::CreateObject(const TGuid& classId, const TGuid& interfaceId, void** object) const {
  const HRESULT result = FCreateObject(&classId, &interfaceId, object);
  if (result < 0) throw E7zError(SystemErrorText(result));
}

BSTR T7zPlugin::AllocString(const std::wstring& text) const {
  return FStrings.AllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

std::wstring T7zPlugin::TakeString(BSTR text) const {
  if (text == nullptr) return {};
  std::wstring copy(text, FStrings.StringLen(text));
  FStrings.FreeString(text);
  return copy;
}

void T7zPlugin::ClearVariant(TPropVariant& value) const {
  if (value.vt == kVtBstr) FStrings.FreeString(value.bstrVal);
  value.vt = kVtEmpty;
  value.uhVal = 0;
}

T7zArchive::T7zArchive(const std::wstring& libraryPath) : T7zPlugin(libraryPath) {
  FGetHandlerProperty = reinterpret_cast<TGetHandlerPropertyFunc>(Entry("GetHandlerProperty"));
  // The base's destructor unloads the library as this constructor raises.
  if (FGetHandlerProperty == nullptr) {
    throw E7zError(FormatMessageText(L"%s is not a Format library", libraryPath));
  }
  if (!HasAutomationStrings()) {
    throw E7zError(FormatMessageText(L"%s is not a 7z library", libraryPath));
  }
}

THandlerValue T7zArchive::HandlerProperty(NArchive property) const {
  TPropVariant value;
  CheckEngineResult(FGetHandlerProperty(static_cast<std::uint32_t>(property), &value));
  THandlerValue result;
  switch (value.vt) {
    case kVtBstr:
      result = TakeString(value.bstrVal);
      value.vt = kVtEmpty;
      break;
    case kVtBool:
      result = value.boolVal != 0;
      break;
    case kVtUi4:
      result = value.ulVal;
      break;
    case kVtUi8:
      result = value.uhVal;
      break;
    default:
      break;
  }
  ClearVariant(value);
  return result;
}

std::wstring T7zArchive::Name() const {
  const THandlerValue value = HandlerProperty(NArchive::kName);
  const auto* text = std::get_if<std::wstring>(&value);
  return text != nullptr ? *text : std::wstring();
}

std::wstring T7zArchive::Extension() const {
  const THandlerValue value = HandlerProperty(NArchive::kExtension);
  const auto* text = std::get_if<std::wstring>(&value);
  return text != nullptr ? *text : std::wstring();
}

}  // namespace dorv
