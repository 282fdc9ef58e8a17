// The home screen: the logo's words and flying letters, the hero on its pipe, the play button and
#include "src/com/views/sections/HomeView.hpp"

#include <cmath>

#include "engine/clip/Clip.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

namespace {
// Offsets are in unscaled units from the letter block's top left corner; the delay is in seconds,
// and fromLeft picks the stage side the letter flies in from.
struct LetterPlace {
    int dx, dy;
    double delay;
    bool fromLeft;
};
constexpr std::array<LetterPlace, 6> kLetters{{{2, 3, 0.1, true},
                                               {21, 1, 0.05, true},
                                               {36, 3, 0.1, true},
                                               {67, 3, 0.15, false},
                                               {78, 1, 0.2, false},
                                               {93, 0, 0.25, false}}};

// A missing asset gives an empty sprite, so callers always have something to add. That sprite
// isn't a Clip, which is why hide and entryAnimation cast the hero and test the result.
std::unique_ptr<engine::DisplayObject> libraryClip(const std::string& name, double scale) {
    auto clip = Assets::getInstance().getAsset(name);
    if (!clip) clip = std::make_unique<engine::Sprite>();
    clip->setScale(scale);
    clip->setName(name);
    return clip;
}
}  // namespace

HomeView::~HomeView() = default;

void HomeView::renderView() {
    const double s = utils.scale;
    const double W = utils.stageWidth;
    const double H = utils.stageHeight;
    // The view starts transparent; init fades it in.
    setAlpha(0);

    // Centres a block 121 units wide. On a stage of 320 at scale 2, M is 39, so the third letter
    // (36, 3) lands at x 111 and y 56.
    const double M = (W - 121 * s) / 2;
    for (std::size_t n = 0; n < kLetters.size(); ++n) {
        const std::string id = "home_letter_" + std::to_string(n + 1);
        auto image = assets.getImage(id, 0);
        image->setName(id);
        const double x = std::floor(M + kLetters[n].dx * s);
        image->setPosition(x, 25 * s + kLetters[n].dy * s);
        // The landing x is kept beside the image because entryAnimation moves the image off the
        // stage and needs the place to bring it back to.
        letters_[n] = {addChild(std::move(image)), x, kLetters[n].delay, kLetters[n].fromLeft};
    }

    // The same centring for the three words, 139 units wide together: a stage of 320 at scale 2
    // gives L 21 and x values of 21, 141 and 179.
    const double L = (W - 139 * s) / 2;
    const std::array<double, 3> wordX{L, std::floor(L + 60 * s), L + 79 * s};
    const std::array<double, 3> wordY{8 * s, 10 * s, 8 * s};
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::string id = "home_label_" + std::to_string(i + 1);
        auto image = assets.getImage(id, 0);
        image->setName(id);
        image->setPosition(wordX[i], wordY[i]);
        words_[i] = addChild(std::move(image));
        wordX_[i] = wordX[i];
    }

    // The entry animation slides this outer sprite, so the hero's own position inside it stays
    // untouched. The pipe tiles are added afterwards and are drawn over the hero.
    heroHolder_ = addChild(std::make_unique<engine::Sprite>());
    heroHolder_->setName("heroHolder");
    auto hero = std::make_unique<engine::Sprite>();
    hero->setName("HomeAnimation");
    heroClip_ = hero->addChild(libraryClip("HomeAnimation", s));
    hero->setPosition(W / 2 - 5 * s, H - heroClip_->height() / 2 - 10 * s);
    hero->addEventListener(engine::EventType::Click, [this](engine::Event&) { sendPlay(); });
    heroHolder_->addChild(std::move(hero));

    auto first = assets.getImage("home_pipe", 0);
    const double tileWidth = first->width();
    // Rounds up so that the tiles reach the right edge: a stage of 320 and tiles of 48 need 7. An
    // image without width gives no tiles instead of a division by zero.
    const int copies = tileWidth > 0 ? static_cast<int>(std::ceil(W / tileWidth)) : 0;
    const double top = H - first->height() - 17 * s;
    for (int i = 0; i < copies; ++i) {
        // The image measured above becomes the first tile, so its width and height must be read
        // before this move.
        auto tile = i == 0 ? std::move(first) : assets.getImage("home_pipe", 0);
        tile->setName("home_pipe");
        tile->setPosition(i * tileWidth, top);
        addChild(std::move(tile));
    }

    auto row = std::make_unique<engine::Sprite>();
    row->setName("homeMenuRow");
    // Each pair holds the image name, also used as the display name, and the id the button is
    // created with.
    const std::array<std::pair<const char*, const char*>, 4> buttons{{{"home_menu_settings", "settings_link"},
                                                                      {"home_menu_score", "score"},
                                                                      {"home_menu_shop", "inventory"},
                                                                      {"home_menu_more", "moreApps"}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto button = std::make_unique<AButton>();
        button->create({buttons[i].first}, std::string(buttons[i].second));
        button->setName(buttons[i].first);
        button->setPosition(static_cast<double>(i) * 30 * s, 0);
        menuButtons_[i] = row->addChild(std::move(button));
    }
    // Placed after the loop because the row's width and height come from the buttons already in
    // it.
    row->setPosition(std::floor(W / 2 - row->width() / 2), std::floor(H - row->height() - 10 * s));
    addChild(std::move(row));

    auto play = std::make_unique<engine::Sprite>();
    play->setName("PlayHomeButton");
    auto playClip = libraryClip("PlayHomeButton", s);
    playClip->setName("PlayHomeButtonClip");
    play->addChild(std::move(playClip));
    play->setPosition(W / 2, H - 70 * s);
    play->addEventListener(engine::EventType::Click, [this](engine::Event&) { sendPlay(); });
    playButton_ = addChild(std::move(play));

    // Lets show start the entry animation, which uses the images and holders built above.
    isRendered_ = true;
}

void HomeView::sendPlay() {
    _sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED,
                       Payload{{"id", "playlevels"}, {"x", nullptr}, {"y", nullptr}});
}

void HomeView::show() {
    setVisible(true);
    if (isRendered_) entryAnimation();
}

// Rewinds and stops the hero's clip so that it doesn't keep playing out of sight; entryAnimation
// starts it again from frame 1. There is no transition, and the result is 0.
double HomeView::hide() {
    setVisible(false);
    if (auto* clip = dynamic_cast<engine::Clip*>(heroClip_)) clip->gotoAndStop(1);
    return 0;
}

// Moves each part to its starting point and tweens it back to its place, so it can be replayed on
// every show.
void HomeView::entryAnimation() {
    const double s = utils.scale;
    const double W = utils.stageWidth;
    const engine::TweenOptions move{.ease = engine::Ease::strongOut};
    heroHolder_->setY(50 * s);
    engine::Tween::to(*heroHolder_, speed, {{"y", 0.0}}, move);
    if (auto* clip = dynamic_cast<engine::Clip*>(heroClip_)) clip->gotoAndPlay(1);

    words_[0]->setX(-words_[0]->width());
    engine::Tween::to(*words_[0], speed, {{"x", wordX_[0]}}, move);
    words_[1]->setY(-words_[1]->height());
    // This target must match the second word's y in renderView, since only the words' x values are
    // stored.
    engine::Tween::to(*words_[1], speed, {{"y", 10 * s}}, move);
    words_[2]->setX(W);
    engine::Tween::to(*words_[2], speed, {{"x", wordX_[2]}}, move);

    for (const Letter& letter : letters_) {
        // Starts just outside the stage on the letter's own side; the delays, from 0.05 to 0.25 s,
        // make the letters arrive one after another.
        letter.image->setX(letter.fromLeft ? -letter.image->width() : W);
        engine::Tween::to(*letter.image, speed, {{"x", letter.x}},
                          {.ease = engine::Ease::strongOut, .delay = letter.delay});
    }
}

// Each call starts the fade, but the finished signal is sent only once in the view's life, however
// often this runs.
void HomeView::init() {
    engine::Tween::to(*this, 1.0, {{"alpha", 1.0}});
    // The signal gates the game-service and social set-up, so it must not hang on the fade,
    // which a later change of the view's opacity would take over.
    if (showFinished_.pending() || showFinishedSent_) return;
    showFinished_ = engine::DelayedCall(1.0, [this] {
        // Set before the signal goes out, so a listener that calls init again can't schedule a
        // second one. The alpha is then forced to 1 in case the fade didn't get there.
        showFinishedSent_ = true;
        setAlpha(1);
        _sm.dispatchSignal(SignalsManager::ON_HOME_SHOW_FINISHED, Payload{});
    });
}

}  // namespace brellmoor
