#pragma once
// The files the binding opens and writes itself, on the platform's file system. Paths are the
// program's (backslashes); on POSIX systems they are mapped where the file system is touched.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"

namespace dorv {

// The platform's form of a program path: as it stands on Windows; UTF-8 with every backslash
// turned into a slash elsewhere.
std::filesystem::path NativePath(std::wstring_view path);

// Opens an existing file for reading, all sharing allowed.
HRESULT OpenFileForReading(const std::wstring& path, std::unique_ptr<TByteStream>& stream);
// Creates a file for writing, replacing an existing one, shared with nobody.
HRESULT CreateFileForWriting(const std::wstring& path, std::unique_ptr<TByteStream>& stream);
// Creates a folder with every missing parent; 0 when it exists afterwards.
HRESULT MakeFolderChain(const std::wstring& folder);

}  // namespace dorv
