#pragma once

namespace hedgelight {

enum class ExitCode { Success = 0, Failure = 1, BadOptions = 2 };

/// Does what the arguments of the executable ask for.
ExitCode RunCommandLine(int argc, const char* const* argv);

}  // namespace hedgelight
