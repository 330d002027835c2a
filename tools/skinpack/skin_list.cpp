/*
 * Parses the skin picture list line by line into TSkinListEntry values, checking each data line
 * strictly: exactly four tab-separated fields, a decimal index equal to the entry's position, a
 * non-empty UTF-8 name converted to wide characters, a draw mode known by name, and a bare file
 * name. The first bad line stops parsing with a message carrying its line number. Blank and "#"
 * lines are skipped but still counted, so the numbers match the file.
 */
#include "tools/skinpack/skin_list.h"

#include <charconv>
#include <sstream>

#include "skin/skin_stream_names.h"

namespace dorv::skinpack {
namespace {

std::vector<std::string> SplitTabs(const std::string& Line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = Line.find('\t', start);
    // With no tab left, tab is npos and npos - start still reaches past the end, so substr takes
    // the rest of the line; a trailing tab yields an empty last field.
    fields.push_back(Line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// UTF-8 to wide characters; false for malformed sequences.
bool DecodeUtf8(const std::string& Text, std::wstring& Result) {
  Result.clear();
  for (std::size_t i = 0; i < Text.size();) {
    const auto lead = static_cast<unsigned char>(Text[i]);
    // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; a stray continuation byte, or any lead from 0xF8 up, is rejected.
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // Rejects a sequence cut short by the end of the text, such as a three-byte lead followed by
    // only one byte.
    if (extra < 0 || Text.size() - i <= static_cast<std::size_t>(extra)) return false;
    // 0x3F >> extra keeps the lead's payload bits: 0x1F for a two-byte, 0x0F for a three-byte and
    // 0x07 for a four-byte sequence.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(Text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Values above U+10FFFF are not Unicode code points and cannot be written as UTF-16.
    if (code > 0x10FFFF) return false;
    if constexpr (sizeof(wchar_t) == 2) {
      if (code > 0xFFFF) {
        // With 16-bit wchar_t, U+1F600 becomes 0xF600 after the subtraction, giving the high
        // surrogate 0xD800 + 0x3D = 0xD83D and the low 0xDC00 + 0x200 = 0xDE00.
        Result.push_back(static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10)));
        Result.push_back(static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
      } else {
        Result.push_back(static_cast<wchar_t>(code));
      }
    } else {
      Result.push_back(static_cast<wchar_t>(code));
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

bool ParseSkinList(const std::string& Text, std::vector<TSkinListEntry>& Entries,
                   std::string& Error) {
  Entries.clear();
  std::istringstream lines(Text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Lists saved with CRLF line ends parse the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const auto fields = SplitTabs(line);
    if (fields.size() != 4) {
      Error = where + "expected index, name, draw mode and file separated by tabs";
      return false;
    }
    std::size_t index = 0;
    // from_chars takes no leading space or plus sign, and the end check rejects trailing text such
    // as "3a"; the index must equal the count of entries so far, so indices run 0, 1, 2 with no
    // gap or repeat.
    const auto [end, error] =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), index);
    if (error != std::errc{} || end != fields[0].data() + fields[0].size() ||
        index != Entries.size()) {
      Error = where + "index \"" + fields[0] + "\" where " + std::to_string(Entries.size()) +
              " belongs";
      return false;
    }
    TSkinListEntry entry;
    if (!DecodeUtf8(fields[1], entry.Name) || entry.Name.empty()) {
      Error = where + "the name is empty or not UTF-8";
      return false;
    }
    const auto mode = skin::DrawModeByName(fields[2]);
    if (!mode) {
      Error = where + "unknown draw mode \"" + fields[2] + "\"";
      return false;
    }
    entry.DrawMode = *mode;
    const std::filesystem::path file(fields[3]);
    // A directory part such as "sub/a.png", a root, "." or ".." is refused, so joining the name to
    // the PNG folder names a file directly in that folder.
    if (file.empty() || file.has_parent_path() || file.is_absolute() || fields[3] == ".." ||
        fields[3] == ".") {
      Error = where + "the file \"" + fields[3] + "\" is not a plain file name";
      return false;
    }
    entry.File = fields[3];
    Entries.push_back(std::move(entry));
  }
  return true;
}

}  // namespace dorv::skinpack
