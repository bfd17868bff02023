#pragma once

#include "core/data/component_data_handler.h"
#include "core/data/type_names.h"
#include "core/ecs/component_type.h"
#include "core/ecs/fwd.h"
#include "core/ecs/tags.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ferrowick {

/// How the numbers of a field are made from the names in `FieldInfo::names`.
enum class FieldNaming {
    None,     ///< The field has no names.
    Value,    ///< The number, or each number of a list, is one enumerator.
    Flags,    ///< The number is a sum of enumerators.
    TagMasks, ///< Each number of the list is a bit pattern: bit n stands for the enumerator of value n.
};

/// One data field of a component class: what files call it, and how to reach it without knowing the class.
struct FieldInfo {
    std::string_view name;
    ComponentDataType kind = ComponentDataType::None;
    FieldNaming naming = FieldNaming::None;
    const EnumInfo* names = nullptr;
    std::string typeName; ///< Of the kind Enum only: "type_name" in files.

    void (*read)(const GameComponent& from, ComponentDataHandler& value) = nullptr;
    void (*write)(GameComponent& to, const ComponentDataHandler& value) = nullptr;
    void (*copy)(const GameComponent& from, GameComponent& to) = nullptr;
};

/// What is known of a component class at run time.
struct ComponentClass {
    std::string name;
    ComponentType type{};
    ComponentPtr (*create)() = nullptr;
    /// `create`, and then values written to the fields in their order, as many as there are of both. Each value goes
    /// the way of its field's `write`, but in one pass with the setters called directly: skills make hundreds of
    /// components from their entries in every frame.
    ComponentPtr (*createFrom)(std::span<const ComponentDataHandler> values) = nullptr;
    std::vector<FieldInfo> fields; ///< In the order of `getData` and `setData`.

    /// The position of the field that files call so, or -1.
    int findField(std::string_view fieldName) const;

    /// Appends a field. `isPlainInt` stores an enumeration under the kind Int.
    void addField(FieldInfo field, bool isPlainInt);
};

/// Carries a field's C++ type to and from a value. Specialise it to give fields a new type.
template <class T>
struct FieldCodec;

namespace detail {

template <ComponentDataType kDataKind, auto kGetter>
struct PlainCodec {
    static void describe(FieldInfo& field) { field.kind = kDataKind; }
    static void encode(const auto& from, ComponentDataHandler& value) { value.setData(from); }
    static decltype(auto) decode(const ComponentDataHandler& value) { return (value.*kGetter)(); }
};

inline void describeNamed(FieldInfo& field, ComponentDataType kind, FieldNaming naming, const EnumInfo& names) {
    field.kind = kind;
    field.naming = naming;
    field.names = &names;
}

} // namespace detail

// clang-format off
template <> struct FieldCodec<std::string> : detail::PlainCodec<ComponentDataType::String, &ComponentDataHandler::get_string> {};
template <> struct FieldCodec<bool> : detail::PlainCodec<ComponentDataType::Bool, &ComponentDataHandler::get_bool> {};
template <> struct FieldCodec<int> : detail::PlainCodec<ComponentDataType::Int, &ComponentDataHandler::get_int> {};
template <> struct FieldCodec<float> : detail::PlainCodec<ComponentDataType::Float, &ComponentDataHandler::get_float> {};
template <> struct FieldCodec<Vec2> : detail::PlainCodec<ComponentDataType::Vector2, &ComponentDataHandler::get_Vec2> {};
template <> struct FieldCodec<Vec3> : detail::PlainCodec<ComponentDataType::Vector3, &ComponentDataHandler::get_Vec3> {};
template <> struct FieldCodec<std::vector<int>> : detail::PlainCodec<ComponentDataType::IntList, &ComponentDataHandler::get_ListInt> {};
template <> struct FieldCodec<std::vector<std::string>> : detail::PlainCodec<ComponentDataType::StringList, &ComponentDataHandler::get_ListString> {};
// clang-format on

template <>
struct FieldCodec<TagMasks> {
    static void describe(FieldInfo& field);
    static void encode(const TagMasks& from, ComponentDataHandler& value) { value.setData(from.getPatterns()); }
    static TagMasks decode(const ComponentDataHandler& value) { return TagMasks(value.get_ListInt()); }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct FieldCodec<Enum> {
    static void describe(FieldInfo& field) {
        detail::describeNamed(field, ComponentDataType::Enum, FieldNaming::Value, enumInfo<Enum>());
    }
    static void encode(Enum from, ComponentDataHandler& value) { value.setData(static_cast<int>(from)); }
    static Enum decode(const ComponentDataHandler& value) { return static_cast<Enum>(value.get_int()); }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct FieldCodec<std::vector<Enum>> {
    static void describe(FieldInfo& field) {
        detail::describeNamed(field, ComponentDataType::IntList, FieldNaming::Value, enumInfo<Enum>());
    }
    static void encode(const std::vector<Enum>& from, ComponentDataHandler& value) {
        value.setData(convert<int>(from));
    }
    static std::vector<Enum> decode(const ComponentDataHandler& value) { return convert<Enum>(value.get_ListInt()); }

private:
    template <class To, class From>
    static std::vector<To> convert(const std::vector<From>& from) {
        std::vector<To> list;
        list.reserve(from.size());
        for (const From element : from)
            list.push_back(static_cast<To>(element));
        return list;
    }
};

namespace detail {

/// The forms of a `DATA_FIELDS` entry. Any other type names the flags of an int field.
struct UsualForm;
struct PlainIntForm;

/// The codec of the field that a getter reads.
template <class Self, class Get>
using CodecOf = FieldCodec<std::remove_cvref_t<std::invoke_result_t<Get, const Self&>>>;

template <class Self, class Form, class Get, class Set>
void addField(ComponentClass& owner, std::string_view name, const char* typeName, Get, Set) {
    using Codec = CodecOf<Self, Get>;
    FieldInfo field;
    field.name = name;
    field.typeName = typeName;
    Codec::describe(field);
    if constexpr (std::is_enum_v<Form>)
        describeNamed(field, ComponentDataType::Int, FieldNaming::Flags, enumInfo<Form>());
    field.read = [](const GameComponent& from, ComponentDataHandler& value) {
        Codec::encode(Get{}(static_cast<const Self&>(from)), value);
    };
    field.write = [](GameComponent& to, const ComponentDataHandler& value) {
        Set{}(static_cast<Self&>(to), Codec::decode(value));
    };
    field.copy = [](const GameComponent& from, GameComponent& to) {
        Set{}(static_cast<Self&>(to), Get{}(static_cast<const Self&>(from)));
    };
    owner.addField(std::move(field), std::is_same_v<Form, PlainIntForm>);
}

/// Appends each field that `DATA_FIELDS` lists.
template <class Self>
void addFields(ComponentClass& owner) {
    Self::template forEachField<Self>(
        [&]<class Form>(std::type_identity<Form>, std::string_view name, const char* typeName, auto get, auto set) {
            addField<Self, Form>(owner, name, typeName, get, set);
        });
}

/// The values' part of `ComponentClass::createFrom`.
template <class Self>
void writeFields(Self& self, std::span<const ComponentDataHandler> values) {
    // The visitor keeps its place in the values itself. Were it to refer to a place kept here, each setter's write
    // might, for all the compiler knows, change it, and the place would be stored and read again around every field.
    Self::template forEachField<Self>(
        [&self, value = values.data(), end = values.data() + values.size()](
            auto /*form*/, std::string_view /*name*/, const char* /*typeName*/, auto get, auto set) mutable {
            if (value != end)
                set(self, CodecOf<Self, decltype(get)>::decode(*value++));
        });
}

} // namespace detail
} // namespace ferrowick

/// Lists the fields that data files can set, in their fixed order. An entry is any `Name` that has `getName()` and
/// `setName()`, declared by `PROPERTY`, written by hand or inherited, or one of the forms below.
/// The list is a template, so it costs compile time only where a component of the class is made. It hands each entry to
/// `visit` with its form, its name in files, its "type_name", and lambdas that call its getter and setter.
#define DATA_FIELDS(...)                        \
    template <class Self, class Visit>          \
    static void forEachField(Visit&& visit) {   \
        FIELDS_RESCAN(FIELDS_EACH(__VA_ARGS__)) \
    }                                           \
    static_assert(true)

/// A field that files know by another name than its accessors.
#define RENAMED(Name, dataName) (Name, dataName, ::ferrowick::detail::UsualForm, "")
/// An enumeration that files hold as a plain int. A second argument renames it.
#define AS_INT(Name, ...) (Name, FIELDS_FIRST(__VA_OPT__(__VA_ARGS__, ) #Name, ), ::ferrowick::detail::PlainIntForm, "")
/// An enumeration whose "type_name" in files is neither its own name nor that name within this class.
#define AS_ENUM(Name, typeName) (Name, #Name, ::ferrowick::detail::UsualForm, typeName)
/// An int that is a sum of the enumerators of `Flags`.
#define AS_FLAGS(Name, Flags) (Name, #Name, Flags, "")

#define FIELDS_ADD(Name, dataName, Form, typeName)                           \
    visit(                                                                   \
        std::type_identity<Form>{}, dataName, typeName,                      \
        [](const Self& self) -> decltype(auto) { return self.get##Name(); }, \
        [](Self& self, const auto& fieldValue) { self.set##Name(fieldValue); });

// The preprocessor's way to say: for each entry, FIELDS_ADD it if it is in parentheses, else FIELDS_PLAIN it.
#define FIELDS_PLAIN(Name) FIELDS_ADD(Name, #Name, ::ferrowick::detail::UsualForm, "")
#define FIELDS_TUPLE(entry) FIELDS_ADD entry
#define FIELDS_FIRST(first, ...) first
#define FIELDS_SECOND(first, second, ...) second
#define FIELDS_CHOOSE(...) FIELDS_SECOND(__VA_ARGS__)
#define FIELDS_PROBE(...) ~, FIELDS_TUPLE
#define FIELDS_ONE(entry) FIELDS_CHOOSE(FIELDS_PROBE entry, FIELDS_PLAIN, ~)(entry)
#define FIELDS_EACH(entry, ...) FIELDS_ONE(entry) __VA_OPT__(FIELDS_AGAIN FIELDS_PARENTHESES(__VA_ARGS__))
#define FIELDS_AGAIN() FIELDS_EACH
#define FIELDS_PARENTHESES ()
#define FIELDS_RESCAN(...) FIELDS_RESCAN_3(FIELDS_RESCAN_3(FIELDS_RESCAN_3(__VA_ARGS__)))
#define FIELDS_RESCAN_3(...) FIELDS_RESCAN_2(FIELDS_RESCAN_2(FIELDS_RESCAN_2(__VA_ARGS__)))
#define FIELDS_RESCAN_2(...) FIELDS_RESCAN_1(FIELDS_RESCAN_1(FIELDS_RESCAN_1(__VA_ARGS__)))
#define FIELDS_RESCAN_1(...) __VA_ARGS__
