/*
 * Shows one hint over the game and keeps a global flag set for as long as it is there. The
 * constructor does all the setting up: it hides the advert view, resumes the music, fades the
 * panel in and fills in the text. close() fades it out and then removes the layer, and the
 * destructor undoes the flag and the advert change.
 */
#include "Layer/HintViewLayer.h"

#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/Records.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"
#include "Native/AdManager.h"

namespace Name = Constants::HintViewLayer;

namespace {

constexpr float FADE_SECONDS = 1;
// Clear of the host's banner.
constexpr float BOTTOM = 100;
// These two have an English text of their own, whatever the table says.
constexpr int BLUE_BOX_HINT = 3038, FLOATS_HINT = 3058;

// The table's text is used except for two hint ids, and for those only when the language isn't
// Japanese.
std::string textOf(const Hint& hint) {
    if (!isJapanese() && hint.getHintId() == BLUE_BOX_HINT)
        return "Look out using telescope,\n\nwhite bear has the board which write down something.\n\n"
               "Enter it to the blue box!";
    if (!isJapanese() && hint.getHintId() == FLOATS_HINT)
        return "The whale and white bear are fishing together.\n\nCheck the order of sinking floats,\n\n"
               "and enter it to the door of inside the fridge!";
    return hint.getHintText();
}

} // namespace

HintViewLayer::HintViewLayer(const Hint& hint) {
    GameManager::getInstance().setHintViewFlg(true);
    AdManager::getInstance().hideNativeMovie();
    // The video paused it.
    SoundManager::getInstance().resumptionMusci();

    const auto root = loadLayout(Name::NAME);
    addChild(root);
    root->setOpacity(0);
    root->runAction(fadeIn(0.5f));
    setSize(root->getSize());
    setPositionY(BOTTOM);
    runAction(fadeIn(FADE_SECONDS));

    hintTexture = root->child(Name::TEXTURE);
    hintTexture->setOpacity(0);
    hintTexture->runAction(fadeIn(FADE_SECONDS));

    Text* text = hintTexture->child<Text>(Name::TEXT);
    text->setFontName(GameManager::getInstance().getFontName());
    text->setText(textOf(hint));
    text->setScale(0.98f);

    // A FrameLayer that was closing as this opened calls showPanelView up to half a second later.
    // This second hide, at one second, comes after that.
    after(FADE_SECONDS, [] { AdManager::getInstance().hideNativeMovie(); });
    // Unlike a FrameLayer button, this one does nothing while the modal lock is on.
    setWidgetEvent(hintTexture->child<Widget>(Name::CLOSE), [this] { close(); });
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance().setHintViewFlg(false);
    AdManager::getInstance().showPanelView();
}

void HintViewLayer::close() {
    ignoreInput(FADE_SECONDS);
    playSound(Sound::NO_BTN, 0.8f);
    runAction(fadeOut(FADE_SECONDS));
    // Removal waits for the fade, so the hint flag stays set until the panel has disappeared.
    hintTexture->runAction(sequence(fadeOut(FADE_SECONDS), [this] { removeFromParent(); }));
}
