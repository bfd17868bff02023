#pragma once

namespace engine {

/// Tells the graphics code that a GL context has become current, or is about to be destroyed.
void setGlAvailable(bool available);
bool isGlAvailable();

/// Owns the name of a GL texture, buffer, framebuffer or program. A name dies with the context
/// that made it and then reads as 0, so its holder may outlive a context and rebuild in the next.
class GlObject {
public:
    using Deleter = void (*)(unsigned name);

    GlObject() = default;
    GlObject(unsigned name, Deleter deleter);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned name() const;
    explicit operator bool() const { return name() != 0; }

private:
    unsigned name_ = 0;
    unsigned context_ = 0;
    Deleter deleter_ = nullptr;
};

} // namespace engine
