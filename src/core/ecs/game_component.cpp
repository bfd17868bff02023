#include "core/ecs/game_component.h"

#include "core/ecs/component_class.h"
#include "core/ecs/game_object.h"
#include "core/ecs/logic_system.h"

#include <algorithm>

namespace ferrowick {

GameComponent::~GameComponent() = default;

const std::string& GameComponent::getName() const { return getClass().name; }

ComponentPtr GameComponent::create() const { return getClass().create(); }

ComponentPtr GameComponent::clone() const {
    ComponentPtr copy = create();
    for (const FieldInfo& field : getClass().fields)
        field.copy(*this, *copy);
    return copy;
}

std::vector<ComponentDataHandler> GameComponent::getData() const {
    std::vector<ComponentDataHandler> values;
    values.reserve(getClass().fields.size());
    for (const FieldInfo& field : getClass().fields) {
        ComponentDataHandler& value = values.emplace_back(field.name);
        field.read(*this, value);
        if (field.kind == ComponentDataType::Enum)
            value.setData(value.get_int(), field.typeName);
    }
    return values;
}

void GameComponent::setData(int index, const ComponentDataHandler& value) {
    const std::vector<FieldInfo>& fields = getClass().fields;
    if (const auto position = static_cast<std::size_t>(index); position < fields.size())
        fields[position].write(*this, value);
}

void GameComponent::initExData(std::size_t fieldCount) {
    ComponentDataHandlerExs_.resize(std::max(fieldCount, ComponentDataHandlerExs_.size()));
    for (ComponentDataHandlerEx& marks : ComponentDataHandlerExs_)
        marks.setIsChange(false);
}

void GameComponent::removeFromObject() {
    // The object keeps itself alive while it removes.
    if (object_)
        object_->removeComponent(this);
}

void GameComponent::setIsEnable(bool isEnable) {
    isEnable_ = isEnable;
    if (object_)
        object_->refreshCell(type_);
    if (auto* logic = as<ILogic>())
        logic->setIsLogicEnabled(isEnable);
}

void GameComponent::removeReference() {
    if (references_ > 0)
        --references_;
}

bool GameComponent::onAttach(const GameObjectPtr&) { return true; }

bool GameComponent::onDetach(const GameObjectPtr&) { return true; }

} // namespace ferrowick
