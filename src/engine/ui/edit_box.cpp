/*
 * Keeps one line of text in a label and edits it at its end, with the caret's visibility as the
 * sole record of whether editing is on. Typed text and Backspace go through edit, which reports
 * changes; setText cleans and cuts the text without reporting. Changes of text, size or editing
 * state end in arrange, which places the parts anew.
 */
#include "engine/ui/edit_box.h"

#include "engine/text/utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSideMargin = 14;
constexpr float kCaretWidth = 2;

} // namespace

EditBox::EditBox(std::string_view picture, const TextStyle& style)
    : Widget(picture),
      label_(add<Label>("", style)),
      placeholder_(add<Label>("", style)),
      caret_(add<Panel>(Size{kCaretWidth, style.size}, style.color)) {
    setTouchEnabled(true);
    caret_->setAnchor({0, 0.5f});
    caret_->setVisible(false);
    arrange();
}

void EditBox::setText(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    // Removes control characters such as line breaks and tabs before the cut, so that they do not
    // use up the limit.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    characters.resize(std::min(characters.size(), maxLength_));
    label_->setText(encodeUtf8(characters));
    arrange();
}

void EditBox::setMaxLength(size_t characters) {
    maxLength_ = characters;
    setText(text());
}

void EditBox::setPlaceholder(std::string_view text, Color color) {
    placeholder_->setText(text);
    placeholder_->setTextColor(color);
}

void EditBox::onText(std::string_view utf8) {
    if (isEditing())
        edit(text() + std::string(utf8));
}

bool EditBox::onKey(Key key) {
    if (!isEditing())
        return false;
    if (key == Key::Backspace) {
        const std::u32string characters = decodeUtf8(text());
        // On an empty text the size minus 1 wraps to the largest size_t, which substr takes as "up
        // to the end", so the text stays empty.
        edit(encodeUtf8(characters.substr(0, characters.size() - 1)));
    } else if (key == Key::Enter) {
        setEditing(false);
        notify(onReturn);
    } else if (key == Key::Back) {
        setEditing(false);
    }
    return true;
}

void EditBox::onKeyboardLost() { setEditing(false); }

void EditBox::handleTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended)
        setEditing(true);
}

void EditBox::onContentSizeChanged() { arrange(); }

void EditBox::edit(std::string_view text) {
    // Compares the outcome, not the input: at a limit of 3, typing "d" after "abc" leaves "abc"
    // and reports nothing.
    const std::string before = label_->text();
    setText(text);
    if (label_->text() != before)
        notify(onTextChanged, label_->text());
}

void EditBox::setEditing(bool editing) {
    if (editing == isEditing())
        return;
    // Has to come before arrange, which asks isEditing whether the placeholder may show.
    caret_->setVisible(editing);
    arrange();
    notify(editing ? onEditingBegan : onEditingEnded);
}

void EditBox::arrange() {
    const Vec2 centre = contentRect().center();
    for (Label* label : {label_.get(), placeholder_.get()}) {
        label->setBoxSize({contentSize().width - 2 * kSideMargin, contentSize().height});
        label->setPosition(centre);
    }
    placeholder_->setVisible(text().empty() && !isEditing());
    caret_->setPosition(centre.x + label_->textSize().width / 2 + kCaretWidth, centre.y);
}

} // namespace engine
