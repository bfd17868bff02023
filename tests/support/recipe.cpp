/*
 * Turns recipes into live components: the factory makes one by type, its fields are filled by
 * name, and only then does it join the object.
 */
#include "support/recipe.h"

#include "core/ecs/component_factory.h"

#include <gtest/gtest.h>

namespace ferrowick::test {

ComponentPtr give(const GameObjectPtr& object, const Recipe& recipe) {
    const ComponentPtr component = ComponentFactory::instance().createComponent(recipe.type);
    for (const Field& field : recipe.fields) {
        const int index = component->getClass().findField(field.value.getName());
        EXPECT_GE(index, 0) << component->getName() << " has no field " << field.value.getName();
        component->setData(index, field.value);
    }
    // Added last, so whatever reacts to a new component finds its fields already set.
    object->addComponent(component);
    return component;
}

void giveAll(const GameObjectPtr& object, const std::vector<Recipe>& recipes) {
    for (const Recipe& recipe : recipes)
        give(object, recipe);
}

} // namespace ferrowick::test
