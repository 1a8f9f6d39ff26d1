#pragma once
// A clip: its length, key-framed bone rotations, the root position (root motion) and events
// at clip times. Loaded by name from assets/clips/NAME.json:
//
//   { "length": 0.8,
//     "tracks": [ { "bone": "ArmR", "interpolation": "slerp",
//                   "keys": [ { "time": 0, "euler": [0, 0, 0] },
//                             { "time": 0.4, "quaternion": [0, 0, 0.7071, 0.7071] } ] } ],
//     "root": [ { "time": 0, "position": [0, 0, 0] }, { "time": 0.8, "position": [0, 0, 1.2] } ],
//     "events": [ { "time": 0.3, "method": "Check4Hit" },
//                 { "time": 0.1, "method": "PlaySFX", "string": "Whoosh1" } ] }
//
// Rotation keys give "euler" (degrees, as everywhere in the data files) or "quaternion"
// ([x, y, z, w]). An event calls the named method, with no argument or with one "string",
// "float" or "int", on the components of the animated object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipTracks.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/MethodArg.h"

namespace engine {

class Resources;

struct AnimationEvent {
    float time = 0.f;
    std::string method;
    MethodArg arg;
};

class AnimationClip {
public:
    // nullptr when there is no such clip; a malformed file throws LoadError.
    static std::shared_ptr<const AnimationClip> find(Resources& resources, std::string_view name);
    static std::shared_ptr<const AnimationClip> parse(const JsonDocument& doc, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    const PositionTrack& root() const { return root_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // in time order

    // The index of the first event at or after `time`.
    std::size_t firstEventAtOrAfter(float time) const;

private:
    std::string name_;
    float length_ = 1.f;
    std::vector<BoneTrack> tracks_;
    PositionTrack root_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
