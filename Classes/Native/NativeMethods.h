#pragma once

#include <string>

// What a host may call. provideIncentive and showFrameLayer change the scene, so it must call them on the
// thread that runs the frames.
namespace NativeMethods {

// Writes the text to the log.
void executeCpp(const std::string& text);
// A video has been watched: grants the hint or the memo pad.
void provideIncentive();
// A video could not be fetched: says so, in Japanese whatever the language.
void showFrameLayer();
bool isJapan();

} // namespace NativeMethods
