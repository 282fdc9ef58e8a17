// The settings overlay: the sound and music switches and the two language steppers on a panel
#include "src/com/views/sections/SettingsView.hpp"

#include <cmath>

#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/text/DesignText.hpp"

namespace brellmoor {

namespace {
// The grey marks the two captions above the plates; the title alone takes the white.
constexpr int captionColor = 0x999999;
constexpr int titleColor = 0xFFFFFF;
// In design pixels, like the other positions here: it becomes stage pixels only when multiplied by
// utils.scale. Both plates share it, so they stand in one column.
constexpr double plateX = 40;
}  // namespace

SettingsView::SettingsView() {
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &SettingsView::onNewLanguage);
    hearings_ += _sm.connect(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, this, &SettingsView::onNewHeroLanguage);
}

SettingsView::~SettingsView() = default;

// Used both when a plate is made and when a language signal changes it, so the two paths cannot
// show the same language in different forms.
std::string SettingsView::plateText(const std::string& code) {
    return engine::UnicodeCase::toUpper(Constants::langLabel(code));
}

// The order of building matters: panelImage_ must exist before the first caption, which is centred
// on it, and each plate before its arrows, which are placed from its edges. The panel owns what is
// added to it; the members keep plain pointers to the parts that change later.
void SettingsView::renderView() {
    const double s = utils.scale;
    addStretched("black_pixel", 0.8);

    panel_ = addChild(std::make_unique<engine::Sprite>());
    panel_->setName("settingsPanel");
    auto background = assets.getImage("settings_bg", 0);
    background->setName("settings_bg");
    panelImage_ = panel_->addChild(std::move(background));
    panel_->setPosition(std::floor(utils.stageWidth / 2 - panelImage_->width() / 2),
                        std::floor(utils.stageHeight / 2 - panelImage_->height() / 2));

    auto close = std::make_unique<AButton>();
    // The press is only announced, with the SETTINGS id; this view has no code of its own that
    // takes the panel away.
    close->create({"close"}, Constants::SETTINGS, SignalsManager::ON_CLOSE_OVERLAY);
    close->setName("settingsClose");
    close->setPosition(125 * s, -10 * s);
    panel_->addChild(std::move(close));

    addPicture("settingsIcon", 7, -16);

    auto sound = std::make_unique<AButtonState>();
    // The order of the images is the order of the states: index 0 is the active look and index 1
    // the inactive one, as setSound expects. The id given here holds until setSound replaces it.
    sound->create({"sound_on_active", "sound_on_inactive"}, std::string("soundOn"));
    sound->setName("soundButton");
    sound->setPosition(81 * s, 122 * s);
    soundButton_ = panel_->addChild(std::move(sound));

    auto music = std::make_unique<AButtonState>();
    music->create({"music_on_active", "music_on_inactive"}, std::string("musicOn"));
    music->setName("musicButton");
    music->setPosition(40 * s, 122 * s);
    musicButton_ = panel_->addChild(std::move(music));

    title_ = addCaption("menu_settings", 8, titleColor, true, 18);
    languageCaption_ = addCaption("language", 6, captionColor, false, 38);

    Lang& lang = Lang::getInstance();
    // Both plates carry the interface language of this moment; nothing acts on a touch of them.
    const std::string plateId = lang.getLang();
    interfacePlate_ = addPlate("language_bg_active", plateId, lang.getLang(), 46, "interfacePlate");
    // An arrow does not touch the plate itself: the plate's text changes when
    // ON_NEW_LANGUAGE_READY reaches onNewLanguage.
    addArrows(*interfacePlate_, SignalsManager::ON_PREV_LANG, SignalsManager::ON_NEXT_LANG, "Lang");

    namesCaption_ = addCaption("characters_name_in", 6, captionColor, false, 79);
    namesPlate_ = addPlate("language_bg_names", plateId, lang.getRurureLang(), 86, "namesPlate");
    addArrows(*namesPlate_, SignalsManager::ON_PREV_HERO_LANG, SignalsManager::ON_NEXT_HERO_LANG, "HeroLang");
}

void SettingsView::addPicture(const std::string& imageId, double x, double y) {
    auto picture = assets.getImage(imageId, 0);
    picture->setName(imageId);
    picture->setPosition(x * utils.scale, y * utils.scale);
    panel_->addChild(std::move(picture));
}

std::unique_ptr<Label> SettingsView::addCaption(const std::string& textId, int size, int color, bool upperCase,
                                                double y) {
    // Only y is given to makeLabel; x comes from centring on panelImage_. The caller must keep the
    // returned label, which is why each caption has a member.
    auto label = DesignText{textId, size, color, Constants::STANDARD_0756, upperCase}.makeLabel(*panel_, y);
    label->centerWith(*panelImage_);
    return label;
}

ALanguageButton* SettingsView::addPlate(const std::string& imageId, const std::string& id, const std::string& shown,
                                        double y, const std::string& name) {
    auto plate = std::make_unique<ALanguageButton>();
    plate->createLang(id, "", plateText(shown), imageId);
    plate->setName(name);
    plate->setPosition(plateX * utils.scale, y * utils.scale);
    return panel_->addChild(std::move(plate));
}

void SettingsView::addArrows(const ALanguageButton& plate, const std::string& prevSignal, const std::string& nextSignal,
                             const std::string& name) {
    // At scale 2 the plate starts at 80 and the gap is 8, so the left arrow's origin is 72; with a
    // plate image 100 wide the right arrow starts at 188.
    const double gap = 4 * utils.scale;
    const std::vector<std::string> images{"language_arrow", "language_arrow_pressed"};
    auto prev = std::make_unique<AButtonExtended>();
    prev->compose(images, std::string("prevLang"), prevSignal);
    // The two pairs share the ids "prevLang" and "nextLang"; what tells them apart is the signal
    // and this name, such as "prevHeroLang".
    prev->setName("prev" + name);
    // Mirrored about its own x, so it reaches to the left of it.
    prev->setScaleX(-1);
    prev->setPosition(plate.x() - gap, plate.y());
    panel_->addChild(std::move(prev));

    auto next = std::make_unique<AButtonExtended>();
    next->compose(images, std::string("nextLang"), nextSignal);
    next->setName("next" + name);
    // The plate's own width is its image's: its label's field may reach further.
    next->setPosition(plate.x() + (plate.image ? plate.image->width() : 0) + gap, plate.y());
    panel_->addChild(std::move(next));
}

void SettingsView::setSound(bool isOn) {
    // Before renderView there is no switch and the call is dropped, not remembered, so the setting
    // must be passed again once the panel is built.
    if (!soundButton_) return;
    soundButton_->changeState(isOn ? 0 : 1);
    soundButton_->setID(std::string(isOn ? "soundOff" : "soundOn"));
}

void SettingsView::setMusic(bool isOn) {
    if (!musicButton_) return;
    musicButton_->changeState(isOn ? 0 : 1);
    musicButton_->setID(std::string(isOn ? "musicOff" : "musicOn"));
}

void SettingsView::onNewLanguage(const Payload* o) {
    // The signal can arrive before renderView; nothing is lost then, since the plate reads the
    // current language from Lang when it is made.
    if (interfacePlate_ && o) interfacePlate_->changeLabel(plateText(o->text("lang")));
}

void SettingsView::onNewHeroLanguage(const Payload* o) {
    if (namesPlate_ && o) namesPlate_->changeLabel(plateText(o->text("heroLang")));
}

}  // namespace brellmoor
