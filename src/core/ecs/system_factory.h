#pragma once

#include "core/ecs/system_manager.h"
#include "core/singleton.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ferrowick {

/// Knows the game's systems by name and in their fixed order, and adds them to the system manager.
/// `registerGameClasses` fills it.
class SystemFactory : public Singleton<SystemFactory, Lifetime::Application> {
public:
    struct Row {
        std::string_view name;
        std::optional<SystemClass> systemClass;
    };

    template <class T>
    void add(std::string_view name) {
        rows_.push_back({name, SystemClass::of<T>()});
    }
    void reserve(std::string_view name) { rows_.push_back({name, std::nullopt}); }
    bool isEmpty() const { return rows_.empty(); }
    const std::vector<Row>& getRows() const { return rows_; }

    /// Adds the system of exactly that class name, unless it is unknown or running.
    void addSystem(std::string_view name) const;

    /// Adds, in order, every system that is not running yet.
    void loadAll() const;

private:
    std::vector<Row> rows_;
};

} // namespace ferrowick
