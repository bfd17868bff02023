/*
 * Drives the whole game one fixed frame at a time and looks at it through its scene tree. `launch`
 * builds the stage; input then goes to it as pointer, key or text events followed by a frame, and
 * lookups search the shown nodes of the current scene by path. The stage exists only between a
 * launch and `quit`, so input, stepping and lookups need a launch first. The clock, the random
 * seed and the language variables belong to the whole process and are set by the constructor,
 * before any launch.
 */
#include "support/player.h"

#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_dispatcher.h"
#include "game/brindor_game.h"
#include "game/database/sqlite_manager.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/notifications.h"
#include "ui/framework/routes.h"

namespace ferrowick::test {
namespace {

using engine::Node;
using engine::PointerPhase;

constexpr int kDragFrames = 8;
constexpr int kRestFrames = 10;
constexpr float kSmallestReadableSize = 22;

// Rounds to the nearest whole frame, so a wait shorter than half a frame takes none.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / engine::Stage::kFixedStep)); }

/// Visits the shown nodes below `parent` from front to back, until `visit` gives a node.
Node* searchShown(const Node& parent, const std::function<Node*(Node&)>& visit) {
    // Later children are drawn over earlier ones, so going backwards meets the front one first.
    const auto& children = parent.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Skips everything below a hidden node too, even nodes that are themselves marked visible.
        if (!(*child)->isVisible())
            continue;
        // A node is tried before its descendants, and both before the siblings behind it.
        if (Node* found = visit(**child))
            return found;
        if (Node* found = searchShown(**child, visit))
            return found;
    }
    return nullptr;
}

// Matches the first name, then looks for the rest of the path below that node, at any depth. When
// the rest is not there, the search goes on: for "A/B", a front A without a B is passed over for
// an A behind it that has one.
Node* findShown(const Node& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    return searchShown(parent, [&](Node& node) -> Node* {
        if (node.name() != path.substr(0, slash))
            return nullptr;
        return slash == std::string_view::npos ? &node : findShown(node, path.substr(slash + 1));
    });
}

// A node counts as within itself. A null on either side gives false, which `touchNode` relies on
// when nothing took the touch.
bool isWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isWithin(node->parent(), ancestor));
}

bool isClipped(const Node* node) { return node && (node->clipsChildren() || isClipped(node->parent())); }

// The root adds nothing, so a node B in A, which lies directly in the scene, gives "/A/B".
std::string pathOf(const Node* node) {
    return node && node->parent() ? pathOf(node->parent()) + "/" + node->name() : "";
}

Vec2 middleOf(const Node& node) { return node.toWorld(node.contentRect().center()); }

void expectReadable(const engine::Label& label) {
    SCOPED_TRACE(fmt::format("{}: \"{}\"", pathOf(&label), label.text()));
    // The size on the screen, after the scale of the label and of everything that holds it.
    const float shownScale = glm::distance(label.toWorld({0, 1}), label.toWorld({0, 0}));
    // A fitted size of 30 under a total scale of 0.7 shows as 21 and fails.
    EXPECT_GE(label.fittedFontSize() * shownScale, kSmallestReadableSize);

    const Rect screen{{0, 0}, engine::visibleSize()};
    const Rect box = label.worldBoundingBox();
    // Only a text that is partly on the screen can run off it. One wholly outside passes, and so
    // does one in a clipping node, such as a list, where being cut off is normal.
    if (screen.intersects(box) && !isClipped(&label)) {
        EXPECT_TRUE(screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()})) << "runs off the screen";
    }
    if (const engine::FontPtr font = engine::loadFont(label.style().font)) {
        // Control characters such as a line break need no glyph.
        for (const char32_t character : engine::decodeUtf8(label.text()))
            EXPECT_TRUE(character < U' ' || font->hasCharacter(character)) << engine::encodeUtf8({&character, 1});
    }
}

} // namespace

// `save` is the first member, so the singletons are already reset and the save folder is in place
// when this body runs.
Player::Player(PlayerOptions options) : options_(std::move(options)) {
    engine::clock::set(options_.now);
    engine::random::seed(options_.seed);
    setenv("LANG", options_.deviceLanguage.c_str(), /*replace=*/1);
    // By the gettext convention this variable comes before `LANG`, and would override the language
    // asked for.
    unsetenv("LANGUAGE");
    // Marks each tutorial of the design tables as seen, by copying its id into the save.
    if (!options_.isNew)
        for (const RecordData& tutorial :
             SQLiteManager::instance().require(Database::GameData, "SELECT Id FROM Tutorial"))
            save.with("INSERT INTO Tutorial(Id) VALUES(?)", {tutorial.get<int>("Id")});
}

// Quits first, so that warnings logged while the game closes are checked as well.
Player::~Player() {
    quit();
    engine::clock::set(std::nullopt);
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

void Player::start() {
    launch();
    finishLoading();
}

// The route is replaced while the loading screen is still up, so that the hand-over opens a plain
// layer instead of a battle.
void Player::startBare() {
    launch();
    Routes::instance().openBattle.set([] { engine::makeRef<GUILayer>()->showOnNewScene(); });
    finishLoading();
}

// A new stage would be built before an old one is released, which is why `restart` quits first.
void Player::launch() {
    stage_ = std::make_unique<engine::Stage>(engine::StageOptions{displayMode(options_.draws), options_.window},
                                             std::make_unique<GameApplication>());
    EXPECT_TRUE(stage_->launch());
}

void Player::finishLoading() {
    // A scene may still be waiting to take over once the loading screen has gone, so both must be
    // settled.
    EXPECT_TRUE(waitUntil([this] { return !stage_->nextScene() && !screen<GLayerLoading>(); }));
    step();
}

void Player::quit() { stage_.reset(); }

void Player::restart() {
    quit();
    start();
}

void Player::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        stage_->step();
}

void Player::wait(float seconds) { step(framesIn(seconds)); }

// The condition is checked before the first frame, so one that already holds costs no time. With
// room for 3 frames it is checked up to 4 times. `seconds` must not be negative, as the count ends
// at exactly 0.
bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        step();
    }
    return true;
}

void Player::tap(std::string_view path) {
    if (const Node* node = require(path))
        if (const auto obstacle = tapNode(*node))
            ADD_FAILURE() << "A tap on " << path << " went to " << *obstacle;
}

// The touch is really sent: if something else lies in the way, that receives the tap.
bool Player::tryTap(std::string_view path) {
    const Node* node = find(path);
    return node && !tapNode(*node);
}

std::optional<std::string> Player::obstacleTo(std::string_view path) {
    const Node* node = find(path);
    if (!node)
        return fmt::format("nothing, for nothing is shown at {}", path);
    const auto obstacle = touchNode(*node);
    stage_->pointer(PointerPhase::Cancelled, finger_);
    step();
    return obstacle;
}

std::optional<std::string> Player::tapNode(const Node& node) {
    const auto obstacle = touchNode(node);
    lift();
    return obstacle;
}

// Sends only the start of the touch, without a frame, and asks the dispatcher who took it. The
// caller must end or cancel the touch.
std::optional<std::string> Player::touchNode(const Node& node) {
    finger_ = middleOf(node);
    stage_->pointer(PointerPhase::Began, finger_);
    const Node* owner = static_cast<engine::InputDispatcher*>(stage_->inputRouter())->touchOwner();
    // A card or a picture takes no touches itself, but lies in something that does.
    const bool isControl = dynamic_cast<const engine::Button*>(&node) != nullptr;
    // An owner that is the node or lies inside it is a hit. An owner around it is a hit only for a
    // node that is no button: a picture on a button passes, but a button whose panel took the
    // touch reports the panel.
    if (!isWithin(owner, &node) && (isControl || !isWithin(&node, owner)))
        return owner ? pathOf(owner) : "nothing";
    return std::nullopt;
}

void Player::tapAt(Vec2 point) {
    press(point);
    lift();
}

void Player::drag(Vec2 from, Vec2 to, float holdSeconds) {
    press(from);
    wait(holdSeconds);
    // The steps are even and end exactly on `to`: a drag from x = 0 to 80 moves 10 a frame. The 10
    // frames of rest keep the release from following straight after a move.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        moveTo(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
    step(kRestFrames);
    lift();
}

void Player::press(Vec2 point) {
    // The position is kept because `lift` ends the touch wherever the finger was last.
    stage_->pointer(PointerPhase::Began, finger_ = point);
    step();
}

void Player::moveTo(Vec2 point) {
    stage_->pointer(PointerPhase::Moved, finger_ = point);
    step();
}

void Player::lift() {
    stage_->pointer(PointerPhase::Ended, finger_);
    step();
}

void Player::back() {
    stage_->key(engine::Key::Back);
    step();
}

void Player::pressEnter() {
    stage_->key(engine::Key::Enter);
    step();
}

void Player::type(std::string_view text) {
    stage_->text(text);
    step();
}

Node* Player::find(std::string_view path) const { return findShown(*stage_->scene(), path); }

Node* Player::require(std::string_view path) const {
    Node* node = find(path);
    EXPECT_TRUE(node) << "Nothing is shown at " << path;
    return node;
}

Vec2 Player::centreOf(std::string_view path) const {
    const Node* node = require(path);
    return node ? middleOf(*node) : Vec2{0, 0};
}

// A missing node and a node that is no label fail alike, and both give an empty text.
std::string Player::text(std::string_view path) const {
    const auto* label = dynamic_cast<const engine::Label*>(find(path));
    EXPECT_TRUE(label) << "No label is shown at " << path;
    return label ? label->text() : "";
}

std::string Player::notice() const {
    const auto* popUp = GLayerNotification::existingInstance();
    return popUp && popUp->isUp() ? popUp->view().label("Panel_Main/Text_Message").text() : "";
}

std::vector<std::string> Player::takeSounds() {
    std::vector<std::string> files;
    for (const auto& voice : engine::audio::voices()) {
        // Relies on voices being listed by rising id, as one listed after a higher id would be
        // skipped. A sound that is no longer among the voices is not reported.
        if (voice.id > lastSound_) {
            files.push_back(voice.file);
            lastSound_ = voice.id;
        }
    }
    return files;
}

std::vector<std::string> Player::takeWarnings() {
    const auto& all = log_.warnings();
    // The log keeps its warnings and only the count moves on: with 2 taken and 5 logged, this
    // gives the last 3 and remembers 5.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(warningsTaken_, all.size())), all.end()};
}

void Player::screenshot(std::string_view name) const { saveScreenshot(name); }

void Player::setLanguage(LanguageTypez language) {
    BrindorGame::instance().setting.setLanguage(static_cast<int>(language));
    LanguageManager::instance().loadLanguage(language);
    GameScene::getCurrentScene()->refreshTexts();
}

// Ends in English, whatever the language was before.
void Player::inEveryLanguage(const std::function<void()>& look) {
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(fmt::format("language {}", language));
        setLanguage(static_cast<LanguageTypez>(language));
        look();
    }
    setLanguage(LanguageTypez::English);
}

void Player::expectReadableTexts() const {
    // The visitor gives null even for a label, so the search never stops early and reaches every
    // shown node.
    searchShown(*stage_->scene(), [](Node& node) -> Node* {
        if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->text().empty())
            expectReadable(*label);
        return nullptr;
    });
}

} // namespace ferrowick::test
