#include "core/ecs/component_factory.h"

#include <algorithm>

namespace ferrowick {

void ComponentFactory::append(const ComponentClass& componentClass) {
    names_.push_back(componentClass.name);
    classes_.push_back(&componentClass);
}

ComponentPtr ComponentFactory::createComponent(int typeNumber) const {
    const ComponentClass* componentClass = findClass(typeNumber);
    return componentClass ? componentClass->create() : nullptr;
}

const ComponentClass* ComponentFactory::findClass(int typeNumber) const {
    const auto index = static_cast<std::size_t>(typeNumber);
    return index < classes_.size() ? classes_[index] : nullptr;
}

const ComponentClass* ComponentFactory::findClass(std::string_view name) const {
    return findClass(static_cast<int>(std::ranges::find(names_, name) - names_.begin()));
}

} // namespace ferrowick
