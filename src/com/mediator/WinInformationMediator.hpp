// Runs the win sequence: the title, then the points, level and power panels in turn, the skip,
// and the hand-back to the play screen with the level-complete event.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/DelayedCalls.hpp"
#include "src/com/mediator/Mediator.hpp"
#include "src/com/models/win/WinInformation.hpp"

namespace brellmoor {

class WinInformationView;

class WinInformationMediator : public Mediator {
    class Token {
        friend class WinInformationMediator;
        Token() = default;
    };

public:
    enum class State { idle, running, skipped, ended };

    explicit WinInformationMediator(Token);
    ~WinInformationMediator() override;
    static WinInformationMediator& getInstance();

    // Keeps the view and has it built.
    void setView(WinInformationView* winView);
    // Parks the panels out of sight and puts the title back to its start.
    void preparePanels();
    // Starts the sequence with the records of one win (the points record first).
    void showInformacion(const WinInformationList& list);

    State state() const { return state_; }
    // From the start of a sequence until its end, skipped or not.
    bool isShowing() const { return state_ == State::running || state_ == State::skipped; }

    WinInformationView* view = nullptr;
    WinInformationList informationArray;
    std::vector<std::string> panelIDsArray;
    unsigned int totalPanels = 0;
    int currentPanel = 0;

private:
    void playPanel();
    void endSequence();
    void onPanelEnd(const Payload*);
    void onButtonClicked(const Payload* payload);
    // A delayed step of the current sequence; it does nothing once another sequence has started.
    void later(double seconds, void (WinInformationMediator::*step)());

    State state_ = State::idle;
    unsigned long sequence_ = 0;
    engine::DelayedCalls pending_;
};

}  // namespace brellmoor
