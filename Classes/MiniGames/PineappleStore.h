#pragma once

#include "MiniGames/StoreAlart.h"
#include "ObjectLayers/RoomView.h"

#include <array>

// The phone's app store: the two games that can be played here, and a ranking of others that leads outside.
class PineappleStore : public RoomView<PineappleStore>, public StoreAlart {
public:
    static constexpr auto LAYER_NAME = "PineappleStore.csb";
    static constexpr std::array GAME_NAMES_EN{"Zideva Zivazuri", "Dudovaz ide Rididad"};
    static constexpr auto OPEN = "OPEN";
    static constexpr auto GET = "GET";
    static constexpr auto GO_STORE_EN = "Move to a store.\n\nOK?";
    static constexpr auto GO_STORE_JP = "ストアに移動します。\n\nよろしいですか？";
    // Their Japanese names and their icons are in the layout, their links in Publisher::OTHER_GAMES.
    static constexpr std::array APP_NAMES_EN{
        "Penguin Post",      "Whale Lullaby",         "Mammoth March",  "Good Night, Bear",
        "Dolphin Surf",      "The Gull’s Lighthouse", "Snowy Tea Room", "Tuna Master",
        "The Frozen Banana", "Mitten Match",          "Fir Maze",       "Magnet Mania",
        "Under the Ice",
    };
    static constexpr std::array PASSWORD{"0", "0", "0", "0", "0", "0"};

    void loadLayer() override;
    Text* getAlartLabel() const override { return alart()->child<Text>(ObjectName::LABEL); }
    using ObjectLayer::close;
    void close() override { leave(); }

private:
    void setupObjects() override;
    void setupTodaysApp();
    void setupRankingApp();
    void choose(ItemType game);
    // Asks for the code.
    void showAlart();
    // Asks whether to leave for the link.
    void showAlart(const char* link);
    static void closeAlart(Node* message);
    Node* alart() const { return node(ObjectName::MESSAGE)->child(ObjectName::ALART); }
    Node* setupList(int tag) const;
};
