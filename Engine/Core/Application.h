#pragma once

#include <string_view>

namespace Engine {

// What a host drives. It calls the first two hooks once, in order. When it ends it destroys the application
// first and then the scenes (Director::shutDown).
class Application {
public:
    virtual ~Application() = default;

    virtual void chooseContextAttributes() = 0;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

enum class Language { English, Japanese, Korean, Other };

Language deviceLanguage();
// From a code or locale such as "ja" or "ko_KR.UTF-8".
void setDeviceLanguage(std::string_view code);

} // namespace Engine
