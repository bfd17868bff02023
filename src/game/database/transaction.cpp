#include "game/database/transaction.h"

#include <vector>

#include "game/database/sqlite_manager.h"
#include "game/notices.h"

namespace ferrowick {
namespace {

std::vector<SaveMirror*>& mirrors() {
    static std::vector<SaveMirror*> oldestFirst;
    return oldestFirst;
}

bool restoreMirrors() {
    try {
        // A mirror may publish an event whose listener creates another.
        for (std::size_t index = 0; index < mirrors().size(); ++index)
            mirrors()[index]->restoreFromSave();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace

Transaction::Transaction(OnFailure onFailure)
    : onFailure_(onFailure), writesBefore_(SQLiteManager::instance().getWriteCount()) {
    SQLiteManager::instance().beginTrans();
}

Transaction::~Transaction() {
    if (!isOpen_)
        return;
    auto& database = SQLiteManager::instance();
    if (database.getWriteCount() == writesBefore_) {
        database.commitTrans();
        return;
    }
    database.rollBack();
    recover();
}

bool Transaction::commit() {
    isOpen_ = false;
    if (SQLiteManager::instance().commitTrans())
        return true;
    recover();
    return false;
}

void Transaction::recover() const {
    auto& database = SQLiteManager::instance();
    if (onFailure_ == OnFailure::KeepMemory || database.isInTransaction())
        return;
    // Memory that still holds the failed action must not reach the save piecemeal: writes wait for a recovery that
    // works.
    database.setWritesBlocked(!restoreMirrors());
    showFailureNotice();
}

SaveMirror::SaveMirror() { mirrors().push_back(this); }

SaveMirror::~SaveMirror() { std::erase(mirrors(), this); }

} // namespace ferrowick
