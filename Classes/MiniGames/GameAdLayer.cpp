/*
 * Builds the whole panel in its constructor: the layout's display node starts transparent and
 * fades in over half a second, and its widgets are tied to outside links.
 */
#include "MiniGames/GameAdLayer.h"

#include "Common/Language.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/Publisher.h"
#include "Native/NativeLauncher.h"

namespace {

namespace Layout = Constants::GameAdLayer;

constexpr int LINK_COUNT = 4;

} // namespace

GameAdLayer::GameAdLayer() {
    const auto layout = loadLayout(Layout::NAME);
    addChild(layout);
    Node* display = layout->child(Layout::DISPLYA);
    display->setOpacity(0);
    display->runAction(fadeIn(0.5f));

    // The layout tags the link widgets from 0, and the tag doubles as the index into OTHER_GAMES,
    // so widget 2 opens the third link.
    for (int tag = 0; tag < LINK_COUNT; ++tag)
        setWidgetEvent(display->child<Widget>(tag),
                       [tag] { NativeLauncher::jumpUrl(Publisher::OTHER_GAMES[tag]); });
    if (!isJapanese()) {
        auto* label = display->child<Text>(Layout::LABEL);
        label->setText(MessageConstants::GameMachine::EN_PLAY_MORE);
        label->setFontName("");
    }
}
