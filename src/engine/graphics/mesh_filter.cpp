/*
 * Lists the filter's shape as a field of its type.
 */
#include "engine/graphics/mesh_filter.h"

#include "engine/scene/type_info.h"

namespace hedgelight {

void MeshFilter::Describe(TypeInfo<MeshFilter>& type) { type.Field("shape", &MeshFilter::shape); }

}  // namespace hedgelight
