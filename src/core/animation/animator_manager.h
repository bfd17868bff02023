#pragma once

#include "core/animation/animate_data.h"
#include "core/data/data_file.h"
#include "core/singleton.h"

#include <span>
#include <string>

namespace ferrowick {

/// The animator files, with the members "animateParams", "animations" and "anyAnimation".
class AnimatorManager : public Singleton<AnimatorManager, Lifetime::Application> {
public:
    JsonValue loadAnimator(const std::string& path) { return files_.load(path); }

    /// Writes an animator file; `anyAnimation` may be null. False when the file cannot be written.
    static bool saveAnimator(std::span<const AnimateData> animations, std::span<const AnimateParam> parameters,
                             const AnimateData* anyAnimation, const std::string& path);

private:
    DataFileCache files_;
};

} // namespace ferrowick
