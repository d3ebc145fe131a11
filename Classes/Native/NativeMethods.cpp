/*
 * Hands each call from the host straight on to the part of the game that answers it.
 */
#include "Native/NativeMethods.h"

#include "Common/Language.h"
#include "Constants/MessageConstants.h"
#include "Engine/Core/Log.h"
#include "Layer/FrameLayer.h"
#include "Manager/ProgressManager.h"

namespace NativeMethods {

void executeCpp(const std::string& text) {
    // Passed as an argument, so percent signs in the text stay plain.
    Engine::Log::info("%s", text.c_str());
}

void provideIncentive() {
    ProgressManager::getInstance().provideIncentive();
}

void showFrameLayer() {
    FrameLayer::warn(MessageConstants::FrameLayer::NOT_HINT_MOVIE);
}

bool isJapan() {
    return isJapanese();
}

} // namespace NativeMethods
