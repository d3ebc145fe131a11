/*
 * Fills two lists and decides what a tap on a row does. A row for a playable game goes through
 * choose(), which opens the game, asks for the code or does nothing, depending on the saved
 * conditions. A row in the ranking opens a question, and only its yes button leaves for the link.
 * The rows, names and links are matched by number alone, so their orders must agree.
 */
#include "MiniGames/PineappleStore.h"

#include "Constants/Publisher.h"
#include "Engine/UI/ListView.h"
#include "MiniGames/GameLayer.h"
#include "MiniGames/Reveal.h"
#include "MiniGames/StoreInput.h"
#include "Native/NativeLauncher.h"

namespace {

constexpr int TODAY_TAG = 1, RANKING_TAG = 2;
constexpr int YES_TAG = 1, NO_TAG = 2;
constexpr Color OPEN_BLUE{0, 122, 255}, GET_GREEN{0, 192, 23};
constexpr float QUESTION_FADE_SECONDS = 0.5f;

// Names and links share an index, so the build stops if one list grows without the other. Their
// order is not checked.
static_assert(PineappleStore::APP_NAMES_EN.size() == Publisher::OTHER_GAMES.size());

Text* labelOf(const Node* parent) {
    return parent->child<Text>(ObjectName::LABEL);
}

bool isInstalled(ItemType game) {
    // The first game needs no installing; the second depends on a saved condition.
    return game == ItemType::MINI_GAME_1 || isComplate(ConditionType::MINI_GAME_2_INSTALLED);
}

bool isCleared(ItemType game) {
    return isComplate(game == ItemType::MINI_GAME_1 ? ConditionType::MINI_GAME_1_CLEARED
                                                    : ConditionType::MINI_GAME_2_CLEARED);
}

} // namespace

void PineappleStore::setupObjects() {
    onTap(ObjectName::BACK, [this] { close(); });
    setupTodaysApp();
    setupRankingApp();
}

void PineappleStore::loadLayer() {
    revealReward(*this);
}

Node* PineappleStore::setupList(int tag) const {
    auto* list = front()->child<Engine::ListView>(tag);
    list->setScrollBarWidth(5);
    return list;
}

void PineappleStore::setupTodaysApp() {
    const Node* list = setupList(TODAY_TAG);
    for (const ItemType game : {ItemType::MINI_GAME_1, ItemType::MINI_GAME_2}) {
        // The enum's value serves as the row's name and, less 1, as the index of the English
        // title, so the two items must have the values 1 and 2.
        const int number = static_cast<int>(game);
        auto* row = list->child<Widget>(numbered(number));
        Node* button = row->child(ObjectName::BTN);
        labelOf(button)->setText(isInstalled(game) ? OPEN : GET);
        button->setColor(isInstalled(game) ? OPEN_BLUE : GET_GREEN);
        if (!isJapanese()) {
            labelOf(row)->setText(GAME_NAMES_EN[number - 1]);
            labelOf(row)->setScale(0.9f);
        }
        setWidgetEvent(row, [this, game] { choose(game); });
    }
}

void PineappleStore::setupRankingApp() {
    const Node* list = setupList(RANKING_TAG);
    for (int index = 0; index < std::ssize(APP_NAMES_EN); ++index) {
        // Rows count from 1 and the tables from 0: row 1 shows name 0 and opens link 0.
        auto* row = list->child<Widget>(numbered(index + 1));
        if (!isJapanese())
            labelOf(row)->setText(APP_NAMES_EN[index]);
        setWidgetEvent(row, [this, index] { showAlart(Publisher::OTHER_GAMES[index]); });
    }
}

void PineappleStore::choose(ItemType game) {
    // In the bonus stage both games start, whatever their state. Otherwise an installed game
    // starts until it has been won, one not installed asks for the code, and one already won
    // ignores the tap.
    if (isBonusStage() || (isInstalled(game) && !isCleared(game)))
        showNextLayer(GameLayer::createWithItemType(game));
    else if (!isInstalled(game))
        showAlart();
}

void PineappleStore::showAlart() {
    front()->addChild(StoreInput::create());
}

void PineappleStore::showAlart(const char* link) {
    Widget* message = widget(ObjectName::MESSAGE);
    // Input waits for the fade, so the question cannot be answered before it is fully visible.
    ignoreInput(QUESTION_FADE_SECONDS);
    message->setVisible(true);
    message->runAction(fadeIn(QUESTION_FADE_SECONDS));
    getAlartLabel()->setText(localized(GO_STORE_JP, GO_STORE_EN));

    // Shared by the no button and the message widget around it. It captures no store, since
    // closeAlart() is static.
    const auto decline = [message] { closeAlart(message); };
    setWidgetEvent(message, decline);
    setWidgetEvent(alart()->child<Widget>(NO_TAG), decline);
    // Set anew for each question, because the handler holds the link of the row just tapped.
    setWidgetEvent(alart()->child<Widget>(YES_TAG), [message, link] {
        NativeLauncher::jumpUrl(link);
        closeAlart(message);
    });
}

void PineappleStore::closeAlart(Node* message) {
    ignoreInput(QUESTION_FADE_SECONDS);
    // Hidden only once the fade is over; the next showAlart() makes it visible again before fading
    // it in.
    message->runAction(sequence(fadeOut(QUESTION_FADE_SECONDS), Engine::setVisible(false)));
}
