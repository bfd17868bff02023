#include "core/ecs/game_component.h"

#include "core/ecs/component_class.h"
#include "core/ecs/game_object.h"
#include "core/ecs/logic_system.h"

#include <algorithm>
#include <utility>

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

const std::vector<ComponentDataHandlerEx>& GameComponent::getComponentDataHandlerExs() const {
    static const std::vector<ComponentDataHandlerEx> none;
    return marks_ ? *marks_ : none;
}

void GameComponent::setComponentDataHandlerExs(std::vector<ComponentDataHandlerEx> marks) {
    if (marks_)
        *marks_ = std::move(marks);
    else if (!marks.empty())
        marks_ = std::make_unique<std::vector<ComponentDataHandlerEx>>(std::move(marks));
}

void GameComponent::initExData(std::size_t fieldCount) {
    if (!marks_)
        marks_ = std::make_unique<std::vector<ComponentDataHandlerEx>>();
    marks_->resize(std::max(fieldCount, marks_->size()));
    for (ComponentDataHandlerEx& field : *marks_)
        field.setIsChange(false);
}

GameObjectPtr GameComponent::getGameObject() const { return object_ ? object_->shared_from_this() : nullptr; }

void GameComponent::removeFromObject() {
    // The object keeps itself alive while it removes.
    if (object_)
        object_->removeComponent(this);
}

void GameComponent::setIsEnable(bool isEnable) {
    isEnable_ = isEnable;
    if (object_) {
        object_->refreshCell(getStaticIndex());
        object_->tellChangeOf(getStaticIndex());
    }
    if (auto* logic = as<ILogic>())
        logic->setIsLogicEnabled(isEnable);
    onEnableChanged();
}

void GameComponent::removeReference() {
    if (references_ > 0)
        --references_;
}

bool GameComponent::onAttach(const GameObjectPtr&) { return true; }

bool GameComponent::onDetach(const GameObjectPtr&) { return true; }

} // namespace ferrowick
