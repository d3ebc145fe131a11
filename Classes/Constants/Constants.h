/*
 * Holds the fixed names and numbers that tie the code to its resources: folders to search, file
 * names, node names, and the sizes and depths of the screen. AppDelegate hands the search paths to
 * the engine and sets up the display and the fonts from here. Node names are grouped by the layout
 * they belong to, so one word can stand in several groups for different nodes. A name has to
 * change together with its resource, because the compiler cannot notice a mismatch.
 */
#pragma once

#include <array>
#include <string>

// The contract between the code and Resources/: search paths, layout files and their nodes' names.
// A screen's NAME is its layout file.
namespace Constants {

namespace SearchPath {
// AppDelegate adds these in the order written. Folders inside a folder have entries of their own,
// as res/TitleScene and res/TitleScene/Images show, so a new folder of resources needs its own
// line here. The array takes its length from the entries, so there is no count to keep in step.
inline constexpr std::array LIST{
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}

namespace Common {
// Names that the resources carry and no screen reads.
inline constexpr auto DIALOG_BOX = "DialogBox.csb";
inline constexpr auto DIALOG_MESSAGE = "message";
} // namespace Common

namespace Screen {
// Serves with HEIGHT as the design size and, when no view was set beforehand, as the window's
// frame at zoom 1. Both are floats, so dividing them drops no fraction.
inline constexpr float WIDTH = 640;
inline constexpr float HEIGHT = 1136;
// The band between the play screen's footer and header, where the room is shown.
inline constexpr float ROOM_BOTTOM = 200;
// The room reaches from 200 to 936, which leaves 200 of the 1136 above it, as much as below.
// Changing the height of the screen or of the room changes what is left for the header.
inline constexpr float ROOM_HEIGHT = 736;
// The opacity of the black behind the menu and its like.
inline constexpr int DIMMED = 204;
} // namespace Screen

// Depths of what lies over a scene. The menu, the settings, the tutorial and zoomed items stay at 0.
namespace ZOrder {
// What counts is the order: a memo at 200 lies over a hint at 120, which lies over a dialog at
// 100. The gaps leave room for further depths in between.
inline constexpr int DIALOG = 100;
inline constexpr int HINT = 120;
inline constexpr int MEMO = 200;
inline constexpr int INTERFACE = 255;
// Has to stay the largest of these, or another layer would lie over the blocker.
inline constexpr int BLOCKER = 1000;
} // namespace ZOrder

namespace Font {
// didFinishLaunching passes this font first and OTHER second as the fallbacks, so swapping the two
// values would change that order.
inline constexpr auto JAPANESE = "mgenplus-1c-regular.ttf";
inline constexpr auto OTHER = "NanumBarunGothic.ttf";
// Not read.
inline constexpr auto OSAKA_MONO = "OsakaMono.ttf";
} // namespace Font

namespace ImageFileName {
// A bare file name, like the others in this group, without its folder. The constants are plain
// character pointers, so == between two of them compares addresses; compare them as strings
// instead.
inline constexpr auto BLACK = "black.jpg";
inline constexpr auto ARROW = "yajirushi03_tobidashi.png";
inline constexpr auto GAUGE = "powerGauge.png";
inline constexpr auto GAME_TITLE_EN_1 = "title_en_1.png";
inline constexpr auto GAME_TITLE_EN_2 = "title_en_2.png";
// Not read.
inline constexpr auto VLOUME_ON_LABEL = "name_on.png";
inline constexpr auto VLOUME_OFF_LABEL = "name_off.png";
inline constexpr auto VLOUME_ON_BTN = "icon_volume_on.png";
inline constexpr auto VLOUME_OFF_BTN = "icon_volume_off.png";
inline constexpr auto CLOSE_BTN = "icon_volume_off.png";
inline constexpr auto AGAIN = "icon_restart.png";
inline constexpr auto WHITE = "white.jpg";
inline constexpr auto CLEAR = "clear.png";
inline constexpr auto TITLE_BACK = "titleBack.jpg";
inline constexpr auto TITLE_ZOOM = "title_zoom.jpg";
inline constexpr auto TITLE_CREDIT = "title_credit.jpg";
inline constexpr auto TITLE_LIGHTUP = "title_lightup.png";
inline constexpr auto BALL = "ball.png";
inline constexpr auto MARU = "maru.png";
inline constexpr auto BATSU = "batsu.png";
} // namespace ImageFileName

// Pictures of things that the room does not hold. Not read.
namespace Expansions {
inline constexpr auto COOKIE = "Cookie.jpg";
inline constexpr auto RECEIPT = "Receipt_ex.jpg";
inline constexpr auto RECEIPT2 = "Receipt_ex2.jpg";
inline constexpr auto SNOW_GLOBE = "Snowglobe.jpg";
} // namespace Expansions

namespace TitleScene {
// The layout file carries its extension, while the nodes below go by bare names that must match
// the layout letter for letter.
inline constexpr auto NAME = "TitleScene.csb";
inline constexpr auto NEW_GAME = "new";
inline constexpr auto LOAD_GAME = "load";
inline constexpr auto TITLE = "title";
inline constexpr auto CREDIT = "credit";
inline constexpr auto TITLE_NAME = "name";
inline constexpr auto TITLE_CHANGE = "titleChange";
inline constexpr auto FADE = "fade";
inline constexpr auto CHALLENGE = "challenge";
// Not read.
inline constexpr auto LIGHTUP = "lightup";
inline constexpr auto GINGER = "ginger";
} // namespace TitleScene

namespace GameScene {
inline constexpr auto NAME = "GameScene.csb";
inline constexpr auto BACK = "back";
inline constexpr auto LEFT = "left";
inline constexpr auto RIGHT = "right";
inline constexpr auto FOOTER = "footer";
inline constexpr auto HEADER = "header";
// BonusListLayer has a node of this name too; the layout that is searched tells them apart.
inline constexpr auto LAYER = "layer";
} // namespace GameScene

namespace ClearScene {
inline constexpr auto NAME = "ClearScene.csb";
inline constexpr auto TITLE = "title";
inline constexpr auto FRAME = "frame";
inline constexpr auto REVIEW = "review";
inline constexpr auto GINGER = "ginger";
inline constexpr auto BACKGROUND = "clear_back";
inline constexpr auto SENTENCE = "sentence";
inline constexpr auto LABEL = "label";
// Not read.
inline constexpr auto CLOSE = "close";
inline constexpr auto APP_STORE = "app_store";
inline constexpr auto GOOGLE_PLAY = "google_play";
} // namespace ClearScene

namespace CreditScene {
inline constexpr auto NAME = "CreditScene.csb";
inline constexpr auto SENTENCE = "sentence";
// Not read.
inline constexpr auto BACK = "back";
} // namespace CreditScene

namespace SplashScene {
inline constexpr auto NAME = "SplashScene.csb";
inline constexpr auto SPLASH = "splash";
} // namespace SplashScene

namespace MenuLayer {
inline constexpr auto NAME = "MenuLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto BACK = "back";
inline constexpr auto HINT = "hint";
inline constexpr auto ABOUT_AS = "aboutAs";
inline constexpr auto OTHER_APP = "otherApp";
inline constexpr auto SHARE = "share";
inline constexpr auto REVIEW = "review";
inline constexpr auto RETRY = "retry";
inline constexpr auto HELP = "help";
inline constexpr auto SETTING = "setting";
// Not read.
inline constexpr auto VOLUME = "volume";
inline constexpr auto VOLUME_LABEL = "volumeLabel";
inline constexpr auto VOLUME_ON = "ON";
inline constexpr auto VOLUME_OFF = "OFF";
inline constexpr auto ART = "art";
} // namespace MenuLayer

namespace ItemListLayer {
inline constexpr auto NAME = "ItemListLayer.csb";
inline constexpr auto ITEMLIST = "itemList";
inline constexpr auto MENU = "menu";
inline constexpr auto IMAGE = "itemImage";
inline constexpr auto BORDER = "border"; // not read
// The slots, from 1 to 6.
inline std::string ITEM(int number) {
    // ITEM(3) gives item3. The number is not checked, so a loop that counts from 0 has to add 1
    // before it asks.
    return "item" + std::to_string(number);
}
} // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr auto NAME = "HintViewLayer.csb";
inline constexpr auto TEXT = "hintText";
inline constexpr auto TEXTURE = "hintTexture";
inline constexpr auto CLOSE = "close";
inline constexpr auto BACK_GROUND = "backGround"; // not read
} // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr auto NAME = "ItemViewLayer.csb";
inline constexpr auto LAYER = "itemViewLayer";
inline constexpr auto CLOSE = "close";
} // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr auto NAME = "FrameLayer.csb";
inline constexpr auto FRAME = "frame";
inline constexpr auto TEXT = "text";
inline constexpr auto IMAGE = "image";
// The capital is part of the name, unlike in the three names above.
inline constexpr auto YES = "Yes";
inline constexpr auto NO = "No";
} // namespace FrameLayer

namespace TutorialLayer {
inline constexpr auto NAME = "TutorialLayer.csb";
inline constexpr auto TAP = "tap";
// Written with an underscore, where the menu's otherApp joins its words with a capital. There is
// no one style to derive a node's name from, so it has to be copied from the layout.
inline constexpr auto PRESS_HOLD = "press_hold";
inline constexpr auto SWIPE = "swipe";
inline constexpr auto MUSIC = "music";
inline constexpr auto HINT = "hint";
inline constexpr auto MEMO = "memo";
} // namespace TutorialLayer

namespace MemoLayer {
inline constexpr auto NAME = "MemoLayer.csb";
// A picture file among node names, and the same file as ImageFileName::WHITE; changing one
// constant leaves the other on the old picture.
inline constexpr auto FIELD_PICTURE = "white.jpg";
// The same word as UNDO, but UNDO is a child of TOOLS, so where a search starts decides which node
// it means. NOTE and KEYBOARD share a word in the same way, and so do DONE_SIGN and CLOSE.
inline constexpr auto SHEET = "back";
inline constexpr auto NOTE = "label";
inline constexpr auto DONE_SIGN = "close";
inline constexpr auto TOOLS = "obj";
// The children of TOOLS.
inline constexpr auto CLOSE = "close";
// The constant tells what the tool does, while its node is called after a colour, as the eraser's
// is.
inline constexpr auto PEN = "black";
inline constexpr auto ERASER = "white";
inline constexpr auto UNDO = "back";
inline constexpr auto TRASH = "trash";
inline constexpr auto KEYBOARD = "label";
inline constexpr auto MARKER = "image";
} // namespace MemoLayer

namespace Particle {
// A bare file name again; the search paths include res/Particle.
inline constexpr auto STAR = "star.plist";
inline constexpr auto INDICATOR = "indicator.plist";
// Not read.
inline constexpr auto SNOW = "snow.plist";
inline constexpr auto SNOW_WINDOW = "snow_window.plist";
inline constexpr auto SNOW_CURTAIN = "snow_curtain.plist";
inline constexpr auto FIRE = "fire.plist";
inline constexpr auto FIRE_STONE = "fire_stone.plist";
inline constexpr auto MATCH = "match.plist";
inline constexpr auto FIREFLOWER = "fireflower.plist";
inline constexpr auto STEAM = "steam.plist";
inline constexpr auto STEAM_KETTLE = "steam_kettle.plist";
inline constexpr auto STOVE = "stove.plist";
inline constexpr auto NINJA_SMOKE = "ninja_smoke.plist";
inline constexpr auto BURST = "burst.plist";
inline constexpr auto GAUGE = "gauge.plist";
inline constexpr auto FUSE = "spark.plist";
inline constexpr auto SMOKE = "smoke.plist";
} // namespace Particle

namespace BonusListLayer {
inline constexpr auto NAME = "BonusListLayer.csb";
inline constexpr auto LAYER = "layer";
inline constexpr auto LABEL = "label";
inline constexpr auto GULL = "bear"; // not read
// The picture for this many animals found.
inline std::string NUMBER(int count) {
    // NUMBER(7) gives number_7.png and NUMBER(10) gives number_10.png, without padding. The count
    // is not checked, so a picture has to exist for any count that is passed.
    return "number_" + std::to_string(count) + ".png";
}
} // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr auto NAME = "GameAdLayer.csb";
inline constexpr auto DISPLYA = "display";
inline constexpr auto LABEL = "label";
} // namespace GameAdLayer

namespace SettingLayer {
inline constexpr auto NAME = "SettingLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto SE = "se";
inline constexpr auto BGM = "bgm";
inline constexpr auto LABEL = "label";
// A node of this layout, not the picture that ImageFileName::BLACK names.
inline constexpr auto BLACK = "black";
// Not read.
inline constexpr auto VOLUME_ON = "icon_volume_on.png";
inline constexpr auto VOLUME_OFF = "icon_volume_off.png";
} // namespace SettingLayer

} // namespace Constants
