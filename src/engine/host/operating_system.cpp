/*
 * Wraps the few file and terminal calls that differ between Windows and POSIX systems, with one
 * set of definitions compiled for each.
 */
#include "engine/host/operating_system.h"

#ifdef _WIN32
#include <io.h>

#include <cstring>
#include <filesystem>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hedgelight::OperatingSystem {

#ifdef _WIN32

std::FILE* OpenFile(const std::string& path, const char* mode) {
  // The char8_t string makes the path convert from UTF-8 rather than from the system's code page.
  const std::filesystem::path widePath = std::u8string(path.begin(), path.end());
  return _wfopen(widePath.c_str(), std::wstring(mode, mode + std::strlen(mode)).c_str());
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

void FlushFolder(const std::string&) {}

void RunQuietly(const std::function<void()>& work) { work(); }

#else

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

// fflush only hands the C library's buffer to the system; fsync then sends it to the disk, so the
// order matters.
bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

// A rename is recorded in the folder, which needs its own fsync to survive a power cut.
void FlushFolder(const std::string& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Redirects the descriptor itself, so output that bypasses stderr is silenced too, for the whole
// process.
void RunQuietly(const std::function<void()>& work) {
  const int terminal = dup(STDERR_FILENO);
  if (terminal < 0) return work();
  if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  work();
  dup2(terminal, STDERR_FILENO);
  close(terminal);
}

#endif

}  // namespace hedgelight::OperatingSystem
