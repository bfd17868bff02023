#pragma once

#include "ui/framework/view.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace ferrowick {

/// Gives a tab the look of being chosen, or of not being chosen.
using TabLook = std::function<void(engine::Button& tab, bool selected)>;

/// For the piece "tab_side": the chosen tab is bright and sticks out further from the window's edge.
void sideTabLook(engine::Button& tab, bool selected);
/// For the piece "tab_top".
void topTabLook(engine::Button& tab, bool selected);

/// A group of buttons of which one is chosen. Each stands for a value, normally of an enumeration:
///
///     TabStrip<Board> tabs_{view("Panel_List"), {{"Button_Tab_Wave", Board::Wave}, {"Button_Tab_Gold", Board::Gold}},
///                           [this](Board board) { showBoard(board); }};
///
/// It is meant to be a member of its screen. The first tab starts out chosen, without a call.
template <class Value>
class TabStrip {
public:
    struct Entry {
        std::string_view path;
        Value value;
    };

    TabStrip(const View& parent, std::initializer_list<Entry> entries, std::function<void(Value)> onChosen,
             TabLook look = sideTabLook, UiSound sound = UiSound::Click)
        : onChosen_(std::move(onChosen)), look_(std::move(look)) {
        for (const Entry& entry : entries) {
            tabs_.push_back({&parent.button(entry.path), entry.value});
            parent.onTap(entry.path, sound, [this, value = entry.value] { choose(value); });
        }
        select(tabs_.front().value);
    }

    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;

    Value selected() const { return selected_; }

    /// Changes only the look. A value that no tab has leaves them all unchosen.
    void select(Value value) {
        selected_ = value;
        forEach([&](engine::Button& tab, Value own) { look_(tab, own == value); });
    }

    /// Does what a tap does, without the sound.
    void choose(Value value) {
        select(value);
        onChosen_(value);
    }

    void forEach(const std::function<void(engine::Button&, Value)>& visit) const {
        for (const Tab& tab : tabs_)
            visit(*tab.button, tab.value);
    }

private:
    struct Tab {
        engine::Ref<engine::Button> button;
        Value value;
    };

    std::vector<Tab> tabs_;
    std::function<void(Value)> onChosen_;
    TabLook look_;
    Value selected_{};
};

} // namespace ferrowick
