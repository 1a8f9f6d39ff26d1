#pragma once
// Templates that no file under templates/ holds: a game may make some from its own data
// (its fighters are built from their data files). Resources asks the source, once per name,
// when templates/NAME.json does not exist; the answer is cached like a loaded file.
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Resources;
class Template;

using TemplateSource = std::function<std::shared_ptr<const Template>(Resources&, std::string_view name)>;

// One source for the process (set at type registration); an empty one makes none.
void setTemplateSource(TemplateSource source);
std::shared_ptr<const Template> madeTemplate(Resources& resources, std::string_view name);

}  // namespace engine
