/*
 * Gathers the outgoing addresses, the text for sharing and the advert identifiers as compile-time
 * constants, so that other code need not spell them out. Url is a struct and not a namespace,
 * which lets a class take it over under an alias of its own. The list of other games gets its
 * length from its entries, and their order is the ranking, so inserting one shifts the rank of
 * those after it.
 */
#pragma once

#include <array>

// Every link and advert identifier. All are placeholders, for a publisher to replace.
namespace Publisher {

// Also known as NativeLauncher::Url.
struct Url {
    static constexpr auto QUILLMOOR = "https://example.org/store/details?id=org.example.latchroom";
    static constexpr auto DEVELOPER_PAGE = "https://example.org/store/developer";
    static constexpr auto SOCIAL_PAGE = "https://example.org/social/latchroom";
    static constexpr auto MESSENGER_PAGE = "https://example.org/messenger/latchroom";
    // The address is written into the text itself and not built from the constants above, so both
    // share texts have to be edited when it changes.
    static constexpr auto SHARE_TEXT = "脱出ゲーム Latchroom で遊んでいます https://example.org/latchroom";
    static constexpr auto EN_SHARE_TEXT =
        "I'm playing the escape game Latchroom https://example.org/latchroom";
};

// The publisher's other games, as the in-game store ranks them.
inline constexpr std::array OTHER_GAMES{
    "https://example.org/store/penguin-post",   "https://example.org/store/whale-lullaby",
    "https://example.org/store/mammoth-march",  "https://example.org/store/good-night-bear",
    "https://example.org/store/dolphin-surf",   "https://example.org/store/gull-lighthouse",
    "https://example.org/store/snowy-tea-room", "https://example.org/store/tuna-master",
    "https://example.org/store/frozen-banana",  "https://example.org/store/mitten-match",
    "https://example.org/store/fir-maze",       "https://example.org/store/magnet-mania",
    "https://example.org/store/under-the-ice",
};

// The first four identifiers come in pairs, one for iOS and one for Android, and the caller has to
// take the one for its platform.
struct AdvertIds {
    static constexpr auto MOVIE_IOS_APPID = "000000000000000000000001";
    static constexpr auto MOVIE_ANDROID_APPID = "000000000000000000000002";
    static constexpr auto MOVIE_NATIVE_IOS_APPID = "000000000000000000000003";
    static constexpr auto MOVIE_NATIVE_ANDROID_APPID = "000000000000000000000004";
    static constexpr auto MOVIE_REWARD_ADMOB_ID = "example-app-0000000000000000/0000000000";
};

} // namespace Publisher
