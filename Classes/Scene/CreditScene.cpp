/*
 * Builds the credits from their layout, hides the banners and wires the sentence, whose tap fades
 * to the title once a timer has made it touchable.
 */
#include "Scene/CreditScene.h"

#include "Constants/Constants.h"
#include "Layer/BaseLayer.h"
#include "Manager/SceneManager.h"
#include "Native/NativeLauncher.h"

namespace Name = Constants::CreditScene;

CreditScene::CreditScene() {
    const auto root = loadLayout(Name::NAME);
    addChild(root);
    Widget* sentence = root->child<Widget>(Name::SENTENCE);
    // The timer is set on the sentence itself, whose plain pointer it captures.
    sentence->after(3, [sentence] { sentence->setTouchEnabled(true); });
    setWidgetEvent(sentence,
                   [] { SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::TITLE); });
    NativeLauncher::hideBanners();
}

void CreditScene::setWidgetEvent(Widget* widget, Callback callback) {
    onTouchEnd(widget, std::move(callback));
}
