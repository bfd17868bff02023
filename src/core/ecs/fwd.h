#pragma once

#include <memory>

namespace ferrowick {

class GameComponent;
class GameObject;

using ComponentPtr = std::shared_ptr<GameComponent>;
using GameObjectPtr = std::shared_ptr<GameObject>;

} // namespace ferrowick
