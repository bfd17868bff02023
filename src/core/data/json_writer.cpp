/*
 * Wraps RapidJSON's streaming writer in Output, so that the header needs none of its types. The
 * calls append to one buffer, which text copies out; callers must close what they opened before
 * they take it.
 */
#include "core/data/json_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace ferrowick {

struct JsonWriter::Output {
    rapidjson::StringBuffer buffer;
    // Must stand after the buffer, which it writes to and which has to be built first.
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter() : output_(std::make_unique<Output>()) {}

// Defined here because unique_ptr needs the complete Output to delete it.
JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::beginObject() {
    output_->writer.StartObject();
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    output_->writer.EndObject();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    output_->writer.StartArray();
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    output_->writer.EndArray();
    return *this;
}

// RapidJSON tells a key from a value by its position in the object, so a plain string will do.
JsonWriter& JsonWriter::key(std::string_view name) { return value(name); }

JsonWriter& JsonWriter::value(bool flag) {
    output_->writer.Bool(flag);
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    output_->writer.Int(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    output_->writer.Int64(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    // RapidJSON's writer refuses such numbers by default, which would leave a key without its
    // value.
    output_->writer.Double(std::isfinite(number) ? number : 0);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    // An empty view may hold a null pointer, which RapidJSON does not accept.
    output_->writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return *this;
}

std::string JsonWriter::text() const { return {output_->buffer.GetString(), output_->buffer.GetSize()}; }

} // namespace ferrowick
