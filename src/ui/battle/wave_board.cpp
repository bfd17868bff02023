/*
 * The constructor's subscriptions drive one shared bar. A wave event picks the title and fill
 * through start, which also resets the bar to full, and later progress or boss health events only
 * change how full it is. Since start hides the health label, a caller that wants it seen must show
 * it afterwards.
 */
#include "ui/battle/wave_board.h"

#include "components/combat/amount.h"
#include "core/math/measures.h"
#include "game/language_manager.h"

#include <fmt/format.h>

namespace ferrowick {

WaveBoard::WaveBoard(const View& board)
    : board_(board), bar_(&board.get<engine::LoadingBar>("LoadingBar")), bossHealth_(&board.label("Text_CastleHP")) {
    subscriptions_.add(this, &WaveBoard::onWave);
    // The event counts time up while the bar runs down: 12 seconds elapsed of 30 leave 18 to show.
    subscriptions_.add<WaveProgressEvent>(
        [this](const WaveProgressEvent& wave) { showRemaining(wave.duration - wave.elapsed, wave.duration); });
    subscriptions_.add(this, &WaveBoard::onUpdateBossHud);
}

void WaveBoard::startCountdown(std::string_view title) const { start(title, "res/hud/hud_board_wavefull.png"); }

void WaveBoard::showRemaining(float remaining, float total) const { bar_->setPercent(percentage(remaining, total)); }

void WaveBoard::onWave(const WaveEvent& wave) const {
    bossHealth_->setVisible(false);
    switch (wave.battleMode) {
    case BattleMode::Wave:
        // A boss in this mode gets the red fill but no health figure, since start has hidden the
        // label.
        if (wave.boss)
            startBoss(localized("title_boss"));
        else
            startCountdown(fmt::format("{} {}", localized("title_wave"), wave.wave));
        break;
    case BattleMode::Forest: startCountdown(localized("title_forest")); break;
    case BattleMode::Castle:
    case BattleMode::Dungeon:
        // Without a boss the board keeps its earlier title and fill; only the health label has
        // been hidden.
        if (!wave.boss)
            break;
        startBoss(localized(wave.battleMode == BattleMode::Castle ? "title_castle" : "title_dungeon"));
        // Writes the figure before the label is shown, so the last boss's number does not appear.
        onUpdateBossHud({.currentHp = wave.bossHp, .maxHp = wave.bossHp});
        bossHealth_->setVisible(true);
        break;
    case BattleMode::Endless: break;
    }
}

void WaveBoard::onUpdateBossHud(const UpdateBossHudEvent& boss) const {
    showRemaining(boss.currentHp, boss.maxHp);
    bossHealth_->setText(std::to_string(truncateToInt64(boss.currentHp)));
}

void WaveBoard::startBoss(std::string_view title) const { start(title, "res/hud/hud_board_wavefullred.png"); }

void WaveBoard::start(std::string_view title, std::string_view fill) const {
    board_->setVisible(true);
    board_.setText("Text", title);
    bossHealth_->setVisible(false);
    bar_->setPicture(fill);
    bar_->setPercent(engine::LoadingBar::kFull);
}

} // namespace ferrowick
