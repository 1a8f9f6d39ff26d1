/*
 * Keeps a yes or no for each pair of layers as one bit mask per layer, and fills it from a JSON
 * file. Changes go through a setter that writes both directions of a pair, so a lookup needs to
 * test just one row. Loading starts from the table in which everything collides and clears the
 * listed pairs one by one; a malformed entry ends the load before a matrix is returned.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
bool inRange(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

CollisionMatrix::CollisionMatrix() { rows_.fill(kAllLayers); }

bool CollisionMatrix::collides(int layerA, int layerB) const {
    return inRange(layerA) && inRange(layerB) && (rows_[layerA] & maskOf(layerB)) != 0;
}

void CollisionMatrix::setCollides(int layerA, int layerB, bool collide) {
    if (!inRange(layerA) || !inRange(layerB)) {
        // If layerA is in range, layerB must be the bad one: (3, 40) reports 40. When both are out
        // of range, layerA is reported.
        Log::error("collision matrix: layer " + std::to_string(inRange(layerA) ? layerB : layerA) +
                   " is out of range (0 to 31); the pair is left as it was");
        return;
    }
    if (collide) {
        // For a layer paired with itself both lines touch the same bit, which is harmless.
        rows_[layerA] |= maskOf(layerB);
        rows_[layerB] |= maskOf(layerA);
    } else {
        rows_[layerA] &= ~maskOf(layerB);
        rows_[layerB] &= ~maskOf(layerA);
    }
}

LayerMask CollisionMatrix::row(int layer) const { return inRange(layer) ? rows_[layer] : 0; }

CollisionMatrix CollisionMatrix::load(const std::filesystem::path& file, const std::string& displayName) {
    const JsonDocument doc = JsonDocument::load(file, displayName);
    const Json& root = doc.root();
    if (!root.is_object()) doc.fail("", "", "expected an object with an \"ignoreCollisions\" list");
    for (const auto& [key, value] : root.items())
        if (key != "ignoreCollisions") doc.fail("/" + key, key, "unknown setting (expected \"ignoreCollisions\")");

    CollisionMatrix matrix;
    if (!root.contains("ignoreCollisions")) return matrix;
    const Json& pairs = root["ignoreCollisions"];
    if (!pairs.is_array()) doc.fail("/ignoreCollisions", "ignoreCollisions", "expected a list of layer pairs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string at = "/ignoreCollisions/" + std::to_string(i);
        const Json& pair = pairs[i];
        if (!pair.is_array() || pair.size() != 2)
            doc.fail(at, "ignoreCollisions", "expected a pair of layer names, such as [\"Player\", \"Enemy\"]");
        int layers[2];
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string where = at + "/" + std::to_string(k);
            if (!pair[k].is_string()) doc.fail(where, "ignoreCollisions", "expected a layer name");
            const std::string name = pair[k].get<std::string>();
            layers[k] = layerIndex(name);
            // Stopped here because setCollides would just log the negative index and skip the
            // pair.
            if (layers[k] < 0) doc.fail(where, "ignoreCollisions", "unknown layer '" + name + "'");
        }
        matrix.setCollides(layers[0], layers[1], false);
    }
    return matrix;
}

}  // namespace engine
