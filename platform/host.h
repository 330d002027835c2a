#pragma once
// Narrow views of the host that the install logic calls. The Win32 implementations live in
// platform/win32; native tests use fakes of these interfaces (tests/fakes).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorv {

class IEnvironment {
 public:
  virtual ~IEnvironment() = default;
  // An unset variable reads as the empty string.
  virtual std::wstring Variable(std::wstring_view name) const = 0;
};

class IFileProbe {
 public:
  virtual ~IFileProbe() = default;
  // True for an existing file (not a folder); links are followed.
  virtual bool FileExists(std::wstring_view path) const = 0;
};

class ISystemProbes {
 public:
  virtual ~ISystemProbes() = default;
  virtual int GetOsMajorVersion() = 0;
  virtual bool IsPeEnvironment() = 0;
  virtual bool IsWindows64() = 0;
  // Per-thread WOW64 file-system redirection switch; strict pairs on one thread.
  virtual void DisableFsRedirection() = 0;
  virtual void RevertFsRedirection() = 0;
};

// What became of a command: whether the child started, and its exit status once it ended.
struct TCommandResult {
  bool Started = false;
  // Set when the child was waited for until it ended.
  bool Ended = false;
  std::uint32_t ExitCode = 0;
  // The system's error code when the child could not be started.
  std::uint32_t StartError = 0;
};

class IProcesses {
 public:
  virtual ~IProcesses() = default;
  // Starts a command line as it stands; wait -1 waits until the child ends, any other value is
  // one wait of that many milliseconds. Failures never raise: they show in the result.
  virtual TCommandResult RunCommand(const std::wstring& commandLine, std::int32_t wait,
                                    std::uint16_t show) = 0;
};

// One entry of a folder enumeration with its raw attribute word.
struct TFindEntry {
  std::wstring Name;
  std::uint32_t Attributes = 0;
};

class IFileSystem : public IFileProbe {
 public:
  // Entries matching a pattern such as "C:\\dir\\*.dll", in the platform's enumeration order.
  virtual std::vector<TFindEntry> FindEntries(const std::wstring& pattern) const = 0;
  // Named Copy and Remove, not after the Win32 calls, whose macros would rename them.
  virtual bool Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) = 0;
  virtual bool Remove(const std::wstring& path) = 0;
  // Deletes a folder and everything below it; true when the folder itself is gone at the end.
  // Links inside the tree are removed, never entered.
  virtual bool DeleteFolderTree(const std::wstring& folder) = 0;
  // Creates a folder with every missing parent; true when it exists afterwards.
  virtual bool CreateFolderChain(const std::wstring& folder) = 0;
};

class IResources {
 public:
  virtual ~IResources() = default;
  // A resource of the program's own module, in place in the loaded image; empty when missing.
  virtual std::span<const std::byte> Find(const std::wstring& type,
                                          const std::wstring& name) const = 0;
  // Writes a resource to a file; true when the whole resource was written.
  virtual bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                                  const std::wstring& file) = 0;
};

enum class TRegistryRoot { LocalMachine, Users, CurrentUser };

// A registry value exactly as stored: its REG_ type and its data bytes.
struct TRegRawValue {
  std::uint32_t Type = 0;
  std::vector<std::uint8_t> Data;
  friend bool operator==(const TRegRawValue&, const TRegRawValue&) = default;
};

class IRegistry {
 public:
  virtual ~IRegistry() = default;
  virtual bool CreateRegKey(TRegistryRoot root, const std::wstring& path, std::uint32_t access) = 0;
  // The text of a REG_SZ or REG_EXPAND_SZ value; empty in every other case.
  virtual std::wstring ReadRegString(TRegistryRoot root, const std::wstring& path,
                                     const std::wstring& name, std::uint32_t access) = 0;
  // A REG_DWORD value; -1 in every other case.
  virtual std::int32_t ReadRegInteger(TRegistryRoot root, const std::wstring& path,
                                      const std::wstring& name, std::uint32_t access) = 0;
  virtual bool WriteRegInteger(TRegistryRoot root, const std::wstring& path,
                               const std::wstring& name, std::int32_t value, bool createOnOpen,
                               std::uint32_t access) = 0;
  // The REG_ type of an existing value; nullopt when the key or the value is missing.
  virtual std::optional<std::uint32_t> RegValueType(TRegistryRoot root, const std::wstring& path,
                                                    const std::wstring& name,
                                                    std::uint32_t access) = 0;
  virtual bool DeleteRegValue(TRegistryRoot root, const std::wstring& path,
                              const std::wstring& name, std::uint32_t access) = 0;
  // A value of any type, byte for byte; nullopt when the key or the value is missing.
  virtual std::optional<TRegRawValue> ReadRegValue(TRegistryRoot root, const std::wstring& path,
                                                   const std::wstring& name,
                                                   std::uint32_t access) = 0;
  // Stores a value byte for byte in an existing key (the key is not created).
  virtual bool WriteRegValue(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                             const TRegRawValue& value, std::uint32_t access) = 0;
};

class IModuleStrings {
 public:
  virtual ~IModuleStrings() = default;
  // Loads a module file as a module and reads string `id` of its string table, provided the
  // table block `block` is there; nullopt when the module or the block is missing. Strings are
  // cut to 254 characters.
  virtual std::optional<std::wstring> LoadModuleString(const std::wstring& module,
                                                       std::uint32_t block, std::uint32_t id) = 0;
};

}  // namespace dorv
