#pragma once
// The renderer's view of the world: the cameras, meshes, lights and billboards that are
// enabled on active objects. Components enter in onEnable and leave in onDisable, so the
// renderer walks short lists each frame instead of searching the world. It holds no GL
// state, so headless worlds keep one too (cameras still answer worldToScreen there).
#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class Light;
class Billboard;
class Services;

class RenderScene {
public:
    // The world's render scene, added on first use.
    static RenderScene& of(Services& services);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Billboard*>& billboards() const { return billboards_; }

    void add(Camera& c) { insert(cameras_, &c); }
    void remove(Camera& c) { erase(cameras_, &c); }
    void add(MeshRenderer& m) { insert(meshes_, &m); }
    void remove(MeshRenderer& m) { erase(meshes_, &m); }
    void add(Light& l) { insert(lights_, &l); }
    void remove(Light& l) { erase(lights_, &l); }
    void add(Billboard& b) { insert(billboards_, &b); }
    void remove(Billboard& b) { erase(billboards_, &b); }

private:
    template <class T>
    static void insert(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void erase(std::vector<T*>& list, T* item) {
        // Order is kept: it is the order of creation, which breaks ties between equal cameras.
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<Light*> lights_;
    std::vector<Billboard*> billboards_;
};

}  // namespace engine
