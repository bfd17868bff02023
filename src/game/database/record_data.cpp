/*
 * Looks up columns of a result row by a linear search and turns their text into numbers on
 * request.
 */
#include "game/database/record_data.h"

#include <algorithm>

#include "core/text/number_text.h"

namespace ferrowick {

bool RecordData::isHasMember(std::string_view name) const {
    return std::ranges::find(fields_, name, &Field::name) != fields_.end();
}

const std::string& RecordData::getValueMember(std::string_view name) const {
    // Returned by reference for a missing column, so it must outlive the call.
    static const std::string kNone;
    const auto field = std::ranges::find(fields_, name, &Field::name);
    return field == fields_.end() ? kNone : field->value;
}

float RecordData::getReal(std::string_view name) const { return StringToFloat(getValueMember(name)); }

std::int64_t RecordData::getInteger(std::string_view name) const { return StringToInt64(getValueMember(name)); }

} // namespace ferrowick
