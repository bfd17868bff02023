#pragma once

#include "core/data/json.h"
#include "core/geometry.h"
#include "core/property.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Value;
} // namespace engine

namespace ferrowick {

class JsonWriter;

/// The kinds of component value. Files hold these numbers under "type".
enum class ComponentDataType {
    None = -1,
    String = 0,
    Bool = 1,
    Int = 2,
    AlternativeInt = 3, ///< Only in files; read as Int.
    Float = 4,
    AlternativeFloat = 5, ///< Only in files; read as Float.
    GameObject = 6,
    Vector2 = 7,
    Vector3 = 8,
    Vector4 = 9,
    IntList = 10,
    StringList = 11,
    Enum = 12,
};

/// One named, typed value of a component's field: the form in which data files, skills and equipment read and write
/// fields without knowing the class.
///
/// Each kind has its slot; floats and flags share the vector's x. `setData` sets a slot and the kind, the plain
/// setters only their slot, and no getter checks the kind.
class ComponentDataHandler {
public:
    ComponentDataHandler() = default;
    explicit ComponentDataHandler(std::string_view name) : Name_(name) {}

    template <class T>
    ComponentDataHandler(std::string_view name, const T& value) : Name_(name) {
        setData(value);
    }

    /// Reads {"name", "type", "type_name", "value"}. Nothing when a member is missing or of the wrong type.
    static std::optional<ComponentDataHandler> fromJson(JsonValue json);
    void convertToJsonObject(JsonWriter& json) const;

    READONLY_PROPERTY(std::string, Name);
    PROPERTY(ComponentDataType, Type, ComponentDataType::None);
    PROPERTY(Vec4, VecData, 0.0f);
    PROPERTY(int, IntData);
    PROPERTY(std::vector<int>, ListIntData);
    PROPERTY(std::vector<std::string>, ListStringData);
    READONLY_PROPERTY(std::string, StringData);
    /// Of an enumeration's value: the enumeration's qualified name.
    READONLY_PROPERTY(std::string, TypeName);
    /// Of a value that a file gave: the name of the component entry that it stood in.
    PROPERTY(std::string, CompName);

    /// Stores the text; a float or a 2-vector also takes its numbers from it.
    void setStringData(std::string text);

    void setData(std::string text);
    void setData(const char* text) { setData(std::string(text)); }
    void setData(bool flag);
    void setData(int number);
    void setData(float number);
    void setData(Vec2 vector);
    void setData(Vec3 vector);
    void setData(Vec4 vector);
    void setData(std::vector<int> list);
    void setData(std::vector<std::string> list);
    void setData(int enumerator, std::string typeName);
    /// Keeps the kind: an int takes the whole part, and a value that is no number stays as it is.
    void setNumber(float number);

    const std::string& get_string() const { return StringData_; }
    bool get_bool() const { return VecData_.x != 0; }
    int get_int() const { return IntData_; }
    float get_float() const { return VecData_.x; }
    Vec2 get_Vec2() const { return Vec2(VecData_); }
    Vec3 get_Vec3() const { return Vec3(VecData_); }
    const std::vector<int>& get_ListInt() const { return ListIntData_; }
    const std::vector<std::string>& get_ListString() const { return ListStringData_; }

    bool operator==(const ComponentDataHandler&) const = default;

private:
    friend void setDataFromValueMap(ComponentDataHandler& record, const engine::Value& map);

    bool readValue(JsonValue json);
    void writeValue(JsonWriter& json) const;
};

/// The keys of a vector's axes in files.
inline constexpr const char* kAxisNames[] = {"x", "y", "z", "w"};

/// 2, 3 or 4 for the vector kinds, else 0.
int axisCountOf(ComponentDataType kind);

} // namespace ferrowick
