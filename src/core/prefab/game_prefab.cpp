/*
 * Turns JSON recipes of components and game objects into lists of typed values, writes them back,
 * and makes components from them. Reading starts from a fresh component of the entry's class,
 * whose own data supplies the fields and defaults that the file's values then replace. A recipe
 * also keeps what it has learnt about its spent component, so each method that changes its type or
 * values has to drop that.
 */
#include "core/prefab/game_prefab.h"

#include "core/data/json.h"
#include "core/data/json_writer.h"
#include "core/ecs/component_factory.h"
#include "core/ecs/game_component.h"
#include "core/text/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick {
namespace {

// A malformed value is logged and the search goes on, so a later one of the same name and type can
// still fill the field. Without a usable match the default stays.
void overrideDefault(ComponentDataHandler& field, JsonValue entry, std::string_view source) {
    for (const JsonValue given : entry["value"]) {
        if (given["name"].toString() != field.getName() || given["type"].toInt() != static_cast<int>(field.getType()))
            continue;
        if (auto value = ComponentDataHandler::fromJson(given)) {
            field = std::move(*value);
            // The assignment has replaced the whole handler, so the component's name has to be set
            // after it.
            field.setCompName(entry["name"].asString());
            return;
        }
        logSkippedEntry(source, fmt::format("a malformed value of {}", field.getName()));
    }
}

} // namespace

ComponentPrefabData::ComponentPrefabData(int index, std::string name, std::vector<ComponentDataHandler> values)
    : Name_(std::move(name)), ComponentDataHandlers_(std::move(values)) {
    setIndex(index);
}

void ComponentPrefabData::setIndex(int index) {
    Index_ = index;
    class_ = ComponentFactory::instance().findClass(index);
    forgetSpentComponent();
}

void ComponentPrefabData::setComponentDataHandlers(std::vector<ComponentDataHandler> values) {
    ComponentDataHandlers_ = std::move(values);
    forgetSpentComponent();
}

void ComponentPrefabData::addComponentDataHandler(ComponentDataHandler value) {
    ComponentDataHandlers_.push_back(std::move(value));
    forgetSpentComponent();
}

std::vector<ComponentPrefabData> ComponentPrefabData::readAll(JsonValue entries, std::string_view source) {
    std::vector<ComponentPrefabData> recipes;
    for (const JsonValue entry : entries) {
        const int index = entry["index"].asInt(-1);
        const ComponentPtr fresh = ComponentFactory::instance().createComponent(index);
        if (!fresh) {
            logSkippedEntry(source, fmt::format("the component \"{}\" of unknown type", entry["name"].asString()));
            continue;
        }
        // The list takes its length and order from the component, not from the file: with fields a
        // and b and a file that gives only b, it holds a's default and then b's value.
        std::vector<ComponentDataHandler> values = fresh->getData();
        for (ComponentDataHandler& field : values)
            overrideDefault(field, entry, source);
        recipes.emplace_back(index, entry["name"].asString(), std::move(values));
    }
    return recipes;
}

void ComponentPrefabData::convertToJsonObject(JsonWriter& json) const {
    json.beginObject().member("name", Name_).member("index", Index_);
    json.key("value").array(ComponentDataHandlers_).endObject();
}

void ComponentPrefabData::setData(int position, ComponentDataHandler value) {
    // A negative position turns into a huge index, so the one comparison refuses -1 as well as a
    // position past the end.
    if (const auto index = static_cast<std::size_t>(position); index < ComponentDataHandlers_.size()) {
        ComponentDataHandlers_[index] = std::move(value);
        forgetSpentComponent();
    }
}

const ComponentDataHandler* ComponentPrefabData::findData(std::string_view fieldName) const {
    const auto found = std::ranges::find(ComponentDataHandlers_, fieldName, &ComponentDataHandler::getName);
    return found == ComponentDataHandlers_.end() ? nullptr : &*found;
}

ComponentPtr ComponentPrefabData::createComponent() const {
    // The classes may have been registered after the entry was made.
    const ComponentClass* componentClass = class_ ? class_ : ComponentFactory::instance().findClass(Index_);
    if (!componentClass)
        return nullptr;
    return componentClass->createFrom(ComponentDataHandlers_);
}

void ComponentPrefabData::learnSpentComponent() const {
    ComponentPtr made = createComponent();
    // Unknown classes may still be registered, and the answer then changes.
    isSpentKnown_ = made != nullptr;
    // A component that is not spent is destroyed on return, but the flag set above stays, so later
    // requests get null without making another.
    if (made && made->isSpentOnArrival())
        spent_ = std::move(made);
}

void ComponentPrefabData::forgetSpentComponent() {
    spent_.reset();
    isSpentKnown_ = false;
}

GamePrefab::GamePrefab(JsonValue json, std::string_view source)
    : Name_(json["name"].asString()), ComponentPrefabDatas_(ComponentPrefabData::readAll(json["value"], source)) {
    for (const JsonValue tag : json["tag"]) {
        // Numbers from 0 to kMaxTags - 1 pass. A negative one becomes huge in the cast, so it
        // fails the same comparison and is logged.
        if (const int number = tag.asInt(-1); static_cast<std::size_t>(number) < kMaxTags)
            Tags_.push_back(static_cast<Tag>(number));
        else
            logSkippedEntry(source, "a tag that is no tag number");
    }
}

void GamePrefab::convertToJsonObject(JsonWriter& json) const {
    json.beginObject().member("name", Name_).key("tag").beginArray();
    for (const Tag tag : Tags_)
        json.value(static_cast<int>(tag));
    json.endArray().key("value").array(ComponentPrefabDatas_).endObject();
}

void GamePrefab::removeComponentPrefabData(int position, std::string_view filter) {
    const std::string wanted = toUpper(filter);
    int matches = 0;
    // The counter moves only on names that match, since && skips it for the others. With the names
    // Move, Skill and MoveFast, the filter "move" and position 1, Move counts as 0, Skill is
    // passed over and MoveFast is erased.
    const auto found = std::ranges::find_if(ComponentPrefabDatas_, [&](const ComponentPrefabData& entry) {
        return toUpper(entry.getName()).find(wanted) != std::string::npos && matches++ == position;
    });
    if (found != ComponentPrefabDatas_.end())
        ComponentPrefabDatas_.erase(found);
}

const ComponentPrefabData* GamePrefab::findEntry(int typeNumber) const {
    // The pointer leads into the list, so adding or removing entries may leave it dangling.
    const auto found = std::ranges::find(ComponentPrefabDatas_, typeNumber, &ComponentPrefabData::getIndex);
    return found == ComponentPrefabDatas_.end() ? nullptr : &*found;
}

} // namespace ferrowick
