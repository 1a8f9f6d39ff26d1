#pragma once
// The looks of fighters built on the shared skeleton: which shaded parts each bone carries
// and in which colours. Each look becomes one model template (FighterModel_<name>) that the
// fighter templates place under their root and give their animator.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace clipgen {

struct Look {
    std::string name;
    std::string comment;
    std::string skin, hair, top, shorts, trim, gloves, shoes, eyes;
    bool hairCap = true;   // short hair on the head
    bool tankTop = true;   // chest and belly in `top`, shoulders bare
    bool mannequin = false;  // joints marked, no face: the training dummy
};

std::vector<Look> fighterLooks();
nlohmann::ordered_json modelTemplate(const Look& look);

}  // namespace clipgen
