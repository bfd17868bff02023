#pragma once

#include "core/ecs/component_class.h"
#include "core/singleton.h"

#include <string_view>
#include <vector>

namespace ferrowick {

/// Makes components from the type numbers that data files hold. `registerGameClasses` fills it.
/// Code that knows the class uses `GameObject::add` instead.
class ComponentFactory : public Singleton<ComponentFactory, Lifetime::Application> {
public:
    /// Appends the class of the next type number.
    template <class T>
    void add() {
        append(T::staticClass());
    }
    bool isEmpty() const { return names_.empty(); }

    /// A new component with its start values; empty for a number that no class has.
    ComponentPtr createComponent(int typeNumber) const;
    ComponentPtr createComponent(ComponentType type) const { return createComponent(static_cast<int>(type)); }

    /// Null for a number or a name that no class has.
    const ComponentClass* findClass(int typeNumber) const;
    const ComponentClass* findClass(std::string_view name) const;

    /// The class names, by type number.
    const std::vector<std::string_view>& getAllComponentsName() const { return names_; }

private:
    void append(const ComponentClass& componentClass);

    std::vector<std::string_view> names_;
    std::vector<const ComponentClass*> classes_;
};

} // namespace ferrowick
