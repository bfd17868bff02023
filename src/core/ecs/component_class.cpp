#include "core/ecs/component_class.h"

#include <algorithm>

namespace ferrowick {

int ComponentClass::findField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

void ComponentClass::addField(FieldInfo field, bool isPlainInt) {
    if (isPlainInt)
        field.kind = ComponentDataType::Int;
    if (field.kind == ComponentDataType::Enum && field.typeName.empty()) {
        // Files qualify every enumeration with a class, also one that several classes share.
        const std::string& enumName = field.names->name;
        field.typeName = enumName.find("::") == std::string::npos ? name + "::" + enumName : enumName;
    }
    fields.push_back(std::move(field));
}

void FieldCodec<TagMasks>::describe(FieldInfo& field) {
    detail::describeNamed(field, ComponentDataType::IntList, FieldNaming::TagMasks, enumInfo<Tag>());
}

} // namespace ferrowick
