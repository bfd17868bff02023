#pragma once

#include "core/data/type_names.h"
#include "core/ecs/system_manager.h"
#include "core/singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

/// Knows the game's systems by name and in their fixed order, and adds them to the system manager.
/// `registerGameClasses` fills it.
class SystemFactory : public Singleton<SystemFactory, Lifetime::Application> {
public:
    struct Row {
        std::string name;
        SystemClass systemClass;
    };

    template <class T>
    void add() {
        rows_.push_back({typeName<T>(), SystemClass::of<T>()});
    }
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
