#pragma once

#include <string>

#include "core/property.h"
#include "game/database/columns.h"

namespace ferrowick {

/// One of the things that the mayor says in town.
class TipData {
public:
    PROPERTY(int, Id);
    /// It belongs to the smaller group, which is shown one time in five.
    PROPERTY(bool, IsExternal);
    PROPERTY(std::string, Description);
    PROPERTY(int, WaveUnlock);

    DESIGN_TABLE("Tip", COLUMN(Id), COLUMN(IsExternal), COLUMN(Description), COLUMN(WaveUnlock));
};

/// A widget that is shown from a wave on.
class UnlockFeatureData {
public:
    PROPERTY(int, Id);
    PROPERTY(int, Wave);
    /// The class name of its screen, and its path in that screen's layout.
    PROPERTY(std::string, LayerName);
    PROPERTY(std::string, Url);
    /// A tutorial introduces it; `NotifyContent` is that tutorial's id.
    PROPERTY(bool, IsNotify);
    PROPERTY(std::string, NotifyContent);

    DESIGN_TABLE("UnlockFeature", COLUMN(Id), COLUMN(Wave), COLUMN(LayerName), COLUMN(Url), COLUMN(IsNotify),
                 COLUMN(NotifyContent));
};

} // namespace ferrowick
