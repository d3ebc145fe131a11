#pragma once

#include "ObjectLayers/RoomView.h"

// The golf green. A shot with the club frees the bear at the flag; in the hunt, one with the bat startles
// another from behind the drift.
class Golf : public RoomView<Golf> {
public:
    static constexpr auto LAYER_NAME = "Golf.csb";

    void loadLayer() override;
    // Asks the next loadLayer() to play the shot.
    void setFlg() { shotRequested = true; }

private:
    void setupObjects() override;
    void shot();
    void batAction();
    // What both shots share: two pictures of the swing, its swish and the launch.
    void swing(Name backswing, Name followThrough);
    // Launches the ball a second from now.
    void action();
    static void setupObejct(Node* ball, int category, int collision, int contact);
    void setBonusGameItem(LocationType location, Widget* bear);

    bool shotRequested = false;
};
