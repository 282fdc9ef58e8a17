// The thunderbolt panel's rules: charged or recharging, the 24-hour countdown from the stored
// charge time, the redeem that wins the character being typed, and the recharge by rewarded video.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/WeakRef.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCall.hpp"
#include "src/com/mediator/Mediator.hpp"
#include "src/com/views/sections/StarsView.hpp"

namespace brellmoor {

class StarsMediator : public Mediator {
    class Token {
        friend class StarsMediator;
        Token() = default;
    };

public:
    // Video recharges offered before a countdown's end resets their count.
    static constexpr int maxVideoRecharges = 2;

    explicit StarsMediator(Token);
    ~StarsMediator() override;
    static StarsMediator& getInstance();

    // Keeps the view and has it built.
    void setView(StarsView* starsView);

    // The countdown's fields for `seconds` left, the hours modulo 24: 3 h 5 min 9 s is 03, 05, 09.
    static StarsView::Counter counterOf(std::int64_t seconds);
    // The charge time of a thunderbolt used at `wallMilliseconds`: 24 hours later, to the nearest second.
    static std::int64_t chargeTimeAt(std::int64_t wallMilliseconds);
    // The whole seconds from `wallMilliseconds` to `chargeTime`, to the nearest second.
    static std::int64_t secondsLeft(std::int64_t chargeTime, std::int64_t wallMilliseconds);

    // The win a redeem was for has been booked, or not: then the thunderbolt was not spent, and it is
    // charged again with the charge time it had.
    void settleRedeem(bool booked);

    bool isCharged() const { return charged_; }
    bool isCountingDown() const { return static_cast<bool>(countdown_); }
    std::int64_t chargeTime() const { return chargeTime_; }
    int getLightningVideoRewardUses() const { return lightningVideoRewardUses; }

    // Null once the display tree, which may go first, has destroyed it.
    engine::WeakRef<StarsView> view;

private:
    void onButtonClicked(const Payload* payload);
    void onStarsPanelOpen(const Payload* payload);
    void onDatabaseInitialized(const Payload* payload);
    void onRewardVideoFinished(const Payload* payload);
    void onRewardVideoSuccess(const Payload* payload);
    void onRewardVideoFail(const Payload* payload);
    void onInterstitialFinished(const Payload* payload);

    void redeem();
    void playVideo();
    void closeStars();
    void showCharged();
    void showRecharging();
    void startCountdown();
    void stopCountdown();
    void onFrame();
    void tick();
    void storeVideoRecharges();
    // The thunderbolt wins only the character being typed, while its answer is still open.
    bool playAllowsThunderbolt() const;
    void sound(const std::string& id);
    void hideLightbox();

    std::int64_t chargeTime_ = 0;
    // The charge time before the redeem whose win is still to be booked.
    std::optional<std::int64_t> chargeTimeBeforeRedeem_;
    int lightningVideoRewardUses = 0;
    // The clock (ms) at which the current second began; -1: the next frame takes a new one;
    // 0 before the first countdown, so that one ticks on its first frame.
    std::int64_t tickStamp_ = 0;
    bool charged_ = false;
    engine::Registration countdown_;
    engine::DelayedCall refusedClose_;
};

}  // namespace brellmoor
