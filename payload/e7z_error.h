#pragma once
// The one exception of the program: raised by the archive engine binding with a message.

#include <stdexcept>
#include <string>
#include <string_view>

namespace dorv {

class E7zError : public std::runtime_error {
 public:
  explicit E7zError(std::wstring message);
  const std::wstring& Message() const { return FMessage; }

 private:
  std::wstring FMessage;
};

// The message with the placeholder "%s" replaced by the argument.
std::wstring FormatMessageText(std::wstring_view format, std::wstring_view argument);

}  // namespace dorv
