#pragma once

#include <cstdio>
#include <functional>
#include <string>

/// Everything that differs by operating system.
namespace hedgelight::OperatingSystem {

/// `std::fopen` for a UTF-8 path.
std::FILE* OpenFile(const std::string& path, const char* mode);

/// Returns once what was written to `file` would survive a power cut.
bool FlushToDisk(std::FILE* file);

/// Makes a rename inside `folder` survive a power cut, where the system needs to be asked.
void FlushFolder(const std::string& folder);

/// Runs `work`, which must not throw, and discards what libraries print as errors meanwhile.
void RunQuietly(const std::function<void()>& work);

}  // namespace hedgelight::OperatingSystem
