#pragma once
// The world's services and platform subsystems, one per type, found by type. Code that needs a
// service and nothing else of the world includes this header instead of World.h, and reaches it
// through Component::services() or servicesOf(world).
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

class Services {
public:
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    template <class T>
    T& add(std::unique_ptr<T> service);
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* get() const;

    // The subsystems among the services, in the order added: the frame calls their hooks.
    const std::vector<WorldSystem*>& systems() const { return systems_; }

protected:
    Services() = default;
    ~Services() = default;
    // In reverse order of adding, so that a service goes before those it was given.
    void releaseServices();

private:
    std::vector<WorldSystem*> systems_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

// The services of a world, for code that holds the world but not a component.
Services& servicesOf(World& world);

template <class T>
T& Services::add(std::unique_ptr<T> service) {
    T& ref = *service;
    if constexpr (std::is_base_of_v<WorldSystem, T>) systems_.push_back(&ref);
    services_.emplace_back(std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service)));
    return ref;
}

template <class T>
T* Services::get() const {
    for (const auto& [type, service] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    return nullptr;
}

}  // namespace engine
