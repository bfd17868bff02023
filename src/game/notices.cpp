/*
 * Passes each notice to one replaceable callback and drops it when none is set.
 */
#include "game/notices.h"

#include <utility>

#include "game/language_manager.h"

namespace ferrowick {
namespace {

// Built on first use, so a handler can be set even during static initialisation.
NoticeHandler& noticeHandler() {
    static NoticeHandler handler;
    return handler;
}

} // namespace

void setNoticeHandler(NoticeHandler handler) { noticeHandler() = std::move(handler); }

void showNotice(const std::string& text) {
    if (noticeHandler())
        noticeHandler()(text);
}

void showFailureNotice() { showNotice(localized("title_noti_fail")); }

} // namespace ferrowick
