#pragma once
// Wire shapes for one frame of the 3D view: tools and overlays add line segments (boxes,
// capsules) during the frame, the renderer draws them over the scene and empties the list.
// A shape is drawn either over everything (the default: a hit box inside a fighter stays
// visible) or depth-tested against the scene, so that solids in front of it hide it.
// A world without a renderer keeps the list empty at no cost.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class DebugLines {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 colour;
    };
    enum class Depth { OverScene, Tested };

    void line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour, Depth depth = Depth::OverScene) {
        auto& list = listOf(depth);
        list.push_back({from, colour});
        list.push_back({to, colour});
    }
    // The twelve edges of a box turned by `rotation` about its centre.
    void box(const glm::vec3& centre, const glm::vec3& halfSize, const glm::quat& rotation, const glm::vec4& colour,
             Depth depth = Depth::OverScene);
    // An upright capsule: rings at the ends of its straight part and four lines between them.
    void capsule(const glm::vec3& bottom, float radius, float height, const glm::vec4& colour,
                 Depth depth = Depth::OverScene);

    // Pairs of vertices, one pair a segment.
    const std::vector<Vertex>& vertices(Depth depth = Depth::OverScene) const {
        return depth == Depth::Tested ? tested_ : overScene_;
    }
    bool empty() const { return overScene_.empty() && tested_.empty(); }
    // Keeps the storage, so a steady frame allocates nothing.
    void clear() {
        overScene_.clear();
        tested_.clear();
    }

private:
    std::vector<Vertex>& listOf(Depth depth) { return depth == Depth::Tested ? tested_ : overScene_; }

    std::vector<Vertex> overScene_;
    std::vector<Vertex> tested_;
};

}  // namespace engine
