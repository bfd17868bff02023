#include "engine/graphics/gl_object.h"

#include <utility>

namespace engine {
namespace {

/// Counts every coming and going of a context, so it is odd exactly while there is one.
unsigned currentContext = 0;

} // namespace

void setGlAvailable(bool available) {
    if (available != isGlAvailable())
        ++currentContext;
}

bool isGlAvailable() { return currentContext % 2 == 1; }

GlObject::GlObject(unsigned name, Deleter deleter) : name_(name), context_(currentContext), deleter_(deleter) {}

GlObject::GlObject(GlObject&& other) noexcept { *this = std::move(other); }

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(context_, other.context_);
    std::swap(deleter_, other.deleter_);
    return *this;
}

GlObject::~GlObject() {
    if (*this)
        deleter_(name_);
}

unsigned GlObject::name() const { return context_ == currentContext ? name_ : 0; }

} // namespace engine
