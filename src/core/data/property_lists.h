#pragma once

#include "core/data/component_data_handler.h"
#include "core/singleton.h"
#include "engine/base/value.h"

#include <map>
#include <string>

// What the authoring tools exchange as property lists.

namespace ferrowick {

/// These write into the writable folder.
bool saveFilePlistArray(const engine::ValueList& values, const std::string& fileName);
bool saveFilePlistDictionary(const engine::ValueMap& values, const std::string& fileName);

/// A component value with the same members as its JSON form. A member that is missing reads as 0, false or empty.
engine::ValueMap convertToValueMap(const ComponentDataHandler& record);
/// Sets the name, the kind and the slot of that kind; the other slots and the component's name stay as they were.
void setDataFromValueMap(ComponentDataHandler& record, const engine::Value& map);

/// The names that the authoring tools show for tag numbers. "None" is always -1.
class TagManager : public Singleton<TagManager, Lifetime::Application> {
public:
    TagManager() { loadTags(); }

    /// Adds the tags of the tag file. A name that is known keeps its number.
    void loadTags();
    bool saveTags() const;

    /// The first name, in alphabetical order, that has the number; empty when none has.
    std::string getTagName(int value) const;

private:
    std::map<std::string, int> tags_{{"None", -1}};
};

} // namespace ferrowick
