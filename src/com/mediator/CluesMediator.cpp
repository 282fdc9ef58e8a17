// Runs the clue panel: opening, clues bought in order, the out-of-clues plate, videos, closing.
#include "src/com/mediator/CluesMediator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlError.hpp"
#include "src/com/commands/ConsumeClueCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/views/sections/CluesView.hpp"

namespace brellmoor {

namespace {
// Keeps the number of clues used on the current character in currentClue and drives the clue view
// from signals. An opening takes that number from the stored row and lays out buttons and texts; a
// press on a clue button goes through getClue, which books the spend before it reveals the text.
// The view may be gone before this singleton, so the methods ask view() and test it. Closing a
// shown panel is announced with ON_CLUE_PANEL_CLOSE, and the reward video's signals show or hide
// its button.
constexpr const char* clueButtonPrefix = "getClue";

// NaN is tested first because converting it to int is undefined in C++. Other values lose their
// fraction: 2.9 gives 2.
int wholeOr(double value, int fallback) { return std::isnan(value) ? fallback : static_cast<int>(value); }
}  // namespace

CluesMediator& CluesMediator::getInstance() { return engine::SingletonSlot<CluesMediator>::get(Token{}); }

CluesMediator::CluesMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &CluesMediator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_CLUE_PANEL_OPEN, this, &CluesMediator::onCluePanelOpen);
    hearings_ += bus.connect(SignalsManager::ON_REDEEM, this, &CluesMediator::onRedeem);
    hearings_ += bus.connect(SignalsManager::ON_VIDEO_AD_CLICKED, this, &CluesMediator::onVideoAdClicked);
    hearings_ +=
        bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, this, &CluesMediator::onRewardVideoFinished);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, this, &CluesMediator::onRewardVideoSuccess);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL, this, &CluesMediator::onRewardVideoFail);
    hearings_ +=
        bus.connect(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, this, &CluesMediator::onInterstitialFinished);
}

void CluesMediator::setView(CluesView* cluesView) {
    view_ = cluesView;
    if (cluesView) cluesView->renderView();
}

void CluesMediator::send(const std::string& id, const Payload& payload) const {
    SignalsManager::getInstance().dispatchSignal(id, payload);
}

void CluesMediator::hideLightbox() const { send(SignalsManager::ON_LIGHTBOX_HIDE, Payload{}); }

std::optional<CharacterModel> CluesMediator::currentRow() const {
    const User& user = User::getInstance();
    try {
        return TWDataBase::getInstance().getPersonajeInfo(user.currentCharacterID, user.currentCharacterVersion());
    } catch (const engine::SqlError&) {
        return std::nullopt;  // the database has logged why, and told the player
    }
}

void CluesMediator::onCluePanelOpen(const Payload*) {
    CluesView* v = view();
    if (!v) return;
    const auto stored = currentRow();
    // The clue button slides out for 0.5 s after an answer and can still be touched meanwhile; a
    // character already solved needs no clue, so none is sold for it; nor for one the save cannot read.
    if (!stored || stored->state == "completed") {
        // The back key heard the opening after this hearer; it learns of the refusal next.
        refusedCloses_ += engine::DelayedCall(
            0.0, [] { SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLUE_PANEL_CLOSE, nullptr); });
        return;
    }
    const CharacterModel& row = *stored;
    // The clamp keeps the count in the range the button loop and the texts expect: NaN or a
    // negative number opens with no clue taken, a number above CLUES with all of them.
    currentClue = std::clamp(wholeOr(row.spent_clues, 0), 0, CluesView::CLUES);
    const User& user = User::getInstance();
    v->setTashText(std::to_string(static_cast<int>(user.clues)));
    v->setNumCharText(std::to_string(user.getCharacterTotalNumber()));
    v->showLines(currentClue, false);
    // Works from currentClue, so the count has to be set before this call.
    resetClues(row);
    v->showClues();
    // With no video ready the button stays away and one is asked for; onRewardVideoSuccess brings
    // the button back if it arrives while the panel is open.
    if (!Constants::isVideoRewardCached) {
        v->hideVideoRewardButton();
        KorvoController::getInstance().AskRewardVideo();
    } else {
        v->showVideoRewardButton();
    }
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "intro_panel_sound"}});
}

void CluesMediator::resetClues(const CharacterModel& row) {
    CluesView* v = view();
    if (!v) return;
    // With currentClue at 1, button 1 goes and its text shows, button 2 can be pressed, and button
    // 3 is off. Buttons count from 1 and text slots from 0, hence i - 1.
    for (int i = 1; i <= CluesView::CLUES; ++i) {
        if (i <= currentClue) {
            v->removeClueButton(i);
            showClueText(i, row);
        } else {
            if (i == currentClue + 1) v->activateClueButton(i);
            else v->deactivateClueButton(i);
            v->setClueText(i - 1, "");
        }
    }
}

void CluesMediator::showClueText(int n, const CharacterModel& row) {
    CluesView* v = view();
    if (!v) return;
    // The order on screen is not the order of the row's fields: the second clue uses clue3_word
    // and clue3_text over the words of the name, and the third one shows clue2.
    if (n == 1) {
        v->setClueText(0, row.clue1);
    } else if (n == 2) {
        const auto words =
            WordCalculator::getCalculation(row.label, Constants::MAX_LETTERS_PER_ROW_IN_CLUES).wordsArray;
        v->setSpecialClue(words, wholeOr(row.clue3_word, 0), row.clue3_text);
    } else {
        v->setClueText(2, row.clue2);
    }
}

void CluesMediator::onButtonClicked(const Payload* payload) {
    if (!payload) return;
    const std::string id = payload->text("id");
    if (id == "closeClues") {
        closeClues();
    } else if (id == "closeOutOfCluesPanel") {
        if (CluesView* v = view()) v->closeOutOfCluesPanel();
    } else if (id.rfind(clueButtonPrefix, 0) == 0 && id.size() == 8 && id[7] >= '1' && id[7] <= '3') {
        // The id must be the prefix plus one digit from 1 to 3: "getClue2" asks for clue 2, while
        // "getClue10" has nine characters and is ignored.
        getClue(id[7] - '0');
    }
}

void CluesMediator::getClue(int n) {
    CluesView* v = view();
    // Only a shown panel offers clues.
    if (!v || !v->isShowing()) return;
    // Clues are sold in order. With currentClue at 1, asking for 3 gives a difference of 2 and
    // stops here; together with the next test only n = 2 gets through.
    if (n - currentClue >= 2) return;
    // A clue already taken has no button; a request for it spends nothing.
    if (n <= currentClue) return;
    User& user = User::getInstance();
    if (user.clues <= 0) {
        v->showOutOfCluesPanel();
        return;
    }
    // Read before the spend: its texts are the clue's, and a row that cannot be read spends nothing.
    const auto row = currentRow();
    if (!row) return;
    // The count and the lines move ahead before the spend is booked, so the old count is kept to
    // put both back if the booking fails.
    const int before = currentClue;
    currentClue = n;
    v->showLines(n, true);
    const ConsumeClueModel result = ConsumeClueCommand().execute(user.currentCharacterID);
    if (!result.succes) {
        // Nothing was stored: the panel stays as it was.
        currentClue = before;
        v->showLines(before, false);
        v->setTashText(std::to_string(static_cast<int>(user.clues)));
        return;
    }
    v->setTashText(std::to_string(result.cluesLeft));
    // The last clue has no successor, so no button is switched on after it.
    if (n + 1 <= CluesView::CLUES) v->activateClueButton(n + 1);
    v->removeClueButton(n);
    showClueText(n, *row);
    // The signals from here on are sent only for a booked spend; a failed one has returned above.
    send(SignalsManager::ON_USER_CONSUME, Payload{});
    send(SignalsManager::ON_CLUE_USED, Payload{{"character_label", row->label}, {"clueNum", n}});
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "see_clue_sound"}});
    KorvoController::getInstance().sendEventWalletUpdate({{"dailyLogin", result.cluesLeft},
                                                          {"walletValue", result.cluesLeft},
                                                          {"itemValue", -1},
                                                          {"source", 0},
                                                          {"item", "clue"},
                                                          {"category", 0}});
}

void CluesMediator::closeClues() {
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "cancel_input_sound"}});
    if (CluesView* v = view()) v->hideClues();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLUE_PANEL_CLOSE, nullptr);
}

void CluesMediator::onRedeem(const Payload*) {
    CluesView* v = view();
    if (!v) return;
    // Read before hideClues, so that it tells whether the redeem found the panel open. If it was
    // closed, no close signal is sent.
    const bool wasShowing = v->isShowing();
    v->hideClues();
    // The back key follows the panel through its close signal; a panel that closed without it
    // would keep the back key closing it for ever.
    if (wasShowing) SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLUE_PANEL_CLOSE, nullptr);
}

void CluesMediator::onVideoAdClicked(const Payload*) {
    // The lightbox put up here comes down when the video, or an interstitial, reports its end.
    send(SignalsManager::ON_LIGHTBOX_SHOW, Payload{{"text", Assets::getInstance().getText("gameplay_loading")}});
    KorvoController::getInstance().playRewardVideo(Constants::REWARD_TYPE_CLUES);
}

void CluesMediator::onRewardVideoSuccess(const Payload*) {
    Constants::isVideoRewardCached = true;
    if (CluesView* v = view()) v->showVideoRewardButton();
}

void CluesMediator::onRewardVideoFail(const Payload*) {
    if (CluesView* v = view()) v->hideVideoRewardButton();
}

void CluesMediator::onRewardVideoFinished(const Payload* payload) {
    // Taken down before the type is tested, so a video watched for another reward also clears the
    // lightbox.
    hideLightbox();
    if (!payload || payload->text("type") != Constants::REWARD_TYPE_CLUES) return;
    CluesView* v = view();
    if (v) v->animateClues();
    // The video just played is used up. The flag is cleared before the next one is requested, so a
    // success that follows can set it again.
    Constants::isVideoRewardCached = false;
    KorvoController::getInstance().AskRewardVideo();
    if (v) v->hideVideoRewardButton();
}

void CluesMediator::onInterstitialFinished(const Payload*) { hideLightbox(); }

}  // namespace brellmoor
