#pragma once
// Wire shapes for one frame of the 3D view: tools and overlays add line segments (boxes,
// capsules) during the frame, the renderer draws them over the scene, without depth test,
// and empties the list. A world without a renderer keeps the list empty at no cost.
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

    void line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) {
        vertices_.push_back({from, colour});
        vertices_.push_back({to, colour});
    }
    // The twelve edges of a box turned by `rotation` about its centre.
    void box(const glm::vec3& centre, const glm::vec3& halfSize, const glm::quat& rotation, const glm::vec4& colour);
    // An upright capsule: rings at the ends of its straight part and four lines between them.
    void capsule(const glm::vec3& bottom, float radius, float height, const glm::vec4& colour);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    bool empty() const { return vertices_.empty(); }
    // Keeps the storage, so a steady frame allocates nothing.
    void clear() { vertices_.clear(); }

private:
    std::vector<Vertex> vertices_;
};

}  // namespace engine
