#include "payload/e7z_error.h"

#include "platform/text.h"

namespace dorv {

E7zError::E7zError(std::wstring message)
    : std::runtime_error(ToUtf8(message)), FMessage(std::move(message)) {}

std::wstring FormatMessageText(std::wstring_view format, std::wstring_view argument) {
  std::wstring text(format);
  const std::size_t at = text.find(L"%s");
  if (at != std::wstring::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace dorv
