/*
 * Holds the battlefield's rectangles, the screen size and the target service in one lazily built
 * singleton, which the static methods read and write. Starting anew means destroying that
 * singleton and letting the next access build it with its initial values; only the service is
 * carried across.
 */
#include "game/play_areas.h"

#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"
#include "core/singleton.h"
#include "engine/scene/scene.h"

namespace ferrowick {
namespace {

constexpr double kWideRatio = 1.8;

struct Battlefield : Singleton<Battlefield> {
    engine::Rect limitedArea{0, 125, 1600, 250};
    engine::Rect mapArea{280, 125, 1100, 250};
    engine::Rect boundingArea{500, 150, 2000, 200};
    engine::Size visibleSize = engine::visibleSize();
    ITargetSeeking* targetSeeking = nullptr;
};

Battlefield& battlefield() { return Battlefield::instance(); }

} // namespace

// The quotient is rounded to float before it is compared as a double. For 9 : 5 that gives about
// 1.79999995, just short of the bound, so comparing in float would turn that shape wide.
bool PlayAreas::isWide(engine::Size screen) { return static_cast<double>(screen.width / screen.height) >= kWideRatio; }

engine::Rect PlayAreas::getLimitedArea() { return battlefield().limitedArea; }

void PlayAreas::setLimitedArea(const engine::Rect& area) { battlefield().limitedArea = area; }

engine::Rect PlayAreas::getMapArea() { return battlefield().mapArea; }

void PlayAreas::setMapArea(const engine::Rect& area) { battlefield().mapArea = area; }

engine::Rect PlayAreas::getBoundingArea() { return battlefield().boundingArea; }

void PlayAreas::setBoundingArea(const engine::Rect& area) { battlefield().boundingArea = area; }

void PlayAreas::setBoundingAreaSize(float width) { battlefield().boundingArea.size.width = width; }

bool PlayAreas::isInMapArea(const GameObject& object) {
    const auto* transform = object.get<TransformComp>();
    return transform && battlefield().mapArea.contains(transform->get2dPosition());
}

ITargetSeeking* PlayAreas::getTargetSeeking() { return battlefield().targetSeeking; }

void PlayAreas::setTargetSeeking(ITargetSeeking* service) { battlefield().targetSeeking = service; }

bool PlayAreas::isWideScreen() { return isWide(battlefield().visibleSize); }

// 1600 x 750 has a ratio of 2.13 and gives 266; 1340 x 750 stays below the bound and gives 0,
// although it exceeds the design by 6.
float PlayAreas::getExtraWidth() { return isWideScreen() ? battlefield().visibleSize.width - kDesignSize.width : 0; }

void PlayAreas::setUpPlayAreas() {
    // The root is made by its first user, who may be a battle that has its service already.
    ITargetSeeking* service = getTargetSeeking();
    // The service has to be read before this, as it goes with the old instance. The setter below
    // then builds the new one, which measures the screen again.
    Battlefield::destroyInstance();
    setTargetSeeking(service);
}

} // namespace ferrowick
