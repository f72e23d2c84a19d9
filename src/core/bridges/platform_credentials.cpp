/*
 * Lists the credential fields by name for the type system, so that a scene can replace their
 * defaults. Awake then shares the component, and the last one to wake replaces any before it.
 */
#include "core/bridges/platform_credentials.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void PlatformCredentials::Describe(TypeInfo<PlatformCredentials>& type) {
  type.Field("titleName", &PlatformCredentials::titleName)
      .Field("titleVersion", &PlatformCredentials::titleVersion)
      .Field("titleId", &PlatformCredentials::titleId)
      .Field("publisherId", &PlatformCredentials::publisherId)
      .Field("environment", &PlatformCredentials::environment)
      .Field("accountName", &PlatformCredentials::accountName)
      .Field("accountKey", &PlatformCredentials::accountKey)
      .Field("signInOption", &PlatformCredentials::signInOption);
}

}  // namespace hedgelight
