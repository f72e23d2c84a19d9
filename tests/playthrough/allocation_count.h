#pragma once

#include <cstddef>

namespace hedgelight {

/// How many blocks this thread has taken from the heap so far, whether through `new` or, as the
/// libraries do, through `malloc`.
std::size_t AllocationCount();

}  // namespace hedgelight
