#pragma once

#include "engine/text/label.h"
#include "engine/ui/widget.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

/// One line of text that the player types. A touch begins the editing; Enter, the back key or a
/// touch elsewhere ends it.
class EditBox : public Widget, public KeyboardTarget {
public:
    explicit EditBox(std::string_view picture = {}, const TextStyle& style = {});

    std::function<void()> onEditingBegan;
    std::function<void(const std::string& text)> onTextChanged;
    std::function<void()> onEditingEnded;
    /// Told after `onEditingEnded` when Enter ended the editing.
    std::function<void()> onReturn;

    const std::string& text() const { return label_->text(); }
    /// What exceeds the limit is cut off.
    void setText(std::string_view text);
    /// Counts characters, not bytes.
    void setMaxLength(size_t characters);
    /// Shown while the box is empty and not being edited.
    void setPlaceholder(std::string_view text, Color color);
    bool isEditing() const { return caret_->isVisible(); }

    void onText(std::string_view utf8) override;
    bool onKey(Key key) override;
    void onKeyboardLost() override;

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void onContentSizeChanged() override;

private:
    void edit(std::string_view text);
    void setEditing(bool editing);
    void arrange();

    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Panel> caret_;
    size_t maxLength_ = std::numeric_limits<size_t>::max();
};

} // namespace engine
