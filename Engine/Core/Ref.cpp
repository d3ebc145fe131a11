#include "Engine/Core/Ref.h"

namespace Engine {

void RefCounted::release() const {
    if (--references_ > 0)
        return;
    references_ = 1; // a destructor may still make and drop a Ref to its own object
    delete this;
}

} // namespace Engine
