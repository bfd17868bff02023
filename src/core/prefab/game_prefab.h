#pragma once

#include "core/data/component_data_handler.h"
#include "core/data/json.h"
#include "core/ecs/fwd.h"
#include "core/ecs/tags.h"
#include "core/property.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

class JsonWriter;
struct ComponentClass;

/// The recipe of one component: its type number and one value for each of its data fields, in the fields' order.
class ComponentPrefabData {
public:
    ComponentPrefabData(int index, std::string name, std::vector<ComponentDataHandler> values);

    /// Reads an array of component entries. Each field takes the first value of its name and kind, or else its
    /// default. Entries and values that are unusable are logged under the name of the source and left out.
    static std::vector<ComponentPrefabData> readAll(JsonValue entries, std::string_view source);
    void convertToJsonObject(JsonWriter& json) const;

    /// The type number.
    READONLY_PROPERTY(int, Index);
    void setIndex(int index);
    /// The class name as the file gives it. It plays no part in choosing the class.
    PROPERTY(std::string, Name);
    READONLY_PROPERTY(std::vector<ComponentDataHandler>, ComponentDataHandlers);
    void setComponentDataHandlers(std::vector<ComponentDataHandler> values);

    void addComponentDataHandler(ComponentDataHandler value);

    /// Replaces the value at a position, if there is one.
    void setData(int position, ComponentDataHandler value);

    /// The value of the field of that name, or null.
    const ComponentDataHandler* findData(std::string_view fieldName) const;

    /// A new component that has received the values, attached to nothing. Empty when no class has the type number.
    ComponentPtr createComponent() const;

    /// For an entry whose component is spent on arrival, one such component, which `GameObject::give` may hand to any
    /// number of objects in turn, since giving leaves it as it was: a skill gives its instant effects to hundreds of
    /// targets in a frame, and would otherwise make and destroy one for each. Null for any other entry.
    const ComponentPtr& spentComponent() const {
        if (!isSpentKnown_)
            learnSpentComponent();
        return spent_;
    }

private:
    /// Makes a component of the entry to learn whether it is spent on arrival, and keeps it if it is.
    void learnSpentComponent() const;
    /// Every change of the type or of the values makes the spent component anew.
    void forgetSpentComponent();

    /// The class of the type number, found once: skills make components of their entries for each of hundreds of
    /// targets. Null while no class has the number.
    const ComponentClass* class_ = nullptr;
    /// Made at the first request after a change.
    mutable ComponentPtr spent_;
    mutable bool isSpentKnown_ = false;
};

/// The recipe of a game object: a name, tags, and components in the order in which they are added.
class GamePrefab {
public:
    GamePrefab() = default;
    GamePrefab(JsonValue json, std::string_view source);
    void convertToJsonObject(JsonWriter& json) const;

    PROPERTY(std::string, Name);
    PROPERTY(std::vector<Tag>, Tags);
    PROPERTY(std::vector<ComponentPrefabData>, ComponentPrefabDatas);

    void addComponentPrefabData(ComponentPrefabData entry) { ComponentPrefabDatas_.push_back(std::move(entry)); }

    /// Removes the entry at a position among those whose names contain the filter, in any letter case.
    void removeComponentPrefabData(int position, std::string_view filter = {});

    /// The first entry of a component class, or null: for reading a prefab's values without making an object.
    template <class T>
    const ComponentPrefabData* find() const {
        return findEntry(static_cast<int>(T::kType));
    }

private:
    const ComponentPrefabData* findEntry(int typeNumber) const;
};

} // namespace ferrowick
