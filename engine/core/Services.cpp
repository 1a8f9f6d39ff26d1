#include "engine/core/Services.h"

namespace engine {

void Services::releaseServices() {
    // The entries stay, empty, so that a service that asks for another while it goes finds
    // nothing rather than a freed one.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->second.reset();
}

}  // namespace engine
