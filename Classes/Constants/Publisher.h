#pragma once

// Every link and advert identifier. All are placeholders, for a publisher to replace.
namespace Publisher {

// Also known as NativeLauncher::Url.
struct Url {
    static constexpr auto QUILLMOOR = "https://example.org/store/details?id=org.example.latchroom";
    static constexpr auto DEVELOPER_PAGE = "https://example.org/store/developer";
    static constexpr auto SOCIAL_PAGE = "https://example.org/social/latchroom";
    static constexpr auto SHARE_TEXT = "脱出ゲーム Latchroom で遊んでいます https://example.org/latchroom";
    static constexpr auto EN_SHARE_TEXT =
        "I'm playing the escape game Latchroom https://example.org/latchroom";
};

struct AdvertIds {
    static constexpr auto MOVIE_IOS_APPID = "000000000000000000000001";
    static constexpr auto MOVIE_ANDROID_APPID = "000000000000000000000002";
    static constexpr auto MOVIE_NATIVE_IOS_APPID = "000000000000000000000003";
    static constexpr auto MOVIE_NATIVE_ANDROID_APPID = "000000000000000000000004";
    static constexpr auto MOVIE_REWARD_ADMOB_ID = "example-app-0000000000000000/0000000000";
};

} // namespace Publisher
