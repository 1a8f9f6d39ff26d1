#pragma once
// What a button does when clicked, stored as data: call a method by name on an object, with
// an optional argument. In a data file:
//   "onClick": [ { "target": "gameplay", "method": "onClickPause" },
//                { "target": "screens", "method": "ShowMenu", "argument": "GameOver" },
//                { "target": "spawn", "method": "Select", "argument": { "object": "fighter2" } } ]
// An argument is a string, an integer, a number, true/false (as 1/0), or { "object": id }.
#include <string>

#include "engine/core/Codec.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodArg.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct BindingArgument {
    MethodArg value;
};

template <>
struct Codec<BindingArgument> {
    static void read(const Json& j, BindingArgument& out, ReadContext& ctx);
    static Json write(const BindingArgument& v);
    static std::string name() { return "argument"; }
};

struct ButtonBinding {
    static constexpr const char* kRecordName = "ButtonBinding";

    ObjectRef target;
    std::string method;
    BindingArgument argument;

    // Sends the method to every component of the target that has it; false (and a log line
    // naming the button) when the target is gone or nothing received it.
    bool invoke(std::string_view buttonName) const;

    static void describe(Describe<ButtonBinding>& d);
};

}  // namespace engine
