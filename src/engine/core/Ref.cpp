/*
 * Reports a followed empty Ref as a logic_error that names the pointer type.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeInfo.h"

namespace engine {

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Followed an empty reference: " + TypeName(pointerType));
}

}  // namespace engine
