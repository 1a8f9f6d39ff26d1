#pragma once
// The two fighter controllers. Both play the same clips; they differ in the parameters the
// two sides' code sets ("Death" is a bool for the player and a trigger for an opponent,
// "Defend" a held bool for the player and the trigger of a blocked blow for an opponent).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace clipgen {

struct ControllerFile {
    std::string name;
    std::string comment;
    nlohmann::ordered_json json;
};

std::vector<ControllerFile> fighterControllers();

}  // namespace clipgen
