/*
 * Defines fixed player texts as compile-time pointers to string literals, grouped in nested
 * namespaces. Nothing here picks a language, so the calling code has to choose between a text and
 * its English partner. The line breaks are part of the texts, and a doubled one leaves an empty
 * line between two lines. Many literals hold characters outside ASCII, in the English as well as
 * the Japanese, so the file's encoding has to survive editing.
 */
#pragma once

// Texts that the player reads: Japanese, and under EN_ what every other language gets.
namespace MessageConstants {

namespace FrameLayer {
inline constexpr auto HINT_MOVIE = "短い動画を視聴してヒントを見ますか？";
inline constexpr auto EN_HINT_MOVIE = "Watch a movie and look at the hint?";
inline constexpr auto NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline constexpr auto EN_NOT_HINT_MOVIE = "Failed to fetch video.";
inline constexpr auto NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr auto EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr auto SETUP_TWEET = "ツイート準備中・・・。";
inline constexpr auto EN_SETUP_TWEET = "Getting ready to tweet..";
inline constexpr auto HINT_MENU = "";
inline constexpr auto EN_HINT_MENU =
    "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
inline constexpr auto TUTORIAL_FINISH = "";
inline constexpr auto EN_TUTORIAL_FINISH = "";
inline constexpr auto TUTORIAL_START = "";
inline constexpr auto EN_TUTORIAL_START = "";
inline constexpr auto REVIEW =
    "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。\n\n今後の開発にとても役立ちます。";
inline constexpr auto EN_REVIEW =
    "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";
// FrameLayer::initWithText compares the whole message with this text and its English partner, and
// enlarges a match to 1.2. A caller that adds to the text or changes it gets the normal size.
inline constexpr auto GINGER = "動物たちを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
inline constexpr auto EN_GINGER = "Let’s find the Animals!\n\nGo back to the title, and let’s play!";
// The second sentence promises another attempt at the next move, so it has to change together with
// the saving behaviour.
inline constexpr auto SAVE_FAILED = "ゲームを保存できませんでした。\n\n次の操作のときにもう一度試します。";
inline constexpr auto EN_SAVE_FAILED = "The game could not be saved.\n\nIt will try again at your next move.";
inline constexpr auto ITEM_MAX = "アイテムがいっぱいです。";
inline constexpr auto EN_ITEM_MAX = "Item is full.";

// From here to the end of this namespace the texts are English only, with no Japanese partner to
// choose.
inline constexpr auto EN_DISC_INSERT = "Please insert coins.";
inline constexpr auto EN_GAME_1_1 = "Tap the screen, hit the curling stones!";
inline constexpr auto EN_GAME_1_2 =
    "Tracing to left and right by a finger moved\n\nthe brush, and retrace the returning stones!";
inline constexpr auto EN_GAME_1_3 = "Crushing ice and help the white bear!";
inline constexpr auto EN_GAME_2_1 = "The snowman’s hat and scarf is gone somewhere!";
inline constexpr auto EN_GAME_2_2 = "Tap the screen, the snowman is jumped!";
inline constexpr auto EN_GAME_2_3 = "Let’s get the some parts of the snowman!";
} // namespace FrameLayer

namespace Common {
// One wording serves every language here, so there is no EN_ partner.
inline constexpr auto UNLOCKED = "UNLOCKED";
inline constexpr auto ERROR = "ERROR";
} // namespace Common

namespace GameMachine {
// The English partner is EN_PLAY_MORE, so the pair can't be matched by adding the prefix to this
// name.
inline constexpr auto ONE_MORE_PLAY = "また遊ぶ？";
inline constexpr auto EN_PLAY_MORE = "Do you play again?";
inline constexpr auto INSERT_COIN = "コインを入れてください";
// Same wording as FrameLayer::EN_DISC_INSERT but a separate constant, so a change to one leaves
// the other as it is.
inline constexpr auto EN_INSERT_COIN = "Please insert coins.";
inline constexpr auto POWER = "電源を入れてください";
inline constexpr auto EN_POWER = "Please turn on the power";
} // namespace GameMachine

} // namespace MessageConstants
