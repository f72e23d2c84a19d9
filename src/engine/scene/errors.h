#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace hedgelight {

class Object;

/// Thrown on following an empty handle or asset.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A mistake in a scene, prefab or asset file. `what()` reads "place: problem".
class DataError : public std::runtime_error {
 public:
  DataError(std::string place, std::string problem);

  const std::string& place() const { return place_; }  ///< "file" or "file:line".
  const std::string& problem() const { return problem_; }

 private:
  std::string place_;
  std::string problem_;
};

/// `signature` is that of the handle's own function, which names the type even where the type is
/// incomplete.
[[noreturn]] void ThrowMissingReference(const char* signature);
[[noreturn]] void ThrowBadIndex(long long index, std::size_t count);

/// The element at an index that came from data. Throws when there is none, in every build.
template <class List>
decltype(auto) At(List& list, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    ThrowBadIndex(index, list.size());
  return list[static_cast<std::size_t>(index)];
}

/// Logs what was thrown as a fault of `culprit`, which may be null.
void ReportFault(const Object* culprit, const std::exception& error);

/// Runs game code. What it throws becomes a fault and goes no further.
template <class Work>
void Guarded(const Object* culprit, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportFault(culprit, error);
  }
}

}  // namespace hedgelight
