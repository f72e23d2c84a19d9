#include "support/scoped_comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace hedgelight {

ScopedCommaLocale::ScopedCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
  // The build makes the locale, so the machine need not have it installed.
  setenv("LOCPATH", HEDGELIGHT_LOCALES, 1);
  const bool found = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  unsetenv("LOCPATH");
  if (!found) throw std::runtime_error("there is no German locale in " HEDGELIGHT_LOCALES);
}

ScopedCommaLocale::~ScopedCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace hedgelight
