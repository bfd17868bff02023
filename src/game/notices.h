#pragma once

#include <functional>
#include <string>

/// How the rules tell the player something without knowing a screen.
namespace ferrowick {

using NoticeHandler = std::function<void(const std::string& text)>;

/// Sets what shows the notices. It stays through a restart of the game; with none, notices are dropped.
void setNoticeHandler(NoticeHandler handler);

void showNotice(const std::string& text);

/// Says that what the player did has not worked.
void showFailureNotice();

} // namespace ferrowick
