/*
 * Turns stored numbers into frames that know their place both in a texture and in the untrimmed
 * picture, and keeps them by name. `loadSpriteSheet` reads a property list, loads its texture and
 * files the frames made by `makeSpriteFrame`; a whole picture takes the same path, with numbers
 * taken from the texture's size. `findSpriteFrame` sees frames of sheets loaded before, while
 * `findPicture` can fall back on loading a file.
 */
#include "engine/graphics/sprite_frame.h"

#include <charconv>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/base/value.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr std::size_t kNumbersPerRect = 4;

NameMap<bool> sheets;
// All sheets share these names: a frame loaded later replaces an earlier one of the same name,
// whose holders keep the old frame.
NameMap<SpriteFramePtr> sheetFrames;
/// Held by their users only, so that a picture of its own is freed once nothing shows it.
NameMap<std::weak_ptr<const SpriteFrame>> wholePictures;
NameMap<FrameAnimationPtr> animations;
std::uint64_t animationChanges = 0;

// Needs at least four numbers; `makeSpriteFrame` checks the count before it calls this.
Rect rectOf(std::span<const float> numbers) { return {numbers[0], numbers[1], numbers[2], numbers[3]}; }

/// Reads numbers that are set apart by single blanks.
std::vector<float> parseNumbers(const std::string& text) {
    std::vector<float> numbers;
    numbers.reserve(2 * kNumbersPerRect);
    for (std::size_t at = 0; at < text.size();) {
        const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{})
            return {};
        // Steps over the number and one blank: in "12 34" the first number ends at 2, so the next
        // starts at 3. A second blank would fail to parse and give an empty list, which
        // `makeSpriteFrame` turns down.
        at = end - text.data() + 1;
    }
    return numbers;
}

bool readSheet(std::string_view file) {
    const Value sheet = parsePropertyList(files::readAsset(file));
    if (sheet["texture"].isNull()) {
        warn("cannot read the sprite sheet {}", file);
        return false;
    }
    TexturePtr texture = loadTextureBeside(file, sheet["texture"].asString(), sheet["whenShown"].asBool());
    // Its frames still exist, drawing nothing, so that the picture is the one thing reported: a clear
    // stand-in of one pixel covers any texture coordinates, as they are clamped to its edge.
    if (!texture)
        texture = std::make_shared<Texture>(1, 1);
    // Pixels per design unit: at a scale of 2, 100 stored pixels cover 50 units. At zero or less,
    // `makeSpriteFrame` refuses every frame.
    const float scale = sheet["scale"].isNull() ? 1 : sheet["scale"].asFloat();
    for (const auto& [name, numbers] : sheet["frames"].asMap()) {
        // A damaged frame is left out with a warning, while the others are filed and the sheet
        // still counts as loaded.
        if (auto frame = makeSpriteFrame(name, texture, parseNumbers(numbers.asString()), scale))
            sheetFrames.insert_or_assign(name, std::move(frame));
        else
            warn("the sprite sheet {} has damaged frames", file);
    }
    return true;
}

} // namespace

Vec2 SpriteFrame::uvAt(Vec2 point) const {
    // Measured from the top edge, since `area` has y up and `uv` has y down. With an area of 100
    // by 50 at (0, 0) and a uv of 0.25 by 0.5 at (0.5, 0), the point (50, 50) gives (0.625, 0) and
    // (50, 0) gives (0.625, 0.5).
    return {uv.origin.x + (point.x - area.origin.x) / area.size.width * uv.size.width,
            uv.origin.y + (area.maxY() - point.y) / area.size.height * uv.size.height};
}

Rect SpriteFrame::uvOf(const Rect& part) const {
    // Starts from the top left corner of `part`, which is where a rectangle with y down has its
    // origin.
    return {uvAt({part.origin.x, part.maxY()}),
            {part.size.width / area.size.width * uv.size.width, part.size.height / area.size.height * uv.size.height}};
}

SpriteFramePtr makeSpriteFrame(std::string name, TexturePtr texture, std::span<const float> numbers,
                               float pixelsPerUnit) {
    const bool trimmed = numbers.size() == 2 * kNumbersPerRect;
    if (!texture || pixelsPerUnit <= 0 || (!trimmed && numbers.size() != kNumbersPerRect))
        return nullptr;
    const Rect stored = rectOf(numbers);
    const Rect whole = trimmed ? rectOf(numbers.subspan(kNumbersPerRect)) : Rect{{0, 0}, stored.size};
    // Turns the margin at the top into one at the bottom: in a picture 100 high, 60 stored rows
    // below a margin of 10 leave 100 - 10 - 60 = 30 beneath them.
    const Vec2 corner{whole.origin.x, whole.size.height - whole.origin.y - stored.size.height};
    // Worked out here because the next statement moves `texture` away.
    const Rect uv = texture->uvOf(stored);
    return std::make_shared<SpriteFrame>(SpriteFrame{.texture = std::move(texture),
                                                     .size = whole.size / pixelsPerUnit,
                                                     .name = std::move(name),
                                                     .uv = uv,
                                                     .area = {corner / pixelsPerUnit, stored.size / pixelsPerUnit}});
}

SpriteFramePtr makeSpriteFrame(std::string name, TexturePtr texture) {
    if (!texture)
        return nullptr;
    // Read before the call, whose arguments may be evaluated in any order, so the move could come
    // first.
    const Size size = texture->size();
    return makeSpriteFrame(std::move(name), std::move(texture), std::array{0.0f, 0.0f, size.width, size.height});
}

TexturePtr loadTextureBeside(std::string_view file, std::string_view picture, bool whenShown) {
    // From "ui/menu.plist", the picture "../shared/a.png" becomes "shared/a.png". Normalising lets
    // different spellings of a path share one cached texture.
    return loadTexture(std::filesystem::path(file).replace_filename(picture).lexically_normal().string(),
                       whenShown ? Texture::Decoding::WhenShown : Texture::Decoding::Ahead);
}

bool loadSpriteSheet(std::string_view file) {
    return findOrLoad(sheets, file, [file] { return readSheet(file); });
}

SpriteFramePtr findSpriteFrame(std::string_view name) { return findOrEmpty(sheetFrames, name); }

SpriteFramePtr findPicture(std::string_view name) {
    if (auto frame = findSpriteFrame(name))
        return frame;
    return findPictureFile(name);
}

SpriteFramePtr findPictureFile(std::string_view name) {
    // A null texture passes through `makeSpriteFrame` as a null frame.
    return findLiveOrLoad(wholePictures, name,
                          [name] { return makeSpriteFrame(std::string(name), loadTexture(name)); });
}

void addFrameAnimation(std::string name, FrameAnimation animation) {
    // Files a new object instead of changing the old one, so whoever is playing the old animation
    // keeps its frames.
    animations.insert_or_assign(std::move(name), std::make_shared<FrameAnimation>(std::move(animation)));
    ++animationChanges;
}

FrameAnimationPtr findFrameAnimation(std::string_view name) { return findOrEmpty(animations, name); }

std::uint64_t frameAnimationChanges() { return animationChanges; }

void clearSpriteFrames() {
    sheets.clear();
    sheetFrames.clear();
    wholePictures.clear();
    animations.clear();
    // Counted on, not reset, as a reset could come back to a number that a user still remembers.
    ++animationChanges;
}

} // namespace engine
