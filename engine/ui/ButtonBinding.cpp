/*
 * Turns button calls stored as data into messages to objects. Reading picks the argument's type
 * from the JSON value, and an object id is filled in later by a deferred callback, so such an
 * argument is usable only after references resolve. Invoking looks the target up at the moment of
 * the call, so a target that has gone ends in a warning and false.
 */
#include "engine/ui/ButtonBinding.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void Codec<BindingArgument>::read(const Json& j, BindingArgument& out, ReadContext& ctx) {
    // The order of the tests matters: is_number also holds for integers, so they are caught first.
    // 3 stays an int, 3.5 becomes a float and true becomes the int 1.
    if (j.is_null()) out.value = std::monostate{};
    else if (j.is_boolean()) out.value = j.get<bool>() ? 1 : 0;
    else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) ctx.fail("integer out of range");
        out.value = static_cast<int>(v);
    } else if (j.is_number()) out.value = j.get<float>();
    else if (j.is_string()) out.value = j.get<std::string>();
    else if (j.is_object() && j.size() == 1 && j.contains("object") && j["object"].is_string()) {
        out.value = ObjectRef();
        // The binding lives in a vector that is complete before references resolve.
        ctx.deferReference(j["object"].get<std::string>(), [&out](Object* target) -> std::string {
            out.value = target->ref();
            return {};
        });
    } else {
        ctx.fail("expected a string, a number, true/false or { \"object\": id }");
    }
}

Json Codec<BindingArgument>::write(const BindingArgument& v) {
    if (auto* i = std::get_if<int>(&v.value)) return *i;
    if (auto* f = std::get_if<float>(&v.value)) return *f;
    if (auto* s = std::get_if<std::string>(&v.value)) return *s;
    return nullptr;
}

bool ButtonBinding::invoke(std::string_view buttonName) const {
    Object* to = target.get();
    if (!to) {
        Log::warning("button '" + std::string(buttonName) + "': the target of '" + method + "' is missing");
        return false;
    }
    // Zero receivers counts as failure, as happens when the method name is misspelt in the data.
    if (to->sendMessage(method, argument.value) == 0) {
        Log::warning("button '" + std::string(buttonName) + "': no component on '" + to->name() +
                     "' takes '" + method + "'");
        return false;
    }
    return true;
}

void ButtonBinding::describe(Describe<ButtonBinding>& d) {
    d.field("target", &ButtonBinding::target)
        .field("method", &ButtonBinding::method)
        .field("argument", &ButtonBinding::argument);
}

}  // namespace engine
