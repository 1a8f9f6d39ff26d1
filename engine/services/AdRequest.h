#pragma once
// What a load asks the primary network for. The game always sends an empty request: no
// keywords, no extras; the fields exist so that the request reads like one.
#include <string>
#include <vector>

namespace engine {

struct AdRequest {
    std::vector<std::string> keywords;
};

}  // namespace engine
