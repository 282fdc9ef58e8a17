// An image button: one sprite-sheet image (or drawn clip) that sends its signal on the bus when
// clicked, with one payload object reused for every click.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.hpp"
#include "engine/events/Event.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class AButton : public engine::Sprite {
public:
    AButton() = default;
    ~AButton() override;

    // Shows the first image id at the display scale + scaleIncremental. The id defaults to that
    // image id; an empty signal keeps ON_BUTTON_CLICKED.
    void create(const std::vector<std::string>& images, std::optional<std::string> id = std::nullopt,
                const std::string& signal = "");
    // As create, with a new instance of the drawn clip named by the first image id, scaled by the
    // display scale and stopped at its first frame.
    void createMC(const std::vector<std::string>& images, std::optional<std::string> id = std::nullopt,
                  const std::string& signal = "");
    // Plays the clip image from a frame (buttons made by createMC).
    void playFromFrame(int frame);
    // Shows `element` in place of the shown image. `image` still names the first image, which
    // the button keeps; any other element taken out is handed back.
    std::unique_ptr<engine::DisplayObject> changeElement(std::unique_ptr<engine::DisplayObject> element);

    // The hand cursor over the button; it never stops or allows clicks.
    void setActive(bool value) { active_ = value; }
    bool active() const { return active_; }

    // The id; "" when the button has a null id.
    std::string getID() const { return id_image.value_or(""); }
    bool hasID() const { return id_image.has_value(); }
    void setID(std::optional<std::string> id);

    // A press on the button also sends `pressSignal` with a new {id, x, y} (whole stage pixels).
    void setupOnPress(const std::string& pressSignal);
    const std::string& getSignal() const { return signal; }

    engine::Sprite* sprite = nullptr;
    bool hasXY = false;
    int scaleIncremental = 0;
    engine::DisplayObject* image = nullptr;
    Payload sendObject;

protected:
    // A fresh `sprite` added to the button, replacing an earlier one.
    engine::Sprite* makeSprite();
    // Clicks on `sprite` send the signal (and presses the press signal, once it is set up).
    void listenForClicks();
    void listenForPresses();
    void takeIdAndSignal(std::optional<std::string> id, const std::string& signalId);
    // {id, x, y} with x and y the pointer's stage position in whole pixels.
    Payload pressPayload(const engine::Event& event) const;
    void setPointer(Payload& payload, const engine::Event& event) const;
    static std::int64_t wholePixels(double value) { return static_cast<std::int64_t>(value); }
    void dispatch(const std::string& signalId, const Payload& payload) const;

    std::optional<std::string> id_image;
    std::string signal;

private:
    void onClick(const engine::Event& event);
    void onPress(const engine::Event& event);

    std::optional<std::string> pressSignal_;
    int pressListener_ = 0;
    std::unique_ptr<engine::DisplayObject> detachedImage_;
    bool active_ = true;
};

}  // namespace brellmoor
