#pragma once

#include <string>

namespace hedgelight {

/// The contents of a sound file that holds a sine wave at half of full scale. It is uncompressed,
/// which the decoder accepts whatever the file is called.
std::string ToneFile(float hertz, float seconds);

}  // namespace hedgelight
