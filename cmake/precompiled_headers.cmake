option(HEDGELIGHT_PRECOMPILE "Precompile the headers that nearly every file includes" OFF)

# Shortens a full build of `target`. The other arguments are headers to add to the standard ones.
# The dev preset goes without, so that a missing include shows and ccache can do its work.
function(precompile_headers target)
  if(HEDGELIGHT_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <charconv> <cmath> <coroutine> <functional> <map> <memory> <optional>
      <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
      ${ARGN})
  endif()
endfunction()

# Optimising a test's assertions takes far longer than running them.
function(precompile_test_headers target)
  precompile_headers(${target} <gtest/gtest.h>)
  if(HEDGELIGHT_PRECOMPILE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
