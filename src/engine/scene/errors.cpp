/*
 * Builds the engine's exceptions with readable messages, and logs caught ones together with the
 * object at fault.
 */
#include "engine/scene/errors.h"

#include <string_view>
#include <utility>

#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

// The base is initialised first, so the joined message is made before the two strings are moved
// away.
DataError::DataError(std::string place, std::string problem)
    : std::runtime_error(place + ": " + problem),
      place_(std::move(place)),
      problem_(std::move(problem)) {}

void ThrowMissingReference(const char* signature) {
  // The signature ends in "T = hedgelight::Player]".
  std::string_view type = signature;
  // Cuts after the last colon or space, leaving "Player]"; the next line drops the bracket.
  type.remove_prefix(type.find_last_of(": ") + 1);
  throw MissingReference(Format("a reference to {} is empty", type.substr(0, type.find(']'))));
}

void ThrowBadIndex(long long index, std::size_t count) {
  throw std::out_of_range(Format("index {} is outside a list of {}", index, count));
}

void ReportFault(const Object* culprit, const std::exception& error) {
  if (culprit == nullptr) return Log::Fault(error.what());
  Log::Fault(Format("{}: {}: {}", culprit->path(), culprit->descriptor().name, error.what()));
}

}  // namespace hedgelight
