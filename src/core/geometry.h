#pragma once

#include "engine/base/geometry.h"

namespace ferrowick {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

} // namespace ferrowick
