#pragma once

#include <cstddef>

namespace ferrowick {

/// One player action: everything written while it lives is saved together or not at all.
///
///     Transaction purchase;
///     game.account.setGem(game.account.getGem() - price);
///     item.setQuantity(item.getQuantity() + 1);
///     game.saveAccount();
///     game.updateCommonItem(item);
///     return purchase.commit();
///
/// Writers join by themselves, and their results need no checking: one failure fails the commit. Transactions nest, and
/// the outermost decides. When it fails, every `SaveMirror` is put back to match the save and the player is told.
/// Leaving the scope without a commit counts as a failure if anything was written, and as nothing otherwise.
class Transaction {
public:
    enum class OnFailure {
        RestoreMemory,
        /// For a writer with several statements: like a single failed write, it leaves the records for a later save.
        KeepMemory,
    };

    explicit Transaction(OnFailure onFailure = OnFailure::RestoreMemory);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Ends the transaction; to be called once. Inside another one, true only means that nothing has failed yet.
    bool commit();

private:
    void recover() const;

    OnFailure onFailure_;
    std::size_t writesBefore_;
    bool isOpen_ = true;
};

/// Holds saved progress in memory and can read it again. It takes part in every recovery for as long as it lives, in
/// the order of construction.
class SaveMirror {
public:
    SaveMirror(const SaveMirror&) = delete;
    SaveMirror& operator=(const SaveMirror&) = delete;

    /// Makes memory match the save, without writing. Throws `DatabaseError` when the save cannot be read.
    virtual void restoreFromSave() = 0;

protected:
    SaveMirror();
    ~SaveMirror();
};

} // namespace ferrowick
