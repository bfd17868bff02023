#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

/// Sprite frames, the sheets they come from and the animations made of them. The caches here are
/// shared by the whole program and emptied when the stage closes. Sheets stay loaded; a picture of
/// its own stays only while something holds it.
namespace engine {

class Texture;

/// A picture inside a texture. Transparent margins may have been trimmed away when it was packed;
/// `size` still counts them.
struct SpriteFrame {
    // A frame animation's change of frame reads the texture and the size, and the shares that it takes and lets go
    // of are counted just in front of the frame, so these come first, on the line of the counts.
    std::shared_ptr<Texture> texture;
    Size size;
    /// The frame's name in its sheet, or the picture's file.
    std::string name;
    /// The stored pixels in texture coordinates, y down.
    Rect uv;
    /// Where those pixels lie in the whole picture, in design units, y up.
    Rect area;

    /// The texture coordinates of a point of the whole picture.
    Vec2 uvAt(Vec2 point) const;
    /// The same for a rectangle of it.
    Rect uvOf(const Rect& part) const;
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

/// A frame from its stored numbers: x, y, width and height in the texture, optionally followed by
/// left, top, width and height of the untrimmed picture. Null for any other list.
SpriteFramePtr makeSpriteFrame(std::string name, std::shared_ptr<Texture> texture, std::span<const float> numbers,
                               float pixelsPerUnit = 1);
/// A frame of a whole texture; null for no texture.
SpriteFramePtr makeSpriteFrame(std::string name, std::shared_ptr<Texture> texture);

/// The texture that a sheet or atlas `file` names as `picture`, relative to its own folder. With `whenShown`, its
/// pixels are decoded at their first use instead of ahead of it.
std::shared_ptr<Texture> loadTextureBeside(std::string_view file, std::string_view picture, bool whenShown = false);

/// Adds the frames of a sheet to the cache, once. False, with one log line, when it is unusable. A
/// sheet whose picture is missing or damaged gives one line for the picture, and frames that draw nothing.
bool loadSpriteSheet(std::string_view file);
/// A frame of a loaded sheet, or null.
SpriteFramePtr findSpriteFrame(std::string_view name);
/// The frame called `name` or else the whole picture file of that name; null when there is neither.
SpriteFramePtr findPicture(std::string_view name);
/// Only the whole picture file; null when it is missing.
SpriteFramePtr findPictureFile(std::string_view name);

struct FrameAnimation {
    std::vector<SpriteFramePtr> frames;
    float secondsPerFrame = 0;
};

using FrameAnimationPtr = std::shared_ptr<const FrameAnimation>;

/// Files an animation under a name, in place of any that had it.
void addFrameAnimation(std::string name, FrameAnimation animation);
FrameAnimationPtr findFrameAnimation(std::string_view name);
/// Grows whenever an animation is filed or all are forgotten, so that a user who keeps what it found can tell when a
/// name may have come to mean another animation, or none.
std::uint64_t frameAnimationChanges();

/// Forgets all sheets, frames and animations; those in use live on with their users.
void clearSpriteFrames();

} // namespace engine
