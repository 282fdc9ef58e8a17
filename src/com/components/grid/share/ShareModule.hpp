// The share bar: its background and three share buttons whose taps carry the showing screen's id.
#pragma once

#include <string>

#include "com/components/buttons/AButton.hpp"
#include "com/views/View.hpp"

namespace brellmoor {

class ShareModule : public View {
public:
    // `senderID` goes into every button's payload ("GRID" on the play screen).
    explicit ShareModule(std::string senderID);

    // Below the stage, then a 0.5 s slide up to the stage's bottom edge.
    void show() override;
    double hide() override { return 0; }

    AButton* facebookButton = nullptr;
    AButton* twitterButton = nullptr;
    AButton* instagramButton = nullptr;

private:
    AButton* addShareButton(const std::string& image, const std::string& id, double x);

    std::string senderID_;
    engine::DisplayObject* bg_ = nullptr;
};

}  // namespace brellmoor
