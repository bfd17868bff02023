/*
 * Collects quads in world space and groups neighbours into as few draw calls as their order and
 * state allow. Between begin and finish, each visible quad adds one vertex set and one entry at
 * the same index, and everything later relies on that pairing. Call finish once for each begin, as
 * it adds to the calls already there. The list it returns is the renderer's own and is emptied by
 * the next begin.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/graphics/shader.h"

namespace engine {
namespace {

/// Choosing among textures costs time for every pixel, most of all in software. A quad that covers
/// this share of the screen is cheaper in a call with a single texture.
constexpr float kLargeShare = 0.2f;
constexpr int kNoSlot = -1;

// At half opacity a red of 200 becomes 100 and the alpha 128. Additive paint differs only in its
// alpha of 0, so it needs no blend state of its own and can share a call with ordinary quads. Tint
// parts beyond 0 to 1 could overflow a byte.
std::array<std::uint8_t, 4> premultiplied(const Vec4& tint, const Paint& paint) {
    constexpr float kOpaque = 255;
    const float alpha = tint.a * static_cast<float>(paint.color.a) / kOpaque;
    const auto rounded = [alpha](float value) { return static_cast<std::uint8_t>(value * alpha + 0.5f); };
    return {rounded(tint.r * paint.color.r), rounded(tint.g * paint.color.g), rounded(tint.b * paint.color.b),
            rounded(paint.additive ? 0 : kOpaque)};
}

// This corner order is the one that the index pattern in the GPU code expects.
QuadCorners cornersOf(float left, float bottom, float right, float top) {
    return {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{left, top}, Vec2{right, top}};
}

bool looksAlike(const ShaderState* a, const ShaderState* b) { return a == b || (a && b && *a == *b); }

} // namespace

Renderer::Renderer(int textureUnits) : textureUnits_(std::clamp(textureUnits, 1, DrawCall::kMaxTextures)) {}

void Renderer::begin(Size visible, unsigned cameraFlag) {
    cameraFlag_ = cameraFlag;
    largeArea_ = visible.width * visible.height * kLargeShare;
    needsSort_ = false;
    entries_.clear();
    clips_.clear();
    list_.visible = visible;
    list_.quads.clear();
    list_.calls.clear();
}

void Renderer::drawRect(const DrawState& state, const Paint& paint, const Rect& area, const Rect& uv) {
    // The v range is swapped, because v grows downwards in a picture whose top row comes first,
    // while y grows upwards.
    drawQuad(state, paint, cornersOf(area.origin.x, area.origin.y, area.maxX(), area.maxY()),
             cornersOf(uv.origin.x, uv.maxY(), uv.maxX(), uv.origin.y));
}

void Renderer::drawQuad(const DrawState& state, const Paint& paint, const QuadCorners& corners,
                        const QuadCorners& uvs) {
    if (state.tint.a <= 0 || paint.color.a == 0)
        return;
    const QuadCorners at{state.toWorld.apply(corners[0]), state.toWorld.apply(corners[1]),
                         state.toWorld.apply(corners[2]), state.toWorld.apply(corners[3])};
    const auto [left, right] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    const auto [bottom, top] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    // The test uses the upright box around the quad. A turned quad may pass while none of it
    // shows, which costs a quad but loses nothing visible.
    const Rect window =
        state.clip == DrawState::kNoClip ? Rect{0, 0, list_.visible.width, list_.visible.height} : clips_[state.clip];
    const Rect seen = window.intersection({left, bottom, right - left, top - bottom});
    const float seenArea = seen.size.width * seen.size.height;
    if (seenArea <= 0)
        return;

    const auto color = premultiplied(state.tint, paint);
    list_.quads.push_back({Vertex{at[0], uvs[0], color, 0}, Vertex{at[1], uvs[1], color, 0},
                           Vertex{at[2], uvs[2], color, 0}, Vertex{at[3], uvs[3], color, 0}});
    // Comparing with the previous entry is enough to notice any disorder: depths 0, 1, 1 need no
    // sort, but 0, 1, 0 do. This has to run before the new entry is added.
    needsSort_ |= !entries_.empty() && state.globalZ < entries_.back().globalZ;
    entries_.push_back(
        {paint.texture, paint.shader, state.globalZ, state.clip, paint.shader || seenArea >= largeArea_});
}

int Renderer::addClip(const DrawState& state, const Rect& area) {
    const Rect bounds = state.toWorld.bounds(area);
    // A nested clip can only narrow the one around it. A turned area clips by its upright bounds.
    // The index returned is valid until the next begin.
    clips_.push_back(state.clip == DrawState::kNoClip ? bounds : bounds.intersection(clips_[state.clip]));
    return static_cast<int>(clips_.size()) - 1;
}

const DrawList& Renderer::finish() {
    // Must come before grouping, which looks only at neighbours and finds an entry by the index of
    // its quad.
    if (needsSort_)
        sortByGlobalZ();

    auto& calls = list_.calls;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry& entry = entries_[i];
        // Only the latest call is tried, since joining an earlier one would change what covers
        // what. Textures A, B, A make one call with slots 0, 1, 0.
        int slot = calls.empty() ? kNoSlot : join(calls.back(), entry);
        if (slot == kNoSlot) {
            DrawCall& call = calls.emplace_back();
            call.firstQuad = i;
            call.shader = entry.shader;
            if (entry.clip != DrawState::kNoClip)
                call.clip = clips_[entry.clip];
            call.textures[call.textureCount++] = entry.texture;
            slot = 0;
        }
        ++calls.back().quadCount;
        if (slot != 0) {
            for (Vertex& vertex : list_.quads[i])
                vertex.slot = static_cast<float>(slot);
        }
    }
    return list_;
}

int Renderer::join(DrawCall& call, const Entry& entry) const {
    const Entry& first = entries_[call.firstQuad];
    // Clips are compared by index, so equal rectangles from two addClip calls still split the run.
    if (call.quadCount == DrawCall::kMaxQuads || entry.clip != first.clip || !looksAlike(entry.shader, first.shader))
        return kNoSlot;
    // Keeps large and shaded quads in calls with a single texture, whether the quad arrives second
    // or opened the call.
    if (entry.singleTexture || first.singleTexture)
        return entry.texture == first.texture && call.textureCount == 1 ? 0 : kNoSlot;

    for (int slot = 0; slot < call.textureCount; ++slot) {
        if (call.textures[slot] == entry.texture)
            return slot;
    }
    if (call.textureCount == textureUnits_)
        return kNoSlot;
    // The caller counts the quad, but a new texture is entered here, and its slot is the count
    // before it was added.
    call.textures[call.textureCount] = entry.texture;
    return call.textureCount++;
}

void Renderer::sortByGlobalZ() {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting must be stable so that quads of equal depth keep the order in which they were drawn.
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return entries_[i].globalZ; });

    // Copies are needed because the loop overwrites both lists in place, moving them in step.
    const auto entries = entries_;
    const auto quads = list_.quads;
    for (std::size_t i = 0; i < order.size(); ++i) {
        entries_[i] = entries[order[i]];
        list_.quads[i] = quads[order[i]];
    }
}

} // namespace engine
