#include "Native/NativeMethods.h"

#include "Common/Language.h"
#include "Constants/MessageConstants.h"
#include "Engine/Core/Log.h"
#include "Layer/FrameLayer.h"
#include "Manager/ProgressManager.h"

namespace NativeMethods {

void executeCpp(const std::string& text) {
    Engine::Log::info("%s", text.c_str());
}

void provideIncentive() {
    ProgressManager::getInstance().provideIncentive();
}

void showFrameLayer() {
    FrameLayer::createWithText(FrameLayer::FrameType::OK, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                               FrameLayer::fileName::WARNING);
}

bool isJapan() {
    return isJapanese();
}

} // namespace NativeMethods
