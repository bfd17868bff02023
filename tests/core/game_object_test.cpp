/*
 * Drives the game object layer through its public calls and checks what hooks, systems and
 * look-ups report, then tests the walk list, the address map and singleton lifetimes on their own.
 * Hooked and noting components make arrival, departure and destruction visible, while small
 * systems turn what they are told into strings or lists that a test compares. Object tests share
 * the registry and system singletons through one fixture and depend on the order in which systems
 * and components are added. The container tests check against a simple model or a fixed visiting
 * order.
 */
#include "components/effects/buffs.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/address_map.h"
#include "core/ecs/component.h"
#include "core/ecs/game_system.h"
#include "core/ecs/logic_system.h"
#include "core/events/object_events.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A component whose hooks a test supplies.
template <int kNumber>
class HookedComp final : public Component<HookedComp<kNumber>, ComponentType{kNumber}> {
public:
    std::function<bool(const GameObjectPtr&)> whenAttached = [](const auto&) { return true; };
    std::function<bool(const GameObjectPtr&)> whenDetached = [](const auto&) { return true; };

private:
    bool onAttach(const GameObjectPtr& object) override { return whenAttached(object); }
    bool onDetach(const GameObjectPtr& object) override { return whenDetached(object); }
};

using Early = HookedComp<196>;
using Late = HookedComp<197>;

/// A component that writes its mark into a list as it is destroyed.
template <int kNumber>
class NotingComp final : public Component<NotingComp<kNumber>, ComponentType{kNumber}> {
public:
    ~NotingComp() override {
        // The list is optional, so a component without one dies silently. Where it is set, the
        // list has to outlive the component, because the write happens in the destructor.
        if (notes)
            notes->push_back(mark);
    }

    std::vector<int>* notes = nullptr;
    int mark = 0;
};

// Records what a system is told, as a sign and the component's number on its object: two arrivals
// and the first one's removal read "+0+1-0". The flag makes two distinct system types, so a
// caching and a non-caching spy can be registered side by side.
template <bool kIsCached>
class SpySystem final : public GameSystem {
public:
    SpySystem() {
        watch<Early>();
        setIsComponentCached(kIsCached);
    }
    void attach(const ComponentPtr& component, const GameObjectPtr&) override { note('+', *component); }
    void detach(const ComponentPtr& component, const GameObjectPtr&) override { note('-', *component); }

    std::string heard;

private:
    // The number is read at the moment of the call, so the text also shows whether the remaining
    // components had been renumbered by then.
    void note(char sign, const GameComponent& component) { heard += sign + std::to_string(component.getId()); }
};

// Asks for both types on one object. Tests read its object list to see that an object that
// vanished halfway, or a component that was merely given, leaves no entry.
struct PairSystem final : ObjectSystem<Early, Late> {};

/// Notes the type number of every component of its types that leaves.
struct LeavingSystem final : GameSystem {
    LeavingSystem() {
        watch<BuffHealRegenComp, CreateObjectFollowComp, Early, Late, HookedComp<199>>();
        // Without caching, a system is not told of every component when an object holds several of
        // one type, and the list of departures would have holes.
        setIsComponentCached(true);
    }
    void detach(const ComponentPtr& component, const GameObjectPtr&) override {
        left.push_back(static_cast<int>(component->getStaticIndex()));
    }
    std::vector<int> left;
};

/// Gives an object two more of `Early`, which go before all of `Late`, whenever one of its `Late` leaves.
struct CrowdingSystem final : GameSystem {
    CrowdingSystem() {
        watch<Late>();
        setIsComponentCached(true);
    }
    // Runs while the leaving `Late` is still being removed. `Early` has the lower type number, so
    // the two additions shift the places of all `Late` under the removal in progress.
    void detach(const ComponentPtr&, const GameObjectPtr& object) override { crowd(*object); }
    // Static and always true, so a detach hook can use it too and pass its result on as consent to
    // the removal.
    static bool crowd(GameObject& object) {
        object.add<Early>();
        object.add<Early>();
        return true;
    }
};

/// Steps each object that carries an `Early` through the step that a test supplies.
struct ObjectStepSystem final : ObjectSystem<Early> {
    // Has to be set before the first update that finds an object, since calling an empty
    // std::function throws.
    std::function<void(GameObject&)> step;
    void update(float) override {
        forEach([this](GameObject& object, Early&) { step(object); });
    }
};

/// Steps each `Early`, on through those that are added meanwhile, borrowing each.
struct ComponentStepSystem final : ComponentSystem<Early> {
    std::function<void(Early&)> step;
    void update(float) override {
        // The growing walk is what reaches components added during the update; the borrowed form
        // hands out plain pointers and takes no share of each component.
        for (Early* early : components().growing().borrowed())
            step(*early);
    }
};
// Lists at most the first `Early` of an object, so a second one on the same object adds no entry.
struct FirstOnlySystem final : ComponentSystem<Early, Listed::FirstOfObject> {};

/// Notes each `Early` that is spent on its object, and whether the object's look-up finds it then, and may take it off.
template <int kOrder>
struct SpendingSystem final : ComponentSystem<Early> {
    // The order number in the template is not used in the body; it only yields separate types, so
    // that two of these systems can be registered and hear one after the other.
    std::string heard;
    bool isTakingOff = false;

private:
    // Writes "spent " for a component that is bound to the object but that the look-up does not
    // return, and "spent+found " if the look-up does return it. The binding is read before any
    // removal, so the text describes the state on entry.
    void onSpent(Early& early, const GameObjectPtr& object) override {
        heard += early.peekGameObject() == object.get() ? "spent" : "detached";
        heard += object->get<Early>() == &early ? "+found " : " ";
        if (isTakingOff)
            early.removeFromObject();
    }
};

/// Keeps each `Early` that waits for its place on its object.
struct WaitingSystem final : ComponentSystem<Early> {
    // Holds shares, and nothing here ever drops them, so the size counts every component that was
    // accepted for waiting, including those let go later.
    std::vector<std::shared_ptr<Early>> waiting;

private:
    void onAwaited(const std::shared_ptr<Early>& early, const GameObjectPtr&) override { waiting.push_back(early); }
};

// Tests count on an empty registry at their start: one expects the ids 0, 1 and 2 for its first
// three objects, and another fills all 2000 places itself.
struct CoreObjects : testing::Test, test::TestWorld {
    GameManager& registry = GameManager::instance();
    SystemManager& systems = SystemManager::instance();
};

TEST_F(CoreObjects, ReusesIdsInTheOrderTheyWereFreedAndRunsOut) {
    std::vector<GameObjectPtr> objects;
    // Creation answers with null once no id is left, which ends the loop.
    while (const auto object = registry.createGameObject())
        objects.push_back(object);
    ASSERT_EQ(objects.size(), 2000u);

    // Freed as 5 and then 3, the ids must come back as 5 and then 3. Handing out the lowest id, or
    // the one freed last, would give 3 first. The third creation fails because both new objects
    // are still registered although the test keeps no pointer to them.
    objects[5]->selfRemove();
    objects[3]->selfRemove();
    EXPECT_EQ(registry.createGameObject()->getEid(), 5u);
    EXPECT_EQ(registry.createGameObject()->getEid(), 3u);
    EXPECT_EQ(registry.createGameObject(), nullptr);
}

TEST_F(CoreObjects, ARemovedObjectNeverReachesTheHeirOfItsId) {
    // This pointer keeps the removed object's memory alive, so the calls below reach a real but
    // dead object whose id now belongs to another.
    const auto stale = makeObject();
    const ComponentRef<TransformComp> oldTransform = stale->get<TransformComp>();
    stale->selfRemove();
    const auto heir = makeObject();
    ASSERT_EQ(heir->getEid(), stale->getEid());

    EXPECT_FALSE(oldTransform);
    EXPECT_EQ(stale->get<TransformComp>(), nullptr);
    EXPECT_EQ(stale->add<Early>(), nullptr);
    // Offers the dead object a component of its heir; sharing an id must not be enough for the
    // removal to go through.
    EXPECT_FALSE(stale->removeComponent(heir->get<TransformComp>()));
    // A second removal must neither unregister the heir nor detach its components, which the last
    // two checks confirm.
    stale->selfRemove();
    EXPECT_TRUE(registry.containObject(heir));
    EXPECT_TRUE(heir->get<TransformComp>()->isAttached());
}

TEST_F(CoreObjects, AnObjectSharesTheFirstLineOfItsBlockWithTheCountsOfItsShares) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the general heap serves every block in this build";
#endif
    // The object's own layout is checked where it is compiled; this checks where the counts and the block put it.
    constexpr std::uintptr_t kLine = 64;
    // With 16 bytes of counts at the start of a 64-byte line, the object begins at offset 16 and
    // its first 48 bytes share that line.
    constexpr std::uintptr_t kCountsSize = 16;
    // Three objects in a row, since a single one could be aligned by chance.
    for (int count = 0; count < 3; ++count)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(makeObject().get()) % kLine, kCountsSize);
}

TEST_F(CoreObjects, HooksCanNeitherRemoveAnObjectTwiceNorAddToIt) {
    const auto object = makeObject();
    object->add<Late>()->whenDetached = [](const GameObjectPtr& leaving) {
        leaving->selfRemove();
        EXPECT_EQ(leaving->add<Early>(), nullptr);
        // The refusal has no effect here: when the whole object goes, the hook's answer cannot
        // keep it, and the count below is 0.
        return false;
    };
    object->selfRemove();

    EXPECT_EQ(registry.getObjectCount(), 0u);
    // If the nested removal had freed the id a second time, two objects created in a row would
    // receive the same one.
    EXPECT_NE(makeObject()->getEid(), makeObject()->getEid());
}

TEST_F(CoreObjects, AHookMayRemoveItsWholeObject) {
    const auto& pairs = systems.addSystem<PairSystem>();
    const auto removeObject = [](const GameObjectPtr& object) {
        object->selfRemove();
        return true;
    };

    // The hook removes the object while one of its components is already being removed, so the
    // outer removal resumes on an object that is gone.
    const auto leaving = makeObject();
    leaving->add<Early>()->whenDetached = removeObject;
    leaving->add<Late>();
    leaving->get<Early>()->removeFromObject();

    const auto arriving = makeObject();
    arriving->add<Early>();
    // The hook is set in the initialiser, which runs before the component is attached; set on the
    // result of `add`, it would come too late. It answers true, yet `add` returns null because the
    // object no longer exists.
    EXPECT_EQ(arriving->add<Late>([&](Late& late) { late.whenAttached = removeObject; }), nullptr);

    EXPECT_TRUE(pairs.objects().empty());
    EXPECT_EQ(registry.getObjectCount(), 0u);
}

TEST_F(CoreObjects, RefusesWhatFlagsHooksAndReferencesForbid) {
    const auto object = makeObject();
    // `makeObject` already gave the object a transform, and a second one is refused.
    EXPECT_EQ(object->add<TransformComp>(), nullptr);
    EXPECT_EQ(object->add<Early>([](Early& early) { early.whenAttached = [](const auto&) { return false; }; }),
              nullptr);
    EXPECT_FALSE(object->has<Early>());

    auto* needed = object->add<Early>();
    // A held reference blocks the removal by itself, since the detach hook still consents at this
    // point. Once the reference is returned, the hook's refusal alone has to block it.
    needed->addReference();
    EXPECT_FALSE(object->removeComponent(needed));
    needed->removeReference();
    needed->whenDetached = [](const auto&) { return false; };
    EXPECT_FALSE(object->removeComponent(needed));
    EXPECT_TRUE(needed->isAttached());

    // Removing all of a type overrides the hook, which still answers false here.
    object->removeAllComponents<Early>();
    EXPECT_FALSE(needed->isAttached());
    EXPECT_FALSE(object->has<Early>());
}

TEST_F(CoreObjects, LookUpsSkipDisabledComponentsButPositionsCountThem) {
    const auto object = makeObject();
    Early* first = object->add<Early>();
    Early* second = object->add<Early>();
    Early* third = object->add<Early>();
    first->setIsEnable(false);

    EXPECT_EQ(object->get<Early>(), second);
    EXPECT_THAT(object->getComponents<Early>(), ElementsAre(second, third));
    EXPECT_EQ(object->getComponentCount<Early>(), 3);
    // Place 0 exists but holds the disabled component, so the answer is null rather than the next
    // enabled one. A negative place counts from the end, so -1 gives the third; with no component
    // of the type, it gives null.
    EXPECT_EQ(object->getComponentAt<Early>(0), nullptr);
    EXPECT_EQ(object->getComponentAt<Early>(-1), third);
    EXPECT_EQ(object->getComponentAt<Late>(-1), nullptr);

    // The order becomes third, first, second. After the third leaves, the disabled first is number
    // 0 and the second is number 1.
    object->reindex(*third, 0);
    EXPECT_EQ(object->get<Early>(), third);
    third->removeFromObject();
    EXPECT_EQ(second->getId(), 1);
}

TEST_F(CoreObjects, ARemovalRenumbersTheRestAndFindsTheFirstEnabledOne) {
    // Every place of four, with every choice of disabled ones, for a type among the others and one that comes and goes.
    constexpr int kCount = 4;
    // A template lambda, so that one body serves both types. Calling it needs the explicit
    // `operator()` form, because the type cannot be deduced from any argument.
    const auto removeEach = [this]<class T>() {
        for (int removed = 0; removed < kCount; ++removed) {
            // Each bit disables one place, giving 16 patterns for each of 4 removals, or 64
            // objects per type. With pattern 0101 and place 1 removed, the old places 0 and 2 are
            // disabled, so the look-up must return the old place 3, now number 2.
            for (unsigned disabled = 0; disabled < (1U << kCount); ++disabled) {
                const auto object = makeObject();
                // Components of other types surround the tested ones, so a removal that renumbers
                // or searches beyond its own type would show.
                object->add<Late>();
                std::vector<T*> components;
                for (int index = 0; index < kCount; ++index)
                    components.push_back(object->template add<T>());
                object->template add<CreateObjectFollowComp>();
                for (int index = 0; index < kCount; ++index)
                    components[index]->setIsEnable((disabled >> index & 1U) == 0);

                components[removed]->removeFromObject();
                components.erase(components.begin() + removed);
                // Stays null when every remaining component is disabled, and the look-up must then
                // return null as well.
                T* firstEnabled = nullptr;
                for (std::size_t index = 0; index < components.size(); ++index) {
                    EXPECT_EQ(components[index]->getId(), static_cast<int>(index));
                    if (!firstEnabled && components[index]->getIsEnable())
                        firstEnabled = components[index];
                }
                EXPECT_EQ(object->template get<T>(), firstEnabled) << removed << " " << disabled;
                object->selfRemove();
            }
        }
    };
    removeEach.template operator()<Early>();
    removeEach.template operator()<BuffHealRegenComp>();
}

TEST_F(CoreObjects, TypesThatComeAndGoStillListAndLeaveByTypeNumber) {
    const auto& leaving = systems.addSystem<LeavingSystem>();
    const auto object = makeObject();
    object->add<Early>();
    object->add<CreateObjectFollowComp>();
    auto* first = object->add<BuffHealRegenComp>();
    auto* second = object->add<BuffHealRegenComp>();

    const auto typesOf = [](const std::vector<ComponentPtr>& components) {
        std::vector<int> types;
        types.reserve(components.size());
        for (const ComponentPtr& component : components)
            types.push_back(static_cast<int>(component->getStaticIndex()));
        return types;
    };
    // Type numbers in ascending order, whatever the order of adding: two heals (23), the follow
    // component (64), the transform that `makeObject` added (147) and `Early` (196).
    EXPECT_THAT(typesOf(object->getAllComponent()), ElementsAre(23, 23, 64, 147, 196));
    EXPECT_THAT(object->getComponents<BuffHealRegenComp>(), ElementsAre(first, second));
    EXPECT_EQ(second->getId(), 1);

    first->removeFromObject();
    EXPECT_EQ(object->get<BuffHealRegenComp>(), second);
    EXPECT_EQ(second->getId(), 0);
    EXPECT_NE(object->get<CreateObjectFollowComp>(), nullptr);
    object->add<BuffHealRegenComp>();
    object->selfRemove();
    // The first 23 is the single removal above; the other two are the remaining heal and the one
    // added afterwards. The transform's 147 is absent because the system does not watch it.
    EXPECT_THAT(leaving.left, ElementsAre(23, 23, 23, 64, 196));
}

TEST_F(CoreObjects, ARemovedObjectDetachesByTypeNumberUpToTheLastAndWhatItsHooksTakeOnce) {
    const auto& leaving = systems.addSystem<LeavingSystem>();
    const auto object = makeObject();
    object->add<HookedComp<199>>();
    object->add<Late>();
    object->add<Late>();
    object->add<Early>([&object](Early& early) {
        early.whenDetached = [&object](const GameObjectPtr&) {
            // Takes both `Late` away while the object's own removal has only come as far as
            // `Early`.
            object->removeAllComponents<Late>();
            return true;
        };
    });
    object->add<CreateObjectFollowComp>();
    object->add<BuffHealRegenComp>();

    object->selfRemove();
    // Both 197s precede 196 because the hook runs before systems hear of `Early` leaving. They
    // appear once each, so the outer removal must not visit them again, and it must still go on to
    // 199, the highest number.
    EXPECT_THAT(leaving.left, ElementsAre(23, 64, 197, 197, 196, 199));
}

TEST_F(CoreObjects, AnObjectLetsGoOfWhatItStillHoldsInTheOrderOfArrival) {
    // Arrivals whose order is not that of their places: a lower type number, and a heal, which ranks last.
    const auto fill = [](GameObject& object, std::vector<int>& notes, const std::function<void()>& meanwhile) {
        const auto noting = [&]<int kNumber>(int mark) {
            object.add<NotingComp<kNumber>>([&](NotingComp<kNumber>& component) {
                component.notes = &notes;
                component.mark = mark;
            });
        };
        // Called before the first arrival and again after it, so that a row can put many arrivals
        // ahead of and between the marked ones.
        meanwhile();
        noting.template operator()<198>(1);
        meanwhile();
        object.add<BuffHealRegenComp>();
        noting.template operator()<195>(2);
        noting.template operator()<198>(3);
        noting.template operator()<195>(4);
    };
    const auto nothing = [] {};
    // In the first row the object is a temporary that ends with the statement calling `fill`, so
    // its components have written their marks before `play` returns.
    const struct {
        const char* way;
        std::function<void(std::vector<int>&)> play;
    } cases[] = {
        {"dropped by its last owner", [&](auto& notes) { fill(*engine::makeInArena<GameObject>(0), notes, nothing); }},
        {"left by the registry as it ends",
         [&](auto& notes) {
             // The local pointer keeps the object alive while the singletons end, so it can still
             // be called afterwards.
             const auto object = makeObject();
             fill(*object, notes, nothing);
             resetGameSingletons();
             // Nothing is left of its places, nor of the counts of the heals' places.
             object->removeAllComponents<BuffHealRegenComp>();
             EXPECT_EQ(object->getComponentCount<BuffHealRegenComp>(), 0);
         }},
        {"dropped after so many arrivals that their stamps have run out",
         [&](auto& notes) {
             const auto object = engine::makeInArena<GameObject>(0);
             fill(*object, notes, [&object] {
                 // The two calls of `meanwhile` make 70,000 arrivals in all. Each one leaves again
                 // at once, so only the count of arrivals grows, not the object.
                 for (int visit = 0; visit < 35'000; ++visit)
                     object->add<Early>()->removeFromObject();
             });
         }},
    };
    for (const auto& row : cases) {
        // Fresh for each row, and outside `play`, so that it is still there when the components
        // write to it.
        std::vector<int> notes;
        row.play(notes);
        EXPECT_THAT(notes, ElementsAre(1, 2, 3, 4)) << row.way;
    }
}

TEST_F(CoreObjects, ARemovalFindsItsPlaceAfterItsHookOrSystemsHaveMovedIt) {
    const auto removeFirstOfTwo = [this](bool isCrowdedByHook) {
        const auto object = makeObject();
        Late* const leaving = object->add<Late>();
        Late* const staying = object->add<Late>();
        if (isCrowdedByHook)
            leaving->whenDetached = [](const GameObjectPtr& holder) { return CrowdingSystem::crowd(*holder); };
        // The pointer stays usable after this call, because a removed component is kept until the
        // frame ends.
        leaving->removeFromObject();
        EXPECT_FALSE(leaving->isAttached());
        // A removal that relied on the place found before the crowding would hit the wrong entry,
        // as two `Early` now stand in front.
        EXPECT_EQ(object->get<Late>(), staying);
        EXPECT_EQ(staying->getId(), 0);
        EXPECT_EQ(object->getComponentCount<Late>(), 1);
        EXPECT_EQ(object->getComponentCount<Early>(), 2);
    };
    removeFirstOfTwo(true);
    // Added only after the hook's round, so each source of crowding acts alone and exactly two
    // `Early` appear each time.
    systems.addSystem<CrowdingSystem>();
    removeFirstOfTwo(false);
}

TEST_F(CoreObjects, OnlyCachingSystemsHearOfEveryComponent) {
    using Removal = std::function<void(GameObject&)>;
    // Each row starts with two `Early`. The non-caching spy hears one arrival, and a departure
    // only when no `Early` remains: none in the first row, "-0" when the type is cleared and "-1"
    // when the object goes.
    const struct {
        Removal remove;
        std::string plain, caching;
    } cases[] = {
        {[](GameObject& object) { object.get<Early>()->removeFromObject(); }, "+0", "+0+1-0"},
        {[](GameObject& object) { object.removeAllComponents<Early>(); }, "+0-0", "+0+1-0-1"},
        {[](GameObject& object) { object.selfRemove(); }, "+0-1", "+0+1-0-1"},
    };
    auto& plain = systems.addSystem<SpySystem<false>>();
    auto& caching = systems.addSystem<SpySystem<true>>();
    // Being disabled must not stop a system from hearing of arrivals and departures.
    caching.setIsEnable(false);
    for (const auto& row : cases) {
        plain.heard = caching.heard = "";
        const auto object = makeObject();
        object->add<Early>();
        object->add<Early>();
        row.remove(*object);
        EXPECT_EQ(plain.heard, row.plain);
        EXPECT_EQ(caching.heard, row.caching);
    }
}

TEST_F(CoreObjects, TheAttachHookDecidesWhatSystemsHear) {
    const auto& spy = systems.addSystem<SpySystem<true>>();
    const auto object = makeObject();
    object->add<Early>([](Early& early) {
        early.whenAttached = [&early](const auto&) {
            // Both flags change inside the hook, so they take effect only if they are read after
            // it has run.
            early.setIsAttachToSystem(false);
            early.setIsDeleteAfterAdd(true);
            return true;
        };
    });
    // The arrival is kept from the system, but the immediate deletion is still reported, giving
    // "-0" with no "+0" before it.
    EXPECT_EQ(spy.heard, "-0");
    EXPECT_FALSE(object->has<Early>());
}

TEST_F(CoreObjects, AGivenComponentIsSeenToArriveAndIsKeptNowhere) {
    auto& spending = systems.addSystem<SpendingSystem<1>>();
    auto& second = systems.addSystem<SpendingSystem<2>>();
    const auto& spy = systems.addSystem<SpySystem<true>>();
    const auto& pair = systems.addSystem<PairSystem>();
    const auto object = makeObject();
    // With `Late` in place, the pair system would list the object if the given `Early` counted as
    // attached even briefly.
    object->add<Late>();
    std::string hooks;
    const auto given = std::make_shared<Early>();
    const auto noting = [&hooks](const char* sign, bool answer) {
        return [&hooks, sign, answer](const auto&) {
            hooks += sign;
            return answer;
        };
    };
    given->whenAttached = noting("+", true);
    given->whenDetached = noting("-", true);

    EXPECT_TRUE(object->give(given));
    // The same component again: a give must leave it detached and ready for another one.
    EXPECT_TRUE(object->give(given));
    EXPECT_EQ(hooks, "+-+-");
    EXPECT_EQ(spending.heard, "spent spent ");
    // Both systems see the component still bound to the object, so it is let go only after the
    // last of them.
    EXPECT_EQ(second.heard, "spent spent ");
    EXPECT_EQ(spy.heard, "");
    EXPECT_TRUE(pair.objects().empty());
    EXPECT_FALSE(given->isAttached());
    EXPECT_FALSE(object->has<Early>());
    EXPECT_TRUE(spending.components().empty());

    // A system that takes it off runs its hook once, and the systems after it see it no more.
    spending.heard = second.heard = hooks = "";
    spending.isTakingOff = true;
    // A regular `Early` with default hooks, which must survive the give below. Its presence also
    // leads to the refusal of `single` further down.
    object->add<Early>();
    EXPECT_TRUE(object->give(given));
    EXPECT_EQ(hooks, "+-");
    EXPECT_EQ(spending.heard, "spent ");
    EXPECT_EQ(second.heard, "");
    EXPECT_EQ(object->getComponentCount<Early>(), 1);

    // It is refused where `addComponent` would refuse it, and then nothing sees it.
    spending.heard = hooks = "";
    const auto single = std::make_shared<Early>();
    // Refused because the object already holds an `Early`.
    single->setIsAllowMutiple(false);
    EXPECT_FALSE(object->give(single));
    given->whenAttached = noting("+", false);
    EXPECT_FALSE(object->give(given));
    object->selfRemove();
    given->whenAttached = noting("+", true);
    EXPECT_FALSE(object->give(given));
    // The single "+" comes from the hook that answered false. The give to the removed object was
    // refused before any hook ran.
    EXPECT_EQ(hooks, "+");
    EXPECT_EQ(spending.heard, "");
}

TEST_F(CoreObjects, AWaitingComponentTakesNoPlaceUntilAdmittedAndGoesQuietlyBefore) {
    auto& system = systems.addSystem<WaitingSystem>();
    auto& spy = systems.addSystem<SpySystem<true>>();
    const auto object = makeObject();
    std::string hooks;
    // Builds a component whose hooks write to the shared string. It is created outside any object,
    // because `await` takes a component that already exists.
    const auto waitingOne = [&hooks] {
        const auto early = std::make_shared<Early>();
        early->whenAttached = [&hooks](const auto&) {
            hooks += "+";
            return true;
        };
        early->whenDetached = [&hooks](const auto&) {
            hooks += "-";
            return true;
        };
        return early;
    };

    const auto admitted = waitingOne();
    EXPECT_TRUE(object->await(admitted));
    EXPECT_EQ(hooks, "+");
    EXPECT_THAT(system.waiting, ElementsAre(admitted));
    // While it waits it knows its object, but neither the object's look-up nor the system's list
    // knows it.
    EXPECT_EQ(admitted->peekGameObject(), object.get());
    EXPECT_FALSE(object->has<Early>());
    EXPECT_TRUE(system.components().empty());
    EXPECT_EQ(spy.heard, "");
    // Its hook has run already, and it is listed as an added one is; only once.
    EXPECT_TRUE(object->admit(admitted));
    EXPECT_FALSE(object->admit(admitted));
    EXPECT_EQ(hooks, "+");
    EXPECT_EQ(object->get<Early>(), admitted.get());
    EXPECT_EQ(system.components().size(), 1u);
    EXPECT_EQ(spy.heard, "+0");

    // Removed while it waits, it is let go, and no system hears it leave.
    hooks = spy.heard = "";
    const auto letGo = waitingOne();
    EXPECT_TRUE(object->await(letGo));
    // The detach hook still runs for a waiting component, which gives "+-", though the systems
    // stay uninformed.
    letGo->removeFromObject();
    EXPECT_FALSE(letGo->isAttached());
    EXPECT_FALSE(object->admit(letGo));
    EXPECT_EQ(hooks, "+-");
    EXPECT_EQ(spy.heard, "");
    EXPECT_EQ(object->getComponentCount<Early>(), 1);
    // Dismissing does the same, and nothing to one that has its place.
    const auto dismissed = waitingOne();
    EXPECT_TRUE(object->await(dismissed));
    object->dismiss(*dismissed);
    // The admitted component already has its place, so this changes nothing, and the hooks gain
    // only the "+-" of the dismissed one.
    object->dismiss(*admitted);
    EXPECT_FALSE(dismissed->isAttached());
    EXPECT_EQ(hooks, "+-+-");
    EXPECT_EQ(object->get<Early>(), admitted.get());

    // Refused where `addComponent` would refuse it, and let go with its hook when its object goes first.
    hooks = "";
    const auto single = waitingOne();
    single->setIsAllowMutiple(false);
    EXPECT_FALSE(object->await(single));
    const auto orphan = waitingOne();
    EXPECT_TRUE(object->await(orphan));
    object->selfRemove();
    // Cleared after the object's removal, so the "-" below can only come from the `admit` call
    // that finds the object gone.
    hooks = "";
    EXPECT_FALSE(object->admit(orphan));
    EXPECT_FALSE(orphan->isAttached());
    EXPECT_EQ(hooks, "-");
    EXPECT_FALSE(object->await(waitingOne()));
    // Admitted, let go, dismissed and orphan. The two refused ones, `single` and the one offered
    // to the removed object, never reached the system.
    EXPECT_EQ(system.waiting.size(), 4u);
}

TEST_F(CoreObjects, AListOfFirstComponentsDropsOneThatLeaves) {
    const auto& system = systems.addSystem<FirstOnlySystem>();
    const auto object = makeObject();
    Early* first = object->add<Early>();
    object->add<Early>();
    EXPECT_EQ(system.components().size(), 1u);
    first->removeFromObject();
    // The second `Early` is still on the object but does not move up into the list.
    EXPECT_TRUE(system.components().empty());
}

TEST_F(CoreObjects, RemovedComponentsLiveUntilTheFrameEnds) {
    // A weak pointer, so the test does not keep the component alive itself. The share taken by
    // `lock` below ends with its statement.
    const std::weak_ptr<Early> component = share(*makeObject()->add<Early>());
    component.lock()->getGameObject()->selfRemove();
    EXPECT_FALSE(component.expired());
    step();
    EXPECT_TRUE(component.expired());
}

TEST_F(CoreObjects, AStepMayRemoveTheObjectAtHandAndAddOthers) {
    auto& system = systems.addSystem<ObjectStepSystem>();
    std::vector<EntityId> stepped;
    system.step = [&](GameObject& object) {
        object.selfRemove();
        // Enough newcomers to move the system's list; they take the freed id first.
        for (int added = 0; added < 4; ++added)
            makeObject()->add<Early>();
        // Read after the removal and after newcomers have been created; the removed object still
        // has to answer with its own former id.
        stepped.push_back(object.getEid());
    };
    for (int unit = 0; unit < 3; ++unit)
        makeObject()->add<Early>();

    step();
    EXPECT_THAT(stepped, ElementsAre(0, 1, 2));
    // Three objects each bring four, and all three originals are gone: 3 * 4 = 12. The newcomers
    // are listed but not stepped in this frame, or more ids would have been noted.
    EXPECT_EQ(system.objects().size(), 12u);
    EXPECT_EQ(registry.getObjectCount(), 12u);
}

TEST_F(CoreObjects, AStepMayRemoveTheComponentAtHandAndAddOthers) {
    auto& system = systems.addSystem<ComponentStepSystem>();
    int stepped = 0;
    system.step = [&](Early& early) {
        // Fetched before the removal, because the component no longer belongs to an object
        // afterwards.
        const GameObjectPtr object = early.getGameObject();
        early.removeFromObject();
        // The first few bring newcomers, enough to move the list, which the walk then reaches too.
        if (++stepped <= 2) {
            for (int added = 0; added < 4; ++added)
                makeObject()->add<Early>();
        }
        EXPECT_FALSE(early.isAttached());
        EXPECT_FALSE(object->has<Early>());
    };
    for (int unit = 0; unit < 3; ++unit)
        makeObject()->add<Early>();

    step();
    // Three at the start plus four from each of the first two steps: 3 + 2 * 4 = 11. The limit of
    // two is what lets the growing walk end.
    EXPECT_EQ(stepped, 11);
    EXPECT_TRUE(system.components().empty());
}

/// What the two hooks below have heard, one mark each time.
std::string hooksHeard;
// Free functions carry no state of their own, so what they hear goes into a variable at namespace
// scope.
void hearFirst(GameObject&) { hooksHeard += '1'; }
void hearSecond(GameObject&) { hooksHeard += '2'; }

TEST_F(CoreObjects, EveryHookOfATypeHearsEachChangeOnceInTheOrderOfAdding) {
    using Told = HookedComp<195>;
    GameObject::addChangeHook(Told::kType, hearFirst);
    GameObject::addChangeHook(Told::kType, hearSecond);
    // Repeats the first hook. If the repeat were kept, the result would read "121".
    GameObject::addChangeHook(Told::kType, hearFirst);
    // The hooks are registered on the class rather than on one object, so anything heard earlier
    // is dropped before the change under test.
    hooksHeard.clear();
    makeObject()->add<Told>()->setIsEnable(false);
    EXPECT_EQ(hooksHeard, "12");
}

TEST_F(CoreObjects, PauseStopsTheFrameAndLogicStartsOnceEnabled) {
    struct LogicComp final : Component<LogicComp, ComponentType{198}>, ILogic {
        void start() override { steps += 's'; }
        void update(float) override { steps += 'u'; }
        std::string steps;
    };
    auto* logic = makeObject()->add<LogicComp>();
    logic->subcribeLogic();
    logic->setIsEnable(false);
    // A frame passes while the component is disabled, and it must neither start nor update in it.
    step();
    logic->setIsEnable(true);

    // Recording begins before the pause, so both calls are caught. The second one changes nothing
    // and still sends an event, hence the count of two.
    const auto& pauses = record<SystemStatusEvent>();
    systems.setIsPause(true);
    systems.setIsPause(true);
    step();
    EXPECT_THAT(logic->steps, IsEmpty());
    EXPECT_EQ(pauses.size(), 2u);

    systems.setIsPause(false);
    runFor(2 * kFrame);
    // One start, followed by an update in each of the two frames, the first of them included.
    EXPECT_EQ(logic->steps, "suu");
}

/// An item that keeps its own place on its list, which finds it without an index.
struct PlacedInt {
    explicit PlacedInt(int number) : value(number) {}

    int value;
    // Holds one place, so such an item cannot be listed twice; the repeat test below leaves
    // repeats out for this type.
    WalkPlace walkPlace;
};

// The two overloads let the typed tests read a number from either kind of item.
int valueOf(const int& item) { return item; }
int valueOf(const PlacedInt& item) { return item.value; }

/// Every walk list test runs on items found through the list's index and on items that keep their own places.
template <class Item>
class CoreWalkList : public testing::Test {
protected:
    static std::shared_ptr<Item> make(int value) { return std::make_shared<Item>(value); }
};
using WalkListItems = testing::Types<int, PlacedInt>;
TYPED_TEST_SUITE(CoreWalkList, WalkListItems);

TYPED_TEST(CoreWalkList, SurvivesAnyChangeDuringAWalk) {
    // Takes a function that picks the walk, so the same changes run under each kind. Items are
    // read through `*item`, which suits both the shared and the plain pointers that the walks hand
    // out.
    const auto visit = [](auto walkOf) {
        WalkList<TypeParam> list;
        std::vector<std::shared_ptr<TypeParam>> items;
        for (int value = 0; value < 5; ++value)
            list.add(items.emplace_back(TestFixture::make(value)));

        std::vector<int> visited;
        for (const auto& item : walkOf(list)) {
            if (valueOf(*item) == 2) {
                // Takes the entry at hand too, which only the items keep alive for a borrowed walk, and adds enough
                // newcomers that the list moves.
                for (const std::size_t gone : {1u, 2u, 3u})
                    list.remove(items[gone].get());
                for (int value = 9; value < 13; ++value)
                    list.add(TestFixture::make(value));
            }
            visited.push_back(valueOf(*item));
        }
        // Five items, less three removed, plus four added.
        EXPECT_EQ(list.size(), 6u);
        return visited;
    };
    // The explicit reference return makes the walk run over the list itself and not over a copy.
    // Item 3 is gone before it is reached, and the newcomers are left out.
    for (const auto& forward :
         {visit([](auto& list) -> auto& { return list; }), visit([](auto& list) { return list.borrowed(); })})
        EXPECT_THAT(forward, ElementsAre(0, 1, 2, 4));
    // Here 3 has been visited before the change at 2, while 1 is removed before its turn.
    for (const auto& backward : {visit([](auto& list) { return list.backward(); }),
                                 visit([](auto& list) { return list.backward().borrowed(); })})
        EXPECT_THAT(backward, ElementsAre(4, 3, 2, 0));
    for (const auto& growing : {visit([](auto& list) { return list.growing(); }),
                                visit([](auto& list) { return list.growing().borrowed(); })})
        EXPECT_THAT(growing, ElementsAre(0, 1, 2, 4, 9, 10, 11, 12));
}

TYPED_TEST(CoreWalkList, ABorrowedWalkSkipsTheGapsAndTakesNoShare) {
    WalkList<TypeParam> list;
    std::vector<std::shared_ptr<TypeParam>> items;
    for (int value = 0; value < 5; ++value)
        list.add(items.emplace_back(TestFixture::make(value)));
    // One gap in five is left open until more follow.
    list.remove(items[1].get());

    std::vector<int> visited;
    for (const TypeParam* item : list.borrowed()) {
        // One share belongs to `items` and one to the list; a third would mean that the walk holds
        // one too.
        EXPECT_EQ(items[valueOf(*item)].use_count(), 2) << valueOf(*item);
        visited.push_back(valueOf(*item));
    }
    EXPECT_THAT(visited, ElementsAre(0, 2, 3, 4));
}

TYPED_TEST(CoreWalkList, KeepsTheOrderOfAPlainListThroughManyRemovalsRepeatsAndReturns) {
    // Long enough that the gaps are closed several times. Items that the index finds are listed twice now and then;
    // some removed items join again at the end.
    constexpr int kItems = 60;
    constexpr bool kRepeats = !KeepsWalkPlace<TypeParam>;
    WalkList<TypeParam> list;
    std::vector<std::shared_ptr<TypeParam>> items;
    // Plain pointers in the expected order. `items` owns everything throughout, so they stay valid
    // after the list has let go.
    std::vector<TypeParam*> model;
    for (int value = 0; value < kItems; ++value) {
        const auto& item = items.emplace_back(TestFixture::make(value));
        // The expression is 1 only when the value leaves 6 on division by 7, as 6, 13 and 20 do.
        // Eight of the 60 values are therefore listed twice, making 68 entries for items found by
        // index.
        for (int copy = 0; copy <= (kRepeats ? value % 7 / 6 : 0); ++copy) {
            list.add(item);
            model.push_back(item.get());
        }
    }
    const auto listed = [&list] {
        std::vector<TypeParam*> order;
        for (const auto& entry : list)
            order.push_back(entry.get());
        return order;
    };
    // A fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 roll(3);
    // Each round removes one entry and may return one, but at most 30 times, so the loop ends
    // after 98 rounds or fewer.
    for (int returns = kItems / 2; !model.empty();) {
        TypeParam* const gone = model[roll() % model.size()];
        ASSERT_TRUE(list.remove(gone));
        // Erases the earliest of two equal entries, so the list has to drop its earliest one as
        // well for the orders to match.
        model.erase(std::ranges::find(model, gone));
        const bool isStillListed = std::ranges::count(model, gone) > 0;
        EXPECT_EQ(list.contains(gone), isStillListed);
        if (!isStillListed && returns > 0 && roll() % 3 == 0) {
            --returns;
            // An item's value is also its index in `items`, which is how the plain pointer leads
            // back to a shared one.
            list.add(items[valueOf(*gone)]);
            model.push_back(gone);
        }
        ASSERT_EQ(listed(), model);
        ASSERT_EQ(list.size(), model.size());
    }
    // The list is empty by now, so removing an absent item answers false and the front is empty.
    EXPECT_FALSE(list.remove(items[0].get()));
    EXPECT_FALSE(list.contains(items[0].get()));
    EXPECT_FALSE(list.front());
}

TEST(CoreAddressMap, AgreesWithAPlainMapThroughRandomAddsAndRemovals) {
    // Few keys, often added and removed, so that runs of neighbours form, wrap past the table's end and are closed up.
    constexpr std::size_t kKeys = 300;
    // Never resized, so the addresses used as keys stay fixed, and they lie side by side in
    // memory.
    const std::vector<int> cells(kKeys);
    AddressMap<int, std::size_t> map;
    std::map<const int*, std::size_t> model;
    std::mt19937 roll(7);
    for (int round = 0; round < 20000; ++round) {
        const std::size_t chosen = roll() % kKeys;
        const int* const key = &cells[chosen];
        // Two rounds in three add. With 300 keys, many adds meet a key that is already present and
        // many removals one that is absent, and both cases are compared with the model.
        if (roll() % 3 != 0) {
            const auto value = static_cast<std::size_t>(round);
            // The value is the round number, so overwriting instead of keeping the earlier value
            // would show at once: a key added in round 10 and again in round 50 must still give
            // 10.
            EXPECT_EQ(map.tryEmplace(key, value), model.try_emplace(key, value).first->second);
        } else {
            map.erase(key);
            model.erase(key);
        }
        ASSERT_EQ(map.size(), model.size());
        // Every key is looked up after every round, so an entry lost while a gap is closed is
        // caught in the round that lost it.
        for (const int& cell : cells) {
            const auto found = model.find(&cell);
            ASSERT_EQ(map.contains(&cell), found != model.end());
            if (found != model.end()) {
                ASSERT_EQ(*map.find(&cell), found->second);
            }
        }
    }
}

TEST(CoreSingleton, ARestartKeepsWhatLivesAsLongAsTheApplication) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::string destroyed;
    struct Cache : Singleton<Cache, Lifetime::Application> {
        ~Cache() { destroyed += 'c'; }
    };
    struct Used : Singleton<Used> {
        ~Used() { destroyed += 'u'; }
    };
    struct User : Singleton<User> {
        // Asks for the other singleton while it is itself being constructed, so `Used` is complete
        // before `User` is.
        User() { Used::instance(); }
        ~User() { destroyed += 'U'; }
    };
    destroyed.clear();
    User::instance();
    Cache::instance();

    resetGameSingletons();
    // The dependent one goes first, so `User` could still reach `Used` in its destructor. `Cache`
    // outlives this reset although it was created last, and goes only with the full reset below.
    EXPECT_EQ(destroyed, "Uu");
    resetAllSingletons();
    EXPECT_EQ(destroyed, "Uuc");
}

} // namespace
} // namespace ferrowick
